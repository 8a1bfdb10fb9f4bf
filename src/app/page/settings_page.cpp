/*
 * Backs the settings screen: setSettings copies the opening map once into typed fields, each
 * handler updates one field and passes a name and a text value to the save function, and the
 * static helpers size the rows by orientation. Numbers are checked and clamped when they are read,
 * and the picture tiles are built once at construction.
 */
#include "page/settings_page.h"

#include "service/setting_values.h"
#include "service/settings_service.h"
#include "service_locator.h"
#include "util/asset_bundle.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

bool isLandscape(double w, double h) {
    return w > h;
}

/// A number the screen cannot do without; throws with what is wrong with it. One that is not
/// finite counts as no number, one outside its range is shown at its nearest end (the slider
/// cannot show it anywhere else).
double requiredNumber(const QVariantMap &settings, const QString &key) {
    // Both throws end in setSettings, which keeps the message as errorText.
    if (!settings.contains(key))
        throw std::invalid_argument("the settings have no " + key.toStdString() + " entry");
    const std::optional<double> value = finiteNumber(settings.value(key).toString());
    if (!value)
        throw std::invalid_argument(
            key.toStdString() + " is not a decimal number: " + settings.value(key).toString().toStdString());
    // The key must have a range; with a range of 0 to 100, a value of 150 reads as 100.
    const NumberRange range = *numberRange(key);
    return std::clamp(*value, range.low, range.high);
}

bool flag(const QVariantMap &settings, const QString &key) {
    // A missing key reads as empty text, so it counts as off, as "True" or "1" would.
    return settings.value(key).toString() == u"true"_s;
}

QString flagText(bool on) {
    return on ? u"true"_s : u"false"_s;
}

QVariantList makeTiles(const QString &assetRoot) {
    const AssetBundle assets(assetRoot);
    auto tile = [&](const QString &picture, const QString &caption, const QString &tooltip,
                    const QString &mode) {
        return QVariantMap{{u"picture"_s, QUrl::fromLocalFile(assets.pathOf(picture))},
                           {u"caption"_s, caption},
                           {u"tooltip"_s, tooltip},
                           {u"mode"_s, mode}};
    };
    return {tile(u"assets/images/system.png"_s, u"AUTOMATIC"_s, u"Defer to system setting"_s, u"SYSTEM"_s),
            tile(u"assets/images/dark.png"_s, u"DARK"_s, u"Dark Mode (Override system setting)"_s, u"DARK"_s),
            tile(u"assets/images/light.png"_s, u"LIGHT"_s, u"Light Mode (Override system setting)"_s,
                 u"LIGHT"_s)};
}

} // namespace

QString formatSensitivity(double value) {
    // The 'f' format with FloatingPointShortest gives the fewest digits that read back to the same
    // double; a whole number has no point, so ".0" is added.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += u".0"_s;
    return text;
}

QString formatRepeatDelay(double seconds) {
    // Rounds first: 2.6 becomes "3.0" and 2.4 becomes "2.0".
    return QString::number(static_cast<qint64>(std::round(seconds))) + u".0"_s;
}

// The lookup sits inside the lambda, so it runs at each save, not when the screen is built.
SettingsPageState::SettingsPageState(QObject *parent)
    : SettingsPageState(
          [](const Setting &setting) { locator().lookup<SettingsService>().saveSetting(setting); },
          AssetBundle::defaultRoot(), parent) {}

SettingsPageState::SettingsPageState(Save save, QString assetRoot, QObject *parent)
    : QObject(parent), m_save(std::move(save)), m_tiles(makeTiles(assetRoot)) {}

void SettingsPageState::setSettings(const QVariantMap &settings) {
    // m_read is set before reading, so a map that failed to read still blocks every later one.
    if (m_read)
        return;
    m_read = true;
    m_settings = settings;
    try {
        readSettings(settings);
    } catch (const std::exception &e) {
        m_errorText = QString::fromUtf8(e.what());
    }
    // Emitted on success and on failure alike, so QML shows either the values or errorText.
    emit changed();
}

