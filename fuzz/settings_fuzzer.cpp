// Fuzz target: the settings values as the screens read them from the settings map. The input
// is the map, one `name=value` line per row; a line without `=` is a row whose value is NULL.
// The settings screen and the knot viewer each read the map; an unusable number must end in
// the screen's error text or the viewer's std::invalid_argument, never in a fault.

#include "fuzz_support.h"

#include "dao/database_util.h"
#include "model/knot.h"
#include "page/settings_page.h"
#include "service/theme_service.h"
#include "widget/knot_detail_widget_state.h"
#include "widget/tick_source.h"

#include <stdexcept>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

SettingsMap settingsOf(const QString &text) {
    SettingsMap settings;
    for (const QString &line : text.split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            settings.insert(line, QString()); // a NULL value
        else
            settings.insert(line.left(equals), line.mid(equals + 1));
    }
    return settings;
}

void openSettingsScreen(const SettingsMap &settings) {
    QVariantMap map;
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
        map.insert(it.key(), it.value());
    SettingsPageState page([](const Setting &) {}, QString());
    page.setSettings(map);
    (void)page.repeatDelayLabel();
    // The sliders hand the values they were given straight back when moved.
    page.onRepeatDelay(page.repeatDelay());
    page.onSetSensitivity(page.sensitivity());
}

void openViewer(const SettingsMap &settings) {
    ManualTickSource ticks;
    KnotDetailWidgetState viewer(ticks, ViewerServices{});
    Knot knot;
    knot.image = u"fuzz"_s;
    try {
        viewer.setUp(knot, u"en_us"_s, KnotSprites{}, settings);
    } catch (const std::invalid_argument &) {
        return; // the knot screen shows why
    }
    ticks.advanceInSteps(2000, 250);
    viewer.onModeAction();
    ticks.advanceInSteps(1000, 250);
    viewer.onPlayAction();
    (void)viewer.speedText();
    viewer.dispose();
}

void chooseThemes(const SettingsMap &settings) {
    const ThemeService themes;
    const QString mode = settings.value(u"displaymode"_s);
    (void)&themes.getDefaultLightTheme(mode);
    (void)&themes.getDefaultDarkTheme(mode);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::ensureApplication();
    const SettingsMap settings = settingsOf(QString::fromUtf8(fuzz::bytesOf(data, size)));
    openSettingsScreen(settings);
    openViewer(settings);
    chooseThemes(settings);
    return 0;
}
