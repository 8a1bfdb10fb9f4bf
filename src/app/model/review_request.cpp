/*
 * Converts the review-prompt counter row while keeping the date's null state through a round trip.
 * fromMap reads the date with nullableText, and toMap turns a null QString back into a null
 * QVariant, so mapText prints null instead of an empty text.
 */
#include "model/review_request.h"

#include "model/map_reader.h"

using namespace Qt::StringLiterals;

namespace corvella {

ReviewRequest ReviewRequest::fromMap(const QVariantMap &map) {
    const MapReader in(u"ReviewRequest"_s, map);
    // The three counters are required integers; only the date may be null or absent.
    return ReviewRequest{
        .reviewRequestCount = in.integer(u"reviewRequestCount"_s),
        .lastReviewRequestDate = in.nullableText(u"lastReviewRequestDate"_s),
        .knotsViewedCount = in.integer(u"knotsViewedCount"_s),
        .appOpenedCount = in.integer(u"appOpenedCount"_s),
    };
}

RecordMap ReviewRequest::toMap() const {
    const QVariant date = lastReviewRequestDate.isNull() ? QVariant() : QVariant(lastReviewRequestDate);
    return {
        {u"reviewRequestCount"_s, reviewRequestCount},
        {u"lastReviewRequestDate"_s, date},
        {u"knotsViewedCount"_s, knotsViewedCount},
        {u"appOpenedCount"_s, appOpenedCount},
    };
}

QString ReviewRequest::toString() const {
    return mapText(toMap());
}

} // namespace corvella
