// The settings screen's state: what it reads from the map it was opened with, what each
// control saves and in which text form, and the layout numbers of both orientations.

#include "page/settings_page.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

// Every value is text, as stored. disable_screen_timeout holds "yes", which reads as off because
// only "true" is on. pause_after_step is absent, which also reads as off.
QVariantMap fixtureMap() {
    return {{u"language"_s, u"en_us"_s},
            {u"displaymode"_s, u"DARK"_s},
            {u"tabbar_count"_s, u"true"_s},
            {u"continuous_loop"_s, u"false"_s},
            {u"repeat_delay"_s, u"4.0"_s},
            {u"sensitivity"_s, u"12.5"_s},
            {u"disable_screen_timeout"_s, u"yes"_s},
            {u"left_handed"_s, u"true"_s}};
}

// saved is declared before state, so it exists before the save callback can push into it. The
// callback records every Setting in the order it is saved. The second argument is the root that
// tile pictures are built under.
struct Recorder {
    std::vector<Setting> saved;
    SettingsPageState state{[this](const Setting &s) { saved.push_back(s); }, u"/assets-root"_s};
};

} // namespace

// Before any map, sensitivity is 10 and the repeat delay is 2. Only the first setSettings is
// taken, and reading a map never saves anything.
TEST(SettingsPageState, ReadsTheMapItWasOpenedWithOnce) {
    Recorder r;
    EXPECT_EQ(r.state.sensitivity(), 10); // the state before any map
    EXPECT_EQ(r.state.repeatDelay(), 2);

    r.state.setSettings(fixtureMap());
    EXPECT_TRUE(r.state.errorText().isEmpty());
    EXPECT_EQ(r.state.groupValue(), u"DARK"_s);
    EXPECT_TRUE(r.state.tabCount());
    EXPECT_FALSE(r.state.loop());
    EXPECT_FALSE(r.state.screenTimeout()); // only "true" is on
    EXPECT_TRUE(r.state.leftHanded());
    EXPECT_FALSE(r.state.pauseAfterStep()); // a missing flag is off
    EXPECT_EQ(r.state.repeatDelay(), 4);
    EXPECT_EQ(r.state.sensitivity(), 12.5);

    // A later map (the root rebuilt underneath) changes nothing.
    QVariantMap later = fixtureMap();
    later[u"displaymode"_s] = u"LIGHT"_s;
    r.state.setSettings(later);
    EXPECT_EQ(r.state.groupValue(), u"DARK"_s);
    EXPECT_TRUE(r.saved.empty());
}

