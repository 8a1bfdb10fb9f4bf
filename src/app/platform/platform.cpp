/*
 * Holds the host's registry and the three services the app binds at start-up in one function-local
 * static, which install fills and the accessors read. A binding that fails logs a warning and
 * leaves its slot empty. After that, its accessor throws each time it is called.
 */
#include "platform/platform.h"

#include "util/logging.h"

#include <cstdio>
#include <stdexcept>

namespace corvella {
namespace {

struct Bound {
    platform::PlatformRegistry *registry = nullptr;
    std::shared_ptr<platform::PathService> paths;
    std::shared_ptr<platform::SqliteService> sqlite;
    std::shared_ptr<platform::UrlOpenerService> urlOpener;
};

Bound &bound() {
    static Bound instance;
    return instance;
}

template <class Service>
void bind(std::shared_ptr<Service> &slot, const char *name, const char *what) {
    try {
        // Reached only after install has checked the registry; a name that is missing makes
        // service() throw, which the catch below handles.
        slot = bound().registry->service<Service>(QString::fromLatin1(name));
    } catch (const std::exception &e) {
        qCWarning(lcPlatform, "could not bind the %s service: %s. The app may not work as expected.", what, e.what());
    }
}

template <class Service> Service &require(const std::shared_ptr<Service> &slot, const char *what) {
    if (!slot)
        throw std::runtime_error(std::string("the ") + what + " service is not available");
    return *slot;
}

} // namespace

void Platform::install(platform::PlatformRegistry *registry) {
    // Every slot is reset first, so installing again, even with null, drops the services bound
    // before.
    bound() = Bound{registry, {}, {}, {}};
    if (!registry) {
        qCWarning(lcPlatform, "no platform services were handed over. The app may not work as expected.");
        return;
    }
    bind(bound().paths, platform::names::paths, "file-system paths");
    bind(bound().sqlite, platform::names::sqlite, "SQLite database");
    bind(bound().urlOpener, platform::names::urlOpener, "URL opener");
}

platform::PlatformRegistry &Platform::registry() {
    if (!bound().registry)
        throw std::runtime_error("the platform services were not installed");
    return *bound().registry;
}

platform::PathService &Platform::paths() { return require(bound().paths, "file-system paths"); }
platform::SqliteService &Platform::sqlite() { return require(bound().sqlite, "SQLite database"); }
platform::UrlOpenerService &Platform::urlOpener() { return require(bound().urlOpener, "URL opener"); }

} // namespace corvella
