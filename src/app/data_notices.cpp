/*
 * Chooses the label keys for the repair notice and for the start-failure message, then finds the
 * message text. The language is the one stored in the working database, otherwise the one from the
 * device locale, otherwise en_us. The text comes from the pristine database, with a built-in
 * English text as the last resort. Each step catches its own std::exception, so a failed source
 * falls through to the next one.
 */
#include "data_notices.h"

#include "dao/data_folder_error.h"
#include "service/database_service.h"
#include "service/environment_service.h"
#include "service/setting_values.h"
#include "service/settings_service.h"
#include "service_locator.h"
#include "util/logging.h"

#include <QCoroFuture>

#include <stdexcept>

namespace corvella {

QStringList repairNoticeKeys(const QStringList &lost) {
    // For example, lost {"favorites"} gives repaired, favoritesLost, while an empty list gives
    // repaired, kept.
    QStringList keys{DataLabel::repaired};
    if (lost.contains(QStringLiteral("favorites")))
        keys << DataLabel::favoritesLost;
    if (lost.contains(QStringLiteral("settings")))
        keys << DataLabel::settingsLost;
    if (keys.size() == 1)
        keys << DataLabel::kept;
    return keys;
}

QString startFailureKey(const std::exception_ptr &failure) {
    try {
        // Rethrowing is how the type held by an exception_ptr is tested: DataFolderError maps to
        // unwritable, and anything else, non-std exceptions included, maps to startFailed.
        std::rethrow_exception(failure);
    } catch (const DataFolderError &) {
        return DataLabel::unwritable;
    } catch (...) {
        return DataLabel::startFailed;
    }
}

QString englishStartFailure(const QString &key) {
    if (key == DataLabel::unwritable)
        return QStringLiteral("Corvella cannot save its data on this device. Make sure there is free storage "
                              "space, then open Corvella again.");
    return QStringLiteral("Corvella could not open its data. Close the app and open it again.");
}

QCoro::Task<QString> startFailureText(DatabaseService &database, EnvironmentService &environment, QString key) {
    QString language;
    try {
        language = co_await database.getStoredLanguage();
    } catch (const std::exception &) {
    }
    // A stored language that is not in appLanguageCodes counts as no language, so the device
    // locale decides instead.
    if (language.isEmpty() || !appLanguageCodes().contains(language)) {
        try {
            const Environment device = co_await environment.getEnvironment();
            language = resolveLanguageCode(device.localeLanguage, device.localeCountry);
        } catch (const std::exception &) {
            language = QStringLiteral("en_us");
        }
    }
    try {
        // The co_return sits inside the try, so a lookup that throws is logged and control falls
        // through to the English text.
        co_return co_await database.getPristineTranslation(key, language);
    } catch (const std::exception &e) {
        qCWarning(lcApp, "no text for %s in %s: %s", qUtf8Printable(key), qUtf8Printable(language), e.what());
    }
    co_return englishStartFailure(key);
}

void logFailure(const char *what, const std::exception &failure) {
    qCWarning(lcApp, "%s: %s", what, failure.what());
}

QCoro::Task<QString> failureMessage(std::exception_ptr failure) {
    co_return co_await startFailureText(locator().lookup<DatabaseService>(), locator().lookup<EnvironmentService>(),
                                        startFailureKey(failure));
}

} // namespace corvella
