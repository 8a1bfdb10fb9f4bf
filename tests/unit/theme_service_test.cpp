// The two themes: which one fills each appearance slot for a display mode, the role values
// that set them apart, and how QML reaches them.

#include "service/app_theme.h"
#include "service/theme_service.h"
#include "service_locator.h"
#include "support/test_support.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace corvella;
using namespace Qt::StringLiterals;

// Readable colours in failure messages; found by argument lookup in the global namespace.
inline void PrintTo(const QColor &c, std::ostream *os) {
    *os << c.name(QColor::HexArgb).toStdString();
}

namespace {

// Both helpers return references to the service's default themes. The tests compare addresses, so
// they check which theme object is chosen, not whether two themes look alike.
const Theme &light() {
    return ThemeService::defaultLightTheme();
}
const Theme &dark() {
    return ThemeService::defaultDarkTheme();
}

} // namespace

// Modes are matched exactly and by case. Only "SYSTEM" puts a different theme in each slot: light
// for the light appearance and dark for the dark. "LIGHT" fills both slots with light, and any
// other text fills both with dark.
TEST(ThemeService, FillsTheAppearanceSlotsFromTheDisplayMode) {
    struct Case {
        QString mode;
        const Theme *forLightAppearance;
        const Theme *forDarkAppearance;
    };
    const Case cases[] = {
        {u"LIGHT"_s, &light(), &light()},
        {u"DARK"_s, &dark(), &dark()},
        {u"SYSTEM"_s, &light(), &dark()},
        // Anything else behaves like DARK, near-misses in case included.
        {u"system"_s, &dark(), &dark()},
        {u"light"_s, &dark(), &dark()},
        {u""_s, &dark(), &dark()},
        {u"BRIGHT"_s, &dark(), &dark()},
    };
    // A const service is enough, since both getters are called on it.
    const ThemeService service;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        EXPECT_EQ(&service.getDefaultLightTheme(c.mode), c.forLightAppearance);
        EXPECT_EQ(&service.getDefaultDarkTheme(c.mode), c.forDarkAppearance);
    }
}

