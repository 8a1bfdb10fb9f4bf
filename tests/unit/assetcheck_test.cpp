// The asset checker: the fixture catalogue (tests/fixtures/content) generated as the build does
// is clean, and each gap or inconsistency put into it is reported on a line of its own; the
// sheet, icon and crossing checks run on small hand-made sprite files.

#include "catalogue/asset_check.h"
#include "catalogue/content_reader.h"
#include "catalogue/database_writer.h"
#include "catalogue/sheet_checks.h"
#include "catalogue/sprite_checks.h"
#include "catalogue/sqlite_file.h"
#include "catalogue/text_asset_writer.h"

#include "support/test_support.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace corvella::catalogue;
using namespace Qt::StringLiterals;
namespace test = corvella::test;

namespace {

QString q(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// Joins the report into one string with a line per problem, so a whole report compares with a
// single expected text and prints readably on failure; an empty report gives "".
std::string lines(const QStringList &problems) {
    return problems.join(u'\n').toStdString();
}

// Creates any missing parent folders first, so an asset can be written where the tree has no
// folder yet.
void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed open ends only this helper, not the calling test; Truncate makes a rewritten asset
    // replace the generated one entirely.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

/// The fixture catalogue's assets, generated afresh for each test.
struct GeneratedAssets {
    // Holds the generated tree; it is removed when the fixture is destroyed, so cases never see
    // each other's changes.
    QTemporaryDir dir;
    // Four languages and the label SEARCH are held to the tree, and the database's version row
    // must read 9.6.5; sprite and picture checks stay off so only the text checks report, unless a
    // test turns them on.
    AssetCheckOptions options{.languages = {u"en_us"_s, u"de_de"_s, u"en_gb"_s, u"pt_br"_s},
                              .usedLabels = {u"SEARCH"_s},
                              .dataVersion = u"9.6.5"_s,
                              .sprites = false,
                              .pictures = false};

    // The text assets and the database are both built from the same parsed content, so the clean
    // tree agrees with itself before a fault is put in.
    GeneratedAssets() {
        const ContentSources content = readContent(test::fixturePath(u"content"_s));
        writeTextAssets(content, dir.path());
        writeDatabase(content, QStringLiteral(CORVELLA_SCHEMA_SQL), dbPath());
    }
    QString dbPath() const { return dir.filePath(u"assets/knots.db"_s); }
    QString asset(const char *key) const { return dir.filePath(q(key)); }
    // Runs the checker over the whole tree root and returns one line per problem found.
    QStringList check() const { return checkAssets(dir.path(), options); }
};

// The baseline for every fault case: with nothing changed the report must be empty.
TEST(AssetCheck, GeneratedFixtureCatalogueIsClean) {
    GeneratedAssets assets;
    EXPECT_EQ(lines(assets.check()), "");
}

// One fault per case, put into a clean tree by SQL on the database or by rewriting (or, with
// no content, removing) one JSON asset; the report must hold the expected line.
TEST(AssetCheck, TextChecksReportEachGapOnItsOwnLine) {
    // With sql set the statement runs on the database; otherwise file names an asset, removed when
    // content is null and overwritten with content when not; line is the report line the fault
    // must produce.
    struct Case {
        const char *sql, *file, *content, *line;
    };
    // 10001 characters of usage, one past the 10000 the expected line names as the limit.
    const std::string longUsage =
        R"({"title": "Palstek", "usage": ")" + std::string(10'001, 'x') + R"(", "synonyms": []})";
    // One rewritten file carrying several faults at once; three cases use it, each expecting a
    // different line, for history, usage and strength.
    const char *overhandMarkup =
        R"({"name": "", "title": "", "note": "", "purpose": "", "usage": "<ul class=\"x\"><li>a</li></ul>",
            "showWarning": false, "history": "<table><svg><title><![CDATA[>]]><", "synonyms": [], "related": [],
            "abok": "", "type": "STOPPER", "structure": "", "strength": "<p unclosed"})";
    // The SQL cases break label rows, category and knot names, main-name sort orders, the
    // language, version, settings and review_request tables; the file cases break knot
    // descriptions, teaching texts, glossaries, warnings, knot types and licence texts.
    const Case cases[] = {
        {"delete from translation where objId = 'SEARCH' and langCode = 'de_de'", nullptr, nullptr,
         "knots.db de_de: no label row for SEARCH"},
        // A label English has is held to every language, even when no fixed list names it.
        {"delete from translation where objId = 'SETTINGS' and langCode = 'en_gb'", nullptr, nullptr,
         "knots.db en_gb: no label row for SETTINGS"},
        {"update translation set objType = 'CATEGORY' where objId = 'LOOPS' and langCode = 'de_de'", nullptr,
         nullptr, "knots.db de_de: no name for categories LOOPS"},
        {"delete from translation where objType = 'CATEGORY_TYPE' and objId = 'TYPE' and langCode = 'en_gb'",
         nullptr, nullptr, "knots.db en_gb: no name for category types TYPE"},
        {"update translation set sortOrder = 1 where objType = 'KNOT' and objId = '2' and langCode = 'de_de'",
         nullptr, nullptr, "knots.db de_de: no main name for knots bowline"},
        {"update translation set sortOrder = 0 where objType = 'KNOT' and objId = '1'", nullptr, nullptr,
         "knots.db en_us: more than one main name for knots overhand_knot"},
        {"delete from language where code = 'pt_br'", nullptr, nullptr,
         "knots.db: language table lacks a named row for pt_br"},
        {"update version set versionNumber = '9.6.4'", nullptr, nullptr,
         "knots.db: version is \"9.6.4\", the app's data version is \"9.6.5\""},
        {"delete from settings where name = 'sensitivity'", nullptr, nullptr,
         "knots.db: settings has no row for sensitivity"},
        {"delete from review_request", nullptr, nullptr, "knots.db: review_request has 0 rows, not one"},
        {nullptr, "assets/json/knotData/de_de/bowline.json", nullptr,
         "assets/json/knotData/de_de: no description of bowline"},
        {nullptr, "assets/json/knotData/de_de/bowline.json", R"({"title": "Palstek", "usage": 3})",
         "assets/json/knotData/de_de/bowline.json: missing or of the wrong kind: usage, synonyms"},
        {nullptr, "assets/json/knotData/de_de/bowline.json",
         R"({"title": "Palstek", "usage": "", "synonyms": ["Pfahlstek", "Palstek"]})",
         "assets/json/knotData/de_de/bowline.json: synonyms repeat the de_de title Palstek"},
        {nullptr, "assets/json/knotData/en_us/overhand_knot.json",
         R"({"name": "", "title": "", "note": "", "purpose": "", "usage": "", "showWarning": "no", "history": "",
             "synonyms": [], "related": [], "abok": "", "type": "STOPPER", "structure": "", "strength": ""})",
         "assets/json/knotData/en_us/overhand_knot.json: missing or of the wrong kind: showWarning"},
        {nullptr, "assets/json/knotData/en_us/overhand_knot.json",
         R"({"name": "", "title": "", "note": "", "purpose": "", "usage": "", "showWarning": false, "history": "",
             "synonyms": [], "related": ["bowline", "granny_knot"], "abok": "", "type": "STOPPER",
             "structure": "", "strength": ""})",
         "assets/json/knotData/en_us/overhand_knot.json: related keys that are not knots: granny_knot"},
        // Description markup beyond paragraphs and lists, and texts longer than the app shows.
        {nullptr, "assets/json/knotData/de_de/bowline.json",
         R"({"title": "Palstek", "usage": "<p>Fest</p><table><tr><td>x</td></tr></table><B>", "synonyms": []})",
         "assets/json/knotData/de_de/bowline.json: usage of bowline in de_de holds markup other than <p>, "
         "<ul>, "
         "<li>: <table>, <tr>, <td>, </td>, </tr>, </table>, <B>"},
        {nullptr, "assets/json/knotData/en_us/overhand_knot.json", overhandMarkup,
         "assets/json/knotData/en_us/overhand_knot.json: history of overhand_knot in en_us holds markup "
         "other "
         "than <p>, <ul>, <li>: <table>, <svg>, <title>, <![CDATA[>"},
        {nullptr, "assets/json/knotData/en_us/overhand_knot.json", overhandMarkup,
         "assets/json/knotData/en_us/overhand_knot.json: usage of overhand_knot in en_us holds markup other "
         "than <p>, <ul>, <li>: <ul class=\"x\">"},
        {nullptr, "assets/json/knotData/en_us/overhand_knot.json", overhandMarkup,
         "assets/json/knotData/en_us/overhand_knot.json: strength of overhand_knot in en_us holds markup "
         "other "
         "than <p>, <ul>, <li>: <p unclosed"},
        {nullptr, "assets/json/knotData/de_de/bowline.json", longUsage.c_str(),
         "assets/json/knotData/de_de/bowline.json: usage of bowline in de_de is 10001 characters long; the "
         "app "
         "shows at most 10000"},
        // The teaching texts: as many step captions as English has, look-alikes that are other
        // knots, and a glossary term for every English key.
        {nullptr, "assets/json/knotData/de_de/bowline.json",
         R"({"title": "Palstek", "usage": "", "synonyms": [], "steps": ["a", "b"], "lookalikes": []})",
         "assets/json/knotData/de_de/bowline.json: 2 step captions for 3 English steps"},
        {nullptr, "assets/json/knotData/de_de/bowline.json",
         R"({"title": "Palstek", "usage": "", "synonyms": [], "steps": ["a", " ", "c"], "lookalikes": []})",
         "assets/json/knotData/de_de/bowline.json: no step captions (or an empty one)"},
        {nullptr, "assets/json/knotData/en_us/overhand_knot.json",
         R"({"name": "", "title": "", "note": "", "purpose": "", "usage": "", "showWarning": false, "history": "",
             "synonyms": [], "related": [], "abok": "", "type": "STOPPER", "structure": "", "strength": "",
             "steps": ["a", "b"], "lookalikes": [{"knot": "granny_knot", "tell": "x"}]})",
         "assets/json/knotData/en_us/overhand_knot.json: look-alikes that are not other knots, or without a line: "
         "granny_knot"},
        {nullptr, "assets/json/knotData/en_us/overhand_knot.json",
         R"({"name": "", "title": "", "note": "", "purpose": "", "usage": "", "showWarning": false, "history": "",
             "synonyms": [], "related": [], "abok": "", "type": "STOPPER", "structure": "", "strength": "",
             "steps": ["a", "b"], "lookalikes": []})",
         "assets/json/knotData/en_us/overhand_knot.json: 2 steps; a knot is taught in 3 to 7"},
        {nullptr, "assets/json/glossary/de_de.json",
         R"([{"key": "bight", "name": "Bucht", "image": "", "definition": "", "see": ""}])",
         "assets/json/glossary/de_de.json: no terms for the English keys loop"},
        {nullptr, "assets/json/warning.json", R"({"en_us": "Careful."})",
         "assets/json/warning.json: no warning for de_de"},
        {nullptr, "assets/json/knotTypes/de_de.json", R"({"STOPPER": "Stopper"})",
         "assets/json/knotTypes/de_de.json: no label for knot types LOOP"},
        {nullptr, "assets/json/eula/en_us.json", R"({"license": "", "contact": "", "abok": "", "cc": "",
             "p1": "", "p2": "", "p3": "", "p4": "", "p5": "", "p6": ""})",
         "assets/json/eula/en_us.json: missing texts p7"},
        {nullptr, "assets/json/glossary/de_de.json", nullptr, "assets/json/glossary/de_de.json: missing"},
        {nullptr, "assets/json/glossary/de_de.json",
         R"([{"name": "Bucht", "image": "", "definition": "", "see": "Loop"}])",
         "assets/json/glossary/de_de.json: see names no term of this glossary: Loop"},
        {nullptr, "assets/json/glossary/en_us.json", R"({"Bight": "A fold."})",
         "assets/json/glossary/en_us.json: the top level must be an array"},
    };
    // Each case builds a fresh tree, so only its own fault is present when the checker runs.
    for (const Case &c : cases) {
        // The expected line labels any failure, naming the case that broke.
        SCOPED_TRACE(c.line);
        GeneratedAssets assets;
        if (c.sql) {
            // Opens the generated database and runs the case's statement on it before the check.
            SqliteFile db(assets.dbPath(), SqliteFile::Mode::Create);
            db.script(q(c.sql));
        } else if (!c.content) {
            ASSERT_TRUE(QFile::remove(assets.asset(c.file)));
        } else {
            writeFile(assets.asset(c.file), c.content);
        }
        const QStringList problems = assets.check();
        // Only the expected line is required, not that it stands alone: a fault may bring further
        // lines, as the shared overhand file does with three.
        EXPECT_TRUE(problems.contains(q(c.line))) << lines(problems);
    }
}