void SettingsPageState::readSettings(const QVariantMap &settings) {
    // The two numbers first: a map that cannot be shown changes nothing.
    const double delay = requiredNumber(settings, SettingKey::repeatDelay);
    const double sensitivity = requiredNumber(settings, SettingKey::sensitivity);
    m_groupValue = settings.value(SettingKey::displayMode).toString();
    m_loop = flag(settings, SettingKey::continuousLoop);
    m_repeatDelay = delay;
    m_tabCount = flag(settings, SettingKey::tabbarCount);
    m_sensitivity = sensitivity;
    m_screenTimeout = flag(settings, SettingKey::disableScreenTimeout);
    m_leftHanded = flag(settings, SettingKey::leftHanded);
    m_pauseAfterStep = flag(settings, SettingKey::pauseAfterStep);
}

QString SettingsPageState::repeatDelayLabel() const {
    // The cast truncates: a delay of 2.7 read from the map is labelled "2s", while onRepeatDelay
    // stores whole seconds.
    return QString::number(static_cast<qint64>(m_repeatDelay)) + u"s"_s;
}

void SettingsPageState::save(const QString &name, const QString &value) {
    // changed goes out before the save function runs, so bindings update even if that function
    // throws.
    emit changed();
    m_save(Setting(name, value));
}

void SettingsPageState::selectMode(const QString &mode) {
    m_groupValue = mode;
    save(SettingKey::displayMode, mode);
}

void SettingsPageState::onPictureTileSelected(const QString &mode) {
    if (!mode.isEmpty())
        selectMode(mode);
}

void SettingsPageState::onRadioButtonSelected(const QString &mode) {
    if (!mode.isEmpty() && mode != m_groupValue)
        selectMode(mode);
}

void SettingsPageState::onSetSensitivity(double value) {
    m_sensitivity = value;
    save(SettingKey::sensitivity, formatSensitivity(value));
}

void SettingsPageState::onLoopSwitch(bool on) {
    m_loop = on;
    save(SettingKey::continuousLoop, flagText(on));
}

void SettingsPageState::onRepeatDelay(double value) {
    // Rounded here as in the stored text, so the field, the label and the setting agree: 4.6 gives
    // 5 and "5.0".
    m_repeatDelay = std::round(value);
    save(SettingKey::repeatDelay, formatRepeatDelay(value));
}

void SettingsPageState::onShowTabBarCount(bool on) {
    m_tabCount = on;
    save(SettingKey::tabbarCount, flagText(on));
}

void SettingsPageState::onDisableScreenTimeout(bool on) {
    m_screenTimeout = on;
    save(SettingKey::disableScreenTimeout, flagText(on));
}

void SettingsPageState::onLeftHanded(bool on) {
    m_leftHanded = on;
    save(SettingKey::leftHanded, flagText(on));
}

void SettingsPageState::onPauseAfterStep(bool on) {
    m_pauseAfterStep = on;
    save(SettingKey::pauseAfterStep, flagText(on));
}

double SettingsPageState::appearanceWidth(double w, double h) {
    // Equal sides count as portrait; 900 by 600 gives 600.
    return isLandscape(w, h) ? w * 2 / 3 : w;
}

double SettingsPageState::tileWidth(double w, double h) {
    // At 900 by 600 a tile is 600 / 4 = 150; at 400 by 800 it is (400 - 34) / 4 = 91.5.
    return isLandscape(w, h) ? appearanceWidth(w, h) / 4 : (w - 34) / 4;
}

double SettingsPageState::switchRowWidth(double w, double h) {
    return isLandscape(w, h) ? (w - 34) * 2 / 3 : w;
}

double SettingsPageState::sliderRowWidth(double w, double h) {
    // At 900 by 600: (900 - 34) * 2 / 3 + 4 ≈ 581.3.
    return isLandscape(w, h) ? switchRowWidth(w, h) + 4 : w;
}

} // namespace corvella
