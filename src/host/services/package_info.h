#pragma once
// Package information on the desktop: the version and build number this host was built with.

#include "platform/platform_registry.h"
#include "platform/platform_services.h"

namespace corvella::host {

class DesktopPackageInfo : public platform::PackageInfoService {
public:
    static void registerWith(platform::Registrar &registrar);

    QFuture<platform::PackageFacts> packageInfo() override;
};

} // namespace corvella::host
