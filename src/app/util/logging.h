#pragma once
// The app's logging categories. Everything the app reports goes to standard error through
// one of them, so a user turns on what they need with QT_LOGGING_RULES
// (for instance "corvella.db.debug=true"); warnings are on by default.

#include <QLoggingCategory>

namespace corvella {

Q_DECLARE_LOGGING_CATEGORY(lcApp)      // corvella.app: start-up and the app root
Q_DECLARE_LOGGING_CATEGORY(lcDb)       // corvella.db: the working database and its repair
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // corvella.settings: settings values read and repaired
Q_DECLARE_LOGGING_CATEGORY(lcAssets)   // corvella.assets: sprite sheets, frame tables, JSON texts
Q_DECLARE_LOGGING_CATEGORY(lcText)     // corvella.text: descriptive markup
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // corvella.platform: the platform services handed over

} // namespace corvella