// --- sprite sheets ---

QJsonObject rect(int x, int y, int w, int h) {
    // A rectangle in the x, y, w, h object form the frame tables use.
    return {{u"x"_s, x}, {u"y"_s, y}, {u"w"_s, w}, {u"h"_s, h}};
}

// An untrimmed item whose source size and sprite source rectangle both match the frame's own width
// and height, with the pivot at the centre.
QJsonObject frameItem(const QString &name, QJsonObject frame, bool rotated = false) {
    const int w = frame[u"w"_s].toInt(), h = frame[u"h"_s].toInt();
    return {{u"filename"_s, name},
            {u"frame"_s, frame},
            {u"rotated"_s, rotated},
            {u"trimmed"_s, false},
            {u"spriteSourceSize"_s, rect(0, 0, w, h)},
            {u"sourceSize"_s, QJsonObject{{u"w"_s, w}, {u"h"_s, h}}},
            {u"pivot"_s, QJsonObject{{u"x"_s, 0.5}, {u"y"_s, 0.5}}}};
}

/// A table of `count` frames named k_0001.png.., each 10 x 10 in a row of a 1000-wide sheet;
/// `change` may alter the items before the table is written.
QByteArray table(int count, const std::function<void(QJsonArray &)> &change = {}) {
    // Frame n sits at x = (n - 1) * 10 % 1000 and y = (n - 1) / 100 * 10: n = 1 at (0, 0), n = 100
    // at (990, 0), n = 101 at (0, 10).
    QJsonArray items;
    for (int n = 1; n <= count; ++n)
        items.append(frameItem(frameName(u"k"_s, n), rect((n - 1) * 10 % 1000, (n - 1) / 100 * 10, 10, 10)));
    // The change runs on the full item list before it is written, so a case can swap, add or strip
    // items.
    if (change)
        change(items);
    return QJsonDocument(QJsonObject{{u"frames"_s, items}}).toJson();
}

