// The knot detail screen's numbers: the viewer's layout on phone-sized screens and the rule for
// asking the store for a review prompt.

#include "page/review_rule.h"
#include "util/timestamp.h"
#include "widget/knot_detail_layout.h"

#include <gtest/gtest.h>

using namespace corvella;
using namespace std::chrono;

TEST(KnotDetailLayoutTest, PortraitScreen800HighWithA700Body) {
    // The portrait body is 700 high and the text gets half of it, 350. The 280 box is centred in
    // that half: (350 − 280) / 2 = 35. With the flag set the box doubles to 560 and is centred in
    // the full body, (700 − 560) / 2 = 70, and the text gets no height.
    const double s = layout::knotImageSize(400, 800);
    EXPECT_DOUBLE_EQ(s, 280);
    EXPECT_EQ(layout::portraitKnotBox(false, 700, s), QRectF(0, 35, 280, 280));
    EXPECT_EQ(layout::portraitKnotBox(true, 700, s), QRectF(0, 70, 560, 560));
    EXPECT_DOUBLE_EQ(layout::portraitTextHeight(false, 700), 350);
    EXPECT_DOUBLE_EQ(layout::portraitTextHeight(true, 700), 0);
}

TEST(KnotDetailLayoutTest, LandscapeScreen800By400) {
    // Landscape gives 200 for 800 by 400. With the flag set the box is 400 wide and centred across
    // 800: (800 − 400) / 2 = 200. The last argument moves the box right by its value: 108 + 30 =
    // 138.
    EXPECT_DOUBLE_EQ(layout::knotImageSize(800, 400), 200);
    EXPECT_EQ(layout::landscapeKnotBox(false, 800, 400, 0), QRectF(108, 34, 200, 200));
    EXPECT_EQ(layout::landscapeKnotBox(true, 800, 400, 0), QRectF(200, -60, 400, 400));
    EXPECT_EQ(layout::landscapeKnotBox(false, 800, 400, 30).left(), 138);
}

namespace {
// Leaving the date empty stands for no earlier request.
ReviewRequest counters(qint64 requests, qint64 viewed, qint64 opened, QString last = {}) {
    ReviewRequest r;
    r.reviewRequestCount = requests;
    r.knotsViewedCount = viewed;
    r.appOpenedCount = opened;
    r.lastReviewRequestDate = last;
    return r;
}
} // namespace

TEST(ReviewRuleTest, ThresholdsAndTheThirtyDayPause) {
    const auto now = system_clock::now();
    // nowLocal is built from the same instant the timestamps are taken from, so "exactly 30 days"
    // is exact and not off by the time between two clock reads.
    const QDateTime nowLocal = QDateTime::fromMSecsSinceEpoch(duration_cast<milliseconds>(now.time_since_epoch()).count());
    const auto ago = [&](auto d) { return timestampText(now - d); };
    struct Case { ReviewRequest r; bool allowed; const char *what; };
    // The thresholds are inclusive: 7 views and 3 starts, up to 12 earlier requests, and a gap of
    // 30 whole days. A date in the future gives a negative day count and is refused.
    const Case cases[] = {
        {counters(0, 7, 3), true, "first time after 7 views and 3 starts"},
        {counters(0, 6, 3), false, "6 views"},
        {counters(0, 7, 2), false, "2 starts"},
        {counters(12, 7, 3), true, "12 requests"},
        {counters(13, 7, 3), false, "13 requests"},
        {counters(1, 7, 3, ago(hours(24 * 29 + 23))), false, "29 days 23 hours"},
        {counters(1, 7, 3, ago(hours(24 * 30))), true, "exactly 30 days"},
        {counters(1, 7, 3, ago(-hours(24 * 40))), false, "a date in the future"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(review::determineReviewRequestability(c.r, nowLocal), c.allowed) << c.what;
    EXPECT_LT(review::daysSince(ago(-hours(24 * 40)), nowLocal), 0);
}
