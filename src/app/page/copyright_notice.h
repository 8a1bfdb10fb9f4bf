#pragma once
// The notice line of the about and diagnostics screens.

#include <QString>

namespace corvella::AppConfig {

/// The notice line for a given year: the lead text, the year and the maker's name.
QString copyrightFor(int year);
/// The notice line of this run: the year is taken at the first call and kept, so the line
/// does not change while the app keeps running across the turn of a year.
QString copyright();

} // namespace corvella::AppConfig
