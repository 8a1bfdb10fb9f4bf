#pragma once
// Registers the nine desktop platform services, in the order the app expects them.

namespace corvella::platform {
class PlatformRegistry;
}

namespace corvella::host {

class HostServiceRegistrant {
public:
    HostServiceRegistrant() = delete;
    /// Publishes every desktop service in the registry under its registration name.
    static void registerWith(platform::PlatformRegistry &registry);
};

} // namespace corvella::host
