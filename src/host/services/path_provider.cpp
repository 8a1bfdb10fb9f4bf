/*
 * Reports the user's documents directory from QStandardPaths as an already finished future.
 */
#include "path_provider.h"

#include <QFuture>
#include <QStandardPaths>

namespace corvella::host {

void DesktopPathProvider::registerWith(platform::Registrar &registrar) {
    registrar.publish<platform::PathService>(std::make_shared<DesktopPathProvider>());
}

QFuture<QString> DesktopPathProvider::documentsDirectory() {
    // writableLocation returns an empty string when the location cannot be determined.
    return QtFuture::makeReadyFuture(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

} // namespace corvella::host