TEST(ThemeService, ColourRolesDifferAsTheTablesSay) {
    struct Case {
        const char *role;
        // Built from a pointer to a data member, so calling it with a Theme returns that member's
        // colour.
        std::function<QColor(const Theme &)> get;
        QColor inLight;
        QColor inDark;
    };
    // QColor built from a hex value is opaque. The dark title bar is black at alpha 31, and the
    // dark primarySwatch is an invalid QColor, which compares equal only to another invalid one.
    const Case cases[] = {
        {"primary", &Theme::primary, QColor(0x6200EE), QColor(0xBB86FC)},
        {"onPrimary", &Theme::onPrimary, Qt::white, Qt::black},
        {"secondary", &Theme::secondary, Qt::white, QColor(0xB71C1C)},
        {"secondaryContainer", &Theme::secondaryContainer, QColor(0x2196F3), QColor(0xB71C1C)},
        {"error", &Theme::error, QColor(0xB00020), QColor(0xCF6679)},
        {"onError", &Theme::onError, Qt::white, Qt::black},
        {"background", &Theme::background, Qt::white, QColor(0x121212)},
        {"onSurface", &Theme::onSurface, Qt::black, Qt::white},
        {"indicatorColor", &Theme::indicatorColor, QColor(0x2196F3), Qt::white},
        {"iconColor", &Theme::iconColor, QColor(0x2196F3), Qt::white},
        {"titleBarBackground", &Theme::titleBarBackground, QColor(0x2196F3), QColor(0, 0, 0, 31)},
        {"textSelectionColor", &Theme::textSelectionColor, Qt::white, QColor(0xB71C1C)},
        {"primarySwatch", &Theme::primarySwatch, QColor(0x2196F3), QColor()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(c.get(light()), c.inLight);
        EXPECT_EQ(c.get(dark()), c.inDark);
    }
    EXPECT_FALSE(light().dark);
    EXPECT_TRUE(dark().dark);
    // The slider track height is checked for the dark theme only.
    EXPECT_EQ(dark().sliderTrackHeight, 1);
}

TEST(ThemeService, TextStylesCarryTheirNumbersAndColours) {
    struct Case {
        const char *role;
        // Binds to the member of a theme returned by reference, so each check reads the theme's
        // own style.
        const TextStyle &style;
        // In order: pixel size, weight, letter spacing, colour, and whether the style has its own
        // colour.
        TextStyle expected;
    };
    const QColor blue(0x2196F3);
    const Case cases[] = {
        {"light headlineMedium", light().headlineMedium, {18, 500, 0.5, blue, true}},
        {"dark headlineMedium", dark().headlineMedium, {18, 500, 0.5, Qt::white, true}},
        {"dark headlineSmall", dark().headlineSmall, {14, 700, 0.15, Qt::white, true}},
        {"light titleLarge", light().titleLarge, {18, 300, 0.15, Qt::black, false}},
        {"dark titleMedium", dark().titleMedium, {13, 400, 0.0, QColor(0x9E9E9E), true}},
        {"light titleSmall", light().titleSmall, {14, 400, 0.0, Qt::black, false}},
        // Section headings: blue and bold in the light theme, the plain text colour in the dark.
        {"light bodyLarge", light().bodyLarge, {16, 700, 0.0, blue, true}},
        {"dark bodyLarge", dark().bodyLarge, {16, 700, 0.0, Qt::white, false}},
        {"light bodyMedium", light().bodyMedium, {16, 400, 0.0, Qt::black, false}},
        {"dark bodyMedium", dark().bodyMedium, {16, 400, 0.0, QColor(0xE0E0E0), true}},
        {"dark titleBarTitle", dark().titleBarTitle, {18, 600, 0.15, Qt::white, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(c.style.pixelSize, c.expected.pixelSize);
        EXPECT_EQ(c.style.weight, c.expected.weight);
        EXPECT_DOUBLE_EQ(c.style.letterSpacing, c.expected.letterSpacing);
        EXPECT_EQ(c.style.color, c.expected.color);
        EXPECT_EQ(c.style.ownColor, c.expected.ownColor);
    }
}

TEST(ThemeService, StyleFontSetsOnlySizeWeightAndSpacing) {
    // The title bar style has weight 600, which QFont names DemiBold.
    const QFont font = light().titleBarTitle.font();
    EXPECT_EQ(font.pixelSize(), 18);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    EXPECT_EQ(font.letterSpacingType(), QFont::AbsoluteSpacing);
    // QFont keeps spacing in 1/64 pixel steps; the style itself holds the exact value.
    EXPECT_NEAR(font.letterSpacing(), 0.15, 1.0 / 64);
    // An unset family lets a control keep the family its style gives it.
    EXPECT_FALSE(font.resolveMask() & QFont::FamiliesResolved);
}

// These values repeat roles checked above: the primary colour is the title bar background, the
// accent is the indicator colour, and the dark background and foreground are background and
// onSurface.
TEST(ThemeService, DrivesTheMaterialStyle) {
    EXPECT_EQ(light().materialTheme(), Theme::Light);
    EXPECT_EQ(dark().materialTheme(), Theme::Dark);
    EXPECT_EQ(light().materialPrimary(), QColor(0x2196F3));
    EXPECT_EQ(dark().materialPrimary(), QColor(0, 0, 0, 31));
    EXPECT_EQ(light().materialAccent(), QColor(0x2196F3));
    EXPECT_EQ(dark().materialAccent(), QColor(Qt::white));
    EXPECT_EQ(dark().materialBackground(), QColor(0x121212));
    EXPECT_EQ(dark().materialForeground(), QColor(Qt::white));
}

// The system appearance is set to light first, so the result does not depend on the machine
// running the test. There are at least two changes: SYSTEM turning dark, then LIGHT turning back.
TEST(AppTheme, CurrentFollowsDisplayModeAndSystemAppearance) {
    const ThemeService service;
    AppTheme theme(service);
    QSignalSpy changed(&theme, &AppTheme::changed);
    theme.setSystemDark(false);
    theme.setDisplayMode(u"SYSTEM"_s);
    EXPECT_EQ(&theme.current(), &light());
    theme.setSystemDark(true);
    EXPECT_EQ(&theme.current(), &dark());
    theme.setDisplayMode(u"LIGHT"_s);
    EXPECT_EQ(&theme.current(), &light());
    EXPECT_GE(changed.count(), 2);

    // Setting the mode and appearance it already has must emit nothing.
    const qsizetype before = changed.count();
    theme.setDisplayMode(u"LIGHT"_s);
    theme.setSystemDark(true);
    EXPECT_EQ(changed.count(), before) << "an unchanged value must not rebuild the screens";
}

// The theme has to notice a dark palette (dark window, white text) by itself, so the test polls
// with a time limit.
TEST(AppTheme, HearsTheSystemSwitchToDarkAppearance) {
    const ThemeService service;
    const QPalette original = QGuiApplication::palette();
    AppTheme theme(service);
    theme.setDisplayMode(u"SYSTEM"_s);

    QPalette darkPalette = original;
    darkPalette.setColor(QPalette::Window, QColor(0x202020));
    darkPalette.setColor(QPalette::WindowText, Qt::white);
    QGuiApplication::setPalette(darkPalette);
    const bool becameDark = test::waitUntil([&] { return theme.systemDark(); }, 2000);
    // The original palette is restored before any expectation, so a failure does not leave later
    // tests with a dark palette. The theme must then follow back to light.
    QGuiApplication::setPalette(original);

    EXPECT_TRUE(becameDark);
    EXPECT_TRUE(test::waitUntil([&] { return !theme.systemDark(); }, 2000));
    EXPECT_EQ(&theme.current(), &light());
}

TEST(AppTheme, QmlReadsRolesThroughTheRegistrysService) {
    // Registers a service only if none is there yet, so the test runs the same whether or not an
    // earlier test in the process registered one.
    if (!locator().isRegistered<ThemeService>())
        locator().registerInstance(std::make_shared<ThemeService>());
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s); // where the app's own module lives
    QQmlComponent component(&engine);
    // The QML AppTheme takes its themes from the registry's service. In DARK mode, the bodyLarge
    // heading is expected white at weight 700.
    component.setData(R"(
        import QtQuick
        import Corvella
        AppTheme {
            displayMode: "DARK"
            property color heading: current.bodyLarge.color
            property int headingWeight: current.bodyLarge.font.weight
            property int material: current.materialTheme
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("heading").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(object->property("headingWeight").toInt(), 700);
    // QML exposes the material theme as an int, so it is compared with the enum cast to int.
    EXPECT_EQ(object->property("material").toInt(), int(Theme::Dark));
}
