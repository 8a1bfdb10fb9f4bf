/*
 * Decides whether a bulleted section is shown: only the English-names section in English is
 * hidden.
 */
#include "widget/bulleted_list.h"

using namespace Qt::StringLiterals;

namespace corvella {

bool bulletedListShown(const QString &labelKey, const QString &langCode) {
    return !(labelKey == u"ENGLISH_NAMES"_s && (langCode == u"en_us"_s || langCode == u"en_gb"_s));
}

} // namespace corvella
