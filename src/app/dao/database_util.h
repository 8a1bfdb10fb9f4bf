#pragma once
// The working database: its file life cycle and every query the app runs on it.
// One connection lives on one worker thread; operations run in the order they were issued
// and their results come back as futures (awaiting them on the UI thread resumes there).

#include "dao/repair_record.h"
#include "dao/serial_executor.h"
#include "dao/sqlite_connection.h"
#include "model/category.h"
#include "model/category_type.h"
#include "model/knot.h"
#include "model/language.h"
#include "model/review_request.h"
#include "model/setting.h"
#include "model/translation.h"

#include <QFuture>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace corvella {

/// Setting name → value, ordered by name.
using SettingsMap = QMap<QString, QString>;

class DatabaseUtil {
public:
    struct Options {
        /// The folder the working database lives in; asked on the worker at the first open.
        std::function<QString()> databaseDirectory;
        /// The folder holding assets/knots.db, the pristine database.
        QString assetRoot;
        /// Replaces the answer of sqlite_version(); lets tests run the search of older libraries.
        std::function<QString()> sqliteVersion;
        /// Called after each step of a rebuild or first start with the step's name. Tests throw
        /// from it to stop the process at that point, as a crash would.
        std::function<void(const QString &step)> afterStep;
    };

    explicit DatabaseUtil(Options options);
    ~DatabaseUtil();

    /// The one instance of the process, over the platform's database folder and the app's assets.
    static DatabaseUtil &instance();

    /// Completes once the working database is open (created, rebuilt or repaired first when
    /// needed). Fails with DataFolderError when its folder cannot be written.
    QFuture<void> open();
    /// The note of a finished repair of the working database, until it is dismissed.
    QFuture<std::optional<RepairRecord>> getRepairNotice();
    /// Removes the repair note: the user has been told.
    QFuture<void> dismissRepairNotice();

    // Read without opening the working database, for telling the user why it cannot be opened.

    /// The language setting stored in knots.db, read-only; fails when it cannot be read.
    QFuture<QString> getStoredLanguage();
    /// The settings of the pristine database asset: every setting's default.
    QFuture<SettingsMap> getDefaultSettings();
    /// A label of the pristine database asset (the language code as the database has it).
    QFuture<Translation> getPristineTranslation(const QString &key, const QString &langCode);
    /// The versionNumber of the working database's version row.
    QFuture<QString> getDatabaseVersion();

    QFuture<Translation> getTranslation(const QString &key, const QString &langCode);
    QFuture<qint64> countItemsInCategory(const QString &code, const QString &langCode);
    QFuture<QList<Knot>> getItemsInCategory(const QString &code, const QString &langCode,
                                            const QString &searchText = {});
    QFuture<Knot> getKnotByNameKey(const QString &key, const QString &langCode);
    QFuture<qint64> countCategoryByType(const QString &type, const QString &langCode);
    QFuture<QList<Category>> getCategoriesByCatType(const QString &type, const QString &langCode);
    QFuture<QList<CategoryType>> getCategoryTypes(const QString &langCode);
    QFuture<void> setFavorite(qint64 knotId, bool favorite);
    QFuture<Setting> getSetting(const QString &name);
    QFuture<SettingsMap> getAllSettings();
    QFuture<Setting> saveSetting(const Setting &setting);
    QFuture<QList<Language>> getLanguages();
    QFuture<ReviewRequest> getReviewRequest();
    QFuture<ReviewRequest> saveKnotsViewedCount(qint64 count);
    QFuture<ReviewRequest> saveReviewRequestCount(qint64 count);
    QFuture<ReviewRequest> saveLastReviewRequestDate(const QString &timestamp);
    /// Adds 1 to knotsViewedCount in one statement, so increments never lose one another.
    QFuture<ReviewRequest> incrementKnotsViewedCount();
    /// Adds 1 to reviewRequestCount in one statement.
    QFuture<ReviewRequest> incrementReviewRequestCount();

private:
    /// Queues a job that receives the open working connection.
    template <class Job> auto withDatabase(Job job) {
        return m_executor.run([this, job = std::move(job)]() mutable { return job(_database()); });
    }

    // Worker-side: the cached connection, opened by the first caller.
    SqliteConnection &_database();
    std::unique_ptr<SqliteConnection> _initDatabase();
    void _incrementAppOpenedCount(SqliteConnection &db);

    // Queries shared by several operations, run on the worker.
    static QString _countItemsInCategorySQL(const QString &code);
    static qint64 _count(SqliteConnection &db, const QString &code, const QString &langCode);
    QList<Knot> _search(SqliteConnection &db, const QString &langCode, const QString &searchText);
    static Setting _getSetting(SqliteConnection &db, const QString &name);
    static Translation _translation(SqliteConnection &db, const QString &key, const QString &langCode);
    static ReviewRequest _getReviewRequest(SqliteConnection &db);

    QString _repairRecordPath();

    Options m_options;
    std::unique_ptr<SqliteConnection> m_connection; // touched on the worker only
    SerialExecutor m_executor;                      // last: its thread stops before the rest goes
};

} // namespace corvella
