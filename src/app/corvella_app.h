#pragma once
// State of the app root: gates everything on the first settings load (the run's first
// database access), holds the settings map the app is built from, and reads from it what the
// root hands down: the language, the display mode, the tab-count flag and the named routes.

#include "util/async_value.h"

#include <QFont>
#include <QFuture>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class DatabaseService;
class SettingsService;

class CorvellaAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(corvella::AsyncValue *firstLoad READ firstLoad CONSTANT)
    Q_PROPERTY(corvella::AsyncValue *settings READ settings CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int build READ build NOTIFY built)
    Q_PROPERTY(QVariantMap settingsMap READ settingsMap NOTIFY built)
    Q_PROPERTY(QString langCode READ langCode NOTIFY built)
    Q_PROPERTY(QString displayMode READ displayMode NOTIFY built)
    Q_PROPERTY(QFont font READ font NOTIFY built)
    Q_PROPERTY(bool tabCounts READ tabCounts NOTIFY built)
    Q_PROPERTY(QStringList routeNames READ routeNames CONSTANT)
    Q_PROPERTY(QStringList repairNotice READ repairNotice NOTIFY repairNoticeChanged)

public:
    explicit CorvellaAppState(QObject *parent = nullptr);

    AsyncValue *firstLoad() { return &m_firstLoad; }
    /// The settings map the current build of the app uses; reloaded on every rebuild.
    AsyncValue *settings() { return &m_settings; }
    QString title() const;

    /// How many times the app has been built from a settings map; bodies that load data
    /// follow it, so each build of the root queries them again.
    int build() const { return m_build; }
    /// The map of the current build (empty before the first one).
    QVariantMap settingsMap() const { return m_settings.value().toMap(); }
    QString langCode() const;
    QString displayMode() const;
    /// The font the window hands down to its controls in the current language.
    QFont font() const;
    /// Whether the home tabs show their counts: exactly when tabbar_count is "true".
    bool tabCounts() const;
    QStringList routeNames() const;

    /// The page of the named route and its properties, from this build's language and settings:
    /// {"page": url, "properties": map}. Unknown names are a programming error and throw.
    Q_INVOKABLE QVariantMap route(const QString &name, const QVariantMap &arguments) const;

    /// Reads the settings anew; the previous map stays until the new one arrives.
    Q_INVOKABLE void reload();

    /// The label keys of the notice that the user's data was repaired, while it is to be
    /// shown (once, after the first settings load); empty otherwise.
    QStringList repairNotice() const { return m_repairNotice; }
    /// The user has read the notice: it is not shown again.
    Q_INVOKABLE void dismissRepairNotice();

signals:
    void built();
    void repairNoticeChanged();

private:
    /// Builds the app from the settings map (name to value) that `read` yields, once it has
    /// both entries the app needs.
    void trackSettings(QFuture<QMap<QString, QString>> read);
    void switchWakeLockOff();
    void showRepairNotice(const QStringList &keys);

    SettingsService &m_settingsService;
    DatabaseService &m_databaseService;
    QStringList m_repairNotice;
    AsyncValue m_firstLoad;
    AsyncValue m_settings;
    int m_build = 0;
};

} // namespace corvella
