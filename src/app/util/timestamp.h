#pragma once

#include <QString>

#include <chrono>

namespace corvella {

/// Local time as "yyyy-MM-dd HH:mm:ss.mmm", with three more digits of microseconds only
/// when they are not zero: the form stored for install and review dates.
QString timestampText(std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

} // namespace corvella
