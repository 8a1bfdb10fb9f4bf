/*
 * Builds a larger catalogue beside the shipped assets without copying them: mirror links each
 * shipped entry into the new folder and makes real folders only where new files must go. The
 * database and the icon sheet's table are skipped there because they are rewritten: the database
 * is copied and grown by SQL that repeats shipped knots under new ids and keys, then the icon
 * table gains one entry per copy. Last, each copy's text in one language is linked to its
 * source's; every step needs the folders mirror creates.
 */
#include "grown_catalogue.h"

#include "service/image_service.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvella::bench {
namespace {

// Paths relative to an asset root; mirror compares its entries against them, so they also serve as
// skip and expand entries.
const QString kDatabase = u"assets/knots.db"_s;
const QString kIconTable = u"assets/sprites/iconsheet.json"_s;
const QString kKnotTexts = u"assets/json/knotData"_s;

// One planned copy: the shipped knot it repeats and the id, key and number it gets.
struct Copy {
    qint64 sourceId = 0;
    QString sourceKey;
    qint64 id = 0;
    QString key;
    int number = 0; // "Bowline 2" is the first copy of the bowline
};

[[noreturn]] void fail(const QString &what) {
    throw std::runtime_error(what.toStdString());
}

/// The folder `key` of `from` made again under `to`: the folders named in `expand` made in
/// the same way, every other entry but those in `skip` linked as it is (a folder as a whole:
/// thousands of links are slow to make and to delete).
void mirror(const QString &from, const QString &to, const QString &key, const QStringList &skip,
            const QStringList &expand) {
    QDir().mkpath(to + u'/' + key);
    const QFileInfoList entries =
        QDir(from + u'/' + key).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString sub = key + u'/' + entry.fileName();
        if (skip.contains(sub))
            continue;
        // An expanded folder becomes a real folder so files can be added beside the links without
        // touching the shipped one; anything else is a single link, and a failed link throws.
        if (entry.isDir() && expand.contains(sub))
            mirror(from, to, sub, skip, expand);
        else if (!QFile::link(entry.absoluteFilePath(), to + u'/' + sub))
            fail(u"cannot link "_s + to + u'/' + sub);
    }
}

void exec(sqlite3 *db, const QString &sql) {
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown");
        sqlite3_free(error);
        fail(message);
    }
}

/// The copies that bring the knots of `db` up to `knots`, round the shipped ones in id order.
QList<Copy> plannedCopies(sqlite3 *db, int knots) {
    QList<std::pair<qint64, QString>> shipped;
    sqlite3_stmt *rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT knotId, image FROM knot ORDER BY knotId", -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW)
        shipped.append({sqlite3_column_int64(rows, 0),
                        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(rows, 1)))});
    sqlite3_finalize(rows);
    if (shipped.isEmpty())
        fail(u"the shipped catalogue has no knots"_s);
    QList<Copy> copies;
    // Shipped rows come in id order, so new ids start above the highest shipped id and never
    // collide.
    const qint64 firstId = shipped.last().first + 1;
    // Copies cycle through the shipped knots: with ids 1, 5, 9, keys a, b, c and knots = 8, five
    // copies follow: a_2 (id 10), b_2, c_2, a_3, b_3 (id 14). None when knots is not above the
    // shipped count.
    for (int i = 0; i < knots - shipped.size(); ++i) {
        const auto &[sourceId, sourceKey] = shipped[i % shipped.size()];
        const int number = i / int(shipped.size()) + 2;
        copies.append({sourceId, sourceKey, firstId + i, sourceKey + u'_' + QString::number(number), number});
    }
    return copies;
}

// Repeats the source's knot row with the number added to its name, the copy's key as image and 0
// in the fifth column, then its KNOT translations with the same suffix, and its category links.
QString copySql(const Copy &c) {
    return uR"(
INSERT INTO knot SELECT %1, name || ' %2', '%3', abok, 0, initAngle, zoomAngle, zoomFactor FROM knot WHERE knotId = %4;
INSERT INTO translation SELECT '%1', objType, langCode, transText || ' %2', sortOrder FROM translation
  WHERE objType = 'KNOT' AND objId = '%4';
INSERT INTO knot_category_rel SELECT %1, categoryCode FROM knot_category_rel WHERE knotId = %4;)"_s.arg(c.id)
        .arg(c.number)
        .arg(c.key)
        .arg(c.sourceId);
}

/// Adds the copies to the database at `path` and returns them.
QList<Copy> growDatabase(const QString &path, int knots) {
    // All copies go in one transaction; the database is closed whether this returns or throws.
    sqlite3 *db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    try {
        const QList<Copy> copies = plannedCopies(db, knots);
        QString sql = u"BEGIN;"_s;
        for (const Copy &c : copies)
            sql += copySql(c);
        exec(db, sql + u"COMMIT;"_s);
        sqlite3_close(db);
        return copies;
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
}

/// The icon sheet's table with one more entry per copy: the same picture as its source's.
void writeIconTable(const QString &from, const QString &to, const QList<Copy> &copies) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        fail(u"cannot read "_s + from);
    QJsonObject table = QJsonDocument::fromJson(in.readAll()).object();
    QJsonArray frames = table.value(u"frames"_s).toArray();
    QHash<QString, QJsonObject> byName;
    for (const QJsonValue &frame : std::as_const(frames))
        byName.insert(frame[u"filename"_s].toString(), frame.toObject());
    for (const Copy &c : copies) {
        // A copy's icon is its source's frame entry renamed; a source without one stops the build.
        QJsonObject frame = byName.value(iconFrameName(c.sourceKey));
        if (frame.isEmpty())
            fail(u"no icon of "_s + c.sourceKey + u" in "_s + from);
        frame[u"filename"_s] = iconFrameName(c.key);
        frames.append(frame);
    }
    table[u"frames"_s] = frames;
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        fail(u"cannot write "_s + to);
    out.write(QJsonDocument(table).toJson(QJsonDocument::Compact));
}

/// Each copy's texts in `lang`: its source's, linked.
void linkKnotTexts(const QString &fromRoot, const QString &toRoot, const QString &lang,
                   const QList<Copy> &copies) {
    const QString from = fromRoot + u'/' + kKnotTexts + u'/' + lang + u'/';
    const QString to = toRoot + u'/' + kKnotTexts + u'/' + lang + u'/';
    // Only sources with a text file in that language get a link; the folder exists because mirror
    // expanded it.
    for (const Copy &c : copies)
        if (QFile::exists(from + c.sourceKey + u".json"_s))
            QFile::link(from + c.sourceKey + u".json"_s, to + c.key + u".json"_s);
}

} // namespace

QString writeGrownCatalogue(const QString &dir, const QString &shippedRoot, int knots, const QString &lang) {
    const QString database = dir + u'/' + kDatabase;
    mirror(shippedRoot, dir, u"assets"_s, {kDatabase, kIconTable},
           {u"assets/sprites"_s, u"assets/json"_s, kKnotTexts, kKnotTexts + u'/' + lang});
    if (!QFile::copy(shippedRoot + u'/' + kDatabase, database))
        fail(u"no catalogue under "_s + shippedRoot + u": build the assets first"_s);
    // Made owner-writable so SQLite can add the copies even if the shipped file is read-only.
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    const QList<Copy> copies = growDatabase(database, knots);
    writeIconTable(shippedRoot + u'/' + kIconTable, dir + u'/' + kIconTable, copies);
    linkKnotTexts(shippedRoot, dir, lang, copies);
    return dir;
}

} // namespace corvella::bench
