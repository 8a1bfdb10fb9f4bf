#pragma once
// The single row of review-prompt counters.

#include "model/record_map.h"

#include <QString>
#include <QVariantMap>

namespace corvella {

struct ReviewRequest {
    Q_GADGET
    Q_PROPERTY(qint64 reviewRequestCount MEMBER reviewRequestCount)
    Q_PROPERTY(QString lastReviewRequestDate MEMBER lastReviewRequestDate)
    Q_PROPERTY(qint64 knotsViewedCount MEMBER knotsViewedCount)
    Q_PROPERTY(qint64 appOpenedCount MEMBER appOpenedCount)

public:
    qint64 reviewRequestCount = 0; ///< store reviews requested so far
    QString lastReviewRequestDate; ///< timestamp text of the last request; a null QString before the first
    qint64 knotsViewedCount = 0;
    qint64 appOpenedCount = 0;

    /// Reads the counters row; a null lastReviewRequestDate stays null.
    static ReviewRequest fromMap(const QVariantMap &map);
    /// The four columns in order; a null date as a null value.
    RecordMap toMap() const;
    /// The text of toMap alone.
    QString toString() const;

    friend bool operator==(const ReviewRequest &, const ReviewRequest &) = default;
};

} // namespace corvella
