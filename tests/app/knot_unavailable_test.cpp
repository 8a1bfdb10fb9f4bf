// A knot whose files are damaged, opened in the real app: each kind of damage to its sheets
// ends on a body that names the knot, says in the user's language that it cannot be shown and
// offers a way back that works; damaged texts alone still show the knot, with a notice where
// its description would be. The app runs over a copy of the fixture assets with small sheets
// painted here, and each case damages that copy before the knot is opened.

#include "model/knot.h"
#include "model/sprite_sheet.h"
#include "service/database_service.h"
#include "service/image_service.h"
#include "service/settings_service.h"
#include "support/route_helpers.h"
#include "support/running_app.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

using test::RunningApp;

constexpr int kCell = 16, kFrames = 4;

QJsonObject rect(double x, double y, double w, double h) {
    return {{u"x"_s, x}, {u"y"_s, y}, {u"w"_s, w}, {u"h"_s, h}};
}

/// The table of a sheet of kFrames cells in a row, named as the viewer looks them up.
QJsonArray goodTable(const QString &key) {
    QJsonArray items;
    for (int n = 1; n <= kFrames; ++n)
        items.append(QJsonObject{{u"filename"_s, frameName(key, n)},
                                 {u"frame"_s, rect((n - 1) * kCell, 0, kCell, kCell)},
                                 {u"rotated"_s, false},
                                 {u"trimmed"_s, false},
                                 {u"spriteSourceSize"_s, rect(0, 0, kCell, kCell)},
                                 {u"sourceSize"_s, QJsonObject{{u"w"_s, kCell}, {u"h"_s, kCell}}},
                                 {u"pivot"_s, QJsonObject{{u"x"_s, 0.5}, {u"y"_s, 0.5}}}});
    return items;
}

