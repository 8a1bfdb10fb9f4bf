/*
 * Registers the text and pill rules with QML as one singleton per engine. Every method is const
 * and holds no state, so bindings may call any of them freely. Types in the invokable signatures
 * are written fully qualified so the meta-object system can match them to the types QML has
 * registered.
 */
#pragma once
// The rules of the descriptive text elements and the information pill, as QML calls them.

#include "service/theme.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class SectionRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal pillRadius READ pillRadius CONSTANT)
    Q_PROPERTY(qreal pillOpacity READ pillOpacity CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE QString richDescriptionText(const corvella::Theme &theme, const QString &label,
                                            const QString &text) const;
    Q_INVOKABLE QString richWarningText(const corvella::Theme &theme, const QString &label,
                                        const QString &warning) const;
    Q_INVOKABLE QString richHeading(const corvella::Theme &theme, const QString &label) const;
    Q_INVOKABLE bool bulletedListShown(const QString &labelKey, const QString &langCode) const;
    Q_INVOKABLE int relatedTileSize(double width, double height) const;

    Q_INVOKABLE int pillFadeDuration(bool visible) const;
    Q_INVOKABLE QColor pillColor(const corvella::Theme &theme) const;
    qreal pillRadius() const;
    qreal pillOpacity() const;
};

} // namespace corvella
