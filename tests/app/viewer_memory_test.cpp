// Opening and closing knots over and over leaves the app's memory flat: each knot screen loads
// two sprite sheets, and closing it must let go of them, of the textures made from them and of
// the viewer with its clocks. Knots are opened one after the other as the lists open them, each
// shown until its picture is drawn, then closed; the resident set after a warm-up is compared
// with the one after 200 knots, and both figures are printed and recorded in the test report.
//
// The fixture catalogue, with sheets of 32 small frames painted here for its knots: decoding
// the real catalogue's sheets of several thousand pixels takes over half a second a knot, too
// long for 200 of them. The path through the app is the same; a leaked pair of these sheets
// still costs 4 MiB, so a leak shows all the same.

#include "model/knot.h"
#include "model/sprite_sheet.h"
#include "service/database_service.h"
#include "service/settings_service.h"
#include "support/running_app.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

using test::RunningApp;

/// The knots of the fixture catalogue that have their texts in English.
const QStringList kKnots{u"bowline"_s, u"clove_hitch"_s, u"overhand_knot"_s, u"reef_knot"_s, u"sheet_bend"_s};

QJsonObject rect(int x, int y, int w, int h) {
    return {{u"x"_s, x}, {u"y"_s, y}, {u"w"_s, w}, {u"h"_s, h}};
}

/// Writes assets/sprites/<name>.webp and .json: 32 frames of 128 x 128 logical pixels on a
/// 1024 x 512 sheet, each a curve in another position, named as the viewer looks them up.
void writeSheet(const QString &root, const QString &key, const QString &name) {
    constexpr int cell = 128, columns = 8, frames = 32;
    QImage sheet(cell * columns, cell * (frames / columns), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xb0, 0x60, 0x20), 10, Qt::SolidLine, Qt::RoundCap));
    QJsonArray table;
    for (int n = 0; n < frames; ++n) {
        const QRect box((n % columns) * cell, (n / columns) * cell, cell, cell);
        painter.drawArc(box.adjusted(16, 16, -16, -16), 16 * 11 * n, 16 * 200);
        table.append(QJsonObject{{u"filename"_s, u"%1_%2.png"_s.arg(key).arg(n + 1, 4, 10, QLatin1Char('0'))},
                                 {u"frame"_s, rect(box.x(), box.y(), cell, cell)},
                                 {u"rotated"_s, false},
                                 {u"trimmed"_s, false},
                                 {u"spriteSourceSize"_s, rect(0, 0, cell, cell)},
                                 {u"sourceSize"_s, QJsonObject{{u"w"_s, cell}, {u"h"_s, cell}}},
                                 {u"pivot"_s, QJsonObject{{u"x"_s, 0.5}, {u"y"_s, 0.5}}}});
    }
    painter.end();
    const QString base = root + u"/assets/sprites/"_s + name;
    ASSERT_TRUE(sheet.save(base + u".webp"_s, "WEBP", 100));
    QFile json(base + u".json"_s);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(QJsonObject{{u"frames"_s, table}}).toJson(QJsonDocument::Compact));
}

/// A copy of the fixture assets in `dir`, with both sheets of every knot of kKnots.
QString assetRootWithSheets(const QTemporaryDir &dir) {
    const QString from = test::fixtureAssetRoot();
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString to = dir.path() + file.mid(from.size());
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(file, to);
    }
    for (const QString &key : kKnots) {
        writeSheet(dir.path(), key, key);
        writeSheet(dir.path(), key, key + u"360"_s);
    }
    return dir.path();
}