class Assets {
public:
    /// A copy of the fixture assets with good sheets for `knots`.
    explicit Assets(const QStringList &knots) {
        const QString from = test::fixtureAssetRoot();
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString to = root() + file.mid(from.size());
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(file, to);
        }
        for (const QString &key : knots)
            writeSheets(key);
    }

    QString root() const { return m_dir.path(); }
    QString sprite(const QString &file) const { return root() + u"/assets/sprites/"_s + file; }
    QString englishText(const QString &key) const {
        return root() + u"/assets/json/knotData/en_us/"_s + key + u".json"_s;
    }

    /// Both sheets of `key`, whole and well formed.
    void writeSheets(const QString &key) const {
        QImage image(kCell * kFrames, kCell, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkRed);
        for (const QString &name : {key, key + u"360"_s}) {
            ASSERT_TRUE(image.save(sprite(name + u".webp"_s), "WEBP", 100));
            writeTable(name, goodTable(key));
        }
    }
    void writeTable(const QString &name, const QJsonArray &items) const {
        write(sprite(name + u".json"_s), QJsonDocument(QJsonObject{{u"frames"_s, items}}).toJson());
    }
    static void write(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray read(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};

/// The good table of `key` with one entry of every item changed: `path` is "frame.w" or
/// "filename"; `value` is given the item's number (1 up).
QJsonArray tableWith(const QString &key, const QString &path, std::function<QJsonValue(int)> value) {
    QJsonArray items = goodTable(key);
    for (int n = 1; n <= items.size(); ++n) {
        QJsonObject item = items[n - 1].toObject();
        const QStringList keys = path.split(u'.');
        if (keys.size() == 2) {
            QJsonObject inner = item[keys[0]].toObject();
            inner[keys[1]] = value(n);
            item[keys[0]] = inner;
        } else {
            item[path] = value(n);
        }
        items[n - 1] = item;
    }
    return items;
}

struct Damage {
    const char *what;
    bool toTurn; ///< damages the turn's sheet, not the tying sequence's
    std::function<void(const Assets &, const QString &key)> apply;
};

/// Every way the sheets of a knot can be unusable that the app must say so for: damage to the
/// tying sheet before the knot shows, damage to the turn's sheet once the turn is asked for.
const std::vector<Damage> &sheetDamages() {
    static const std::vector<Damage> damages{
        {"a frame table that is not JSON", false,
         [](const Assets &a, const QString &key) {
             a.write(a.sprite(key + u".json"_s), "{\"frames\": [{\"file");
         }},
        {"a turn's frame table without frames", true,
         [](const Assets &a, const QString &key) { a.writeTable(key + u"360"_s, {}); }},
        {"frames of zero width", false,
         [](const Assets &a, const QString &key) {
             a.writeTable(key, tableWith(key, u"frame.w"_s, [](int) { return 0; }));
         }},
        {"a turn's source size of zero", true,
         [](const Assets &a, const QString &key) {
             a.writeTable(key + u"360"_s, tableWith(key, u"sourceSize.h"_s, [](int) { return 0; }));
         }},
        {"frames renamed out of the numbered set", false,
         [](const Assets &a, const QString &key) {
             a.writeTable(
                 key, tableWith(key, u"filename"_s, [&](int n) { return u"%1_%2.png"_s.arg(key).arg(n); }));
         }},
        {"the frames of another knot in the turn", true,
         [](const Assets &a, const QString &key) {
             a.writeTable(key + u"360"_s,
                          tableWith(key, u"filename"_s, [](int n) { return frameName(u"reef_knot"_s, n); }));
         }},
        {"a frame outside the sheet", false,
         [](const Assets &a, const QString &key) {
             a.writeTable(key, tableWith(key, u"frame.x"_s, [](int n) { return n * kCell; }));
         }},
        {"a truncated sheet image", false,
         [](const Assets &a, const QString &key) {
             const QString sheet = a.sprite(key + u".webp"_s);
             a.write(sheet, a.read(sheet).left(a.read(sheet).size() / 2));
         }},
        {"a turn sheet image that is not an image", true,
         [](const Assets &a, const QString &key) { a.write(a.sprite(key + u"360.webp"_s), "GIF89a"); }},
        {"a missing turn sheet image", true,
         [](const Assets &a, const QString &key) { QFile::remove(a.sprite(key + u"360.webp"_s)); }},
        {"a missing frame table", false,
         [](const Assets &a, const QString &key) { QFile::remove(a.sprite(key + u".json"_s)); }},
    };
    return damages;
}

/// The knot records of the fixture catalogue in English, by asset key.
QMap<QString, Knot> knotsByKey() {
    QMap<QString, Knot> knots;
    for (const Knot &knot :
         test::await(locator().lookup<DatabaseService>().getItemsInCategory(u"ALL"_s, u"en_us"_s)))
        knots.insert(knot.image, knot);
    return knots;
}

/// Opens the knot as a list row does and yields its page once it has come in.
QPointer<QQuickItem> openKnot(RunningApp &app, const Knot &knot) {
    const QVariantMap args{{u"knot"_s, QVariant::fromValue(knot)}, {u"title"_s, knot.transText}};
    QVariant opened;
    QMetaObject::invokeMethod(app.window, "openRoute", Q_RETURN_ARG(QVariant, opened),
                              Q_ARG(QVariant, u"/KnotDetailPage"_s), Q_ARG(QVariant, args),
                              Q_ARG(QVariant, QVariant()));
    test::waitForPage(app, u"knotDetailPage"_s);
    return opened.value<QQuickItem *>();
}

QQuickItem *below(QQuickItem *page, const QString &name) {
    return page ? RunningApp::itemsBelow(page, name).value(0) : nullptr;
}

bool showsPicture(QQuickItem *page) {
    QQuickItem *frame = below(page, u"knotFrame"_s);
    return frame && frame->property("texture").value<SpriteFrame>().isValid();
}

/// Waits until `page` says the knot cannot be shown, checks what it says, and leaves it by the
/// body's own back button, or by the title bar's when `titleBar`.
void expectUnavailableAndLeave(RunningApp &app, QPointer<QQuickItem> page, const Knot &knot,
                               const QString &message, const QString &backText, bool titleBar = false) {
    ASSERT_TRUE(page);
    QQuickItem *body = below(page, u"knotUnavailable"_s);
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return body->isVisible(); })) << "the body stays empty";
    EXPECT_EQ(below(page, u"knotUnavailableName"_s)->property("text").toString(), knot.transText);
    EXPECT_TRUE(test::waitUntil([&] {
        return below(page, u"knotUnavailableMessage"_s)->property("text").toString() == message;
    })) << below(page, u"knotUnavailableMessage"_s)->property("text").toString().toStdString();
    QQuickItem *back = below(page, u"knotUnavailableBack"_s);
    EXPECT_EQ(back->property("text").toString(), backText);
    EXPECT_FALSE(showsPicture(page));

    const int depth = app.depth();
    app.click(titleBar ? below(page, u"titleBarLeading"_s) : back);
    EXPECT_TRUE(test::waitUntil([&] { return app.depth() == depth - 1 && page.isNull(); }))
        << "the way back does not close the screen";
}

