#pragma once
// State of the glossary screen: the terms of the language in file order, loaded when the
// screen is built and again on every notification of the settings service.

#include "util/async_value.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace corvella {

class DatabaseService;
class SettingsService;

/// The cross-reference line of a card as rich text: "(", "See", a space in the heavier
/// heading weight, the term and ")". The word See is the same in every language.
QString seeLine(const QString &see);

class GlossaryPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString langCode READ langCode WRITE setLangCode NOTIFY langCodeChanged)
    Q_PROPERTY(corvella::AsyncValue *entries READ entries CONSTANT)
    Q_PROPERTY(int iconSize READ iconSize CONSTANT)

public:
    /// The side of a card's icon square, in logical pixels.
    static constexpr int kIconSize = 56;

    /// Over the registry's services.
    explicit GlossaryPageState(QObject *parent = nullptr);
    /// Over the given services, which must outlive the state.
    GlossaryPageState(DatabaseService &database, SettingsService &settings, QObject *parent = nullptr);

    QString langCode() const { return m_langCode; }
    void setLangCode(const QString &code);
    /// The entries as maps {name, image, definition, see}, in file order.
    AsyncValue *entries() { return &m_entries; }
    int iconSize() const { return kIconSize; }

    /// Loads the glossary (again); QML does so when the element is complete.
    void load();
    Q_INVOKABLE static QString seeText(const QString &see) { return seeLine(see); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void langCodeChanged();

private:
    DatabaseService &m_database;
    QString m_langCode;
    bool m_complete = false;
    AsyncValue m_entries;
};

} // namespace corvella
