/*
 * Formats a time point as local date and time with milliseconds, appending three more microsecond
 * digits only when they are nonzero.
 */
#include "util/timestamp.h"

#include <ctime>

namespace corvella {

QString timestampText(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // floor keeps the sub-second remainder non-negative for times before the epoch.
    const auto secs = floor<seconds>(when);
    const auto micros = duration_cast<microseconds>(when - secs).count();
    const std::time_t t = system_clock::to_time_t(secs);
    std::tm local{};
    localtime_r(&t, &local);
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString text = QStringLiteral("%1-%2-%3 %4:%5:%6.%7")
                       .arg(local.tm_year + 1900, 4, 10, QLatin1Char('0'))
                       .arg(two(local.tm_mon + 1), two(local.tm_mday), two(local.tm_hour),
                            two(local.tm_min), two(local.tm_sec))
                       .arg(micros / 1000, 3, 10, QLatin1Char('0'));
    // A time 0.345678 s past its second ends in .345678; at exactly 0.345 s it ends in .345.
    if (micros % 1000 != 0)
        text += QStringLiteral("%1").arg(micros % 1000, 3, 10, QLatin1Char('0'));
    return text;
}

} // namespace corvella
