// The theme screens draw with: the display mode picks it through the theme service, the
// first mode applies at once, and every later change moves all colours over 200 ms, starting
// from the colours on screen even when it interrupts another change.

#include "current_theme.h"
#include "service/theme_service.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

/// Animation time that moves only when the test says so.
class ManualClock : public QAnimationDriver {
public:
    ManualClock() { install(); }
    ~ManualClock() override { uninstall(); }
    qint64 elapsed() const override { return m_now; }
    void advanceBy(qint64 ms) {
        // Animations join the timer on a later turn of the event loop.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        m_now += ms;
        advance();
    }

private:
    qint64 m_now = 0;
};

const QColor white(Qt::white);
const QColor darkBackground(0x12, 0x12, 0x12);

} // namespace

TEST(ThemeBlend, MixesEveryColourAndTakesTheRestFromTheTarget) {
    const Theme light = makeLightTheme(), dark = makeDarkTheme();
    EXPECT_EQ(blendThemes(light, dark, 0).background, light.background);
    EXPECT_EQ(blendThemes(light, dark, 1), dark);
    const Theme half = blendThemes(light, dark, 0.5);
    EXPECT_NEAR(half.background.redF(), (1.0 + 0x12 / 255.0) / 2, 0.01);
    EXPECT_NEAR(half.titleBarBackground.alphaF(), (1.0 + 31 / 255.0) / 2, 0.01);
    EXPECT_NEAR(half.bodyLarge.color.blueF(), (0xF3 / 255.0 + 1.0) / 2, 0.01);
    EXPECT_TRUE(half.dark);
    EXPECT_EQ(half.bodyLarge.weight, 700);
}

TEST(CurrentTheme, TheFirstModeAppliesAtOnceLaterChangesTakeTwoHundredMilliseconds) {
    ManualClock clock;
    const ThemeService service;
    CurrentTheme theme(service);
    theme.setSystemDark(false);
    theme.setDisplayMode(u"SYSTEM"_s);
    EXPECT_EQ(theme.theme(), ThemeService::defaultLightTheme());

    QSignalSpy redraws(&theme, &CurrentTheme::themeChanged);
    theme.setDisplayMode(u"DARK"_s);
    EXPECT_TRUE(theme.dark()) << "controls switch their palette at once";
    EXPECT_EQ(theme.target(), ThemeService::defaultDarkTheme());
    clock.advanceBy(100);
    const QColor halfway = theme.theme().background;
    EXPECT_LT(halfway.lightness(), white.lightness());
    EXPECT_GT(halfway.lightness(), darkBackground.lightness());
    clock.advanceBy(100);
    clock.advanceBy(16);
    EXPECT_EQ(theme.theme(), ThemeService::defaultDarkTheme());
    EXPECT_GE(redraws.count(), 2);

    // Interrupted half way: the next change starts from the half-dark colours on screen.
    theme.setDisplayMode(u"LIGHT"_s);
    clock.advanceBy(100);
    const QColor interrupted = theme.theme().background;
    theme.setDisplayMode(u"DARK"_s);
    clock.advanceBy(1);
    EXPECT_NEAR(theme.theme().background.lightness(), interrupted.lightness(), 3);
    clock.advanceBy(250);
    EXPECT_EQ(theme.theme(), ThemeService::defaultDarkTheme());
}

TEST(CurrentTheme, SystemFollowsTheAppearanceAndUnknownModesAreDark) {
    ManualClock clock;
    const ThemeService service;
    CurrentTheme theme(service);
    theme.setSystemDark(true);
    theme.setDisplayMode(u"SYSTEM"_s);
    EXPECT_TRUE(theme.target().dark);
    theme.setSystemDark(false);
    EXPECT_FALSE(theme.target().dark);
    theme.setDisplayMode(u"LIGHT"_s);
    theme.setSystemDark(true);
    EXPECT_FALSE(theme.target().dark) << "LIGHT while the system is dark";
    theme.setDisplayMode(u"SEPIA"_s);
    EXPECT_TRUE(theme.target().dark);
}
