/*
 * Opens URLs with the desktop's handler; the answer is known at once, so the future is already
 * finished.
 */
#include "url_opener.h"

#include <QDesktopServices>
#include <QFuture>

namespace corvella::host {

void DesktopUrlOpener::registerWith(platform::Registrar &registrar) {
    registrar.publish<platform::UrlOpenerService>(std::make_shared<DesktopUrlOpener>());
}

QFuture<bool> DesktopUrlOpener::openUrl(const QUrl &url) {
    return QtFuture::makeReadyFuture(QDesktopServices::openUrl(url));
}

} // namespace corvella::host
