#include "package_info.h"

#include <QFuture>

namespace corvella::host {

void DesktopPackageInfo::registerWith(platform::Registrar &registrar) {
    registrar.publish<platform::PackageInfoService>(std::make_shared<DesktopPackageInfo>());
}

QFuture<platform::PackageFacts> DesktopPackageInfo::packageInfo() {
    // Both come from the build: the project's version and the CORVELLA_BUILD_NUMBER setting.
    return QtFuture::makeReadyFuture(
        platform::PackageFacts{QStringLiteral(CORVELLA_VERSION), QStringLiteral(CORVELLA_BUILD_NUMBER)});
}

} // namespace corvella::host