class KnotUnavailable : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // One app for every case: damaging the sheets between openings is enough, as the
        // sheets are read anew each time a knot opens. Texts are kept once read, so the
        // knots whose texts are damaged are damaged before the app starts and opened once.
        assets = new Assets({u"bowline"_s, u"overhand_knot"_s, u"clove_hitch"_s, u"reef_knot"_s});
        Assets::write(assets->englishText(u"overhand_knot"_s), "{\"name\": \"overhand_knot\", \"title\": ");
        QJsonObject clove =
            QJsonDocument::fromJson(Assets::read(assets->englishText(u"clove_hitch"_s))).object();
        clove[u"usage"_s] = 5;
        Assets::write(assets->englishText(u"clove_hitch"_s), QJsonDocument(clove).toJson());
        Assets::write(assets->englishText(u"reef_knot"_s), "[]");
        QFile::remove(assets->sprite(u"reef_knot.json"_s));

        app = new RunningApp(assets->root());
        app->window->resize(412, 915);
        ASSERT_TRUE(app->waitForHome());
        ASSERT_TRUE(app->saveSetting(u"language"_s, u"en_us"_s));
    }
    static void TearDownTestSuite() {
        delete app;
        delete assets;
    }

    static inline Assets *assets = nullptr;
    static inline RunningApp *app = nullptr;
};

} // namespace

TEST_F(KnotUnavailable, EachDamageToTheSheetsEndsOnTheMessageWithTheKnotsNameAndAWayBack) {
    const Knot bowline = knotsByKey().value(u"bowline"_s);
    ASSERT_EQ(bowline.image, u"bowline"_s);
    for (const Damage &damage : sheetDamages()) {
        SCOPED_TRACE(damage.what);
        assets->writeSheets(u"bowline"_s);
        damage.apply(*assets, u"bowline"_s);
        QPointer<QQuickItem> page = openKnot(*app, bowline);
        if (damage.toTurn) {
            // The tying sequence shows without waiting for the turn; the damage tells when
            // the turn is asked for.
            ASSERT_TRUE(test::waitUntil([&] { return showsPicture(page); })) << "the turn holds back the knot";
            EXPECT_FALSE(below(page, u"knotUnavailable"_s)->isVisible());
            app->click(below(page, u"viewerMode"_s));
        }
        expectUnavailableAndLeave(*app, page, bowline, u"Sorry, this knot cannot be shown."_s, u"Go Back"_s);
    }
    // The same knot with its sheets mended opens as usual.
    assets->writeSheets(u"bowline"_s);
    QPointer<QQuickItem> page = openKnot(*app, bowline);
    EXPECT_TRUE(test::waitUntil([&] { return showsPicture(page); }));
    EXPECT_FALSE(below(page, u"knotUnavailable"_s)->isVisible());
    ASSERT_TRUE(app->back());
}

TEST_F(KnotUnavailable, TheMessageIsInTheUsersLanguageAndTheTitleBarLeavesToo) {
    ASSERT_TRUE(app->saveSetting(u"language"_s, u"de_de"_s));
    const Knot bowline = knotsByKey().value(u"bowline"_s);
    assets->writeSheets(u"bowline"_s);
    QFile::remove(assets->sprite(u"bowline.webp"_s));
    expectUnavailableAndLeave(*app, openKnot(*app, bowline), bowline,
                              u"Dieser Knoten kann leider nicht angezeigt werden."_s, u"Zurück"_s, true);
    ASSERT_TRUE(app->saveSetting(u"language"_s, u"en_us"_s));
}

TEST_F(KnotUnavailable, DamagedTextsAloneStillShowTheKnotWithANotice) {
    // Without its description the knot's pictures still teach it; the text area says what is
    // missing instead of staying blank.
    const auto knots = knotsByKey();
    for (const QString &key : {u"overhand_knot"_s, u"clove_hitch"_s}) {
        SCOPED_TRACE(key.toStdString());
        QPointer<QQuickItem> page = openKnot(*app, knots.value(key));
        ASSERT_TRUE(test::waitUntil([&] { return showsPicture(page); })) << "no picture";
        QQuickItem *notice = below(page, u"knotTextsNotice"_s);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(test::waitUntil([&] {
            return notice->isVisible() &&
                   notice->property("text").toString() == u"The description of this knot cannot be shown."_s;
        }));
        EXPECT_FALSE(below(page, u"knotUnavailable"_s)->isVisible());
        ASSERT_TRUE(app->back());
    }
}

TEST_F(KnotUnavailable, DamagedTextsAndSheetsTogetherEndOnTheMessage) {
    const Knot reef = knotsByKey().value(u"reef_knot"_s);
    expectUnavailableAndLeave(*app, openKnot(*app, reef), reef, u"Sorry, this knot cannot be shown."_s,
                              u"Go Back"_s);
}
