// SettingsService over a working database of its own (made from the fixture catalogue, whose
// language row is empty) and fakes of the device and package information: the locale → code
// table, the first-start resolution, the saves and their notifications, the listeners.

#include "dao/database_util.h"
#include "service/database_service.h"
#include "service/environment_service.h"
#include "service/setting_values.h"
#include "service/settings_service.h"
#include "support/fake_device.h"
#include "support/test_support.h"
#include "util/asset_bundle.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace corvella;
using namespace Qt::StringLiterals;
using corvella::test::await;
using corvella::test::failureOf;

namespace {

// Turns the UTF-8 literals of the case tables into QString.
QString q(const char *utf8) {
    return QString::fromUtf8(utf8);
}

/// The settings rows of the fixture catalogue.
SettingsMap fixtureSettings() {
    // The empty language value is what makes a first read resolve the language from the device.
    return {{u"continuous_loop"_s, u"false"_s}, {u"disable_screen_timeout"_s, u"false"_s},
            {u"displaymode"_s, u"SYSTEM"_s},    {u"language"_s, u""_s},
            {u"left_handed"_s, u"false"_s},     {u"pause_after_step"_s, u"false"_s},
            {u"repeat_delay"_s, u"2.0"_s},      {u"sensitivity"_s, u"10.0"_s},
            {u"speedfactor"_s, u"0.50"_s},      {u"tabbar_count"_s, u"false"_s}};
}

// Each test gets a fresh temporary directory for its working database. Members are built in
// declaration order, so dir comes before db, db and assets come before database, and device,
// package and localeName come before environment, which settings needs.
class SettingsServiceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The init capture copies the temporary directory's path, so the working database is created
    // inside it.
    DatabaseUtil db{DatabaseUtil::Options{.databaseDirectory = [path = dir.path()] { return path; },
                                          .assetRoot = test::fixtureAssetRoot(),
                                          .sqliteVersion = {},
                                          .afterStep = {}}};
    AssetBundle assets{test::fixtureAssetRoot()};
    DatabaseService database{db, assets};
    std::shared_ptr<test::FakeDeviceInfo> device = std::make_shared<test::FakeDeviceInfo>();
    std::shared_ptr<test::FakePackageInfo> package = std::make_shared<test::FakePackageInfo>();
    // The environment calls its lambda each time it asks, so a test can change the locale after
    // construction. de_AT resolves to de_de.
    QString localeName = u"de_AT"_s;
    EnvironmentService environment{device, package, [this] { return localeName; }};
    SettingsService settings{database, environment};
    // Counts the calls of the listener added in SetUp.
    int notified = 0;

    void SetUp() override {
        settings.addListener([this] { ++notified; });
    }

    /// What the database holds now, read past every save issued so far.
    SettingsMap stored() { return await(db.getAllSettings()); }

    /// Runs a statement on the working database behind the service's back, as damage would.
    void tamper(const QString &sql) {
        // The database is opened and awaited first, so the direct connection writes to the same
        // knots.db file the service reads.
        await(db.open());
        SqliteConnection(QDir(dir.path()).filePath(u"knots.db"_s), SqliteConnection::Mode::ReadWrite).execute(sql);
    }
};

} // namespace

