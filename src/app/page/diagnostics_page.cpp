/*
 * Formats the diagnostics screen's six English lines from the stored review-prompt counters and
 * the review-rule limits. It reads those counters through the database service, and QML starts the
 * read on componentComplete. Each call to load makes a new query, and the lines go into the lines
 * value.
 */
#include "page/diagnostics_page.h"

#include "app_config.h"
#include "page/copyright_notice.h"
#include "service/database_service.h"
#include "service_locator.h"

using namespace Qt::StringLiterals;

namespace corvella {

// The first line joins the product name, " v" and the data version. For example, 3 viewed knots
// gives "knotsViewedCount: 3 (", then the limit and " threshold)".
QStringList diagnosticsLines(const ReviewRequest &counters) {
    // A missing date is written as the word null, as the stored value reads.
    const QString lastDate =
        counters.lastReviewRequestDate.isNull() ? u"null"_s : counters.lastReviewRequestDate;
    return {AppConfig::productName + u" v"_s + AppConfig::dataVersion,
            AppConfig::copyright(),
            u"knotsViewedCount: %1 (%2 threshold)"_s.arg(counters.knotsViewedCount)
                .arg(ReviewLimits::knotsViewed),
            u"appOpenedCount: %1 (%2 threshold)"_s.arg(counters.appOpenedCount).arg(ReviewLimits::appOpened),
            u"lastReviewRequestDate: %1 (%2 review wait days)"_s.arg(lastDate).arg(ReviewLimits::waitDays),
            u"reviewRequestCount: %1 (%2 max requests)"_s.arg(counters.reviewRequestCount)
                .arg(ReviewLimits::maxRequests)};
}

// The database service is looked up once, at construction.
DiagnosticsPageState::DiagnosticsPageState(QObject *parent)
    : DiagnosticsPageState(locator().lookup<DatabaseService>(), parent) {}

DiagnosticsPageState::DiagnosticsPageState(DatabaseService &database, QObject *parent)
    : QObject(parent), m_database(database) {}

// Nothing guards against repeated calls, so each call queries the counters again.
void DiagnosticsPageState::load() {
    m_lines.track<ReviewRequest>(m_database.getReviewRequest(), [](const ReviewRequest &counters) {
        return QVariant(diagnosticsLines(counters));
    });
}

} // namespace corvella
