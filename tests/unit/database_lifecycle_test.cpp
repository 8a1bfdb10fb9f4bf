// The working database's life cycle against real SQLite files in temporary folders:
// first start, current start, rebuild with the user's state carried over, starts that
// follow a rebuild stopped at any point, and the repair of a damaged working database.

#include "app_config.h"
#include "dao/data_folder_error.h"
#include "dao/database_lifecycle.h"
#include "dao/database_util.h"
#include "dao/sqlite_connection.h"
#include "support/database_damage.h"
#include "support/test_support.h"
#include "util/timestamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvella;
using corvella::test::await;
using corvella::test::failureOf;

namespace {

// Thrown from an afterStep hook to stop a start at the named step. Its message is what failureOf
// hands back, so the tests compare the result of start() with "killed" or "disk full".
struct CrashAt : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The user's state as the tests compare it: settings, favourites, counters, install facts.
struct UserState {
    // Every settings row as name to value. The values stay QVariants, so the bad-row test can tell
    // a NULL from text.
    QVariantMap settings;
    // The knotIds marked favourite in ascending order, so comparing with {1, 3} also checks the
    // order.
    QList<qint64> favourites;
    // The single review_request row as column to value. QList::value(0) gives an empty map when
    // the table has no row.
    QVariantMap review;
    QVariantMap version;
};

// Each test gets its own temporary data folder. Every DatabaseUtil built from options() points at
// it, so successive DatabaseUtil objects act like successive runs of the app over the same files.
class Lifecycle : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Absolute path of a file in the data folder, e.g. path("knots.db") for the working database.
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }

    // Builds options for the data folder and the fixture assets. afterStep is passed through so a
    // test can watch each named step of an open, or throw from one to stop the start there.
    DatabaseUtil::Options options(std::function<void(const QString &)> afterStep = {}) const {
        DatabaseUtil::Options o;
        o.databaseDirectory = [p = dir.path()] { return p; };
        o.assetRoot = test::fixtureAssetRoot();
        o.afterStep = std::move(afterStep);
        return o;
    }

    /// One run of the app: opens the working database, then lets it go.
    QString start(std::function<void(const QString &)> afterStep = {}) {
        // A fresh DatabaseUtil on each call, so nothing held in memory carries from one run to the
        // next; only the files do. The tests read an empty result as a successful open.
        DatabaseUtil util(options(std::move(afterStep)));
        return failureOf(util.open());
    }

    // A new read-write connection on each call. The tests' UPDATE and DELETE statements go
    // straight to the file without the app's code.
    SqliteConnection working() const { return SqliteConnection(path(QStringLiteral("knots.db")), SqliteConnection::Mode::ReadWrite); }

    /// A working database of an older data version holding a user's own state.
    void installOldVersionWithUserState() {
        // Builds a current file first. Then only versionNumber is rewritten, so the next start
        // sees another version and rebuilds while the user's state is all there.
        installCurrentWithUserState();
        working().execute(QStringLiteral("UPDATE version SET versionNumber = '9.6.4'"));
    }

    /// A current working database holding a user's own state.
    void installCurrentWithUserState() {
        // The first start creates the working database from the fixture asset. The statements
        // below then give it a state unlike the pristine one.
        ASSERT_EQ(start(), QString());
        SqliteConnection db = working();
        db.execute(QStringLiteral("UPDATE settings SET value = 'de_de' WHERE name = 'language'"));
        db.execute(QStringLiteral("UPDATE settings SET value = 'DARK' WHERE name = 'displaymode'"));
        db.execute(QStringLiteral("UPDATE settings SET value = '0.75' WHERE name = 'speedfactor'"));
        db.execute(QStringLiteral("UPDATE knot SET favorite = 1 WHERE knotId IN (1, 3)"));
        // Nonzero counters, so a rebuild that carries them over can be told apart from one that
        // resets them to the fresh file's values.
        db.execute(QStringLiteral("UPDATE review_request SET reviewRequestCount = 2, "
                                  "lastReviewRequestDate = '2026-01-02 03:04:05.678', knotsViewedCount = 41, "
                                  "appOpenedCount = 17"));
        // Install facts that no first start would write. The rebuild tests can then see that the
        // original first-install facts survived rather than being redated.
        db.execute(QStringLiteral("UPDATE version SET firstInstallDate = '2020-05-06 07:08:09.123', "
                                  "firstInstallVersion = '9.1.0'"));
    }

    // Reads through its own connection after every DatabaseUtil of the test has gone. It sees only
    // what was written to the file.
    UserState state() const {
        SqliteConnection db = working();
        UserState s;
        for (const SqlRow &row : db.query(QStringLiteral("select name, value from settings")))
            s.settings.insert(row[QStringLiteral("name")].toString(), row[QStringLiteral("value")]);
        for (const SqlRow &row : db.query(QStringLiteral("select knotId from knot where favorite = 1 order by knotId")))
            s.favourites << row[QStringLiteral("knotId")].toLongLong();
        s.review = db.query(QStringLiteral("select * from review_request")).value(0);
        s.version = db.query(QStringLiteral("select * from version")).value(0);
        return s;
    }

    // Every file in the data folder except knots.db itself. The lookahead rejects only that exact
    // name, so "knots.db.tmp" or "knots.db-journal" would still be listed and fail the comparison
    // with an empty list.
    QStringList leftovers() const {
        return QDir(dir.path()).entryList(QDir::Files).filter(QRegularExpression(QStringLiteral("^(?!knots\\.db$)")));
    }
};

