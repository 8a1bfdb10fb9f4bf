// The queries of DatabaseUtil. Each operation runs as one job on the database worker, so the
// statements inside a lambda are plain sequential code on the open connection.

#include "dao/database_util.h"
#include "dao/search_sql.h"

#include <QStringList>

#include <stdexcept>

namespace corvella {

namespace {

// Special codes that callers pass in place of a category code; any other string is treated as a
// real category code.
const QString kAll = QStringLiteral("ALL");
const QString kFavorites = QStringLiteral("FAVORITES");
const QString kSearch = QStringLiteral("SEARCH");

/// The first row of a result; a lookup that finds nothing is an error for its caller.
const SqlRow &firstRow(const QList<SqlRow> &rows, const QString &what) {
    // An empty result throws a std::runtime_error that names the lookup, for example "no row for
    // setting language".
    if (rows.isEmpty())
        throw std::runtime_error(QStringLiteral("no row for %1").arg(what).toStdString());
    return rows.first();
}

/// The single value of a one-column row (a count).
QVariant onlyValue(const SqlRow &row) {
    // An empty row gives an invalid QVariant, whose toLongLong() is 0.
    return row.isEmpty() ? QVariant() : row.first();
}

// Converts each row through Record::fromMap and keeps the query's order.
template <class Record> QList<Record> records(const QList<SqlRow> &rows) {
    QList<Record> result;
    result.reserve(rows.size());
    for (const SqlRow &row : rows)
        result.append(Record::fromMap(row));
    return result;
}

/// The parameters of the count statement for a category code: the special codes count by
/// language alone, an ordinary code also binds the code.
SqlParams countParams(const QString &code, const QString &langCode) {
    // Must match _countItemsInCategorySQL: the special-code statement uses only ?1, while the
    // category statement also uses ?2. Example: ("ALL", "en_us") gives {en_us}; (code, "en_us")
    // gives {en_us, code}.
    if (code == kAll || code == kFavorites)
        return {langCode};
    return {langCode, code};
}

// The `where` text is spliced into the SQL as it stands; the callers pass only fixed fragments,
// and the language code is bound as the sole parameter.
QString knotListSql(const QString &where) {
    return QStringLiteral("select ") + sql::knotColumns() + QStringLiteral("\nfrom ") + sql::knotNameJoin() +
           QStringLiteral("\nwhere ") + where + QStringLiteral("\norder by t.transText asc");
}

// Expects the parameters {langCode, code}, with the category code bound as ?2. Only the knots
// linked to that category through knot_category_rel are listed, each under its sortOrder-0 name.
QString knotsInCategorySql() {
    return QStringLiteral("select ") + sql::knotColumns() + QStringLiteral("\nfrom ") + sql::knotNameJoin() +
           QStringLiteral("\n  join knot_category_rel r on k.knotId = r.knotId"
                          "\n  join category c on r.categoryCode = c.code"
                          "\nwhere c.code = ?2 and t.sortOrder = 0"
                          "\norder by t.transText asc");
}

// With allTypes, the type filter and its ?2 are left out, so the caller must bind only the
// language. Otherwise it binds {lang, type}. Rows are ordered by category sortOrder, then type,
// then translated name.
QString categoriesSql(bool allTypes) {
    return QStringLiteral("select c.name, c.code, c.image, c.type, t.langCode, t.transText, c.sortOrder\n"
                          "from category c join translation t on c.code = t.objId\n"
                          "where t.langCode = ?1") +
           (allTypes ? QString() : QStringLiteral(" and c.type = ?2")) +
           QStringLiteral("\norder by c.sortOrder, c.type, t.transText asc");
}

/// "update settings set name = ?, value = ? where name = ?" from the setting's own columns.
std::pair<QString, SqlParams> settingUpdate(const Setting &setting) {
    // One assignment per column of toMap(), in the map's order, with parameters in the same order.
    QStringList assignments;
    SqlParams params;
    for (const auto &[column, value] : setting.toMap()) {
        assignments << column + QStringLiteral(" = ?");
        params << value;
    }
    // The old name is bound last, for the placeholder after `where`. Example: {name: language,
    // value: de} gives the parameters {language, de, language}.
    params << setting.name;
    return {QStringLiteral("update settings set ") + assignments.join(QStringLiteral(", ")) +
                QStringLiteral(" where name = ?"),
            params};
}

} // namespace

// --- worker-side helpers ---

QString DatabaseUtil::_countItemsInCategorySQL(const QString &code) {
    // The translation join has no objType condition here: a knot's id only names knots.
    if (code == kAll || code == kFavorites)
        return QStringLiteral("select count(*) as itemCount\n"
                              "from knot k join translation t on k.knotId = t.objId\n"
                              "where t.langCode = ?1 and t.sortOrder = 0") +
               (code == kFavorites ? QStringLiteral(" and k.favorite = 1") : QString());
    // A real code counts the knots linked to that category that have a sortOrder-0 name in the
    // language.
    return QStringLiteral("select count(*) as itemCount\n"
                          "from knot k join knot_category_rel r on k.knotId = r.knotId\n"
                          "  join category c on r.categoryCode = c.code\n"
                          "  join translation t on k.knotId = t.objId\n"
                          "where t.langCode = ?1 and t.sortOrder = 0 and c.code = ?2");
}

qint64 DatabaseUtil::_count(SqliteConnection &db, const QString &code, const QString &langCode) {
    const QList<SqlRow> rows = db.query(_countItemsInCategorySQL(code), countParams(code, langCode));
    // An empty result counts as 0.
    return rows.isEmpty() ? 0 : onlyValue(rows.first()).toLongLong();
}

QList<Knot> DatabaseUtil::_search(SqliteConnection &db, const QString &langCode, const QString &searchText) {
    // The version comes from the test override when one is set; otherwise SQLite reports it, and a
    // missing row is an error.
    QString version;
    if (m_options.sqliteVersion)
        version = m_options.sqliteVersion();
    else
        version = firstRow(db.query(QStringLiteral("select sqlite_version() as version;")),
                           QStringLiteral("sqlite_version()"))
                      .value(QStringLiteral("version"))
                      .toString();
    // The version picks the ranked or the simple statement; both bind {langCode, searchText}.
    const QString statement = sql::supportsRankedSearch(version) ? sql::rankedSearch() : sql::simpleSearch();
    return records<Knot>(db.query(statement, {langCode, searchText}));
}

Setting DatabaseUtil::_getSetting(SqliteConnection &db, const QString &name) {
    const auto rows =
        db.query(QStringLiteral("select * from settings where name = ? order by name asc"), {name});
    // A missing setting fails the lookup rather than giving a default.
    return Setting::fromMap(firstRow(rows, QStringLiteral("setting %1").arg(name)));
}

ReviewRequest DatabaseUtil::_getReviewRequest(SqliteConnection &db) {
    const auto rows = db.query(QStringLiteral("select * from review_request limit 1;"));
    // The table is expected to hold a row; with none, every counter operation that reads back
    // fails.
    return ReviewRequest::fromMap(firstRow(rows, QStringLiteral("review_request")));
}

// --- labels, knots and categories ---

Translation DatabaseUtil::_translation(SqliteConnection &db, const QString &key, const QString &langCode) {
    // Several rows may carry one label: the lowest sortOrder wins, then the shortest text.
    const auto rows = db.query(QStringLiteral("select * from translation\n"
                                              "where objId = ? and objType = 'LABEL' and langCode = ?\n"
                                              "order by sortOrder, length(transText)"),
                               {key, langCode});
    return Translation::fromMap(firstRow(rows, QStringLiteral("label %1 in %2").arg(key, langCode)));
}

QFuture<Translation> DatabaseUtil::getTranslation(const QString &key, const QString &langCode) {
    // [=] copies the arguments into the job, because it runs later on the worker thread.
    return withDatabase([=](SqliteConnection &db) { return _translation(db, key, langCode); });
}

QFuture<qint64> DatabaseUtil::countItemsInCategory(const QString &code, const QString &langCode) {
    return withDatabase([=](SqliteConnection &db) { return _count(db, code, langCode); });
}

QFuture<QList<Knot>> DatabaseUtil::getItemsInCategory(const QString &code, const QString &langCode,
                                                      const QString &searchText) {
    // `this` is captured as well, because _search reads m_options.
    return withDatabase([=, this](SqliteConnection &db) {
        // The checks run in this order: SEARCH ignores the category, ALL and FAVORITES list by
        // language, and anything else is a category code. A null search text is bound as "".
        if (code == kSearch)
            return _search(db, langCode, searchText.isNull() ? QStringLiteral("") : searchText);
        if (code == kAll)
            return records<Knot>(db.query(knotListSql(QStringLiteral("t.sortOrder = 0")), {langCode}));
        if (code == kFavorites)
            return records<Knot>(
                db.query(knotListSql(QStringLiteral("t.sortOrder = 0 and k.favorite = 1")), {langCode}));
        return records<Knot>(db.query(knotsInCategorySql(), {langCode, code}));
    });
}

QFuture<Knot> DatabaseUtil::getKnotByNameKey(const QString &key, const QString &langCode) {
    return withDatabase([=](SqliteConnection &db) {
        // The key is matched against the knot's image column. The first matching row wins, and
        // finding none is an error.
        const auto rows =
            db.query(QStringLiteral("select ") + sql::knotColumns() +
                         QStringLiteral("\nfrom knot k left join translation t on k.knotId = t.objId\n"
                                        "where t.langCode = ?1 and k.image = ?2 and t.sortOrder = 0"),
                     {langCode, key});
        return Knot::fromMap(firstRow(rows, QStringLiteral("knot %1 in %2").arg(key, langCode)));
    });
}

QFuture<qint64> DatabaseUtil::countCategoryByType(const QString &type, const QString &langCode) {
    return withDatabase([=](SqliteConnection &db) {
        // The categories of the type that have a name in the language.
        const auto rows = db.query(QStringLiteral("select count(*) as itemCount\n"
                                                  "from category c join translation t on c.type = t.objType\n"
                                                  "where c.type = ? and c.code = t.objId and t.langCode = ?"),
                                   {type, langCode});
        // An empty result counts as 0.
        return rows.isEmpty() ? qint64(0) : onlyValue(rows.first()).toLongLong();
    });
}

QFuture<QList<Category>> DatabaseUtil::getCategoriesByCatType(const QString &type, const QString &langCode) {
    return withDatabase([=](SqliteConnection &db) {
        // An empty language code falls back to en_us, both for the list and for each count.
        const QString lang = langCode.isEmpty() ? QStringLiteral("en_us") : langCode;
        const bool allTypes = type == kAll;
        // The parameter count follows categoriesSql(allTypes).
        const SqlParams params = allTypes ? SqlParams{lang} : SqlParams{lang, type};
        QList<Category> categories = records<Category>(db.query(categoriesSql(allTypes), params));
        // One count per category, in list order; unlike the count operation, a missing count
        // fails the whole list.
        for (Category &category : categories) {
            // One count query per category, reusing the same statement and parameters as
            // countItemsInCategory.
            const auto rows =
                db.query(_countItemsInCategorySQL(category.code), countParams(category.code, lang));
            category.count =
                onlyValue(firstRow(rows, QStringLiteral("count of %1").arg(category.code))).toLongLong();
        }
        return categories;
    });
}

QFuture<QList<CategoryType>> DatabaseUtil::getCategoryTypes(const QString &langCode) {
    return withDatabase([=](SqliteConnection &db) {
        // The names of the three fixed category kinds in the language, ordered by their sortOrder.
        return records<CategoryType>(
            db.query(QStringLiteral("select objId, transText from translation\n"
                                    "where objId in ('CATEGORY', 'COLLECTION', 'TYPE')"
                                    " and langCode = ?\n"
                                    "order by sortOrder asc"),
                     {langCode}));
    });
}

QFuture<void> DatabaseUtil::setFavorite(qint64 knotId, bool favorite) {
    return withDatabase([=](SqliteConnection &db) {
        // The flag is stored as 1 or 0. An unknown id changes nothing and raises no error.
        db.execute(QStringLiteral("UPDATE knot SET favorite = ? WHERE knotId = ?"),
                   {favorite ? 1 : 0, knotId});
    });
}

// --- settings and languages ---

QFuture<Setting> DatabaseUtil::getSetting(const QString &name) {
    return withDatabase([=](SqliteConnection &db) { return _getSetting(db, name); });
}

QFuture<SettingsMap> DatabaseUtil::getAllSettings() {
    return withDatabase([](SqliteConnection &db) {
        SettingsMap settings;
        for (const SqlRow &row : db.query(QStringLiteral("select * from settings order by name asc"))) {
            const QString name = row.value(QStringLiteral("name")).toString();
            if (!settings.contains(name)) // the first row of a name wins
                settings.insert(name, row.value(QStringLiteral("value")).toString());
        }
        return settings;
    });
}

QFuture<Setting> DatabaseUtil::saveSetting(const Setting &setting) {
    return withDatabase([=](SqliteConnection &db) {
        // An update only: a name without a row changes nothing and the read-back fails.
        const auto [statement, params] = settingUpdate(setting);
        // The read-back returns the setting as now stored.
        db.execute(statement, params);
        return _getSetting(db, setting.name);
    });
}

QFuture<QList<Language>> DatabaseUtil::getLanguages() {
    return withDatabase([](SqliteConnection &db) {
        // Ordered by language code.
        return records<Language>(db.query(QStringLiteral("select * from language order by code asc")));
    });
}

// --- review-prompt counters ---

QFuture<ReviewRequest> DatabaseUtil::getReviewRequest() {
    return withDatabase([](SqliteConnection &db) { return _getReviewRequest(db); });
}

QFuture<ReviewRequest> DatabaseUtil::saveKnotsViewedCount(qint64 count) {
    return withDatabase([=](SqliteConnection &db) {
        // Like the other counter writes, this has no WHERE and sets every row; the row read back
        // shows the result.
        db.execute(QStringLiteral("UPDATE review_request SET knotsViewedCount = ?"), {count});
        return _getReviewRequest(db);
    });
}

QFuture<ReviewRequest> DatabaseUtil::saveReviewRequestCount(qint64 count) {
    return withDatabase([=](SqliteConnection &db) {
        db.execute(QStringLiteral("UPDATE review_request SET reviewRequestCount = ?"), {count});
        return _getReviewRequest(db);
    });
}

QFuture<ReviewRequest> DatabaseUtil::saveLastReviewRequestDate(const QString &timestamp) {
    return withDatabase([=](SqliteConnection &db) {
        db.execute(QStringLiteral("UPDATE review_request SET lastReviewRequestDate = ?"), {timestamp});
        return _getReviewRequest(db);
    });
}

QFuture<ReviewRequest> DatabaseUtil::incrementKnotsViewedCount() {
    return withDatabase([](SqliteConnection &db) {
        // Adding in SQL, rather than reading and writing back, means queued increments each count.
        db.execute(QStringLiteral("UPDATE review_request SET knotsViewedCount = knotsViewedCount + 1"));
        return _getReviewRequest(db);
    });
}

QFuture<ReviewRequest> DatabaseUtil::incrementReviewRequestCount() {
    return withDatabase([](SqliteConnection &db) {
        db.execute(QStringLiteral("UPDATE review_request SET reviewRequestCount = reviewRequestCount + 1"));
        return _getReviewRequest(db);
    });
}

} // namespace corvella
