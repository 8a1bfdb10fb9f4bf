// Renders every screen of the app offscreen and saves each as a PNG: the five home tabs, the
// drawer, the search page and every named route, in the light and the dark theme, in four
// languages (one of them right to left), in portrait and in landscape. Runs the real app
// library over the real catalogue (or CORVELLA_ASSET_ROOT), with fakes only at the platform
// boundary and a data folder of its own, so nothing of the user's is touched. The knot viewer
// has shots of its own: portrait and landscape, zoomed and not, its texts scrolled to the names,
// light and dark, in English and in Hebrew.
//
//   screenshot_driver [output folder] [--filter=TEXT]
//       output folder: default $SCREENSHOT_DIR, else ./screenshots
//       --filter: only the shots whose file name contains TEXT (e.g. "viewer", "he_il")

#include "model/category.h"
#include "model/sprite_sheet.h"
#include "service/database_service.h"
#include "support/running_app.h"
#include "util/asset_bundle.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

struct Orientation {
    const char *name;
    QSize size;
};

/// Waits until the window has drawn what changed and then nothing for a while (page
/// transitions, theme transitions, rows filling in), or until a deadline.
void settle(QQuickWindow *window) {
    QElapsedTimer sinceFrame, total;
    sinceFrame.start();
    total.start();
    const auto connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&] { sinceFrame.restart(); }, Qt::DirectConnection);
    window->requestUpdate();
    while (total.elapsed() < 6000 && (total.elapsed() < 450 || sinceFrame.elapsed() < 300))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QObject::disconnect(connection);
}

class Driver {
public:
    Driver(test::RunningApp &app, QString outDir, QString filter)
        : m_app(app), m_outDir(std::move(outDir)), m_filter(std::move(filter)) {}

    int shots() const { return m_shots; }
    int failures() const { return m_failures; }

    /// Whether the shot of `screen` in `variant` is asked for.
    bool wanted(const QString &screen, const QString &variant) const {
        return m_filter.isEmpty() || (screen + u'_' + variant).contains(m_filter);
    }

    void shoot(const QString &screen, const QString &variant) {
        settle(m_app.window);
        save(screen, variant);
    }

    void save(const QString &screen, const QString &variant) {
        const QString path = QDir(m_outDir).filePath(screen + u'_' + variant + u".png"_s);
        if (m_app.window->grabWindow().save(path, "PNG")) {
            ++m_shots;
        } else {
            ++m_failures;
            std::fprintf(stderr, "screenshot_driver: cannot write %s\n", qPrintable(path));
        }
    }

    /// Every screen of one language, theme and orientation.
    void shootAll(const QString &lang, const QString &variant) {
        QQuickItem *home = m_app.item(u"homePage"_s);
        if (!home->property("ready").toBool())
            std::fprintf(stderr, "screenshot_driver: the home screen shows an error in %s\n",
                         qPrintable(variant));
        QQuickItem *tabs = m_app.item(u"homeTabs"_s);
        const QVariantList tabList = home->property("tabs").toList();
        for (int i = 0; i < tabList.size(); ++i) {
            const QString screen =
                u"home-%1-%2"_s.arg(i + 1).arg(tabList[i].toMap().value(u"key"_s).toString().toLower());
            if (!wanted(screen, variant))
                continue;
            tabs->setProperty("currentIndex", i);
            shoot(screen, variant);
        }
        tabs->setProperty("currentIndex", 0);

        QObject *drawer = home->findChild<QObject *>(u"appDrawer"_s);
        if (drawer && wanted(u"drawer"_s, variant)) {
            QMetaObject::invokeMethod(drawer, "open");
            shoot(u"drawer"_s, variant);
            QMetaObject::invokeMethod(drawer, "close");
            settle(m_app.window);
        }

        if (wanted(u"search"_s, variant)) {
            m_app.click(m_app.item(u"searchButton"_s));
            shoot(u"search"_s, variant);
            back();
        }

        for (const QString &route : m_app.state->routeNames()) {
            if (!wanted(u"route-"_s + route.mid(1), variant))
                continue;
            openRoute(route, lang);
            shoot(u"route-"_s + route.mid(1), variant);
            back();
        }
    }