// A missing, empty or non-numeric value for a number leaves an error text. A missing flag reads as
// off, and a missing display mode selects nothing, both without an error.
TEST(SettingsPageState, MapsItCannotShow) {
    struct Case {
        const char *name;
        QString key;
        QVariant value; ///< invalid: the entry is removed
        bool showable;
    };
    const Case cases[] = {
        {"no repeat delay", u"repeat_delay"_s, {}, false},
        {"sensitivity not a number", u"sensitivity"_s, u"fast"_s, false},
        {"empty repeat delay", u"repeat_delay"_s, u""_s, false},
        {"no loop flag reads as off", u"continuous_loop"_s, {}, true},
        {"no display mode selects nothing", u"displaymode"_s, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap map = fixtureMap();
        // An invalid QVariant in a case means the key is removed from the otherwise complete
        // fixture map.
        if (c.value.isValid())
            map[c.key] = c.value;
        else
            map.remove(c.key);
        Recorder r;
        r.state.setSettings(map);
        EXPECT_EQ(r.state.errorText().isEmpty(), c.showable) << r.state.errorText().toStdString();
        if (c.showable && c.key == u"displaymode"_s)
            EXPECT_TRUE(r.state.groupValue().isEmpty());
    }
}

// Each handler saves at once. Whole numbers are saved with one decimal (10 becomes "10.0", 7
// becomes "7.0"), 12.25 and 3.1 keep their digits, and flags are saved as "true" or "false".
TEST(SettingsPageState, EachControlSavesAtOnceInTheStoredForm) {
    Recorder r;
    r.state.setSettings(fixtureMap());

    r.state.onSetSensitivity(10);
    r.state.onSetSensitivity(12.25);
    r.state.onSetSensitivity(3.1);
    r.state.onLoopSwitch(true);
    r.state.onRepeatDelay(7);
    r.state.onShowTabBarCount(false);
    r.state.onDisableScreenTimeout(true);
    r.state.onLeftHanded(false);
    r.state.onPauseAfterStep(true);
    r.state.onPictureTileSelected(u"SYSTEM"_s);

    const std::vector<Setting> expected{{u"sensitivity"_s, u"10.0"_s},
                                        {u"sensitivity"_s, u"12.25"_s},
                                        {u"sensitivity"_s, u"3.1"_s},
                                        {u"continuous_loop"_s, u"true"_s},
                                        {u"repeat_delay"_s, u"7.0"_s},
                                        {u"tabbar_count"_s, u"false"_s},
                                        {u"disable_screen_timeout"_s, u"true"_s},
                                        {u"left_handed"_s, u"false"_s},
                                        {u"pause_after_step"_s, u"true"_s},
                                        {u"displaymode"_s, u"SYSTEM"_s}};
    EXPECT_EQ(r.saved, expected);
    // The label shows the delay in seconds with an "s" suffix, so a delay of 7 gives "7s".
    EXPECT_EQ(r.state.repeatDelayLabel(), u"7s"_s);
    EXPECT_TRUE(r.state.loop());
    EXPECT_EQ(r.state.groupValue(), u"SYSTEM"_s);
}

// A radio that selects the mode already on saves nothing, and an empty mode from either control
// saves nothing. A tile saves even when it repeats the current mode.
TEST(SettingsPageState, TileSavesAgainButTheRadioThatIsOnDoesNothing) {
    Recorder r;
    r.state.setSettings(fixtureMap()); // DARK is on
    r.state.onRadioButtonSelected(u"DARK"_s);
    r.state.onRadioButtonSelected(QString());
    r.state.onPictureTileSelected(QString());
    EXPECT_TRUE(r.saved.empty());

    r.state.onPictureTileSelected(u"DARK"_s);
    r.state.onRadioButtonSelected(u"LIGHT"_s);
    const std::vector<Setting> expected{{u"displaymode"_s, u"DARK"_s}, {u"displaymode"_s, u"LIGHT"_s}};
    EXPECT_EQ(r.saved, expected);
}

// Switching the loop off keeps the delay that was set while it was on, so turning it back on shows
// 9, not a default.
TEST(SettingsPageState, TurningTheLoopOffAndOnKeepsTheDelay) {
    Recorder r;
    r.state.setSettings(fixtureMap());
    r.state.onLoopSwitch(true);
    r.state.onRepeatDelay(9);
    r.state.onLoopSwitch(false);
    r.state.onLoopSwitch(true);
    EXPECT_EQ(r.state.repeatDelay(), 9);
}

// Only whether the width exceeds the height chooses the branch. A 600 by 600 square takes the
// portrait branch, whose tile is (600 - 34) / 4 = 141.5. The row widths are compared with a
// tolerance because the landscape values are thirds.
TEST(SettingsPageState, LayoutByOrientation) {
    struct Case {
        double w, h;
        double appearance, tile, switchRow, sliderRow;
    };
    const Case cases[] = {
        {412, 915, 412, 94.5, 412, 412},                // portrait: (412 - 34) / 4
        {915, 412, 610, 152.5, 587.333333, 591.333333}, // landscape: two thirds
        {600, 600, 600, 141.5, 600, 600},               // square counts as portrait
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w);
        EXPECT_DOUBLE_EQ(SettingsPageState::appearanceWidth(c.w, c.h), c.appearance);
        EXPECT_DOUBLE_EQ(SettingsPageState::tileWidth(c.w, c.h), c.tile);
        EXPECT_NEAR(SettingsPageState::switchRowWidth(c.w, c.h), c.switchRow, 1e-6);
        EXPECT_NEAR(SettingsPageState::sliderRowWidth(c.w, c.h), c.sliderRow, 1e-6);
    }
}

// tiles() needs no settings map. The order is SYSTEM, DARK, LIGHT, with SYSTEM captioned
// AUTOMATIC, and each picture is a local file under the root given to the state.
TEST(SettingsPageState, TilesInOrderWithTheirPictures) {
    Recorder r;
    const QVariantList tiles = r.state.tiles();
    ASSERT_EQ(tiles.size(), 3);
    QStringList modes, captions;
    for (const QVariant &tile : tiles) {
        modes << tile.toMap().value(u"mode"_s).toString();
        captions << tile.toMap().value(u"caption"_s).toString();
    }
    EXPECT_EQ(modes, (QStringList{u"SYSTEM"_s, u"DARK"_s, u"LIGHT"_s}));
    EXPECT_EQ(captions, (QStringList{u"AUTOMATIC"_s, u"DARK"_s, u"LIGHT"_s}));
    EXPECT_EQ(tiles[1].toMap().value(u"picture"_s).toUrl().toLocalFile(),
              u"/assets-root/assets/images/dark.png"_s);
}
