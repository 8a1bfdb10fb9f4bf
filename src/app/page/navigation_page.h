#pragma once
// State of the navigation menu (in the home screen's drawer and as a screen of its own): which
// entries show in which language, the share entry's text and subject, and the taps that do
// not open a screen of the app: rating, sharing and opening the maker's other app.

#include "page/language_reader.h"

#include <QFuture>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQuickItem;

namespace corvella {

class MessageService;
class SettingsService;
class DatabaseService;

/// The menu's rows, top to bottom, for a language; the share row only once its text and
/// subject are there. Each row is a map with "kind" (space, route, action, heading, otherApp)
/// and, by kind: "icon" and "label" (a label key); "route" and "closesDrawer"; "action"
/// ("rate" or "share"); "text" (fixed, untranslated).
QVariantList navigationEntries(const QString &langCode, bool shareReady);
/// The store page of the maker's other app.
QUrl otherAppStoreUrl();

class NavigationMenuState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString langCode READ langCode WRITE setLangCode NOTIFY langCodeChanged)
    Q_PROPERTY(corvella::AsyncValue *language READ language CONSTANT)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(QUrl otherAppIcon READ otherAppIcon CONSTANT)

public:
    /// Opens a web address in one way; yields whether it was opened.
    using OpenUrl = std::function<QFuture<bool>(const QUrl &)>;
    struct Services {
        SettingsService &settings;
        DatabaseService &database;
        MessageService *messages;    ///< null when it cannot be made: no rating, no share row
        OpenUrl openAsUniversalLink; ///< hand the address to an app that claims it, no browser
        OpenUrl openInAppView;       ///< show the address in a web view inside the app
        QString assetRoot;
    };

    /// Over the registry's services and the platform's URL opener.
    explicit NavigationMenuState(QObject *parent = nullptr);
    NavigationMenuState(Services services, QObject *parent = nullptr);

    /// Starts reading the language; QML does so once the element is complete.
    void start();

    /// The language the holder gives; empty (the default) reads the current one instead.
    QString langCode() const { return m_reader.given(); }
    void setLangCode(const QString &code);
    /// The language the menu is built in; the menu shows nothing until it is ready.
    AsyncValue *language() { return m_reader.language(); }
    QVariantList entries() const { return m_entries; }
    QUrl otherAppIcon() const;

    Q_INVOKABLE void rateApp();
    /// Opens the share sheet with the store page address and the translated subject, pointing
    /// at `anchor`. Does nothing before the share row is shown.
    Q_INVOKABLE void share(QQuickItem *anchor);
    /// Opens the other app's store page: handed to an app that claims it, else in a web view.
    Q_INVOKABLE void launchOtherApp();
    /// Opens `url` as a universal link and, when nothing took it, in the in-app web view.
    /// Yields whether one of the two opened it.
    QFuture<bool> launchUniversalLink(const QUrl &url);

    void classBegin() override;
    void componentComplete() override;

signals:
    void langCodeChanged();
    void entriesChanged();

private:
    void build(const QString &code);
    void updateEntries();

    Services m_services;
    LanguageReader m_reader;
    QString m_code;
    QVariantList m_entries;
    AsyncValue m_share; // {text, subject} of the share row
};

} // namespace corvella
