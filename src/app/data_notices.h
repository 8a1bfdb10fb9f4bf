#pragma once
// What the user is told about their saved data: the notice after a repair of the working
// database, and the message shown in place of the app when the database cannot be used. Both
// are label texts in the user's language; the technical reason goes to the log only.

#include "dao/database_util.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <exception>
#include <stdexcept>

namespace corvella {

class DatabaseService;
class EnvironmentService;

namespace DataLabel {
inline const QString repaired = QStringLiteral("DATA_REPAIRED");
inline const QString kept = QStringLiteral("DATA_KEPT");
inline const QString favoritesLost = QStringLiteral("DATA_FAVORITES_LOST");
inline const QString settingsLost = QStringLiteral("DATA_SETTINGS_LOST");
inline const QString ok = QStringLiteral("DATA_OK");
inline const QString unwritable = QStringLiteral("DATA_UNWRITABLE");
inline const QString startFailed = QStringLiteral("DATA_START_FAILED");
} // namespace DataLabel

/// The label keys of the repair notice, in reading order, for what a repair could not keep
/// (migration::Lost names): that the data was repaired, then what was lost, or that the
/// favourites and settings were kept.
QStringList repairNoticeKeys(const QStringList &lost);

/// The label key of the message for a failed start: DATA_UNWRITABLE when the data folder
/// cannot be written, DATA_START_FAILED for anything else.
QString startFailureKey(const std::exception_ptr &failure);

/// The English text of a start-failure key, for when not even the pristine database can be read.
QString englishStartFailure(const QString &key);

/// The text of a start-failure key in the user's language: the language stored in the
/// working database when it can still be read, else the device's; read from the pristine
/// database asset, in English when that fails too.
QCoro::Task<QString> startFailureText(DatabaseService &database, EnvironmentService &environment, QString key);

/// Writes a failure's technical reason to the log.
void logFailure(const char *what, const std::exception &failure);

/// The message for a failure, in the user's language, from the services in the registry.
QCoro::Task<QString> failureMessage(std::exception_ptr failure);

/// The outcome of `work` for a screen to show: a failure is logged with its reason under
/// `what` and replaced by one whose text is only the user's message (failureMessage).
template <class T> QCoro::Task<T> forTheUser(QCoro::Task<T> work, const char *what) {
    std::exception_ptr failure;
    try {
        co_return co_await std::move(work);
    } catch (const std::exception &e) {
        logFailure(what, e);
        failure = std::current_exception();
    }
    const QString message = co_await failureMessage(failure);
    throw std::runtime_error(message.toStdString());
}

} // namespace corvella
