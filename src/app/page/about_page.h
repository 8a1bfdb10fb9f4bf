#pragma once
// State of the about screen: the licence and attribution texts of the language, read each
// time the screen is built, and which of them the language shows.

#include "model/eula.h"
#include "util/async_value.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class DatabaseService;

/// The body of the about screen for the code the screen was opened with (before any
/// normalisation): {license, paragraphs, attribution, abok, cc, contact}. The paragraphs are
/// p1 and p2, and p3 to p7 as well in en_us and en_gb; attribution is true only there.
QVariantMap createAboutPage(const QString &langCode, const Eula &eula);

class AboutPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString langCode READ langCode WRITE setLangCode NOTIFY langCodeChanged)
    Q_PROPERTY(corvella::AsyncValue *body READ body CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString copyright READ copyright CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString website READ website CONSTANT)

public:
    /// Over the registry's DatabaseService.
    explicit AboutPageState(QObject *parent = nullptr);
    /// Over `database`, which must outlive the state.
    explicit AboutPageState(DatabaseService &database, QObject *parent = nullptr);

    QString langCode() const { return m_langCode; }
    void setLangCode(const QString &code);
    /// createAboutPage of the language's texts; pending, then ready or failed.
    AsyncValue *body() { return &m_body; }

    static QString appName();
    /// "v" and the data version.
    static QString version();
    static QString copyright();
    static QString email();
    static QString website();

    /// Reads the texts (again); QML does so when the element is complete.
    void load();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void langCodeChanged();

private:
    DatabaseService &m_database;
    QString m_langCode;
    bool m_complete = false;
    AsyncValue m_body;
};

} // namespace corvella
