// The navigation menu's state over the real services (fixture catalogue) and fake platform
// services: which rows each language shows, the share row waiting for its two values, the
// rebuild in a new language after a notification, and the two ways of opening the other app.

#include "app_config.h"
#include "page/contact_page.h"
#include "page/navigation_page.h"
#include "page/share_page.h"
#include "support/service_harness.h"
#include "widget/menu_icon.h"

#include <QImage>
#include <QPainter>
#include <QPromise>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace corvella;
using namespace Qt::StringLiterals;
using corvella::test::waitUntil;

namespace {

/// The rows as "kind:label-or-text" texts.
QStringList rowNames(const QVariantList &rows) {
    // The label wins over the text whenever the key exists, and a row with neither gives just its
    // kind. For example, a spacer row becomes "space" and the settings route becomes
    // "route:SETTINGS".
    QStringList names;
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        const QString kind = map.value(u"kind"_s).toString();
        const QString what =
            map.contains(u"label"_s) ? map.value(u"label"_s).toString() : map.value(u"text"_s).toString();
        names << (what.isEmpty() ? kind : kind + u':' + what);
    }
    return names;
}

/// A URL opener answering each open with the next of `answers` and recording what it opened.
struct FakeOpener {
    QList<bool> answers;
    QList<QUrl> asked;
    // The returned function captures this, so the FakeOpener must outlive whatever holds the
    // function. Each call records the URL before answering.
    NavigationMenuState::OpenUrl fn() {
        return [this](const QUrl &url) {
            asked << url;
            // Once the answers run out, every further open answers false, so a case that gives no
            // answers still gets a reply if that opener is asked.
            return QtFuture::makeReadyFuture(answers.isEmpty() ? false : answers.takeFirst());
        };
    }
};

// Member order matters: h, universal and inApp are constructed before state, whose Services takes
// h's members and the openers' functions, and they are destroyed after it.
struct Menu {
    test::ServiceHarness h;
    FakeOpener universal, inApp;
    NavigationMenuState state{NavigationMenuState::Services{
        h.settings, h.database, &h.messages, universal.fn(), inApp.fn(), test::fixtureAssetRoot()}};
};

} // namespace

