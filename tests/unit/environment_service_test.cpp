// EnvironmentService over fakes of the device and package information: the locale split and
// its fallback, the record's fields, its two text forms to the character, and failures of
// either platform service.

#include "service/environment_service.h"
#include "support/fake_device.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace corvella;
using namespace Qt::StringLiterals;
using corvella::test::await;
using corvella::test::failureOf;

namespace {

// Turns a UTF-8 literal into a QString, so the case tables below can hold plain char strings,
// including ones with non-ASCII text.
QString q(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// The members are initialised in declaration order, so the service is built after the two fakes
// and the locale name it receives; moving it above them would hand it empty pointers. The locale
// lambda captures this and reads localeName on each call, which is how a test changes the locale
// between calls. A copied Harness would still read the original's field.
struct Harness {
    std::shared_ptr<test::FakeDeviceInfo> device = std::make_shared<test::FakeDeviceInfo>();
    std::shared_ptr<test::FakePackageInfo> package = std::make_shared<test::FakePackageInfo>();
    QString localeName = u"en_US"_s;
    EnvironmentService service{device, package, [this] { return localeName; }};
};

// The record the default fakes and the en_US locale produce. Each os value is the platform, a
// blank and the system version, as the later call shows: a systemVersion of 18.0 gives "iOS 18.0".
Environment sample() {
    Environment env;
    env.appVersion = u"3.1.4"_s;
    env.appBuild = u"271"_s;
    env.platform = u"iOS"_s;
    env.os = u"iOS 17.2"_s;
    env.makeModel = u"Apple iPhone14,5"_s;
    env.localeCountry = u"US"_s;
    env.localeLanguage = u"en"_s;
    return env;
}

} // namespace

// The name is split on underscores only, so a hyphenated script tag stays in the language. With
// fewer than two pieces both parts fall back to "en" and a lower-case "us", not to the single
// piece.
TEST(LocaleParts, FirstTwoPiecesOrBothFallBack) {
    struct Case {
        const char *name, *language, *region;
    };
    const Case cases[] = {
        {"en_US", "en", "US"},
        // No region: the language is dropped as well.
        {"fr", "en", "us"},
        {"C", "en", "us"},
        // The script suffix stays, case as reported.
        {"zh-Hant_TW", "zh-Hant", "TW"},
        // Later pieces are ignored.
        {"en_US_POSIX", "en", "US"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(localeParts(q(c.name)), (LocaleParts{q(c.language), q(c.region)}));
    }
}

TEST(EnvironmentService, GathersEveryFieldFromThePlatform) {
    Harness h;
    EXPECT_EQ(await(h.service.getEnvironment()), sample());
}

// Platforms answer later than the call; the record must wait for both answers.
TEST(EnvironmentService, WaitsForAnswersThatComeLater) {
    Harness h;
    // With deferred set, the fakes answer after the call returns, so the service has to combine
    // two answers that are still pending.
    h.device->deferred = h.package->deferred = true;
    const QFuture<Environment> future = h.service.getEnvironment();
    EXPECT_FALSE(future.isFinished());
    EXPECT_EQ(await(future), sample());
}

TEST(EnvironmentService, AsksThePlatformAnewOnEveryCall) {
    Harness h;
    await(h.service.getEnvironment());
    h.package->facts.version = u"3.2.0"_s;
    h.device->facts.systemVersion = u"18.0"_s;
    h.localeName = u"de_AT"_s;

    const Environment env = await(h.service.getEnvironment());
    EXPECT_EQ(env.appVersion, u"3.2.0"_s);
    EXPECT_EQ(env.os, u"iOS 18.0"_s);
    EXPECT_EQ(env.localeLanguage, u"de"_s);
    EXPECT_EQ(env.localeCountry, u"AT"_s);
    // Each call asks both fakes again: two calls give two calls on each fake, so nothing from the
    // first answer is cached.
    EXPECT_EQ(h.device->calls, 2);
    EXPECT_EQ(h.package->calls, 2);
}

TEST(EnvironmentService, ALocaleThatCannotBeReadFallsBack) {
    auto device = std::make_shared<test::FakeDeviceInfo>();
    auto package = std::make_shared<test::FakePackageInfo>();
    // A locale reader that throws gets the same en/us fallback as a one-piece locale name, and the
    // record is still produced.
    EnvironmentService service(device, package, []() -> QString { throw std::runtime_error("no locale"); });
    const Environment env = await(service.getEnvironment());
    EXPECT_EQ(env.localeLanguage, u"en"_s);
    EXPECT_EQ(env.localeCountry, u"us"_s);
}

TEST(EnvironmentService, EitherPlatformFailureFailsTheRecord) {
    {
        Harness h;
        // The device failure arrives late, after the package has answered, and it still fails the
        // whole record with its own message.
        h.device->failure = "device gone";
        h.device->deferred = true;
        EXPECT_EQ(failureOf(h.service.getEnvironment()), u"device gone"_s);
    }
    {
        Harness h;
        h.package->failure = "package gone";
        EXPECT_EQ(failureOf(h.service.getEnvironment()), u"package gone"_s);
        EXPECT_EQ(h.device->calls, 0); // the package is asked first
    }
    {
        // A null device service fails the record with a fixed message instead of being
        // dereferenced. The locale reader is left to its default.
        EnvironmentService service(nullptr, std::make_shared<test::FakePackageInfo>());
        EXPECT_EQ(failureOf(service.getEnvironment()), u"no device information service"_s);
    }
}

TEST(Environment, TextFormsToTheCharacter) {
    const Environment env = sample();
    // Each line after the first ends in a blank before its newline, so the comparison is exact to
    // the character.
    EXPECT_EQ(env.toString(), u"Corvella: v3.1.4 (271)\n"
                              u"Platform: iOS \n"
                              u"OS: iOS 17.2 \n"
                              u"Make/Model: Apple iPhone14,5 \n"_s);
    // The short form lists only the version, the device and the OS, and it has no platform or
    // locale lines.
    EXPECT_EQ(env.print(), u"- Corvella v3.1.4 (271)\n"
                           u"- Apple iPhone14,5 \n"
                           u"- iOS 17.2 \n"_s);
}