TEST(SheetChecks, FrameTablesHoldExactlyTheNumberedFramesInsideTheSheet) {
    // Going by the expected lines, sequence asks for at least 60 frames, while turn asks for
    // exactly 72, so 73 is reported as too many.
    const FrameNaming sequence{u"k"_s, 60};
    const FrameNaming turn{u"k"_s, 72, 72};
    struct Case {
        const char *what;
        QByteArray json;
        FrameNaming naming;
        const char *line; // empty: no problem
    };
    // Builds a change that puts the given item in place of the one at index at.
    const auto replace = [](int at, QJsonObject item) { return [=](QJsonArray &a) { a.replace(at, item); }; };
    const Case cases[] = {
        {"60 tying frames", table(60), sequence, ""},
        {"72 turn frames", table(72), turn, ""},
        {"59 tying frames", table(59), sequence, "t.json: 59 frames, at least 60 wanted"},
        {"73 turn frames", table(73), turn, "t.json: 73 frames, 72 wanted"},
        {"a gap in the numbers", table(60, replace(59, frameItem(u"k_0061.png"_s, rect(0, 90, 10, 10)))),
         sequence, "t.json: frames missing from the numbered sequence: k_0060.png"},
        {"a name listed twice", table(61, replace(60, frameItem(u"k_0001.png"_s, rect(0, 90, 10, 10)))),
         sequence, "t.json: frames listed twice: k_0001.png"},
        {"a frame past the right edge",
         table(60, replace(0, frameItem(u"k_0001.png"_s, rect(995, 0, 10, 10)))), sequence,
         "t.json: frames outside the sheet image: k_0001.png"},
        // Stored a quarter turn round, a 10 x 30 picture takes 30 pixels across from x = 980.
        {"a rotated frame past the edge",
         table(60, replace(0, frameItem(u"k_0001.png"_s, rect(980, 0, 10, 30), true))), sequence,
         "t.json: frames outside the sheet image: k_0001.png"},
        {"an item without pivot",
         table(60,
               [](QJsonArray &a) {
                   // Items are copied out of the array, altered and put back, since the array
                   // holds values.
                   QJsonObject item = a[0].toObject();
                   item.remove(u"pivot"_s);
                   a.replace(0, item);
               }),
         sequence, "t.json: items with keys missing or of the wrong kind: item 0 (pivot)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The sheet image is given as 1000 x 100, so a frame reaching past x = 1000 or y = 100
        // lies outside it; 995 + 10 = 1005 does.
        const QStringList problems = checkFrameTable(c.json, QSize(1000, 100), u"t.json"_s, c.naming);
        // An empty expected line means the table must be clean, checked by equality with the whole
        // report; otherwise only that line is sought.
        if (*c.line)
            EXPECT_TRUE(problems.contains(q(c.line))) << lines(problems);
        else
            EXPECT_EQ(lines(problems), "");
    }
    // Numbers are padded to four digits; a wider number keeps all its digits.
    EXPECT_EQ(frameName(u"k"_s, 7), u"k_0007.png"_s);
    EXPECT_EQ(frameName(u"k"_s, 10000), u"k_10000.png"_s);
}

/// The first 24 bytes of a PNG of the given size: all the checker reads of it.
QByteArray pngHeader(quint32 width, quint32 height) {
    // Sixteen fixed leading bytes, then width and height each as four bytes, most significant
    // first; 1000 is appended as 00 00 03 E8, for 24 bytes in all.
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (quint32 v : {width, height})
        for (int shift : {24, 16, 8, 0})
            bytes.append(char((v >> shift) & 0xff));
    return bytes;
}

/// A WebP file of the given size as an encoder writes it: lossless (quality 100), or lossy with
/// an alpha plane (the extended header) or without one.
QByteArray webpFile(int width, int height, int quality, bool alpha) {
    // With alpha the image is half transparent, so the encoder has an alpha plane to write;
    // without it the fill is opaque.
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? QColor(200, 90, 30, 128) : QColor(200, 90, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Without the plugin save fails and the returned bytes are empty, so the cases built from them
    // fail too, and this line says why.
    EXPECT_TRUE(image.save(&buffer, "WEBP", quality)) << "the Qt WebP image plugin is missing";
    return bytes;
}

// Every case writes over the same path, so each read sees only that case's bytes.
TEST(SheetChecks, ReadsTheSizeOfEveryKindOfWebp) {
    QTemporaryDir root;
    const QString path = root.filePath(u"s.webp"_s);
    struct Case {
        const char *what;
        QByteArray bytes;
        std::optional<QSize> size;
    };
    // Three WebP layouts must give their true size; a PNG header and a WebP cut to 20 bytes must
    // give no size, as must a file that does not exist.
    const Case cases[] = {
        {"lossy with alpha", webpFile(3968, 1280, 90, true), QSize(3968, 1280)},
        {"lossy", webpFile(301, 17, 90, false), QSize(301, 17)},
        {"lossless", webpFile(4096, 3, 100, true), QSize(4096, 3)},
        {"a PNG", pngHeader(10, 10), std::nullopt},
        {"cut short", webpFile(30, 30, 90, true).left(20), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path, c.bytes);
        EXPECT_EQ(webpSize(path), c.size);
    }
    EXPECT_EQ(webpSize(root.filePath(u"missing.webp"_s)), std::nullopt);
}

/// A frame table of `count` frames with "steps" set to `ends`.
QByteArray tableWithSteps(int count, const QJsonArray &ends) {
    // Parses the generated table back into an object to add the steps key beside frames.
    QJsonObject t = QJsonDocument::fromJson(table(count)).object();
    t.insert(u"steps"_s, ends);
    return QJsonDocument(t).toJson();
}

// Each step is given by the frame it ends on: the ends must rise strictly, start at frame 1 or
// later, the last must be frame 60, and there must be one step per caption.
TEST(SheetChecks, StepsRiseToTheLastFrameOnePerCaption) {
    struct Case {
        const char *what;
        QByteArray json;
        int captions;
        const char *line; // "" for none
    };
    // {20, 20, 60} does not rise, {0, 30, 60} starts before frame 1, {20, 61} passes frame 60,
    // {20, 40, 59} stops short, and four captions against three steps is one short.
    const Case cases[] = {
        {"three steps, three captions", tableWithSteps(60, {20, 40, 60}), 3, ""},
        {"no steps", table(60), 3, "t.json: no \"steps\": give the model steps"},
        {"two steps end together", tableWithSteps(60, {20, 20, 60}), 3, "t.json: steps must rise from frame 1 to frame 60"},
        {"a step before the first frame", tableWithSteps(60, {0, 30, 60}), 3, "t.json: steps must rise from frame 1 to frame 60"},
        {"past the last frame", tableWithSteps(60, {20, 61}), 2, "t.json: steps must rise from frame 1 to frame 60"},
        {"short of the last frame", tableWithSteps(60, {20, 40, 59}), 3,
         "t.json: the last step ends at frame 59, not at the last frame 60"},
        {"a caption short", tableWithSteps(60, {20, 40, 60}), 4, "t.json: 3 steps for 4 captions"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Exact equality: each faulty case must give its one line and nothing more.
        EXPECT_EQ(lines(checkStepEnds(c.json, 60, c.captions, u"t.json"_s)), std::string(c.line));
    }
}

// k is complete, with steps {30, 60} against two captions; its turn sheet is 5000 pixels wide; n
// has a tying sheet but no tables, and a PNG under its turn sheet's name; m has no files at all.
TEST(SheetChecks, KnotSheetsIconsAndCrossings) {
    QTemporaryDir root;
    const QString sprites = root.filePath(u"assets/sprites/"_s);
    writeFile(sprites + u"k.webp"_s, webpFile(1000, 100, 90, true));
    writeFile(sprites + u"k.json"_s, tableWithSteps(60, {30, 60}));
    writeFile(sprites + u"k360.webp"_s, webpFile(5000, 100, 90, true));
    writeFile(sprites + u"k360.json"_s, table(72));
    writeFile(sprites + u"n.webp"_s, webpFile(1000, 100, 90, true));
    writeFile(sprites + u"n360.webp"_s, pngHeader(1000, 100)); // the old format under the new name
    // The keys are k, m and n, with caption counts given for k only; the expected report shows a
    // key without any sheet gets a single line of its own rather than one per file.
    EXPECT_EQ(lines(checkKnotSheets(root.path(), {u"k"_s, u"m"_s, u"n"_s}, {{u"k"_s, 2}})),
              "assets/sprites/k360.webp: 5000 x 100 pixels, more than 4096 on a side\n"
              "assets/sprites/n.json: missing\n"
              "assets/sprites/n360.webp: missing or not a WebP\n"
              "assets/sprites/n360.json: missing\n"
              "assets/sprites: no sheets for m");

    // The icon table lists only k.png, so of the two names asked for only loops is reported.
    writeFile(sprites + u"iconsheet.png"_s, pngHeader(1000, 100));
    writeFile(sprites + u"iconsheet.json"_s,
              QJsonDocument(QJsonObject{{u"frames"_s, QJsonArray{frameItem(u"k.png"_s, rect(0, 0, 10, 10))}}})
                  .toJson());
    EXPECT_EQ(lines(checkIcons(root.path(), {u"k"_s, u"loops"_s})),
              "assets/sprites/iconsheet.json: no icon for loops");

    // k's computed crossings match its expected ones and its rope is clear; m differs on both
    // counts, so it gives two lines; n has no entry.
    writeFile(sprites + u"crossings.json"_s, R"({
        "k": {"expected": "O1 U2 O3 U1 O2 U3", "computed": "O1 U2 O3 U1 O2 U3", "clear": true},
        "m": {"expected": "O1 U2 O3 U1 O2 U3", "computed": "O1 U2 U1 O2", "clear": false}})");
    EXPECT_EQ(lines(checkCrossings(root.path(), {u"k"_s, u"m"_s, u"n"_s})),
              "assets/sprites/crossings.json: m: the model gives crossings \"O1 U2 U1 O2\", its source says "
              "\"O1 U2 O3 U1 O2 U3\"\n"
              "assets/sprites/crossings.json: m: the rope runs through itself or an object\n"
              "assets/sprites/crossings.json: no entry for n");
}

// With the sprite and picture checks on, every icon name the lists use is looked up: knot keys,
// category images and glossary images.
TEST(AssetCheck, IconNamesComeFromKnotsCategoriesAndGlossaries) {
    // Turning on the sprite and picture checks on the clean tree adds the icon sheet and image
    // lookups to the text checks.
    GeneratedAssets assets;
    assets.options.sprites = true;
    assets.options.pictures = true;
    // The icon sheet holds overhand_knot only, so every other name the lists use must appear in
    // the missing-icon line: the other knot and the category images.
    writeFile(assets.asset("assets/sprites/iconsheet.png"), pngHeader(100, 100));
    writeFile(assets.asset("assets/sprites/iconsheet.json"),
              QJsonDocument(QJsonObject{{u"frames"_s,
                                         QJsonArray{frameItem(u"overhand_knot.png"_s, rect(0, 0, 10, 10))}}})
                  .toJson());
    const QStringList problems = assets.check();
    EXPECT_TRUE(problems.contains(
        u"assets/sprites/iconsheet.json: no icon for bowline, all, basic, favorites, loops"_s))
        << lines(problems);
    // The picture check also runs, and the expected line shows it reporting this image.
    EXPECT_TRUE(problems.contains(u"assets/images/dark.png: missing or not a PNG"_s)) << lines(problems);
}

} // namespace
