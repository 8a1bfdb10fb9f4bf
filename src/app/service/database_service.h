#pragma once
// The one data entry point of the screens and the other services: forwards to the
// queries of DatabaseUtil after normalising the language code, reads the JSON text assets and
// assembles a knot's descriptive record.
//
// Every operation returns at once. Those with a result yield it in a QFuture that fails with
// the error of the query or asset; setFavorite and the two increments only start their work
// and report nothing to anyone. The three asset operations of the design take a screen context
// only to reach the asset bundle; this service holds the bundle instead, so they take none.
// Call the operations on the UI thread: getKnotDetailData completes its record there.

#include "dao/database_util.h"
#include "model/category.h"
#include "model/category_type.h"
#include "model/eula.h"
#include "model/glossary_item.h"
#include "model/knot.h"
#include "model/language.h"
#include "model/review_request.h"
#include "model/setting.h"
#include "service/knot_detail_record.h"
#include "util/asset_bundle.h"

#include <QCoroTask>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>

#include <memory>

namespace corvella {

/// The database rule: pt_br becomes pt_pt; every other code (en_gb included) is unchanged.
QString dbLanguage(const QString &code);
/// The text-asset rule: en_gb becomes en_us and pt_br becomes pt_pt; every other code is unchanged.
QString assetLanguage(const QString &code);

class DatabaseService : public QObject {
    Q_OBJECT

public:
    /// Over the one DatabaseUtil and the app's asset bundle; both must outlive the service.
    DatabaseService(DatabaseUtil &database, AssetBundle &assets, QObject *parent = nullptr);

    // --- database rule, then the query of the same name ---

    /// The text of a label key in the language.
    QFuture<QString> getTranslation(const QString &key, const QString &langCode);
    QFuture<qint64> countItemsInCategory(const QString &code, const QString &langCode);
    /// countItemsInCategory of FAVORITES.
    QFuture<qint64> getFavoritesCount(const QString &langCode);
    QFuture<QList<Knot>> getItemsInCategory(const QString &code, const QString &langCode,
                                            const QString &searchText = {});
    QFuture<qint64> countCategoryByType(const QString &type, const QString &langCode);
    QFuture<QList<Category>> getCategoriesByCatType(const QString &type, const QString &langCode);
    QFuture<QList<CategoryType>> getCategoryTypes(const QString &langCode);

    // --- no language ---

    QFuture<QList<Language>> getLanguages();
    /// The setting named "language", the one setting that is read by itself.
    QFuture<Setting> getSetting();
    QFuture<SettingsMap> getAllSettings();
    /// The settings of the pristine database: every setting's default.
    QFuture<SettingsMap> getDefaultSettings();
    QFuture<Setting> saveSetting(const Setting &setting);
    /// Starts the favourite write and does not wait for it.
    void setFavorite(qint64 knotId, bool favorite);
    QFuture<ReviewRequest> getReviewRequest();
    /// Starts adding 1 to knotsViewedCount (one statement, so overlapping calls all count).
    void incrementKnotsViewedCount();
    /// Starts adding 1 to reviewRequestCount (one statement, so overlapping calls all count).
    void incrementRequestCount();
    QFuture<ReviewRequest> saveLastReviewRequestDate(const QString &timestamp);

    // --- the working database's own state ---

    /// The note of a finished repair of the working database, until it is dismissed.
    QFuture<std::optional<RepairRecord>> getRepairNotice();
    /// Starts removing the repair note; reports nothing.
    void dismissRepairNotice();
    /// The language stored in the working database, read without opening it for use.
    QFuture<QString> getStoredLanguage();
    /// The text of a label key from the pristine database asset (database rule applied), for
    /// when the working database cannot be used.
    QFuture<QString> getPristineTranslation(const QString &key, const QString &langCode);

    // --- text-asset rule, then the JSON assets ---

    /// The descriptive record of the knot with asset key `key`, completed for the language.
    /// It yields once every field but relatedKnots is final; the related knots are appended
    /// to the shared record afterwards, as their lookups complete (see KnotDetailRecord).
    QFuture<std::shared_ptr<KnotDetailRecord>> getKnotDetailData(const QString &key, const QString &langCode);
    /// The glossary terms of the language in file order.
    QFuture<QList<GlossaryItem>> getGlossary(const QString &langCode);
    /// The about-screen texts of the language.
    QFuture<Eula> getEula(const QString &langCode);

signals:
    /// Part of the change-notifier shape; this service never emits it.
    void changed();

private:
    /// The steps of getKnotDetailData.
    QCoro::Task<std::shared_ptr<KnotDetailRecord>> _assembleKnotDetail(QString key, QString langCode);

    DatabaseUtil &m_db;
    AssetBundle &m_assets;
};

} // namespace corvella
