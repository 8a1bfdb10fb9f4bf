#pragma once
// The font families the app asks for before the system's own fallbacks.

namespace corvella {

/// Puts the Arabic and Hebrew faces of the app's font family right after the default family.
/// Left to the system's fallback, a light weight (the list titles) can land on a face whose
/// Arabic letters do not join, which makes the words unreadable.
void useAppFonts();

} // namespace corvella
