// The real app started over a damaged working database, one kind of damage per case: each
// start ends on the home screen with what of the user's favourites and settings could be
// read, the damaged file kept aside and a notice in the user's language; or, when the data
// folder cannot be written, on a message in the user's language. No SQL ever reaches the screen.

#include "service/database_service.h"
#include "support/database_damage.h"
#include "support/running_app.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace corvella;
using namespace Qt::StringLiterals;
using corvella::test::await;

namespace {

enum class Outcome { Repaired, Home, Message };

struct Case {
    const char *name;
    test::Harm harm;  ///< done to knots.db holding the user's state
    Outcome outcome;
    bool favouritesKept;
    bool settingsKept;
    const char *keptAs; ///< the dated copy's name prefix, when one is kept
};

/// A working database holding a user's own state: two favourites and German, dark, 0.75.
void installUserState(const QString &dataDir) {
    const QString db = QDir(dataDir).filePath(u"knots.db"_s);
    ASSERT_TRUE(QFile::copy(QDir(test::fixtureAssetRoot()).filePath(u"assets/knots.db"_s), db));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    test::runSql(db, "UPDATE knot SET favorite = 1 WHERE knotId IN (1, 3);"
                     "UPDATE settings SET value = 'de_de' WHERE name = 'language';"
                     "UPDATE settings SET value = 'DARK' WHERE name = 'displaymode';"
                     "UPDATE settings SET value = '0.75' WHERE name = 'speedfactor';"
                     "UPDATE version SET versionInstallDate = '2024-01-01 00:00:00.000', "
                     "firstInstallDate = '2024-01-01 00:00:00.000', firstInstallVersion = '9.6.5'");
}

const Case kCases[] = {
    {"truncated", [](const QString &p) { QFile(p).resize(4096); }, Outcome::Repaired, false, false, "knots-corrupt-"},
    {"flipped_knot_page", [](const QString &p) { test::breakTablePage(p, "knot"); }, Outcome::Repaired, false, true,
     "knots-corrupt-"},
    {"dropped_table", [](const QString &p) { test::runSql(p, "DROP TABLE translation"); }, Outcome::Repaired, true,
     true, "knots-incomplete-"},
    {"empty_version", [](const QString &p) { test::runSql(p, "DELETE FROM version"); }, Outcome::Repaired, true, true,
     "knots-incomplete-"},
    {"no_language_row", [](const QString &p) { test::runSql(p, "DELETE FROM settings WHERE name = 'language'"); },
     Outcome::Repaired, true, false, "knots-incomplete-"},
    {"null_language", [](const QString &p) { test::runSql(p, "UPDATE settings SET value = NULL WHERE name = 'language'"); },
     Outcome::Home, true, false, nullptr},
    {"no_settings_rows", [](const QString &p) { test::runSql(p, "DELETE FROM settings"); }, Outcome::Repaired, true,
     false, "knots-incomplete-"},
    {"folder", test::replaceWithFolder, Outcome::Repaired, false, false, "knots-unreadable-"},
    {"zero_length", test::emptyFile, Outcome::Repaired, false, false, "knots-incomplete-"},
    {"random_bytes", test::randomBytes, Outcome::Repaired, false, false, "knots-unreadable-"},
    {"unwritable_folder", [](const QString &p) { test::runSql(p, "DROP TABLE category"); }, Outcome::Message, true,
     true, nullptr},
};

/// The fixture's texts of the notices, by language.
QString label(const QString &key, const QString &langCode) {
    return await(locator().lookup<DatabaseService>().getTranslation(key, langCode));
}

/// Every text shown on screen: the visible items' `text` properties.
QStringList textsOnScreen(QQuickItem *root) {
    QStringList texts;
    for (QQuickItem *item : test::RunningApp::descendants(root)) {
        if (!item->isVisible())
            continue;
        const QVariant text = item->property("text");
        if (text.typeId() == QMetaType::QString && !text.toString().isEmpty())
            texts << text.toString();
    }
    return texts;
}

const QRegularExpression kTechnical(u"sqlite|select |update |cannot prepare|malformed|knots\\.db|\\.json|/tmp/"_s,
                                    QRegularExpression::CaseInsensitiveOption);

/// Makes the data folder unwritable for the duration: read-only, and (since the superuser
/// writes through that) no file may grow.
class Unwritable {
public:
    explicit Unwritable(QString dir) : m_dir(std::move(dir)) {
        QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::ExeOwner);
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit none = m_limit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~Unwritable() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString m_dir;
    rlimit m_limit{};
};

class DamagedDatabase : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(DamagedDatabase, StartEndsOnHomeWithWhatWasReadableOrOnAClearMessage) {
    const Case &c = GetParam();
    std::unique_ptr<Unwritable> unwritable;
    auto prepare = [&](const QString &dataDir) {
        installUserState(dataDir);
        c.harm(QDir(dataDir).filePath(u"knots.db"_s));
        if (c.outcome == Outcome::Message)
            unwritable = std::make_unique<Unwritable>(dataDir);
    };
    QString dataPath;
    test::RunningApp app(test::fixtureAssetRoot(), [&](const QString &dir) {
        dataPath = dir;
        prepare(dir);
    });

