#pragma once
// The URL opener on the desktop: the desktop's default handler for the address.

#include "platform/platform_registry.h"
#include "platform/platform_services.h"

namespace corvella::host {

class DesktopUrlOpener : public platform::UrlOpenerService {
public:
    static void registerWith(platform::Registrar &registrar);

    QFuture<bool> openUrl(const QUrl &url) override;
};

} // namespace corvella::host
