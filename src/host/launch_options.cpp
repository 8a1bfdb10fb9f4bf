/*
 * Turns the command line and the environment into LaunchOptions. It parses help, version and
 * --screenshot, picks the app library path, and makes both paths absolute against the working
 * directory.
 */
#include "launch_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace corvella::host {

LaunchOptions LaunchOptions::fromCommandLine(const QCoreApplication &application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Learn to tie knots."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Save the first screen as first-screen.png in <dir> once it has settled, then quit."),
        QStringLiteral("dir"));
    parser.addOption(screenshot);
    // Prints the usage or the wrong option and ends the process by itself.
    parser.process(application);

    LaunchOptions options;
    // An empty variable counts as unset, so the default next to the executable is used.
    options.appLibraryPath = qEnvironmentVariable("CORVELLA_APP_LIBRARY");
    if (options.appLibraryPath.isEmpty())
        options.appLibraryPath =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libApp.so"));
    // A relative override such as lib/libApp.so resolves against the current directory, and
    // cleanPath folds away any ./ and ../ parts.
    options.appLibraryPath = QDir::cleanPath(QDir::current().absoluteFilePath(options.appLibraryPath));
    if (parser.isSet(screenshot))
        options.screenshotDir = QDir::current().absoluteFilePath(parser.value(screenshot));
    return options;
}

} // namespace corvella::host
