/*
 * Builds knots.db from the read sources on a staging file "<out>.tmp": the schema script runs
 * first and all rows go in within one transaction. The file is then vacuumed and renamed over the
 * output. Rows go in as knots, knot names, per-language texts, categories with their knot links,
 * then the settings, version, review_request and language rows. Only codes from databaseCodes get
 * translation rows, while the language table lists every language read. Each wording keeps its
 * list position as sortOrder.
 */
#include "catalogue/database_writer.h"

#include "catalogue/language_rules.h"
#include "catalogue/sqlite_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

namespace corvella::catalogue {

namespace {

// Shared by every translation row. objType is KNOT, LABEL, CATEGORY_TYPE or the category's own
// type, and for knots objId holds the knotId as text.
const QString kInsertTranslation = QStringLiteral(
    "INSERT INTO translation (objId, objType, langCode, transText, sortOrder) VALUES (?, ?, ?, ?, ?)");

void insertKnots(SqliteFile &db, const std::vector<KnotSource> &knots) {
    // The image column takes the asset key, and favorite starts at 0.
    for (const KnotSource &k : knots)
        db.run(QStringLiteral("INSERT INTO knot (knotId, name, image, abok, favorite, initAngle, zoomAngle, "
                              "zoomFactor) VALUES (?, ?, ?, ?, 0, ?, ?, ?)"),
               {k.knotId, k.name, k.key, k.abok, k.initAngle, k.zoomAngle, k.zoomFactor});
}

/// Knot names: the main name in a language has sortOrder 0, its other names 1, 2, ...
void insertKnotNames(SqliteFile &db, const ContentSources &content, const QStringList &codes) {
    for (const KnotSource &knot : content.knots)
        for (const QString &code : codes) {
            // A language without an entry for this knot gets no rows; names ["Bowline", "Rescue
            // loop"] become sortOrder 0 and 1.
            const auto texts = knot.texts.find(code);
            if (texts == knot.texts.end())
                continue;
            for (qsizetype i = 0; i < texts->second.names.size(); ++i)
                db.run(kInsertTranslation, {QString::number(knot.knotId), QStringLiteral("KNOT"), code,
                                            texts->second.names[i], qint64(i)});
        }
}

/// Category names under the category's type; category-type names under CATEGORY_TYPE with
/// the type's order; labels with one row per wording, the one to show at sortOrder 0.
void insertLanguageTexts(SqliteFile &db, const ContentSources &content, const LanguageSource &language) {
    // Categories and types this language does not name are skipped, not filled in.
    for (const CategorySource &category : content.catalogue.categories)
        if (const auto name = language.categories.find(category.code); name != language.categories.end())
            db.run(kInsertTranslation,
                   {category.code, category.type, language.code, name->second, qint64(0)});
    for (const CategoryTypeSource &type : content.catalogue.categoryTypes)
        if (const auto name = language.categoryTypes.find(type.code); name != language.categoryTypes.end())
            db.run(kInsertTranslation,
                   {type.code, QStringLiteral("CATEGORY_TYPE"), language.code, name->second, type.sortOrder});
    for (const auto &[key, wordings] : language.labels)
        for (qsizetype i = 0; i < wordings.size(); ++i)
            db.run(kInsertTranslation, {key, QStringLiteral("LABEL"), language.code, wordings[i], qint64(i)});
}

void insertCategories(SqliteFile &db, const ContentSources &content) {
    for (const CategorySource &c : content.catalogue.categories)
        db.run(QStringLiteral(
                   "INSERT INTO category (code, name, image, type, sortOrder) VALUES (?, ?, ?, ?, ?)"),
               {c.code, c.name, c.image, c.type, c.sortOrder});
    // One link row per listed code; readCategories has already rejected repeats.
    for (const KnotSource &knot : content.knots)
        for (const QString &code : knot.categories)
            db.run(QStringLiteral("INSERT INTO knot_category_rel (knotId, categoryCode) VALUES (?, ?)"),
                   {knot.knotId, code});
}

/// Settings with their defaults, one version row and one review-prompt row as a first start
/// expects them: the app stamps the install dates itself, so they start empty.
void insertAppState(SqliteFile &db, const ContentSources &content) {
    for (const auto &[name, value] : content.catalogue.settings)
        db.run(QStringLiteral("INSERT INTO settings (name, value) VALUES (?, ?)"), {name, value});
    db.run(QStringLiteral("INSERT INTO version (versionNumber, versionInstallDate, firstInstallDate, "
                          "firstInstallVersion) VALUES (?, NULL, NULL, NULL)"),
           {content.catalogue.version});
    db.run(QStringLiteral("INSERT INTO review_request (reviewRequestCount, lastReviewRequestDate, "
                          "knotsViewedCount, appOpenedCount) VALUES (0, NULL, 0, 0)"));
    // Every language read gets a row, not only those in databaseCodes.
    for (const LanguageSource &language : content.languages)
        db.run(QStringLiteral("INSERT INTO language (code, name) VALUES (?, ?)"),
               {language.code, language.name});
}

QString readSchema(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("%1: cannot read: %2").arg(path, file.errorString()).toStdString());
    return QString::fromUtf8(file.readAll());
}

void fillDatabase(const QString &path, const ContentSources &content, const QString &schemaSql) {
    SqliteFile db(path, SqliteFile::Mode::Create);
    // A staging file that is renamed only when complete needs no journal and no syncs; they
    // would make every build wait on the disk.
    db.script(QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"));
    db.script(readSchema(schemaSql));
    // The inserts form one transaction. If one throws, the caller deletes the staging file, so no
    // rollback is issued. VACUUM follows COMMIT because SQLite refuses to vacuum inside a
    // transaction.
    db.script(QStringLiteral("BEGIN"));
    insertKnots(db, content.knots);
    const QStringList codes = databaseCodes(content.catalogue.languages);
    insertKnotNames(db, content, codes);
    for (const LanguageSource &language : content.languages)
        if (codes.contains(language.code))
            insertLanguageTexts(db, content, language);
    insertCategories(db, content);
    insertAppState(db, content);
    db.script(QStringLiteral("COMMIT"));
    db.script(QStringLiteral("VACUUM"));
}

} // namespace

void writeDatabase(const ContentSources &content, const QString &schemaSql, const QString &outPath) {
    // The staging file sits beside the output so the final rename stays within one directory.
    const QString staging = outPath + QStringLiteral(".tmp");
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    // A staging file left over from an earlier run is removed before the new one is created.
    QFile::remove(staging);
    try {
        fillDatabase(staging, content, schemaSql);
    } catch (...) {
        // The partial staging file is deleted and the error rethrown; outPath is never touched.
        QFile::remove(staging);
        throw;
    }
    // POSIX rename replaces the old file in one step; QFile::rename would refuse to overwrite.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(outPath).constData()) != 0)
        throw std::runtime_error(
            QStringLiteral("cannot rename %1 to %2").arg(staging, outPath).toStdString());
}

} // namespace corvella::catalogue
