#pragma once
// The one way the app reads and writes the user's settings and learns its language. Also the
// app's change notifier: every save, and every favourite change the screens report through
// notifyListeners, tells the listeners to read their data again.
//
// The service keeps no copy of the settings: each read goes to the database, and because the
// database runs operations in the order they were issued, a read issued after a save (for
// instance by a listener) sees the saved value even though the save is never waited for.

#include "dao/database_util.h"
#include "model/language.h"
#include "model/setting.h"

#include <QCoroTask>
#include <QFuture>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

namespace corvella {

class DatabaseService;
class EnvironmentService;

/// Names of the settings rows the app uses.
namespace SettingKey {
inline const QString language = QStringLiteral("language");
inline const QString displayMode = QStringLiteral("displaymode");
inline const QString tabbarCount = QStringLiteral("tabbar_count");
inline const QString continuousLoop = QStringLiteral("continuous_loop");
inline const QString repeatDelay = QStringLiteral("repeat_delay");
inline const QString sensitivity = QStringLiteral("sensitivity");
inline const QString disableScreenTimeout = QStringLiteral("disable_screen_timeout");
inline const QString speedFactor = QStringLiteral("speedfactor");
inline const QString leftHanded = QStringLiteral("left_handed");
inline const QString pauseAfterStep = QStringLiteral("pause_after_step");
} // namespace SettingKey

/// The app language code for a device locale. en_gb, pt_br and zh_tw when the lower-cased
/// language_region text is exactly one of them; otherwise the code of the language part as
/// reported (case and any script suffix kept, so "DE" or "zh-Hant" match nothing); en_us for
/// anything else.
QString resolveLanguageCode(const QString &language, const QString &region);

/// A speed factor as stored: exactly two decimals (0.5 → "0.50").
QString formatSpeed(double speed);

class SettingsService : public QObject {
    Q_OBJECT

public:
    /// Over the data and environment services; both must outlive this one.
    SettingsService(DatabaseService &database, EnvironmentService &environment, QObject *parent = nullptr);

    /// Every settings row by name; an empty or missing language is resolved (and stored) first,
    /// and a known setting whose value is missing or unusable reads as its default from the
    /// pristine database (stored back where it has a row).
    QFuture<SettingsMap> getAllSettings();
    /// The stored language code; on the first start, or when the stored one is unreadable or
    /// not an app language code, the code of the device locale, stored.
    QFuture<QString> getLanguage();
    /// The languages the user can pick, by code.
    QFuture<QList<Language>> getLanguages();

    // Each save starts the write, does not wait for it, and notifies. A save the database
    // refuses (a name without a row) stores nothing and is reported to no one.

    void saveLanguage(const QString &code);
    void saveSetting(const Setting &setting);
    /// Stores the speed under speedfactor, formatted by formatSpeed.
    void saveSpeed(double speed);

    /// Calls every listener at once, in the order they were added.
    void notifyListeners();
    /// Adds a listener; it goes when `context` is destroyed (never, without one) or when its
    /// connection is disconnected.
    QMetaObject::Connection addListener(std::function<void()> listener, QObject *context = nullptr);

signals:
    /// The settings or the favourites changed: read them again.
    void changed();

private:
    QCoro::Task<QString> _getLanguage();
    QCoro::Task<SettingsMap> _getAllSettings();
    /// Stores `fallback` in place of the unusable value of `name` and returns it.
    QString _repair(const QString &name, const SettingsMap &settings, const QString &fallback);

    DatabaseService &m_database;
    EnvironmentService &m_environment;
};

} // namespace corvella
