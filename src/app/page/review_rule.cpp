/*
 * Decides whether a review prompt may be asked for: daysSince reads the stored text of the last
 * request in one of three formats, and determineReviewRequestability checks it together with the
 * counters against ReviewLimits.
 */
#include "review_rule.h"

namespace corvella::review {

qint64 daysSince(const QString &last, const QDateTime &now) {
    QDateTime then = QDateTime::fromString(last, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // Text with a longer fraction than milliseconds is cut to its first 23 characters, which is
    // the length of the millisecond format.
    if (!then.isValid())
        then = QDateTime::fromString(last.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!then.isValid())
        then = QDateTime::fromString(last, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!then.isValid())
        return -1; // an unreadable date never allows a request
    const qint64 micros = then.msecsTo(now) * 1000;
    return micros / 86400000000LL;
}

bool determineReviewRequestability(const ReviewRequest &c, const QDateTime &now) {
    return c.reviewRequestCount <= ReviewLimits::maxRequests && c.knotsViewedCount >= ReviewLimits::knotsViewed &&
           c.appOpenedCount >= ReviewLimits::appOpened &&
           (c.lastReviewRequestDate.isNull() || daysSince(c.lastReviewRequestDate, now) >= ReviewLimits::waitDays);
}

} // namespace corvella::review