// A first start on an empty data folder. Both version fields carry the app's data version, both
// dates are set and equal, one start is counted, and settings have their pristine values.
TEST_F(Lifecycle, FirstStartCopiesTheAssetAndDatesTheInstall) {
    ASSERT_EQ(start(), QString());
    const UserState s = state();
    EXPECT_EQ(s.version[QStringLiteral("versionNumber")].toString(), AppConfig::dataVersion);
    EXPECT_EQ(s.version[QStringLiteral("firstInstallVersion")].toString(), AppConfig::dataVersion);
    EXPECT_FALSE(s.version[QStringLiteral("firstInstallDate")].isNull());
    EXPECT_EQ(s.version[QStringLiteral("versionInstallDate")], s.version[QStringLiteral("firstInstallDate")]);
    EXPECT_EQ(s.review[QStringLiteral("appOpenedCount")].toLongLong(), 1);
    EXPECT_EQ(s.settings[QStringLiteral("displaymode")].toString(), QStringLiteral("SYSTEM"));
    EXPECT_EQ(s.settings[QStringLiteral("language")].toString(), QString());
    EXPECT_TRUE(s.favourites.isEmpty());
    EXPECT_EQ(leftovers(), QStringList());
}

// A second start of the same version changes nothing of the user's but adds one to appOpenedCount,
// going from 1 to 2.
TEST_F(Lifecycle, CurrentStartKeepsEverythingAndCountsTheStart) {
    ASSERT_EQ(start(), QString());
    working().execute(QStringLiteral("UPDATE knot SET favorite = 1 WHERE knotId = 2"));
    working().execute(QStringLiteral("UPDATE settings SET value = 'LIGHT' WHERE name = 'displaymode'"));
    const UserState before = state();

    ASSERT_EQ(start(), QString());
    const UserState after = state();
    EXPECT_EQ(after.favourites, QList<qint64>{2});
    EXPECT_EQ(after.settings, before.settings);
    EXPECT_EQ(after.version, before.version);
    EXPECT_EQ(after.review[QStringLiteral("appOpenedCount")].toLongLong(), 2);
}

// Two opens, a query and a third open are all issued before any has finished. All succeed, and
// appOpenedCount of 1 shows they shared a single counted start.
TEST_F(Lifecycle, OneConnectionForConcurrentFirstCallersAndOneCountedStart) {
    DatabaseUtil util(options());
    QList<QFuture<void>> opens{util.open(), util.open()};
    QFuture<QString> version = util.getDatabaseVersion();
    opens << util.open();
    for (const auto &f : opens)
        EXPECT_EQ(failureOf(f), QString());
    EXPECT_EQ(await(version), AppConfig::dataVersion);
    EXPECT_EQ(await(util.getReviewRequest()).appOpenedCount, 1);
}