    if (c.outcome == Outcome::Message) {
        QQuickItem *error = app.item(u"errorView"_s);
        ASSERT_TRUE(test::waitUntil([&] { return error->isVisible() && !error->property("text").toString().isEmpty(); }));
        unwritable.reset();
        const QString shown = error->property("text").toString();
        // German where the damaged database still says so; the device's language otherwise.
        const QString expected = c.settingsKept
                                     ? u"Corvella kann auf diesem Gerät keine Daten speichern. Sorge für freien "
                                       u"Speicherplatz und öffne die App dann erneut."_s
                                     : u"Corvella cannot save its data on this device. Make sure there is free "
                                       u"storage space, then open Corvella again."_s;
        EXPECT_EQ(shown, expected);
        for (const QString &text : textsOnScreen(app.window->contentItem()))
            EXPECT_FALSE(kTechnical.match(text).hasMatch()) << text.toStdString();
        EXPECT_TRUE(QFile::exists(QDir(dataPath).filePath(u"knots.db"_s))); // untouched, for a later start
        return;
    }

    ASSERT_TRUE(app.waitForHome());
    ASSERT_TRUE(app.item(u"homePage"_s)->property("ready").toBool());
    const QString lang = app.state->langCode();
    EXPECT_EQ(lang == u"de_de"_s && app.state->displayMode() == u"DARK"_s &&
                  app.state->settingsMap().value(u"speedfactor"_s).toString() == u"0.75"_s,
              c.settingsKept);
    const qint64 favourites = await(locator().lookup<DatabaseService>().getFavoritesCount(lang));
    EXPECT_EQ(favourites, c.favouritesKept ? 2 : 0);

    const QStringList kept = QDir(dataPath).entryList({u"knots-*"_s}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    if (c.keptAs) {
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(kept.first().startsWith(QString::fromLatin1(c.keptAs))) << kept.first().toStdString();
    } else {
        EXPECT_TRUE(kept.isEmpty());
    }

    if (c.outcome == Outcome::Repaired) {
        QStringList expected{label(u"DATA_REPAIRED"_s, lang)};
        if (!c.favouritesKept)
            expected << label(u"DATA_FAVORITES_LOST"_s, lang);
        if (!c.settingsKept)
            expected << label(u"DATA_SETTINGS_LOST"_s, lang);
        if (c.favouritesKept && c.settingsKept)
            expected << label(u"DATA_KEPT"_s, lang);
        QStringList shown;
        ASSERT_TRUE(test::waitUntil([&] {
            shown.clear();
            for (QQuickItem *line : app.items(u"repairNoticeText"_s))
                if (line->isVisible())
                    shown << line->property("text").toString();
            return shown == expected;
        })) << shown.join(u" | "_s).toStdString();
    }
    for (const QString &text : textsOnScreen(app.window->contentItem()))
        EXPECT_FALSE(kTechnical.match(text).hasMatch()) << text.toStdString();

    if (c.outcome == Outcome::Repaired) {
        // Read once: closing the notice removes it for good.
        app.click(app.item(u"repairNoticeOk"_s));
        ASSERT_TRUE(test::waitUntil([&] { return !QFile::exists(QDir(dataPath).filePath(u"repair.json"_s)); }));
        EXPECT_TRUE(app.state->repairNotice().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedDatabase, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });
