/*
 * Reads a knots.db once, read-only, into DatabaseFacts, with one query per fact. Translation rows
 * become "key lang" strings through factKey, so the checks only test set membership. Main names
 * are counted per language and knotId.
 */
#include "catalogue/database_facts.h"

#include "catalogue/sqlite_file.h"

#include <QFileInfo>

namespace corvella::catalogue {

QStringList DatabaseFacts::knotKeys() const {
    QStringList keys;
    for (const Knot &knot : knots)
        keys << knot.key;
    return keys;
}

DatabaseFacts readDatabaseFacts(const QString &path) {
    // A missing file gets its own message before any open is attempted.
    if (!QFileInfo::exists(path))
        throw SqliteError(path + QStringLiteral(": missing"));
    SqliteFile db(path, SqliteFile::Mode::ReadOnly);
    DatabaseFacts facts;
    for (const QVariantList &row : db.rows(QStringLiteral("select code, name from language")))
        facts.languages[row[0].toString()] = row[1].toString();
    for (const QVariantList &row : db.rows(QStringLiteral("select knotId, image from knot order by knotId")))
        facts.knots.push_back({row[0].toLongLong(), row[1].toString()});
    for (const QVariantList &row :
         db.rows(QStringLiteral("select code, image, type from category order by code")))
        facts.categories.push_back({row[0].toString(), row[1].toString(), row[2].toString()});
    // distinct collapses a label's several wordings into one key per language; en_us keys also
    // feed englishLabels.
    for (const QVariantList &row : db.rows(
             QStringLiteral("select distinct objId, langCode from translation where objType = 'LABEL'"))) {
        facts.labels.insert(factKey(row[0].toString(), row[1].toString()));
        if (row[1].toString() == QStringLiteral("en_us"))
            facts.englishLabels << row[0].toString();
    }
    // The join needs objType to equal the category's own type, so a name stored under another type
    // does not count.
    for (const QVariantList &row :
         db.rows(QStringLiteral("select distinct c.code, t.langCode from category c join translation t "
                                "on t.objId = c.code and t.objType = c.type")))
        facts.categoryNames.insert(factKey(row[0].toString(), row[1].toString()));
    for (const QVariantList &row : db.rows(QStringLiteral(
             "select distinct objId, langCode from translation where objType = 'CATEGORY_TYPE'")))
        facts.categoryTypeNames.insert(factKey(row[0].toString(), row[1].toString()));
    // Only sortOrder 0 rows, the main names, are counted, so a count above 1 means two main names.
    // objId is stored as text and is parsed back to the knotId. min picks the smallest text when
    // there are several.
    for (const QVariantList &row : db.rows(QStringLiteral(
             "select langCode, objId, count(*), min(transText) from translation "
             "where objType = 'KNOT' and sortOrder = 0 group by langCode, objId"))) {
        const QString lang = row[0].toString();
        const qint64 knotId = row[1].toString().toLongLong();
        facts.mainNames[lang][knotId] = row[2].toInt();
        facts.titles[lang][knotId] = row[3].toString();
    }
    for (const QVariantList &row : db.rows(QStringLiteral("select name from settings")))
        facts.settings << row[0].toString();
    facts.versionRows = db.rows(QStringLiteral(
        "select versionNumber, versionInstallDate, firstInstallDate, firstInstallVersion from version"));
    // With no row, value(0) yields an empty row and then an invalid value, which reads as 0.
    facts.reviewRequestRows =
        db.rows(QStringLiteral("select count(*) from review_request")).value(0).value(0).toLongLong();
    // Sorted so the keys come out in a fixed order however the query returned them.
    facts.englishLabels.sort();
    return facts;
}

} // namespace corvella::catalogue