// The hook throws only the first time the "copied" step is reached. std::exchange returns true
// once and leaves false behind.
TEST_F(Lifecycle, FailedOpenIsRetriedByTheNextCall) {
    bool failOnce = true;
    DatabaseUtil util(options([&failOnce](const QString &step) {
        if (step == QStringLiteral("copied") && std::exchange(failOnce, false))
            throw CrashAt("disk full");
    }));
    // The second call must run the open again rather than hand back the earlier failure. The count
    // of 1 shows the failed attempt counted no start.
    EXPECT_EQ(failureOf(util.open()), QStringLiteral("disk full"));
    EXPECT_EQ(failureOf(util.open()), QString());
    EXPECT_EQ(await(util.getReviewRequest()).appOpenedCount, 1);
}

// The asset root points at a folder that does not exist. The failure message must name the asset
// path it looked for.
TEST_F(Lifecycle, OpenFailsClearlyWithoutTheAsset) {
    DatabaseUtil::Options noAsset = options();
    noAsset.assetRoot = dir.path() + QStringLiteral("/nowhere");
    DatabaseUtil util(noAsset);
    EXPECT_TRUE(failureOf(util.open()).contains(QStringLiteral("assets/knots.db")));
}

// Parameterised by the versionNumber stored in the old file before the start.
class Rebuild : public Lifecycle, public ::testing::WithParamInterface<const char *> {};

TEST_P(Rebuild, CarriesTheUserStateOverAnyOtherVersion) {
    installOldVersionWithUserState();
    SqliteConnection old = working();
    // "current " is the app's own version with a trailing space: compared as text, it differs.
    const QString param = QString::fromLatin1(GetParam());
    const QString version = param == u"current " ? AppConfig::dataVersion + u' ' : param;
    old.execute(QStringLiteral("UPDATE version SET versionNumber = ?"), {version});
    // Adds a setting name the asset lacks and removes one it has. The rebuild must drop the
    // unknown name and give the missing one its pristine value.
    old.execute(QStringLiteral("INSERT INTO settings VALUES ('retired_setting', 'x')"));
    old.execute(QStringLiteral("DELETE FROM settings WHERE name = 'sensitivity'"));

    ASSERT_EQ(start(), QString());
    const UserState s = state();
    EXPECT_EQ(s.version[QStringLiteral("versionNumber")].toString(), AppConfig::dataVersion);
    EXPECT_EQ(s.favourites, (QList<qint64>{1, 3}));
    EXPECT_EQ(s.settings[QStringLiteral("language")].toString(), QStringLiteral("de_de"));
    EXPECT_EQ(s.settings[QStringLiteral("speedfactor")].toString(), QStringLiteral("0.75"));
    EXPECT_EQ(s.settings[QStringLiteral("sensitivity")].toString(), QStringLiteral("10.0")); // pristine default
    EXPECT_FALSE(s.settings.contains(QStringLiteral("retired_setting")));
    EXPECT_EQ(s.version[QStringLiteral("firstInstallDate")].toString(), QStringLiteral("2020-05-06 07:08:09.123"));
    EXPECT_EQ(s.version[QStringLiteral("firstInstallVersion")].toString(), QStringLiteral("9.1.0"));
    EXPECT_NE(s.version[QStringLiteral("versionInstallDate")].toString(), QString());
    EXPECT_EQ(s.review[QStringLiteral("reviewRequestCount")].toLongLong(), 2);
    EXPECT_EQ(s.review[QStringLiteral("lastReviewRequestDate")].toString(), QStringLiteral("2026-01-02 03:04:05.678"));
    EXPECT_EQ(s.review[QStringLiteral("knotsViewedCount")].toLongLong(), 41);
    // 17 stored before, plus this start, gives 18.
    EXPECT_EQ(s.review[QStringLiteral("appOpenedCount")].toLongLong(), 18);
    EXPECT_EQ(leftovers(), QStringList());
}

// An older version, the current one with a trailing space, an empty string and a newer version.
// Any text unequal to the data version leads to a rebuild, including a higher number.
INSTANTIATE_TEST_SUITE_P(Versions, Rebuild, ::testing::Values("9.6.4", "current ", "", "10.0.0"));

