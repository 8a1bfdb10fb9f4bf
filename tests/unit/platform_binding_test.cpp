// The app binds three platform services at start: each one that fails prints one line and
// start-up goes on; the failure surfaces at the first use of that service.

#include "platform/platform.h"
#include "support/fake_platform.h"
#include "support/test_support.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace corvella;

namespace {

/// Everything written to stderr while the function runs.
template <class F> QString stderrOf(F run) {
    QTemporaryFile capture;
    EXPECT_TRUE(capture.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    return QString::fromUtf8(capture.readAll());
}

TEST(PlatformBinding, EachFailedBindingPrintsOneLineAndTheRestStillBind) {
    platform::PlatformRegistry registry;
    auto sqlite = std::make_shared<test::FakeSqlite>(QStringLiteral("/tmp"));
    registry.registrarFor(QString::fromLatin1(platform::names::sqlite)).publish(sqlite);

    const QString printed = stderrOf([&] { Platform::install(&registry); });
    const QStringList lines = printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << printed.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("file-system paths")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("URL opener")));
    for (const QString &line : lines)
        EXPECT_TRUE(line.contains(QStringLiteral("may not work as expected")));

    EXPECT_EQ(&Platform::sqlite(), sqlite.get());
    EXPECT_THROW(Platform::paths(), std::runtime_error);
    EXPECT_THROW(Platform::urlOpener(), std::runtime_error);
}

TEST(PlatformBinding, AllBoundPrintsNothing) {
    test::FakePlatform platform(QStringLiteral("/tmp"));
    EXPECT_EQ(stderrOf([&] { Platform::install(&platform.registry); }), QString());
    EXPECT_EQ(&Platform::urlOpener(), platform.urlOpener.get());
}

} // namespace
