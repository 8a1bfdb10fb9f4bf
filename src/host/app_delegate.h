#pragma once
// The host's application delegate: registers the desktop platform services before the
// engine base loads the app, so that the app finds them when its entry point runs.

#include "engine_app_delegate.h"

namespace corvella::host {

class AppDelegate : public EngineAppDelegate {
public:
    bool didFinishLaunching(QGuiApplication &application, const LaunchOptions &options) override;
};

} // namespace corvella::host
