#pragma once
// The app's side of the platform services: the registry the host handed over, and the
// three services the app binds for itself at start-up.

#include "platform/platform_registry.h"

#include <memory>

namespace corvella {

class Platform {
public:
    /// Takes the host's registry and binds paths, SQLite and the URL opener, in that order.
    /// A binding that fails prints one diagnostic line and start-up goes on without it.
    static void install(platform::PlatformRegistry *registry);

    static platform::PlatformRegistry &registry();
    /// A service the host registered; throws when it is missing.
    template <class Service> static std::shared_ptr<Service> service(const char *name) {
        return registry().service<Service>(QString::fromLatin1(name));
    }

    // The three services bound by the app; each throws when its binding failed.
    static platform::PathService &paths();
    static platform::SqliteService &sqlite();
    static platform::UrlOpenerService &urlOpener();
};

} // namespace corvella