/// The resident set of this process in MiB, after handing freed heap back to the system so
/// that what is counted is what is still held.
double residentMiB() {
    malloc_trim(0);
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Draws a few frames, so that the scene graph lets go of what closed pages left behind.
void drawFrames(const RunningApp &app, int count = 3) {
    int drawn = 0;
    const auto connection = QObject::connect(
        app.window, &QQuickWindow::frameSwapped, app.window, [&] { ++drawn; }, Qt::DirectConnection);
    for (int i = 0; i < count; ++i) {
        app.window->requestUpdate();
        test::waitUntil([&] { return drawn > i; }, 1000);
    }
    QObject::disconnect(connection);
}

/// What is left once the script engine has collected its garbage and the scene graph has
/// drawn without the closed pages: knots opened in quick succession leave their pages' script
/// objects behind until the engine's next collection, which is garbage, not a leak.
void collectGarbage(RunningApp &app) {
    app.engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    drawFrames(app);
}

class KnotCycler {
public:
    explicit KnotCycler(RunningApp &app) : m_app(app) {
        for (const Knot &knot :
             test::await(locator().lookup<DatabaseService>().getItemsInCategory(u"ALL"_s, u"en_us"_s)))
            if (kKnots.contains(knot.image))
                m_knots << knot;
    }

    bool ready() const { return m_knots.size() == kKnots.size(); }

    /// Opens the next knot as a list row does, waits for its picture, closes it and waits until
    /// the page is gone.
    bool openAndClose() {
        const Knot &knot = m_knots[m_opened++ % m_knots.size()];
        const QVariantMap args{{u"knot"_s, QVariant::fromValue(knot)},
                               {u"title"_s, knot.transText},
                               {u"langCode"_s, u"en_us"_s}};
        QVariant opened;
        QMetaObject::invokeMethod(m_app.window, "openRoute", Q_RETURN_ARG(QVariant, opened),
                                  Q_ARG(QVariant, u"/KnotDetailPage"_s), Q_ARG(QVariant, args),
                                  Q_ARG(QVariant, QVariant()));
        QPointer<QQuickItem> page = opened.value<QQuickItem *>();
        const bool drawn = page && test::waitUntil([&] {
                               QQuickItem *frame = RunningApp::itemsBelow(page, u"knotFrame"_s).value(0);
                               return frame && frame->property("texture").value<SpriteFrame>().isValid();
                           });
        drawFrames(m_app, 1);
        QMetaObject::invokeMethod(m_app.window, "back");
        // As a person goes from knot to knot: the page has slid out and is gone before the
        // next one opens.
        return test::waitUntil([&] { return page.isNull(); }) && drawn;
    }

private:
    RunningApp &m_app;
    QList<Knot> m_knots;
    int m_opened = 0;
};

} // namespace

TEST(ViewerMemory, TwoHundredKnotsOpenedAndClosedLeaveMemoryFlat) {
    QTemporaryDir assets;
    RunningApp app(assetRootWithSheets(assets));
    app.window->resize(412, 915);
    ASSERT_TRUE(app.waitForHome());
    locator().lookup<SettingsService>().saveLanguage(u"en_us"_s);
    ASSERT_TRUE(app.waitForSetting(u"language"_s, u"en_us"_s));
    KnotCycler cycler(app);
    ASSERT_TRUE(cycler.ready());
    constexpr int warmUp = 20, total = 200;
    for (int i = 0; i < warmUp; ++i)
        ASSERT_TRUE(cycler.openAndClose()) << "knot " << i;
    collectGarbage(app);
    const double before = residentMiB();
    for (int i = warmUp; i < total; ++i)
        ASSERT_TRUE(cycler.openAndClose()) << "knot " << i;
    const double uncollected = residentMiB();
    collectGarbage(app);
    const double after = residentMiB();

    std::printf("resident set after %d knots: %.1f MiB, after %d: %.1f MiB (%+.1f MiB; %.1f MiB before the "
                "script garbage was collected)\n",
                warmUp, before, total, after, after - before, uncollected);
    testing::Test::RecordProperty("rss_after_warm_up_mib", QString::number(before, 'f', 1).toStdString());
    testing::Test::RecordProperty("rss_after_all_mib", QString::number(after, 'f', 1).toStdString());
    testing::Test::RecordProperty("rss_after_all_uncollected_mib",
                                  QString::number(uncollected, 'f', 1).toStdString());
    // What must not stay behind is a knot's sheets, their textures or its viewer: one leaked
    // pair of these small sheets per knot would add 720 MiB here, and a leaked page with its
    // viewer tens of kilobytes a knot. The bound leaves room for the heap's own noise.
    EXPECT_LT(after - before, 8.0);
}