// Each case gives the full expected row order. The share row appears only when shareReady is true,
// and ru_ru ends with a space row in place of the heading and other-app rows.
TEST(NavigationEntries, RowsByLanguage) {
    const QStringList common{u"space"_s, u"route:SET_LANGUAGE"_s, u"route:SETTINGS"_s};
    const QStringList otherApp{u"space"_s, u"heading:Other Apps by Vostrel LLC"_s, u"otherApp:Brenvask"_s};
    struct Case {
        const char *lang;
        bool shareReady;
        QStringList rows;
    };
    const Case cases[] = {
        {"en_us", true,
         common +
             QStringList{u"action:RATE_APP"_s, u"action:SHARE"_s, u"route:CONTACT_US"_s, u"route:ABOUT"_s,
                         u"route:GLOSSARY"_s} +
             otherApp},
        {"en_gb", false,
         common +
             QStringList{u"action:RATE_APP"_s, u"route:CONTACT_US"_s, u"route:ABOUT"_s, u"route:GLOSSARY"_s} +
             otherApp},
        // Every language has a glossary.
        {"de_de", true,
         common +
             QStringList{u"action:RATE_APP"_s, u"action:SHARE"_s, u"route:CONTACT_US"_s, u"route:ABOUT"_s,
                         u"route:GLOSSARY"_s} +
             otherApp},
        // No rating, no heading, no other app.
        {"ru_ru", true,
         common + QStringList{u"action:SHARE"_s, u"route:CONTACT_US"_s, u"route:ABOUT"_s, u"route:GLOSSARY"_s,
                              u"space"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(rowNames(navigationEntries(QString::fromLatin1(c.lang), c.shareReady)), c.rows);
    }
}

// Only rows flagged closesDrawer add their route, in row order. The expectation is exactly two
// routes, so any other row that gains the flag fails this test.
TEST(NavigationEntries, OnlyLanguageAndSettingsCloseTheDrawer) {
    QStringList closing;
    for (const QVariant &row : navigationEntries(u"en_us"_s, true))
        if (row.toMap().value(u"closesDrawer"_s).toBool())
            closing << row.toMap().value(u"route"_s).toString();
    EXPECT_EQ(closing, (QStringList{u"/LanguageListPage"_s, u"/SettingsPage"_s}));
}

TEST(NavigationMenuState, ReadsTheLanguageAndShowsShareOnceItsValuesArrive) {
    Menu m;
    // Before start the language value is still Pending, so nothing is read at construction.
    EXPECT_EQ(m.state.language()->status(), AsyncValue::Status::Pending);
    m.state.start();
    // The fixture's empty language row resolves the device locale (en_US) on this first read.
    ASSERT_TRUE(waitUntil([&] { return rowNames(m.state.entries()).contains(u"action:SHARE"_s); }));
    EXPECT_EQ(m.state.language()->value().toString(), u"en_us"_s);

    QQuickItem anchor;
    // One share call hands the fake share sheet exactly one entry: the store link as its text and
    // the fixture's English subject.
    m.state.share(&anchor);
    ASSERT_EQ(m.h.shareSheet->shared.size(), 1);
    EXPECT_EQ(m.h.shareSheet->shared[0].text, AppConfig::appStoreLink);
    EXPECT_EQ(m.h.shareSheet->shared[0].subject, u"Learn to tie knots with Corvella"_s);

    // Rating opens the store listing by the app's store id, once.
    m.state.rateApp();
    EXPECT_EQ(m.h.store->openedListings, QStringList{AppConfig::appStoreId});
}

TEST(NavigationMenuState, RebuildsInTheNewLanguageAfterANotification) {
    Menu m;
    m.state.start();
    ASSERT_TRUE(waitUntil([&] { return rowNames(m.state.entries()).contains(u"route:GLOSSARY"_s); }));

    // The fixture has no German share subject: the share row goes; the glossary stays.
    m.h.settings.saveLanguage(u"de_de"_s);
    ASSERT_TRUE(waitUntil([&] { return m.state.language()->value().toString() == u"de_de"_s; }));
    ASSERT_TRUE(waitUntil([&] { return !rowNames(m.state.entries()).contains(u"action:SHARE"_s); }));
    EXPECT_TRUE(rowNames(m.state.entries()).contains(u"route:GLOSSARY"_s));
    QQuickItem anchor;
    // With the share row gone, a share call sends nothing to the share sheet.
    m.state.share(&anchor);
    EXPECT_TRUE(m.h.shareSheet->shared.isEmpty());
}

TEST(NavigationMenuState, AGivenLanguageIsUsedWithoutReading) {
    Menu m;
    // A code set before start makes start use it instead of reading the language setting.
    m.state.setLangCode(u"ru_ru"_s);
    m.state.start();
    ASSERT_TRUE(waitUntil([&] { return m.state.language()->status() == AsyncValue::Status::Ready; }));
    EXPECT_EQ(m.state.language()->value().toString(), u"ru_ru"_s);
    EXPECT_FALSE(rowNames(m.state.entries()).contains(u"action:RATE_APP"_s));
    // Nothing was read, so the empty language row was not resolved and stored.
    EXPECT_EQ(test::await(m.h.db.getAllSettings()).value(u"language"_s), QString());
}

TEST(NavigationMenuState, WithoutMessagingThereIsNoShareRow) {
    test::ServiceHarness h;
    FakeOpener opener;
    // Messaging is null here, and both openers share one FakeOpener.
    NavigationMenuState state{NavigationMenuState::Services{h.settings, h.database, nullptr, opener.fn(),
                                                            opener.fn(), test::fixtureAssetRoot()}};
    state.start();
    ASSERT_TRUE(waitUntil([&] { return state.language()->status() == AsyncValue::Status::Ready; }));
    // A predicate that never holds makes waitUntil run out its limit of 50, which gives any late
    // rebuild time to add a share row before the checks.
    test::waitUntil([] { return false; }, 50);
    EXPECT_FALSE(rowNames(state.entries()).contains(u"action:SHARE"_s));
    EXPECT_TRUE(rowNames(state.entries()).contains(u"route:CONTACT_US"_s));
    state.rateApp(); // nothing to ask, and no crash
}

TEST(NavigationMenuState, OtherAppOpensAsUniversalLinkElseInTheAppView) {
    // The store URL is built from the web host, a fixed path and the other app's store id, and
    // otherAppStoreUrl must produce the same URL.
    const QUrl store(u"https://"_s + AppConfig::storeWebHost + u"/app/brenvask/id"_s +
                     AppConfig::otherAppStoreId);
    EXPECT_EQ(otherAppStoreUrl(), store);
    struct Case {
        const char *name;
        QList<bool> universal, inApp;
        int inAppAsks;
        bool opened;
    };
    // The universal link is tried first, and the in-app view is asked only when it answers false.
    // For example, in "neither" both are asked once and the result is false.
    const Case cases[] = {
        {"an app takes it", {true}, {}, 0, true},
        {"no app: the web view", {false}, {true}, 1, true},
        {"neither", {false}, {false}, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Menu per case starts both asked lists empty.
        Menu m;
        m.universal.answers = c.universal;
        m.inApp.answers = c.inApp;
        EXPECT_EQ(test::await(m.state.launchUniversalLink(store)), c.opened);
        // In every case the universal opener is asked exactly once, with the store URL.
        EXPECT_EQ(m.universal.asked, QList<QUrl>{store});
        EXPECT_EQ(m.inApp.asked.size(), c.inAppAsks);
    }
}

TEST(MenuIcons, EveryIconTheListsNameIsDrawn) {
    // The names come from check_circle plus every icon named by the navigation rows, the contact
    // list and the share list.
    QStringList names{u"check_circle"_s}; // the language list's mark
    for (const QVariant &row : navigationEntries(u"en_us"_s, true))
        if (row.toMap().contains(u"icon"_s))
            names << row.toMap().value(u"icon"_s).toString();
    for (const auto &entry : ContactPageState::createContactList())
        names << entry.icon;
    for (const auto &entry : SharePageState::createShareList())
        names << entry.icon;
    // Pinning the total at 11 means an icon name added to or dropped from any list forces this
    // test to change.
    ASSERT_EQ(names.size(), 11);

    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        // Each icon is drawn in black on a transparent 24x24 image. It must leave more than 20
        // pixels whose alpha is above 128.
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        EXPECT_TRUE(paintMenuIcon(painter, name, Qt::black));
        painter.end();
        int inked = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                inked += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(inked, 20) << "the icon leaves a visible mark";
    }
    // This image is not filled, since only the false return for an unknown name is checked.
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    EXPECT_FALSE(paintMenuIcon(painter, u"no_such_icon"_s, Qt::black));
}
