// The navigation menu in the home screen's drawer, in the real app over the fixture catalogue:
// its entries in each language, the language and settings entries closing the drawer before
// their screens open, and a language picked on the language screen reaching the home screen
// and the menu.

#include "support/route_helpers.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

const bool englishDevice = [] {
    qputenv("LC_ALL", "en_US.UTF-8");
    return true;
}();

QObject *drawer(test::RunningApp &app) {
    return app.item(u"homePage"_s)->findChild<QObject *>(u"appDrawer"_s);
}

/// Opens the drawer and waits until the menu shows its settings entry, labelled.
bool openMenu(test::RunningApp &app) {
    QMetaObject::invokeMethod(drawer(app), "open");
    return test::waitUntil([&] {
        QQuickItem *entry = app.item(u"menuEntry_SETTINGS"_s);
        return drawer(app)->property("opened").toBool() && entry && entry->property("labelReady").toBool();
    });
}

bool closeMenu(test::RunningApp &app) {
    QMetaObject::invokeMethod(drawer(app), "close");
    return test::waitUntil([&] { return !drawer(app)->property("visible").toBool(); });
}

bool shown(test::RunningApp &app, const QString &name) {
    QQuickItem *item = app.item(name);
    return item && item->isVisible();
}

/// Which of the entries that depend on the language the menu shows now.
QStringList optionalEntries(test::RunningApp &app) {
    QStringList found;
    for (const QString name : {u"menuEntry_RATE_APP"_s, u"menuEntry_SHARE"_s, u"menuEntry_GLOSSARY"_s,
                               u"otherAppsHeading"_s, u"otherAppEntry"_s})
        if (shown(app, name))
            found << name;
    return found;
}

QString entryText(test::RunningApp &app, const QString &name) {
    return app.item(name)->property("labelText").toString();
}

} // namespace

TEST(NavigationMenu, EntriesFollowTheLanguage) {
    ASSERT_TRUE(englishDevice);
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    ASSERT_EQ(app.state->langCode(), u"en_us"_s);

    const QStringList everything{u"menuEntry_RATE_APP"_s, u"menuEntry_SHARE"_s, u"menuEntry_GLOSSARY"_s,
                                 u"otherAppsHeading"_s, u"otherAppEntry"_s};
    ASSERT_TRUE(openMenu(app));
    EXPECT_TRUE(test::waitUntil([&] { return optionalEntries(app) == everything; }))
        << optionalEntries(app).join(u' ').toStdString();
    ASSERT_TRUE(closeMenu(app));

    struct Case {
        const char *lang;
        QStringList entries;
        const char *settingsLabel;
    };
    const Case cases[] = {
        // The fixture has no German share subject, so the share entry stays away; every language
        // has a glossary.
        {"de_de", {u"menuEntry_RATE_APP"_s, u"menuEntry_GLOSSARY"_s, u"otherAppsHeading"_s, u"otherAppEntry"_s},
         "Einstellungen"},
        // Nor is there a Russian one: the menu keeps its fixed entries and the glossary.
        {"ru_ru", {u"menuEntry_GLOSSARY"_s}, "Настройки"},
        {"en_us", everything, "Settings"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        const QString lang = QString::fromLatin1(c.lang);
        locator().lookup<SettingsService>().saveLanguage(lang);
        ASSERT_TRUE(app.waitForSetting(u"language"_s, lang));
        ASSERT_TRUE(openMenu(app));
        EXPECT_TRUE(test::waitUntil([&] {
            return optionalEntries(app) == c.entries &&
                   entryText(app, u"menuEntry_SETTINGS"_s) == QString::fromUtf8(c.settingsLabel);
        })) << optionalEntries(app).join(u' ').toStdString()
            << " / " << entryText(app, u"menuEntry_SETTINGS"_s).toStdString();
        ASSERT_TRUE(closeMenu(app));
    }
}

TEST(NavigationMenu, PickingHebrewOnTheLanguageScreenMirrorsTheHomeScreen) {
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    ASSERT_TRUE(openMenu(app));

    // The language entry closes the drawer before its screen opens.
    app.click(app.item(u"menuEntry_SET_LANGUAGE"_s));
    ASSERT_TRUE(test::waitForPage(app, u"languageListPage"_s));
    EXPECT_TRUE(test::waitUntil([&] { return !drawer(app)->property("visible").toBool(); }));

    // Exactly the current language carries the mark; the screen itself is laid out left to right.
    QQuickItem *hebrew = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        int marked = 0;
        for (QQuickItem *row : app.items(u"languageRow"_s)) {
            marked += row->property("current").toBool();
            if (row->property("code").toString() == u"he_il"_s)
                hebrew = row;
        }
        return marked == 1 && hebrew;
    }));
    QQuickItem *mark = nullptr;
    for (QQuickItem *candidate : app.items(u"currentMark"_s))
        if (candidate->isVisible())
            mark = candidate;
    ASSERT_NE(mark, nullptr);
    EXPECT_LT(mark->mapToScene({}).x(), app.window->width() / 2);

    app.click(hebrew);
    ASSERT_TRUE(app.waitForSetting(u"language"_s, u"he_il"_s));
    ASSERT_TRUE(test::waitUntil([&] { return app.depth() == 1; }));
    QQuickItem *home = app.item(u"homePage"_s);
    EXPECT_TRUE(test::waitUntil([&] {
        QQuickItem *menuButton = test::RunningApp::itemsBelow(home, u"titleBarLeading"_s).value(0);
        return menuButton && menuButton->mapToScene({}).x() > app.window->width() / 2;
    })) << "the drawer button stands at the right";

    // The menu follows: in Hebrew, its icons at the start side, which is now the right.
    ASSERT_TRUE(openMenu(app));
    EXPECT_TRUE(test::waitUntil([&] { return entryText(app, u"menuEntry_SETTINGS"_s) == u"הגדרות"_s; }));
    QQuickItem *settings = app.item(u"menuEntry_SETTINGS"_s);
    QQuickItem *icon = test::RunningApp::itemsBelow(settings, u"menuIcon"_s).value(0);
    QQuickItem *label = test::RunningApp::itemsBelow(settings, u"menuLabel"_s).value(0);
    ASSERT_TRUE(icon && label);
    EXPECT_TRUE(test::waitUntil([&] { return icon->mapToScene({}).x() > label->mapToScene({}).x(); }));
}

TEST(NavigationMenu, SettingsEntryClosesTheDrawerAndContactOpensOnTop) {
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    ASSERT_TRUE(openMenu(app));
    app.click(app.item(u"menuEntry_SETTINGS"_s));
    ASSERT_TRUE(test::waitForPage(app, u"settingsPage"_s));
    EXPECT_TRUE(test::waitUntil([&] { return !drawer(app)->property("visible").toBool(); }));
    ASSERT_TRUE(app.back());
    EXPECT_FALSE(drawer(app)->property("visible").toBool())
        << "back on the home screen, the drawer is closed";

    ASSERT_TRUE(openMenu(app));
    app.click(app.item(u"menuEntry_CONTACT_US"_s));
    ASSERT_TRUE(test::waitForPage(app, u"contactPage"_s));
}