// The region matters only for some languages. GB gives en_gb and every other English gives en_us,
// BR gives pt_br and every other Portuguese gives pt_pt, and TW gives zh_tw while other Chinese
// gives zh_cn. Unlisted languages such as nb fall back to en_us.
TEST(ResolveLanguageCode, DeviceLocaleToAppCode) {
    struct Case {
        const char *language, *region, *code;
    };
    const Case cases[] = {
        {"de", "AT", "de_de"},
        {"en", "GB", "en_gb"},
        {"en", "AU", "en_us"},
        {"en", "US", "en_us"},
        {"pt", "BR", "pt_br"},
        {"pt", "PT", "pt_pt"},
        {"pt", "AO", "pt_pt"},
        {"zh", "TW", "zh_tw"},
        {"zh", "HK", "zh_cn"},
        {"zh", "CN", "zh_cn"},
        {"nb", "NO", "en_us"},
        {"no", "NO", "no_no"},
        {"ar", "SA", "ar_ar"},
        {"da", "DK", "da_da"},
        {"ja", "JP", "ja_ja"},
        {"sv", "SE", "sv_sv"},
        {"he", "IL", "he_il"},
        {"ko", "KR", "ko_kr"},
        // The three exact matches compare the lower-cased whole; the table the part as reported.
        {"EN", "gb", "en_gb"},
        {"DE", "DE", "en_us"},
        // A script suffix matches no table entry and cannot form an exact match either.
        {"zh-Hant", "TW", "en_us"},
        {"zh-Hans", "CN", "en_us"},
        // The fallback of an unreadable locale.
        {"en", "us", "en_us"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + "_" + c.region);
        EXPECT_EQ(resolveLanguageCode(q(c.language), q(c.region)), q(c.code));
    }
}

// Rounds to two decimals and pads with zeros: 1/3 gives "0.33", 2/3 gives "0.67", and 1 gives
// "1.00".
TEST(FormatSpeed, ExactlyTwoDecimals) {
    EXPECT_EQ(formatSpeed(0.5), u"0.50"_s);
    EXPECT_EQ(formatSpeed(1), u"1.00"_s);
    EXPECT_EQ(formatSpeed(1.0 / 3), u"0.33"_s);
    EXPECT_EQ(formatSpeed(0), u"0.00"_s);
    EXPECT_EQ(formatSpeed(2.0 / 3), u"0.67"_s);
}

// The first getLanguage finds the empty language, resolves de_AT to de_de, stores it and notifies
// once. The second read uses the stored value, so the new locale is ignored and the device is
// asked only once.
TEST_F(SettingsServiceTest, FirstStartResolvesStoresAndNotifies) {
    EXPECT_EQ(await(settings.getLanguage()), u"de_de"_s);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(stored().value(u"language"_s), u"de_de"_s);

    // Once stored, the device is not asked again.
    localeName = u"fr_FR"_s;
    EXPECT_EQ(await(settings.getLanguage()), u"de_de"_s);
    EXPECT_EQ(device->calls, 1);
    EXPECT_EQ(notified, 1);
}

// Even with both fakes set to deferred, getAllSettings waits for the environment. Only the empty
// language changes, to pt_br from pt_BR, and the stored rows equal the returned map.
TEST_F(SettingsServiceTest, AllSettingsFillTheEmptyLanguageAndNothingElse) {
    device->deferred = package->deferred = true;
    localeName = u"pt_BR"_s;
    SettingsMap expected = fixtureSettings();
    expected[u"language"_s] = u"pt_br"_s;

    EXPECT_EQ(await(settings.getAllSettings()), expected);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(stored(), expected);
}

// saveLanguage notifies once. The following reads see fr_fr without calling either fake.
TEST_F(SettingsServiceTest, AStoredLanguageIsReturnedWithoutAskingTheDevice) {
    settings.saveLanguage(u"fr_fr"_s);
    EXPECT_EQ(await(settings.getLanguage()), u"fr_fr"_s);
    EXPECT_EQ(await(settings.getAllSettings()).value(u"language"_s), u"fr_fr"_s);
    EXPECT_EQ(device->calls + package->calls, 0);
    EXPECT_EQ(notified, 1); // the save only
}

// The environment's failure text reaches both readers. Neither stores anything, and no listener
// runs.
TEST_F(SettingsServiceTest, AFailingEnvironmentFailsTheLanguageAndStoresNothing) {
    device->failure = "device gone";
    EXPECT_EQ(failureOf(settings.getLanguage()), u"device gone"_s);
    EXPECT_EQ(failureOf(settings.getAllSettings()), u"device gone"_s);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(stored(), fixtureSettings());
}

