// The launch step: services are registered before the app library runs, a library that
// starts gives a window (and a screenshot on request), and every way a library can fail
// ends the real host with one line on stderr and a non-zero exit.
#include "app_delegate.h"
#include "platform/platform_registry.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvella::host {
namespace {

// Outcome of one run of the host process. exitCode stays -1 when the run timed out or the process
// did not exit normally, so a hang or a crash can never pass a check that wants a positive exit
// code.
struct HostRun {
    int exitCode = -1;
    QString stdoutText;
    QStringList stderrLines;
};

/// Runs the real Corvella binary with the given app library, offscreen.
HostRun runHost(const QString &library, const QByteArray &fakeMode, const QStringList &arguments = {}) {
    QTemporaryDir runtimeDir; // keeps Qt's own warning about a missing runtime directory out of stderr
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    env.insert(QStringLiteral("CORVELLA_APP_LIBRARY"), library);
    // The mode is set for every case, including libraries that are not the fake app. An empty mode
    // makes the fake app take its default path and load its window.
    env.insert(QStringLiteral("CORVELLA_FAKE_APP_MODE"), QString::fromLatin1(fakeMode));

    QProcess host;
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(CORVELLA_HOST_BINARY), arguments);
    HostRun run;
    // Waits up to 60 s. On a timeout the host is killed and reaped before returning, so the
    // QProcess is not destroyed while its child still runs; the result then has exitCode -1 and no
    // output.
    if (!host.waitForFinished(60000)) {
        host.kill();
        host.waitForFinished();
        return run;
    }
    // After a crash exitCode() carries no meaningful value, so a crash is reported as -1 like a
    // timeout.
    run.exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    run.stdoutText = QString::fromUtf8(host.readAllStandardOutput());
    // Empty parts are dropped, so a single message ending in '\n' counts as exactly one line.
    run.stderrLines =
        QString::fromUtf8(host.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

// The delegate runs in this process against the fake app in window mode. The fake entry records
// registeredNames() before anything else, so equal lists prove all nine services were in place
// when the app got control. The qputenv stays set for later tests in this process.
TEST(AppDelegate, RegistersTheServicesBeforeTheAppRuns) {
    qputenv("CORVELLA_FAKE_APP_MODE", "window");
    AppDelegate delegate;
    ASSERT_TRUE(delegate.didFinishLaunching(*qGuiApp, {QStringLiteral(CORVELLA_FAKE_APP), {}}));

    const QStringList atEntry = delegate.engine()->property("registeredAtEntry").toStringList();
    EXPECT_EQ(atEntry.size(), 9);
    EXPECT_EQ(atEntry, delegate.registeredNames());
    ASSERT_NE(delegate.rootWindow(), nullptr);
    EXPECT_TRUE(delegate.rootWindow()->isVisible());
}

// One way for the app library to fail. reason is a substring the single stderr line must contain.
struct BrokenLibrary {
    const char *label;
    QString library; // empty: a text file written by the test
    QByteArray fakeMode;
    QString reason;
};

TEST(CorvellaHost, ABrokenAppLibraryEndsTheHostWithOneLine) {
    QTemporaryDir dir;
    // Named like the real library but holding text, so the file exists yet cannot be loaded.
    const QString textFile = dir.filePath(QStringLiteral("libApp.so"));
    {
        QFile file(textFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is not a shared library\n");
    }
    const QString fake = QStringLiteral(CORVELLA_FAKE_APP);
    // Each case fails at a later stage: no file, the load itself, the symbol lookup, the entry
    // returning 3, the entry throwing, and the entry returning 0 without a root object.
    const BrokenLibrary cases[] = {
        {"missing file",
         dir.filePath(QStringLiteral("absent/libApp.so")),
         {},
         QStringLiteral("no such file")},
        {"not a library", textFile, {}, QStringLiteral("cannot load the app library")},
        {"no entry point", QStringLiteral(CORVELLA_FAKE_APP_NO_ENTRY), {}, QStringLiteral("no entry point")},
        {"entry fails", fake, "fail", QStringLiteral("returned 3")},
        {"entry throws", fake, "throw", QStringLiteral("the fake app gave up")},
        {"no root object", fake, "noroot", QStringLiteral("no root object")},
    };
    for (const BrokenLibrary &c : cases) {
        SCOPED_TRACE(c.label);
        const HostRun run = runHost(c.library, c.fakeMode);
        EXPECT_GT(run.exitCode, 0);
        // An ASSERT here ends the whole test, skipping the remaining cases; the message prints
        // every stderr line that was seen.
        ASSERT_EQ(run.stderrLines.size(), 1) << run.stderrLines.join(QLatin1Char('\n')).toStdString();
        const QString line = run.stderrLines.first();
        EXPECT_TRUE(line.startsWith(QStringLiteral("Corvella: "))) << line.toStdString();
        EXPECT_TRUE(line.contains(c.library)) << line.toStdString();
        EXPECT_TRUE(line.contains(c.reason)) << line.toStdString();
    }
}

// With --screenshot <dir>, the host saves the first screen as first-screen.png in that directory,
// prints the path on stdout and exits 0. The fake window is 320 x 200 and filled with #3366cc, so
// size and a pixel inside it identify the picture.
TEST(CorvellaHost, ScreenshotModeSavesTheFirstScreenAndQuits) {
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    const HostRun run =
        runHost(QStringLiteral(CORVELLA_FAKE_APP), "window", {QStringLiteral("--screenshot"), shots});
    ASSERT_EQ(run.exitCode, 0) << run.stderrLines.join(QLatin1Char('\n')).toStdString();

    const QString path = QDir(shots).filePath(QStringLiteral("first-screen.png"));
    EXPECT_EQ(run.stdoutText.trimmed(), path);
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(320, 200));
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(QStringLiteral("#3366cc")));
}

} // namespace
} // namespace corvella::host
