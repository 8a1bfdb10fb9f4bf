// The Corvella host: registers the desktop platform services, loads the app library into
// the QML engine and runs the event loop.

#include "app_delegate.h"
#include "launch_options.h"
#include "screenshot_taker.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

using corvella::host::AppDelegate;
using corvella::host::LaunchOptions;
using corvella::host::ScreenshotTaker;

int main(int argc, char **argv) {
    QGuiApplication::setApplicationName(QStringLiteral("Corvella"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("corvella.app"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CORVELLA_VERSION));
    QGuiApplication application(argc, argv);

    // Parsing may end the process here for --help, --version or an unknown option.
    const LaunchOptions options = LaunchOptions::fromCommandLine(application);
    AppDelegate delegate;
    // On failure the delegate has already written its one line on stderr, so only the exit code is
    // left to return.
    if (!delegate.didFinishLaunching(application, options))
        return 1;

    // Lives in main until exec returns. Without --screenshot it stays null and the app runs
    // normally.
    std::unique_ptr<ScreenshotTaker> screenshot;
    if (!options.screenshotDir.isEmpty()) {
        QQuickWindow *window = delegate.rootWindow();
        if (!window) {
            std::fputs("Corvella: no screenshot: the app's root is not a window\n", stderr);
            return 1;
        }
        screenshot = std::make_unique<ScreenshotTaker>(window, options.screenshotDir);
        // Queued, so exit runs from the event loop after take has returned. The code emitted with
        // finished becomes exec's return value.
        QObject::connect(screenshot.get(), &ScreenshotTaker::finished, &application, &QCoreApplication::exit,
                         Qt::QueuedConnection);
    }
    return QGuiApplication::exec();
}
