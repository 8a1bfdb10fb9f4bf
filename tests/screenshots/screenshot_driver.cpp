// Renders every screen of the app offscreen and saves each as a PNG: the five home tabs, the
// drawer, the search page and every named route, in the light and the dark theme, in four
// languages (one of them right to left), in portrait and in landscape. Runs the real app
// library over the real catalogue (or CORVELLA_ASSET_ROOT), with fakes only at the platform
// boundary and a data folder of its own, so nothing of the user's is touched.
//
//   screenshot_driver [output folder]      (default: $SCREENSHOT_DIR, else ./screenshots)

#include "model/category.h"
#include "service/database_service.h"
#include "support/running_app.h"
#include "util/asset_bundle.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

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
    Driver(test::RunningApp &app, QString outDir) : m_app(app), m_outDir(std::move(outDir)) {}

    int shots() const { return m_shots; }
    int failures() const { return m_failures; }

    void shoot(const QString &screen, const QString &variant) {
        settle(m_app.window);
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
            tabs->setProperty("currentIndex", i);
            shoot(u"home-%1-%2"_s.arg(i + 1).arg(tabList[i].toMap().value(u"key"_s).toString().toLower()),
                  variant);
        }
        tabs->setProperty("currentIndex", 0);

        if (QObject *drawer = home->findChild<QObject *>(u"appDrawer"_s)) {
            QMetaObject::invokeMethod(drawer, "open");
            shoot(u"drawer"_s, variant);
            QMetaObject::invokeMethod(drawer, "close");
            settle(m_app.window);
        }

        m_app.click(m_app.item(u"searchButton"_s));
        shoot(u"search"_s, variant);
        back();

        for (const QString &route : m_app.state->routeNames()) {
            QVariant page;
            QMetaObject::invokeMethod(m_app.window, "openRoute", Q_RETURN_ARG(QVariant, page),
                                      Q_ARG(QVariant, route), Q_ARG(QVariant, routeArguments(route, lang)),
                                      Q_ARG(QVariant, QVariant()));
            shoot(u"route-"_s + route.mid(1), variant);
            back();
        }
    }

private:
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
    int m_shots = 0;
    int m_failures = 0;
};

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("SCREENSHOT_DIR");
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
    Driver driver(app, outDir);
    const Orientation orientations[] = {{"portrait", {412, 915}}, {"landscape", {915, 412}}};
    for (const QString &lang : {u"en_us"_s, u"de_de"_s, u"ja_ja"_s, u"ar_ar"_s}) {
        locator().lookup<SettingsService>().saveLanguage(lang);
        app.waitForSetting(u"language"_s, lang);
        for (const QString &mode : {u"LIGHT"_s, u"DARK"_s}) {
            app.saveSetting(u"displaymode"_s, mode);
            for (const Orientation &orientation : orientations) {
                app.window->resize(orientation.size);
                driver.shootAll(lang,
                                u"%1_%2_%3"_s.arg(lang, mode.toLower(), QLatin1String(orientation.name)));
            }
        }
    }
    std::printf("%d screenshots in %s\n", driver.shots(), qPrintable(QDir(outDir).absolutePath()));
    return driver.failures() == 0 ? 0 : 1;
}
