#pragma once
// File-system paths on the desktop.

#include "platform/platform_registry.h"
#include "platform/platform_services.h"

namespace corvella::host {

class DesktopPathProvider : public platform::PathService {
public:
    static void registerWith(platform::Registrar &registrar);

    /// The user's documents directory.
    QFuture<QString> documentsDirectory() override;
};

} // namespace corvella::host
