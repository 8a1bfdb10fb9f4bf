#pragma once
// What one run of the host starts with: where the app library is and whether to leave
// a screenshot of the first screen instead of staying open.

#include <QString>

class QCoreApplication;

namespace corvella::host {

struct LaunchOptions {
    /// Absolute path of the app library to load.
    QString appLibraryPath;
    /// When set, the first screen is saved there as first-screen.png and the host quits.
    QString screenshotDir;

    /// Reads the command line of the running application and the environment
    /// (CORVELLA_APP_LIBRARY overrides libApp.so next to the executable).
    static LaunchOptions fromCommandLine(const QCoreApplication &application);
};

} // namespace corvella::host
