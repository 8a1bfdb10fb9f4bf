#pragma once
// When leaving a knot may ask the store for a review prompt, and what the request changes.

#include "model/review_request.h"

#include <QDateTime>

namespace corvella {

/// The limits of the review-prompt rule; the diagnostics screen shows them next to the counters.
namespace ReviewLimits {
inline constexpr int knotsViewed = 7;
inline constexpr int appOpened = 3;
inline constexpr int waitDays = 30;
inline constexpr int maxRequests = 12;
} // namespace ReviewLimits

namespace review {

/// Whole days from the local timestamp text `last` to `now`, counted in microseconds with the
/// fraction dropped; negative when `last` lies in the future.
qint64 daysSince(const QString &last, const QDateTime &now);

/// At most 12 requests so far, at least 7 knots viewed, at least 3 starts, and no request in
/// the last 30 whole days.
bool determineReviewRequestability(const ReviewRequest &counters, const QDateTime &now);

} // namespace review
} // namespace corvella
