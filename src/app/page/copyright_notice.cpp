/*
 * Formats the notice line for a year, and fixes this run's line at the first call.
 */
#include "page/copyright_notice.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace corvella::AppConfig {

QString copyrightFor(int year) {
    return u"Copyright \u00A9 %1 Vostrel LLC"_s.arg(year);
}

QString copyright() {
    // The static is initialised once, on the first call.
    static const QString notice = copyrightFor(QDate::currentDate().year());
    return notice;
}

} // namespace corvella::AppConfig
