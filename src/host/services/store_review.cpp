/*
 * Desktop store review has no in-app prompt. Availability is a ready false and a review request is
 * a ready no-op, while the listing opens as a web page in the default browser.
 */
#include "store_review.h"

#include "app_config.h"
#include "future_helpers.h"

#include <QDesktopServices>
#include <QUrl>

namespace corvella::host {

void DesktopStoreReview::registerWith(platform::Registrar &registrar) {
    registrar.publish<platform::StoreReviewService>(std::make_shared<DesktopStoreReview>());
}

QFuture<bool> DesktopStoreReview::isAvailable() {
    return QtFuture::makeReadyFuture(false);
}

QFuture<void> DesktopStoreReview::requestReview() {
    return QtFuture::makeReadyFuture();
}

QFuture<void> DesktopStoreReview::openStoreListing(const QString &appStoreId) {
    const QString id = appStoreId.isEmpty() ? AppConfig::appStoreId : appStoreId;
    const QUrl listing(AppConfig::storeWebBase + id);
    // A false from openUrl means no handler took the URL, and the failed future names that URL.
    if (!QDesktopServices::openUrl(listing))
        return failedFuture<void>(QStringLiteral("no browser opened %1").arg(listing.toString()));
    return QtFuture::makeReadyFuture();
}

} // namespace corvella::host