// Saves are not awaited; a read issued after them still sees them, and each save notifies.
TEST_F(SettingsServiceTest, SavesAreSeenByTheNextReadAndNotify) {
    // The three saves are issued without awaiting them. Each one notifies synchronously, so the
    // count is already 3 before any read.
    settings.saveSpeed(1.0 / 3);
    settings.saveSetting(Setting(u"displaymode"_s, u"DARK"_s));
    settings.saveLanguage(u"ja_ja"_s);
    EXPECT_EQ(notified, 3);

    SettingsMap expected = fixtureSettings();
    // saveSpeed stores 1/3 through formatSpeed as "0.33".
    expected[u"speedfactor"_s] = u"0.33"_s;
    expected[u"displaymode"_s] = u"DARK"_s;
    expected[u"language"_s] = u"ja_ja"_s;
    EXPECT_EQ(await(settings.getAllSettings()), expected);
}

// A name with no row still notifies, but no row is added and the stored settings are unchanged.
TEST_F(SettingsServiceTest, SavingANameWithoutARowNotifiesAndStoresNothing) {
    settings.saveSetting(Setting(u"no_such_setting"_s, u"1"_s));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(stored(), fixtureSettings());
}

// Listeners run synchronously in registration order. One tied to a context object stops once that
// object is destroyed, and the connection that addListener returns can be disconnected.
TEST_F(SettingsServiceTest, ListenersRunAtOnceInRegistrationOrderUntilTheyLeave) {
    QStringList calls;
    auto context = std::make_unique<QObject>();
    settings.addListener([&] { calls << u"first"_s; });
    settings.addListener([&] { calls << u"second"_s; }, context.get());
    const auto third = settings.addListener([&] { calls << u"third"_s; });

    settings.notifyListeners();
    EXPECT_EQ(calls, (QStringList{u"first"_s, u"second"_s, u"third"_s}));

    context.reset();
    QObject::disconnect(third);
    calls.clear();
    settings.notifyListeners();
    EXPECT_EQ(calls, QStringList{u"first"_s});
}

TEST_F(SettingsServiceTest, LanguagesInCodeOrder) {
    const QList<Language> languages = await(settings.getLanguages());
    // The fixture catalogue holds 24 languages. Each code must be strictly greater than the one
    // before it, so a duplicate also fails.
    ASSERT_EQ(languages.size(), 24);
    for (qsizetype i = 1; i < languages.size(); ++i)
        EXPECT_LT(languages[i - 1].code, languages[i].code);
}

// Checks by key: speedfactor is a number from 0 to 1, repeat_delay from 0 to 10 and sensitivity
// from 3 to 32. Flags accept only lower-case "true" or "false", and displaymode only SYSTEM, DARK
// or LIGHT. Language is empty or a code such as pt_br, and an unknown key accepts anything.
TEST(SettingValues, UsableValuesByKey) {
    struct Case {
        const char *name, *value;
        bool usable;
    };
    const Case cases[] = {
        {"speedfactor", "0.50", true},   {"speedfactor", "1", true},       {"speedfactor", "0", true},
        {"speedfactor", "fast", false},  {"speedfactor", "", false},       {"speedfactor", "1.01", false},
        {"speedfactor", "-0.1", false},  {"speedfactor", "nan", false},    {"speedfactor", "inf", false},
        {"repeat_delay", "0.0", true},   {"repeat_delay", "10.0", true},   {"repeat_delay", "10.5", false},
        {"repeat_delay", "two", false},  {"sensitivity", "3", true},       {"sensitivity", "32.0", true},
        {"sensitivity", "2.9", false},   {"sensitivity", "33", false},     {"sensitivity", "", false},
        {"tabbar_count", "true", true},  {"tabbar_count", "false", true},  {"tabbar_count", "TRUE", false},
        {"continuous_loop", "1", false}, {"disable_screen_timeout", "", false},
        {"left_handed", "true", true},   {"left_handed", "on", false},     {"pause_after_step", "", false},
        {"displaymode", "SYSTEM", true}, {"displaymode", "DARK", true},    {"displaymode", "LIGHT", true},
        {"displaymode", "dark", false},  {"displaymode", "", false},       {"language", "", true},
        {"language", "pt_br", true},     {"language", "xx_yy", false},     {"language", "de", false},
        {"some_future_setting", "anything", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = \"" + c.value + "\"");
        EXPECT_EQ(isUsableSetting(q(c.name), q(c.value)), c.usable);
    }
}

