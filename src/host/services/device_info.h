#pragma once
// Device information on the desktop: the machine's model and the operating system.

#include "platform/platform_registry.h"
#include "platform/platform_services.h"

namespace corvella::host {

class DesktopDeviceInfo : public platform::DeviceInfoService {
public:
    static void registerWith(platform::Registrar &registrar);

    QFuture<platform::DeviceFacts> deviceInfo() override;

    /// The facts of the system whose root directory is given ("/" for this machine):
    /// the firmware's product name (or the CPU architecture), the distribution's name
    /// (or the kernel's) and its version (or the kernel's).
    static platform::DeviceFacts readFacts(const QString &rootDir);
};

} // namespace corvella::host
