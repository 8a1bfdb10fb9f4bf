#pragma once
// Which stored setting values the app can use. A value that is not one of them (a speed of
// "fast", a flag of "yes", a delay of 99, an empty or NULL entry, an unknown display mode) is
// read as the setting's default and stored back, so no reader ever sees it.

#include "dao/database_util.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvella {

/// The 24 language codes the app can choose or be set to.
const QStringList &appLanguageCodes();

/// The values a number setting may take: repeat_delay 0 to 10 seconds, sensitivity 3 to 32
/// pixels, speedfactor 0 to 1. Every reader of these numbers keeps to the same range.
struct NumberRange {
    double low;
    double high;
};
/// The range of the number setting `name`; nothing for a setting that is not a number.
std::optional<NumberRange> numberRange(const QString &name);

/// The number `value` holds, read with the plain decimal parser; nothing when it holds none or
/// one that is not finite ("nan", "inf", 1e999).
std::optional<double> finiteNumber(const QString &value);

/// Whether `value` is a usable value of the setting `name`. The empty language means "not
/// chosen yet" and is usable; names the app does not know accept any value.
bool isUsableSetting(const QString &name, const QString &value);

/// The known settings of `stored` whose value is missing or unusable, by name.
QStringList unusableSettings(const SettingsMap &stored);

} // namespace corvella
