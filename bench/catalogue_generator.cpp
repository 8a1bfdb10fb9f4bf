/*
 * Builds a benchmark catalogue as a fresh SQLite file: any old knots.db is removed, the schema
 * read from the file named by CORVELLA_SCHEMA_SQL is run, then every generated row goes in within
 * one transaction. catalogueInserts writes the rows as SQL text: knots with their category links
 * and names per language code, six categories with labels, default settings, the data version and
 * one review_request row. An unreadable schema or a SQLite error throws std::runtime_error.
 */
#include "catalogue_generator.h"

#include "app_config.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

namespace corvella::bench {
namespace {

// Each knot gets namesPerLanguage translation rows under every one of these 23 codes.
const char *const languages[] = {"ar_ar", "cs_cz", "da_da", "de_de", "el_gr", "en_gb", "en_us", "es_es",
                                 "fi_fi", "fr_fr", "he_il", "it_it", "ja_ja", "ko_kr", "nl_nl", "no_no",
                                 "pl_pl", "pt_pt", "ru_ru", "sv_sv", "tr_tr", "zh_cn", "zh_tw"};
const char *const words[] = {"bowline", "hitch", "loop", "bend", "knot", "clove", "sheet", "reef",
                             "figure", "eight", "alpine", "butterfly", "taut", "line", "cleat", "round"};

// Frees SQLite's error text before throwing it as std::runtime_error; a null text becomes
// "unknown".
void exec(sqlite3 *db, const QString &sql) {
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

// Picks two of the 16 words and ends with the knot's number, so names stay unique across knots and
// differ by variant: knot 17 gives words[1] then words[(1 + variant) % 16], "hitch hitch 17" for
// variant 0 and "hitch loop 17" for variant 1.
QString knotName(int knot, int variant) {
    const int n = int(std::size(words));
    return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(words[knot % n]),
                                          QString::fromLatin1(words[(knot / n + variant) % n]))
        .arg(knot);
}

QString catalogueInserts(int knots, int namesPerLanguage) {
    QStringList sql;
    for (int k = 1; k <= knots; ++k) {
        // The fourth column is 0 for every third knot and k * 7 otherwise: knot 3 gives 0, knot 4
        // gives 28.
        sql << QStringLiteral("INSERT INTO knot VALUES (%1, '%2', 'knot_%1', %3, 0, 30, 10, 1.5);")
                   .arg(k).arg(knotName(k, 0)).arg(k % 3 == 0 ? 0 : k * 7);
        // Each knot falls into one of CAT_0 to CAT_5, the six categories inserted below.
        sql << QStringLiteral("INSERT INTO knot_category_rel VALUES (%1, 'CAT_%2');").arg(k).arg(k % 6);
        for (const char *lang : languages)
            for (int v = 0; v < namesPerLanguage; ++v)
                sql << QStringLiteral("INSERT INTO translation VALUES ('%1', 'KNOT', '%2', '%3', %4);")
                           .arg(k).arg(QString::fromLatin1(lang), knotName(k, v)).arg(v);
    }
    for (int c = 0; c < 6; ++c) {
        sql << QStringLiteral("INSERT INTO category VALUES ('CAT_%1', 'cat %1', 'icon_%1', 'CATEGORY', %1);").arg(c);
        for (const char *lang : languages)
            sql << QStringLiteral("INSERT INTO translation VALUES ('CAT_%1', 'CATEGORY', '%2', 'Category %1', 0);")
                       .arg(c).arg(QString::fromLatin1(lang));
    }
    sql << QStringLiteral("INSERT INTO settings VALUES ('language', ''), ('displaymode', 'SYSTEM'), "
                          "('tabbar_count', 'false'), ('continuous_loop', 'false'), ('repeat_delay', '2.0'), "
                          "('sensitivity', '10.0'), ('disable_screen_timeout', 'false'), ('speedfactor', '0.50');");
    sql << QStringLiteral("INSERT INTO version VALUES ('%1', NULL, NULL, NULL);").arg(AppConfig::dataVersion);
    sql << QStringLiteral("INSERT INTO review_request VALUES (0, NULL, 0, 0);");
    return sql.join(QLatin1Char('\n'));
}

} // namespace

void writeCatalogue(const QString &root, int knots, int namesPerLanguage) {
    QDir().mkpath(root + QStringLiteral("/assets"));
    const QString path = root + QStringLiteral("/assets/knots.db");
    // Removed first so the schema runs on an empty database, not on an earlier run's tables.
    QFile::remove(path);
    QFile schema(QStringLiteral(CORVELLA_SCHEMA_SQL));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the schema");
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    exec(db, QString::fromUtf8(schema.readAll()));
    exec(db, QStringLiteral("BEGIN;") + catalogueInserts(knots, namesPerLanguage) + QStringLiteral("COMMIT;"));
    sqlite3_close(db);
}

} // namespace corvella::bench