// Every reader gets a usable value: an unusable one reads as the pristine default and is
// stored back; the language falls back to the device's, as on a first start.
TEST_F(SettingsServiceTest, UnusableValuesReadAsTheirDefaultsAndAreStoredBack) {
    // The language is first set to the usable fr_fr, so it stays as stored and only the keys
    // listed below are unusable.
    tamper(u"UPDATE settings SET value = 'fr_fr' WHERE name = 'language'"_s);
    struct Case {
        const char *name, *stored, *read;
    };
    const Case cases[] = {
        {"speedfactor", nullptr, "0.50"},    {"tabbar_count", "yes", "false"},   {"continuous_loop", "", "false"},
        {"repeat_delay", "11.0", "2.0"},     {"sensitivity", "abc", "10.0"},     {"displaymode", "BLUE", "SYSTEM"},
        {"disable_screen_timeout", nullptr, "false"}, {"left_handed", "1", "false"},
        {"pause_after_step", nullptr, "false"},
    };
    // The expected map is built alongside the damage. Each tampered key should read, and be stored
    // back, as the fixture's default.
    SettingsMap expected = fixtureSettings();
    expected[u"language"_s] = u"fr_fr"_s;
    for (const Case &c : cases) {
        // A null stored pointer writes SQL NULL instead of text, which is unusable for every key
        // listed.
        tamper(c.stored ? u"UPDATE settings SET value = '%1' WHERE name = '%2'"_s.arg(q(c.stored), q(c.name))
                        : u"UPDATE settings SET value = NULL WHERE name = '%1'"_s.arg(q(c.name)));
        expected[q(c.name)] = q(c.read);
    }
    EXPECT_EQ(await(settings.getAllSettings()), expected);
    EXPECT_EQ(stored(), expected);
    // Writing the defaults back does not notify, since the map a reader sees is the repaired one.
    EXPECT_EQ(notified, 0); // nothing a reader sees has changed
}

// An unknown code and a NULL value are each replaced by the device's de_de and stored. When the
// row is deleted outright, getLanguage still returns de_de.
TEST_F(SettingsServiceTest, AnUnusableOrMissingLanguageIsTheDevicesAgain) {
    for (const char *sql : {"UPDATE settings SET value = 'xx_yy' WHERE name = 'language'",
                            "UPDATE settings SET value = NULL WHERE name = 'language'"}) {
        SCOPED_TRACE(sql);
        tamper(q(sql));
        EXPECT_EQ(await(settings.getAllSettings()).value(u"language"_s), u"de_de"_s);
        EXPECT_EQ(stored().value(u"language"_s), u"de_de"_s);
    }
    tamper(u"DELETE FROM settings WHERE name = 'language'"_s);
    EXPECT_EQ(await(settings.getLanguage()), u"de_de"_s);
}

// A missing row reads as its default but, unlike an unusable value, is not written back as a new
// row.
TEST_F(SettingsServiceTest, ASettingWithoutARowReadsAsItsDefault) {
    tamper(u"DELETE FROM settings WHERE name = 'speedfactor'"_s);
    EXPECT_EQ(await(settings.getAllSettings()).value(u"speedfactor"_s), u"0.50"_s);
    EXPECT_FALSE(stored().contains(u"speedfactor"_s));
}
