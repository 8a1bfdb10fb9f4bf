#pragma once
// The store review facility on the desktop: there is no in-app prompt, only the store's
// web page.

#include "platform/platform_registry.h"
#include "platform/platform_services.h"

namespace corvella::host {

class DesktopStoreReview : public platform::StoreReviewService {
public:
    static void registerWith(platform::Registrar &registrar);

    /// Always false: no store can prompt for a review inside a desktop window.
    QFuture<bool> isAvailable() override;
    /// Does nothing, as the phone's facility does when it decides not to prompt.
    QFuture<void> requestReview() override;
    /// Opens the store's web page of the app (the build's id when none is given) in the browser.
    QFuture<void> openStoreListing(const QString &appStoreId) override;
};

} // namespace corvella::host