// A backup file and journal left from an earlier run hold junk bytes. The rebuild must overwrite
// them rather than fail, and leave neither behind.
TEST_F(Lifecycle, LeftoverBackupIsReplacedByTheRebuild) {
    installOldVersionWithUserState();
    for (const char *name : {"backup.db", "backup.db-journal"}) {
        QFile f(path(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stale");
    }
    ASSERT_EQ(start(), QString());
    EXPECT_EQ(state().favourites, (QList<qint64>{1, 3}));
    EXPECT_EQ(leftovers(), QStringList());
}

// A NULL value in one settings row makes that row unusable. The rebuild skips it, gives
// tabbar_count its pristine "false", carries every other row over, and keeps the old file aside.
TEST_F(Lifecycle, BadRowIsSkippedAndTheOldFileKeptAside) {
    installOldVersionWithUserState();
    working().execute(QStringLiteral("UPDATE settings SET value = NULL WHERE name = 'tabbar_count'"));

    ASSERT_EQ(start(), QString());
    const UserState s = state();
    EXPECT_EQ(s.settings[QStringLiteral("tabbar_count")].toString(), QStringLiteral("false"));
    EXPECT_EQ(s.settings[QStringLiteral("displaymode")].toString(), QStringLiteral("DARK"));
    EXPECT_EQ(s.favourites, (QList<qint64>{1, 3}));
    EXPECT_EQ(s.review[QStringLiteral("knotsViewedCount")].toLongLong(), 41);
    EXPECT_EQ(s.review[QStringLiteral("appOpenedCount")].toLongLong(), 18);
    const QStringList kept = leftovers();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept.first().startsWith(QStringLiteral("backup-")));
    SqliteConnection aside(path(kept.first()), SqliteConnection::Mode::ReadOnly);
    // The kept file still holds the NULL, so it is the untouched old database rather than a copy
    // made after migrating.
    EXPECT_EQ(aside.query(QStringLiteral("select value from settings where name = 'tabbar_count'")).value(0).value(QStringLiteral("value")), QVariant());
}

// Each parameter is a step name reported to afterStep during a rebuild. Throwing there leaves the
// files as they would be had the process been killed at that point.
class RebuildStoppedAt : public Lifecycle, public ::testing::WithParamInterface<const char *> {};

TEST_P(RebuildStoppedAt, NextStartEndsWithTheWholeUserState) {
    installOldVersionWithUserState();
    const QString crashStep = QString::fromLatin1(GetParam());
    EXPECT_EQ(start([&](const QString &step) {
                  if (step == crashStep)
                      throw CrashAt("killed");
              }),
              QStringLiteral("killed"));

    // The following start has no hook and must finish the interrupted rebuild from whatever files
    // were left.
    ASSERT_EQ(start(), QString());
    const UserState s = state();
    EXPECT_EQ(s.version[QStringLiteral("versionNumber")].toString(), AppConfig::dataVersion);
    EXPECT_EQ(s.favourites, (QList<qint64>{1, 3}));
    EXPECT_EQ(s.settings[QStringLiteral("language")].toString(), QStringLiteral("de_de"));
    EXPECT_EQ(s.settings[QStringLiteral("displaymode")].toString(), QStringLiteral("DARK"));
    EXPECT_EQ(s.settings[QStringLiteral("speedfactor")].toString(), QStringLiteral("0.75"));
    EXPECT_EQ(s.version[QStringLiteral("firstInstallDate")].toString(), QStringLiteral("2020-05-06 07:08:09.123"));
    EXPECT_EQ(s.review[QStringLiteral("reviewRequestCount")].toLongLong(), 2);
    EXPECT_EQ(s.review[QStringLiteral("knotsViewedCount")].toLongLong(), 41);
    // The stopped run never finished opening, so only the second start counts.
    EXPECT_EQ(s.review[QStringLiteral("appOpenedCount")].toLongLong(), 18);
    EXPECT_EQ(leftovers(), QStringList());
}

// The step names the rebuild reports. A stop is tried at each one.
INSTANTIATE_TEST_SUITE_P(Steps, RebuildStoppedAt,
                         ::testing::Values("closed", "moved-aside", "copied", "migrated-settings",
                                           "migrated-favorites", "migrated-version", "migrated-review-request",
                                           "replaced", "cleaned-up"));

// Stops a first start on an empty folder at each of its reported steps.
class FirstStartStoppedAt : public Lifecycle, public ::testing::WithParamInterface<const char *> {};

TEST_P(FirstStartStoppedAt, NextStartIsACompleteFirstStart) {
    const QString crashStep = QString::fromLatin1(GetParam());
    EXPECT_EQ(start([&](const QString &step) {
                  if (step == crashStep)
                      throw CrashAt("killed");
              }),
              QStringLiteral("killed"));
    // The following start must behave as a complete first start: dated, stamped with the data
    // version, and counted once, not twice.
    ASSERT_EQ(start(), QString());
    const UserState s = state();
    EXPECT_EQ(s.version[QStringLiteral("firstInstallVersion")].toString(), AppConfig::dataVersion);
    EXPECT_FALSE(s.version[QStringLiteral("firstInstallDate")].isNull());
    EXPECT_EQ(s.review[QStringLiteral("appOpenedCount")].toLongLong(), 1);
    EXPECT_EQ(leftovers(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Steps, FirstStartStoppedAt, ::testing::Values("copied", "install-dated", "installed"));

// --- a damaged working database ---

enum class Expect { Kept, Lost, Either };

// One kind of damage to the working database and what the repair must report. A field set to
// Either is left to the checks that compare the record with what actually survived.
struct DamageCase {
    const char *name;
    test::Harm harm;
    // Expected text of RepairRecord::damage; it also appears in the kept copy's name.
    const char *damage; ///< the kind the repair names
    Expect favourites;
    Expect settings;
};

using test::runSql;

// Each harm is applied to a current file holding the user's state. For example, dropped_settings
// must be reported as incomplete, lose the settings and keep the favourites. The folder case puts
// a directory where the file was.
const DamageCase kDamageCases[] = {
    {"truncated", test::truncateToHalf, "corrupt", Expect::Either, Expect::Either},
    {"flipped_reference_page", [](const QString &p) { test::breakTablePage(p, "translation"); }, "corrupt", Expect::Kept, Expect::Kept},
    {"flipped_knot_page", [](const QString &p) { test::breakTablePage(p, "knot"); }, "corrupt", Expect::Lost, Expect::Kept},
    {"dropped_table", [](const QString &p) { runSql(p, "DROP TABLE category"); }, "incomplete", Expect::Kept, Expect::Kept},
    {"dropped_settings", [](const QString &p) { runSql(p, "DROP TABLE settings"); }, "incomplete", Expect::Kept, Expect::Lost},
    {"empty_version", [](const QString &p) { runSql(p, "DELETE FROM version"); }, "incomplete", Expect::Kept, Expect::Kept},
    {"no_language_row", [](const QString &p) { runSql(p, "DELETE FROM settings WHERE name = 'language'"); }, "incomplete", Expect::Kept, Expect::Lost},
    {"no_settings_rows", [](const QString &p) { runSql(p, "DELETE FROM settings"); }, "incomplete", Expect::Kept, Expect::Lost},
    {"folder", test::replaceWithFolder, "unreadable", Expect::Lost, Expect::Lost},
    {"zero_length", test::emptyFile, "incomplete", Expect::Lost, Expect::Lost},
    {"random_bytes", test::randomBytes, "unreadable", Expect::Lost, Expect::Lost},
};

class DamagedStart : public Lifecycle, public ::testing::WithParamInterface<DamageCase> {
protected:
    /// The repair note the start left for the app root.
    std::optional<RepairRecord> notice() {
        // A fresh DatabaseUtil reads the note left in the data folder, so the note has outlived
        // the start that wrote it.
        DatabaseUtil util(options());
        return await(util.getRepairNotice());
    }
    // Directories are listed too, because the folder case keeps a directory aside under this name
    // pattern.
    QStringList keptCopies() const {
        return QDir(dir.path()).entryList({QStringLiteral("knots-*.db")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

TEST_P(DamagedStart, IsRepairedKeepingWhatIsReadableAndTheDamagedFile) {
    const DamageCase &c = GetParam();
    installCurrentWithUserState();
    // The harm is applied after the DatabaseUtil that installed the state is gone, so the next
    // start meets it on disk.
    c.harm(path(QStringLiteral("knots.db")));

    ASSERT_EQ(start(), QString());
    SqliteConnection db = working();
    // quick_check returning "ok" shows the repaired file is structurally sound, not just openable.
    EXPECT_EQ(db.query(QStringLiteral("PRAGMA quick_check")).value(0).value(QStringLiteral("quick_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(DatabaseLifecycle::versionOf(db), AppConfig::dataVersion);
    const UserState s = state();

    const std::optional<RepairRecord> record = notice();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->damage, QString::fromLatin1(c.damage));
    // Exactly one copy was kept aside, and it is the one the record names.
    ASSERT_EQ(keptCopies(), QStringList{record->keptAs});
    // For example, a truncated file is kept under a name starting "knots-corrupt-".
    EXPECT_TRUE(record->keptAs.startsWith(QStringLiteral("knots-%1-").arg(record->damage)));

    // Kept or lost is judged from the repaired file's contents. The record must then agree with
    // that, whatever the case expected.
    const bool favouritesKept = s.favourites == QList<qint64>{1, 3};
    const bool settingsKept = s.settings[QStringLiteral("language")] == QStringLiteral("de_de") &&
                              s.settings[QStringLiteral("displaymode")] == QStringLiteral("DARK") &&
                              s.settings[QStringLiteral("speedfactor")] == QStringLiteral("0.75");
    // What is not carried over is said to be lost, and only that.
    EXPECT_EQ(record->lost.contains(QStringLiteral("favorites")), !favouritesKept) << record->lost.join(u',').toStdString();
    if (c.favourites != Expect::Either)
        EXPECT_EQ(favouritesKept, c.favourites == Expect::Kept);
    if (c.settings == Expect::Kept)
        EXPECT_TRUE(settingsKept);
    if (c.settings == Expect::Lost)
        EXPECT_TRUE(record->lost.contains(QStringLiteral("settings")));
    // Even for an Either case, settings that did not come through must be reported as lost.
    if (!settingsKept)
        EXPECT_TRUE(record->lost.contains(QStringLiteral("settings")));
    // A new database has a row for every setting and install dates, whatever was lost.
    EXPECT_EQ(s.settings.size(), 10);
    EXPECT_FALSE(s.version[QStringLiteral("versionInstallDate")].isNull());
    EXPECT_FALSE(s.version[QStringLiteral("firstInstallDate")].isNull());

    // The next start finds a sound database: nothing more is repaired or kept aside.
    ASSERT_EQ(start(), QString());
    // A second kept copy would mean the repaired file was judged damaged again.
    EXPECT_EQ(keptCopies().size(), 1);
}

// The case name becomes the test name.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedStart, ::testing::ValuesIn(kDamageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Deleting every settings row makes the file incomplete. No explicit open precedes the notice
// request, yet the record names the lost settings.
TEST_F(Lifecycle, RepairNoticeIsKeptUntilDismissed) {
    installCurrentWithUserState();
    runSql(path(QStringLiteral("knots.db")), "DELETE FROM settings");
    DatabaseUtil util(options());
    const std::optional<RepairRecord> record = await(util.getRepairNotice());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->lost, QStringList{QStringLiteral("settings")});
    // Reading the notice does not consume it.
    EXPECT_TRUE(await(util.getRepairNotice()).has_value());
    await(util.dismissRepairNotice());
    EXPECT_FALSE(await(util.getRepairNotice()).has_value());
}

// Six repairs of the incomplete kind are made. The incomplete copies from the first three are
// pruned, leaving names[3] to names[5], while a corrupt copy is kept because pruning counts only
// its own kind.
TEST_F(Lifecycle, EachKindOfDamageKeepsItsNewestThreeCopies) {
    installCurrentWithUserState();
    QStringList names;
    for (int i = 0; i < 5; ++i) {
        runSql(path(QStringLiteral("knots.db")), "DROP TABLE category");
        ASSERT_EQ(start(), QString());
        // repair.json names the copy this start kept aside.
        names << RepairRecord::load(path(QStringLiteral("repair.json")))->keptAs;
    }
    // An empty file named as a copy of another kind. It must survive every pruning of the
    // incomplete copies.
    QFile other(path(QStringLiteral("knots-corrupt-20200101-000000-000.db")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    runSql(path(QStringLiteral("knots.db")), "DROP TABLE category");
    ASSERT_EQ(start(), QString());
    names << RepairRecord::load(path(QStringLiteral("repair.json")))->keptAs;

    // Sorted by name, the corrupt copy comes before the incomplete ones, whose timestamped names
    // then follow in creation order.
    QStringList kept = QDir(dir.path()).entryList({QStringLiteral("knots-*.db")}, QDir::Files, QDir::Name);
    EXPECT_EQ(kept, (QStringList{QStringLiteral("knots-corrupt-20200101-000000-000.db"), names[3], names[4], names[5]}));
    // The favourites went through six repairs.
    EXPECT_EQ(state().favourites, (QList<qint64>{1, 3}));
}

class RepairStoppedAt : public Lifecycle, public ::testing::WithParamInterface<const char *> {};

TEST_P(RepairStoppedAt, NextStartFinishesItWithTheWholeUserState) {
    installCurrentWithUserState();
    // Dropping a table makes the start take the repair path, so every step in the parameter list
    // below is reached.
    runSql(path(QStringLiteral("knots.db")), "DROP TABLE category");
    const QString crashStep = QString::fromLatin1(GetParam());
    EXPECT_EQ(start([&](const QString &step) {
                  if (step == crashStep)
                      throw CrashAt("killed");
              }),
              QStringLiteral("killed"));

    ASSERT_EQ(start(), QString());
    const UserState s = state();
    EXPECT_EQ(s.favourites, (QList<qint64>{1, 3}));
    EXPECT_EQ(s.settings[QStringLiteral("language")].toString(), QStringLiteral("de_de"));
    EXPECT_EQ(s.settings[QStringLiteral("speedfactor")].toString(), QStringLiteral("0.75"));
    EXPECT_EQ(s.version[QStringLiteral("firstInstallDate")].toString(), QStringLiteral("2020-05-06 07:08:09.123"));
    EXPECT_EQ(s.review[QStringLiteral("knotsViewedCount")].toLongLong(), 41);
    // The dropped table is back with rows, which come from the asset.
    EXPECT_EQ(working().query(QStringLiteral("select count(*) as n from category")).value(0).value(QStringLiteral("n")).toLongLong() > 0, true);
    const std::optional<RepairRecord> record = RepairRecord::load(path(QStringLiteral("repair.json")));
    ASSERT_TRUE(record.has_value());
    // The record of the finished repair says nothing was lost, since only a reference table was
    // missing.
    EXPECT_TRUE(record->finished);
    EXPECT_EQ(record->lost, QStringList());
    // One kept copy, the one the record names, even though a start was stopped partway through the
    // repair.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("knots-incomplete-*.db")}, QDir::Files), QStringList{record->keptAs});
    // The repair's staging file must not outlive the finished repair.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("knots.db.new"))));
}

INSTANTIATE_TEST_SUITE_P(Steps, RepairStoppedAt,
                         ::testing::Values("repair-recorded", "kept-aside", "copied", "migrated-settings",
                                           "migrated-favorites", "migrated-version", "migrated-review-request",
                                           "repair-noted", "replaced"));

// A plain file sits where a folder is needed, so the data folder beneath it cannot be created.
TEST_F(Lifecycle, AFolderThatCannotBeCreatedFailsAsAnUnwritableDataFolder) {
    QFile blocker(path(QStringLiteral("plain-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DatabaseUtil::Options o = options();
    o.databaseDirectory = [p = blocker.fileName()] { return p + QStringLiteral("/databases"); };
    DatabaseUtil util(o);
    QFuture<void> opened = util.open();
    // The test helper waits for the future first. QFuture::waitForFinished then rethrows the
    // exception stored in it, which must be a DataFolderError.
    test::waitForFinished(opened);
    EXPECT_THROW(opened.waitForFinished(), DataFolderError);
}

// The fraction has three digits when the sub-millisecond part is zero, and six when it is not.
TEST(Timestamp, MillisecondsAlwaysMicrosecondsOnlyWhenNotZero) {
    using namespace std::chrono;
    // A whole second, so the fraction comes from the offset alone.
    const auto base = system_clock::from_time_t(1'700'000'000);
    // Captures every digit after the dot, so trailing zeros count in the comparison.
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.(\\d+)$"));
    const struct {
        system_clock::duration offset;
        QString fraction;
    } cases[] = {{milliseconds(5), QStringLiteral("005")},
                 {microseconds(5'000'123), QStringLiteral("000123")},
                 {microseconds(250'400), QStringLiteral("250400")},
                 {seconds(0), QStringLiteral("000")}};
    for (const auto &c : cases) {
        const auto match = form.match(timestampText(base + c.offset));
        ASSERT_TRUE(match.hasMatch()) << timestampText(base + c.offset).toStdString();
        EXPECT_EQ(match.captured(1), c.fraction);
    }
}

} // namespace