    /// The knot viewer of one language, theme and orientation: as it opens, with its texts
    /// scrolled to the lists of names, and zoomed. It plays all the while, so each shot waits a
    /// set time for the page, the scroll or the zoom to come to rest, not for a still window.
    void shootViewer(const QString &lang, const QString &variant) {
        const QStringList screens{u"viewer"_s, u"viewer-texts"_s, u"viewer-zoomed"_s};
        if (std::none_of(screens.begin(), screens.end(),
                         [&](const QString &s) { return wanted(s, variant); }))
            return;
        openRoute(u"/KnotDetailPage"_s, lang);
        test::waitUntil([&] {
            QQuickItem *frame = m_app.item(u"knotFrame"_s);
            return frame && frame->property("texture").value<SpriteFrame>().isValid() && frame->isVisible();
        });
        wait(1500);
        if (wanted(screens[0], variant))
            save(screens[0], variant);
        for (QQuickItem *texts : m_app.items(u"knotTexts"_s)) {
            if (!texts->isVisible() || !wanted(screens[1], variant))
                continue;
            // Scrolled to the lists of names, or to the end for a knot without other names.
            qreal to = texts->property("contentHeight").toReal() - texts->height();
            for (QQuickItem *item : test::RunningApp::descendants(texts))
                if (item->property("labelKey").toString() == u"AKA"_s && item->isVisible())
                    to = std::min(
                        to, item->mapToItem(texts->property("contentItem").value<QQuickItem *>(), {}).y());
            texts->setProperty("contentY", std::max<qreal>(0, to));
            wait(300);
            save(screens[1], variant);
            texts->setProperty("contentY", 0);
        }
        if (wanted(screens[2], variant)) {
            m_app.click(m_app.item(u"viewerZoom"_s));
            wait(2500);
            save(screens[2], variant);
        }
        back();
    }

private:
    void wait(int ms) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    void openRoute(const QString &route, const QString &lang) {
        QVariant page;
        QMetaObject::invokeMethod(m_app.window, "openRoute", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, route), Q_ARG(QVariant, routeArguments(route, lang)),
                                  Q_ARG(QVariant, QVariant()));
    }

    void back() {
        while (m_app.depth() > 1) {
            QMetaObject::invokeMethod(m_app.window, "back");
            settle(m_app.window);
        }
    }

    /// What the screens that open each route hand over: a category or a knot of the language.
    QVariantMap routeArguments(const QString &route, const QString &lang) {
        DatabaseService &db = locator().lookup<DatabaseService>();
        if (route == u"/KnotListPage"_s) {
            const QList<Category> categories = test::await(db.getCategoriesByCatType(u"CATEGORY"_s, lang));
            if (!categories.isEmpty())
                return {{u"category"_s, QVariant::fromValue(categories.first())}, {u"langCode"_s, lang}};
        } else if (route == u"/KnotDetailPage"_s) {
            const QList<Knot> knots = test::await(db.getItemsInCategory(u"ALL"_s, lang));
            if (!knots.isEmpty())
                return {{u"knot"_s, QVariant::fromValue(knots.first())},
                        {u"title"_s, knots.first().transText},
                        {u"index"_s, u"0"_s},
                        {u"langCode"_s, lang}};
        }
        return {};
    }

    test::RunningApp &m_app;
    QString m_outDir;
    QString m_filter;
    int m_shots = 0;
    int m_failures = 0;
};

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QString outDir = qEnvironmentVariable("SCREENSHOT_DIR");
    QString filter;
    for (const QString &arg : application.arguments().mid(1)) {
        if (arg.startsWith(u"--filter="_s))
            filter = arg.mid(9);
        else
            outDir = arg;
    }
    if (outDir.isEmpty())
        outDir = u"screenshots"_s;
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "screenshot_driver: cannot create %s\n", qPrintable(outDir));
        return 1;
    }

    test::RunningApp app(AssetBundle::defaultRoot());
    if (!app.waitForHome()) {
        std::fputs("screenshot_driver: the home screen did not appear\n", stderr);
        return 1;
    }
    Driver driver(app, outDir, filter);
    const Orientation orientations[] = {{"portrait", {412, 915}}, {"landscape", {915, 412}}};
    // Every screen in four languages; the viewer with its step caption in those and in Hebrew.
    const struct {
        QString lang;
        bool everyScreen, viewer;
    } languages[] = {{u"en_us"_s, true, true},
                     {u"de_de"_s, true, true},
                     {u"ja_ja"_s, true, true},
                     {u"ar_ar"_s, true, true},
                     {u"he_il"_s, false, true}};
    for (const auto &language : languages) {
        const QString &lang = language.lang;
        locator().lookup<SettingsService>().saveLanguage(lang);
        app.waitForSetting(u"language"_s, lang);
        for (const QString &mode : {u"LIGHT"_s, u"DARK"_s}) {
            app.saveSetting(u"displaymode"_s, mode);
            for (const Orientation &orientation : orientations) {
                app.window->resize(orientation.size);
                const QString variant =
                    u"%1_%2_%3"_s.arg(lang, mode.toLower(), QLatin1String(orientation.name));
                if (language.everyScreen)
                    driver.shootAll(lang, variant);
                if (language.viewer)
                    driver.shootViewer(lang, variant);
            }
        }
    }
    std::printf("%d screenshots in %s\n", driver.shots(), qPrintable(QDir(outDir).absolutePath()));
    return driver.failures() == 0 ? 0 : 1;
}
