/*
 * Registers the desktop services before the base class loads the app library, so its entry point
 * finds them.
 */
#include "app_delegate.h"

#include "host_service_registrant.h"

namespace corvella::host {

bool AppDelegate::didFinishLaunching(QGuiApplication &application, const LaunchOptions &options) {
    HostServiceRegistrant::registerWith(*this);
    return EngineAppDelegate::didFinishLaunching(application, options);
}

} // namespace corvella::host
