// The search page of the real app over the fixture catalogue, in German: every knot before
// anything is typed, then ABOK numbers, titles, an apostrophe and English names, each list in
// the order the search ranks it, with the English title and ABOK number as second line.

#include "service/settings_service.h"
#include "support/running_app.h"
#include "widget/list/knot_list_tile.h"

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

QStringList subtitles(QQuickItem *page) {
    QStringList lines;
    for (QQuickItem *row : test::RunningApp::knotRows(page))
        lines << row->findChild<KnotListTileState *>()->subtitle();
    return lines;
}

} // namespace

TEST(Search, ListsMatchesInRankOrderInGerman) {
    test::RunningApp app;
    ASSERT_TRUE(app.waitForHome());
    locator().lookup<SettingsService>().saveLanguage(u"de_de"_s);
    ASSERT_TRUE(app.waitForSetting(u"language"_s, u"de_de"_s));
    ASSERT_TRUE(test::waitUntil([&] { return app.item(u"homePage"_s)->property("ready").toBool(); }));

    // Ctrl+F opens the search as the magnifying glass does.
    QTest::keyClick(app.window, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(test::waitUntil([&] { return app.currentPage()->objectName() == u"knotSearch"_s; }));
    QQuickItem *page = app.currentPage();
    QQuickItem *field = test::RunningApp::itemsBelow(page, u"searchField"_s).value(0);
    EXPECT_EQ(field->property("placeholderText").toString(), u"Suchen"_s);
    ASSERT_TRUE(test::waitUntil([&] { return field->hasActiveFocus(); }));

    const QStringList everyKnot{u"Achterschlinge"_s, u"Achtknoten"_s,   u"Doppelter Spierenstich"_s,
                                u"Kreuzknoten"_s,    u"Palstek"_s,      u"Schmetterlingsknoten"_s,
                                u"Schotstek"_s,      u"Webeleinstek"_s, u"Überhandknoten"_s};
    const auto listed = [&](const QStringList &titles) {
        const bool same = test::waitUntil([&] { return test::RunningApp::rowTitles(page) == titles; });
        if (!same)
            ADD_FAILURE() << "rows are [" << test::RunningApp::rowTitles(page).join(u", "_s).toStdString()
                          << "], expected [" << titles.join(u", "_s).toStdString() << "]";
        return same;
    };
    listed(everyKnot);
    EXPECT_TRUE(test::waitUntil([&] { return subtitles(page).value(4) == u"Bowline (ABOK 1010)"_s; }))
        << "search rows show the English title: " << subtitles(page).join(u" | "_s).toStdString();

    struct Case {
        QString typed;
        QStringList rows;
    };
    const Case cases[] = {
        // ABOK numbers starting with the digits, smallest first.
        {u"1"_s,
         {u"Überhandknoten"_s, u"Achtknoten"_s, u"Kreuzknoten"_s, u"Schotstek"_s, u"Webeleinstek"_s,
          u"Achterschlinge"_s, u"Doppelter Spierenstich"_s}},
        // A title in any case of A to Z; an alternative name found further down.
        {u"PALSTEK"_s, {u"Palstek"_s}},
        {u"mastwurf"_s, {u"Mastwurf"_s}},
        // No German name has an apostrophe: the English names that do, by internal name.
        {u"'"_s, {u"Schmetterlingsknoten"_s, u"Webeleinstek"_s, u"Doppelter Spierenstich"_s, u"Schotstek"_s}},
        // An English name finds the knot under its German title.
        {u"bowline"_s, {u"Palstek"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        field->setProperty("text", QString());
        field->forceActiveFocus();
        for (const QChar ch : c.typed)
            QTest::keyClick(app.window, ch.toLatin1());
        EXPECT_EQ(field->property("text").toString(), c.typed);
        listed(c.rows);
    }

    // The cross, reached from the keyboard, clears the text and every knot is listed again.
    test::RunningApp::itemsBelow(page, u"searchClear"_s).value(0)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(app.window, Qt::Key_Space);
    EXPECT_TRUE(test::waitUntil([&] { return field->property("text").toString().isEmpty(); }));
    listed(everyKnot);
}
