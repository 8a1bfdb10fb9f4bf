/*
 * Defines each category the header declares. The QtWarningMsg argument enables warnings and more
 * severe messages by default and leaves debug and info off.
 */
#include "util/logging.h"

namespace corvella {

Q_LOGGING_CATEGORY(lcApp, "corvella.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDb, "corvella.db", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "corvella.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAssets, "corvella.assets", QtWarningMsg)
Q_LOGGING_CATEGORY(lcText, "corvella.text", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlatform, "corvella.platform", QtWarningMsg)

} // namespace corvella
