#pragma once
// The real app library started offscreen as the host starts it, over a fresh data folder and
// an asset folder, with fakes only at the platform boundary; plus the few ways the app tests
// and the screenshot driver look into it and act on it. One per process: the app's service
// registry and database are process-wide. It must go before the QGuiApplication, as the host's
// engine and windows do.

#include "corvella_app.h"
#include "model/knot.h"
#include "model/setting.h"
#include "platform/app_entry.h"
#include "service/settings_service.h"
#include "service_locator.h"
#include "support/fake_messaging.h"
#include "support/fake_platform.h"
#include "support/test_support.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace corvella::test {

class RunningApp {
public:
    /// Starts the app over `assetRoot` (the fixture catalogue unless told otherwise), after
    /// `prepareData`, when given, has put what it wants into the empty data folder.
    explicit RunningApp(const QString &assetRoot = fixtureAssetRoot(),
                        const std::function<void(const QString &dataDir)> &prepareData = {})
        : platform(data.path()) {
        if (prepareData)
            prepareData(data.path());
        using namespace platform;
        platform.registry.registrarFor(QString::fromLatin1(names::mailComposer)).publish(mail);
        platform.registry.registrarFor(QString::fromLatin1(names::share)).publish(shareSheet);
        platform.registry.registrarFor(QString::fromLatin1(names::storeReview)).publish(storeReview);
        qputenv("CORVELLA_ASSET_ROOT", assetRoot.toUtf8());
        if (corvella_app_main(&platform.registry, &engine) != 0 || engine.rootObjects().isEmpty())
            throw std::runtime_error("the app did not start");
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        state = window->findChild<CorvellaAppState *>();
    }

    /// Tears down as the host does when its event loop ends: the objects whose deletion is
    /// still pending (pages popped off the stack) go first, then the engine with the windows,
    /// all while the application and its animation timer still exist.
    ~RunningApp() {
        if (!QCoreApplication::instance())
            qFatal("RunningApp outlived the QGuiApplication: its pages would stop timers that are gone");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RunningApp(const RunningApp &) = delete;
    RunningApp &operator=(const RunningApp &) = delete;

    /// Waits until the app is built and the home screen shows its tabs (or its error view).
    bool waitForHome(int timeoutMs = 20000) {
        return waitUntil(
            [&] {
                QQuickItem *home = item(QStringLiteral("homePage"));
                return home &&
                       (home->property("ready").toBool() || item(QStringLiteral("homeError"))->isVisible());
            },
            timeoutMs);
    }

    /// The items with that object name in the window's visual tree (popups included), in
    /// tree order.
    QList<QQuickItem *> items(const QString &name) const { return itemsBelow(window->contentItem(), name); }
    /// The first of them, or null.
    QQuickItem *item(const QString &name) const { return items(name).value(0); }
    static QList<QQuickItem *> itemsBelow(QQuickItem *root, const QString &name) {
        QList<QQuickItem *> found;
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == name)
                found << child;
            found << itemsBelow(child, name);
        }
        return found;
    }

    /// The page on top of the stack.
    QQuickItem *currentPage() const {
        return item(QStringLiteral("stack"))->property("currentItem").value<QQuickItem *>();
    }
    int depth() const { return item(QStringLiteral("stack"))->property("depth").toInt(); }

    /// Waits until the settings map of the app's latest build has `name` set to `value`.
    bool waitForSetting(const QString &name, const QString &value) {
        return waitUntil([&] { return state->settingsMap().value(name).toString() == value; });
    }
    /// Saves a setting as the settings screen does, and waits for the rebuild it causes.
    bool saveSetting(const QString &name, const QString &value) {
        locator().lookup<SettingsService>().saveSetting(Setting(name, value));
        return waitForSetting(name, value);
    }

    /// Whether all of `target` lies inside the window (a tab that has finished sliding in).
    bool onScreen(QQuickItem *target) const {
        const QRectF area = target->mapRectToScene(target->boundingRect());
        return target->isVisible() && area.left() > -0.5 && area.top() > -0.5 &&
               area.right() < window->width() + 0.5 && area.bottom() < window->height() + 0.5;
    }
    /// Clicks the middle of `target` as a user would.
    void click(QQuickItem *target) const {
        QTest::mouseClick(window, Qt::LeftButton, {},
                          target->mapToScene(target->boundingRect().center()).toPoint());
    }
    /// Presses `target` long enough for a long press, then lets go.
    void longPress(QQuickItem *target) const {
        const QPoint at = target->mapToScene(target->boundingRect().center()).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::qWait(1000);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    }
    /// Goes back as Escape does and waits for the page to be gone.
    bool back() {
        const int before = depth();
        QTest::keyClick(window, Qt::Key_Escape);
        return waitUntil([&] { return depth() == before - 1; });
    }

    /// Every item below `root`, in tree order.
    static QList<QQuickItem *> descendants(QQuickItem *root) {
        QList<QQuickItem *> found;
        for (QQuickItem *child : root->childItems())
            found << child << descendants(child);
        return found;
    }
    /// The knot rows below `root` (a list or a page) in list order.
    static QList<QQuickItem *> knotRows(QQuickItem *root) {
        QList<QQuickItem *> rows = itemsBelow(root, QStringLiteral("knotRow"));
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        return rows;
    }
    /// The titles those rows show.
    static QStringList rowTitles(QQuickItem *root) {
        QStringList titles;
        for (QQuickItem *row : knotRows(root))
            titles << row->property("knot").value<Knot>().transText;
        return titles;
    }
    /// The knot list of the home tab or list screen that lists `code`.
    QQuickItem *knotList(const QString &code) const {
        for (QQuickItem *list : items(QStringLiteral("knotList")))
            if (list->property("code").toString() == code)
                return list;
        return nullptr;
    }
    /// The row below `root` (which may be null) that shows the knot titled `title`, or null.
    static QQuickItem *rowTitled(QQuickItem *root, const QString &title) {
        if (!root)
            return nullptr;
        for (QQuickItem *row : knotRows(root))
            if (row->property("knot").value<Knot>().transText == title)
                return row;
        return nullptr;
    }
    /// Whether a knot row shows its favourite heart.
    static bool hasHeart(QQuickItem *row) {
        QQuickItem *heart = itemsBelow(row, QStringLiteral("favoriteHeart")).value(0);
        return heart && heart->isVisible();
    }
    /// Waits until the list of `code` shows the row of `title` loaded and on screen, as a
    /// user's finger finds it; null when it never does.
    QQuickItem *waitForRow(const QString &code, const QString &title) const {
        QQuickItem *row = nullptr;
        const bool shown = waitUntil([&] {
            QQuickItem *list = knotList(code);
            row = list ? rowTitled(list, title) : nullptr;
            return row && row->isEnabled() && onScreen(row);
        });
        return shown ? row : nullptr;
    }

    QTemporaryDir data;
    FakePlatform platform;
    std::shared_ptr<FakeMailComposer> mail = std::make_shared<FakeMailComposer>();
    std::shared_ptr<FakeShareSheet> shareSheet = std::make_shared<FakeShareSheet>();
    std::shared_ptr<FakeStoreReview> storeReview = std::make_shared<FakeStoreReview>();
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    CorvellaAppState *state = nullptr;
};

} // namespace corvella::test
