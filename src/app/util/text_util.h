#pragma once
// Text helpers shared by the screens: the writing direction of a language code and the
// conversion of the stored descriptive markup into display text. Reachable from QML as the
// singleton TextUtil.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class TextUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextUtil(QObject *parent = nullptr) : QObject(parent) {}

    /// Right to left for exactly "he_il" and "ar_ar"; left to right for every other text.
    Q_INVOKABLE static Qt::LayoutDirection getTextDirection(const QString &code);

    /// Display text of a stored descriptive text: paragraph and list tags become line breaks
    /// and bullets, then two HTML5 parses keep only the text, with character references
    /// decoded (twice-escaped ones included) and leading white space dropped.
    Q_INVOKABLE static QString parseHtmlString(const QString &text);
};

} // namespace corvella
