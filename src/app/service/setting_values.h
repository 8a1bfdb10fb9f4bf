#pragma once
// Which stored setting values the app can use. A value that is not one of them (a speed of
// "fast", a flag of "yes", a delay of 99, an empty or NULL entry, an unknown display mode) is
// read as the setting's default and stored back, so no reader ever sees it.

#include "dao/database_util.h"

#include <QString>
#include <QStringList>

namespace corvella {

/// The 24 language codes the app can choose or be set to.
const QStringList &appLanguageCodes();

/// Whether `value` is a usable value of the setting `name`. The empty language means "not
/// chosen yet" and is usable; names the app does not know accept any value.
bool isUsableSetting(const QString &name, const QString &value);

/// The known settings of `stored` whose value is missing or unusable, by name.
QStringList unusableSettings(const SettingsMap &stored);

} // namespace corvella
