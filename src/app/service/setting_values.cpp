/*
 * Decides which stored setting values the app can use: language codes, display modes, flags
 * spelled true or false, and numbers within fixed ranges. unusableSettings walks the known names
 * and reports each one whose row is missing or whose value fails isUsableSetting.
 */
#include "service/setting_values.h"

#include "service/settings_service.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

// These are the only names unusableSettings checks; a stored name outside this list is never
// reported, whatever it holds.
const QStringList &knownSettings() {
    static const QStringList names{SettingKey::language,     SettingKey::displayMode,          SettingKey::tabbarCount,
                                   SettingKey::continuousLoop, SettingKey::repeatDelay,        SettingKey::sensitivity,
                                   SettingKey::disableScreenTimeout, SettingKey::speedFactor,
                                   SettingKey::leftHanded,     SettingKey::pauseAfterStep};
    return names;
}

} // namespace

std::optional<NumberRange> numberRange(const QString &name) {
    // The bounds are inclusive where isUsableSetting applies them: a repeat delay of 10 is usable,
    // 10.5 is not.
    if (name == SettingKey::repeatDelay)
        return NumberRange{0, 10};
    if (name == SettingKey::sensitivity)
        return NumberRange{3, 32};
    if (name == SettingKey::speedFactor)
        return NumberRange{0, 1};
    return std::nullopt;
}

std::optional<double> finiteNumber(const QString &value) {
    bool ok = false;
    const double n = value.toDouble(&ok);
    // The isfinite check rejects an infinite or NaN result even when parsing reports success.
    if (!ok || !std::isfinite(n))
        return std::nullopt;
    return n;
}

const QStringList &appLanguageCodes() {
    static const QStringList codes{u"ar_ar"_s, u"cs_cz"_s, u"da_da"_s, u"de_de"_s, u"el_gr"_s, u"en_gb"_s,
                                   u"en_us"_s, u"es_es"_s, u"fi_fi"_s, u"fr_fr"_s, u"he_il"_s, u"it_it"_s,
                                   u"ja_ja"_s, u"ko_kr"_s, u"nl_nl"_s, u"no_no"_s, u"pl_pl"_s, u"pt_br"_s,
                                   u"pt_pt"_s, u"ru_ru"_s, u"sv_sv"_s, u"tr_tr"_s, u"zh_cn"_s, u"zh_tw"_s};
    return codes;
}

bool isUsableSetting(const QString &name, const QString &value) {
    // The empty language passes so that the service can fill it in from the device locale;
    // matching is exact, so "EN_US" fails.
    if (name == SettingKey::language)
        return value.isEmpty() || appLanguageCodes().contains(value);
    if (name == SettingKey::displayMode)
        return value == u"SYSTEM"_s || value == u"DARK"_s || value == u"LIGHT"_s;
    if (name == SettingKey::tabbarCount || name == SettingKey::continuousLoop ||
        name == SettingKey::disableScreenTimeout || name == SettingKey::leftHanded ||
        name == SettingKey::pauseAfterStep)
        return value == u"true"_s || value == u"false"_s;
    // Only names with a range reach this check: "2" for sensitivity fails for being below 3, and
    // "abc" fails because finiteNumber yields nothing.
    if (const std::optional<NumberRange> range = numberRange(name)) {
        const std::optional<double> n = finiteNumber(value);
        return n && *n >= range->low && *n <= range->high;
    }
    return true;
}

QStringList unusableSettings(const SettingsMap &stored) {
    QStringList names;
    for (const QString &name : knownSettings()) {
        const auto it = stored.find(name);
        // A missing row counts as unusable too, so the caller can supply the default.
        if (it == stored.end() || !isUsableSetting(name, it.value()))
            names << name;
    }
    return names;
}

} // namespace corvella
