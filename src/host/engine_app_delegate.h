#pragma once
// The engine's application delegate: it is the platform registry the app is handed, and it
// owns the QML engine and the app library that fills it.

#include "launch_options.h"
#include "platform/platform_registry.h"

#include <QLibrary>

#include <memory>

class QGuiApplication;
class QQmlApplicationEngine;
class QQuickWindow;

namespace corvella::host {

class EngineAppDelegate : public platform::PlatformRegistry {
public:
    EngineAppDelegate();
    ~EngineAppDelegate() override;
    EngineAppDelegate(const EngineAppDelegate &) = delete;
    EngineAppDelegate &operator=(const EngineAppDelegate &) = delete;

    /// Starts the engine, loads the app library and runs its entry point with this registry.
    /// On failure writes one line on stderr and returns false; the process should then exit.
    virtual bool didFinishLaunching(QGuiApplication &application, const LaunchOptions &options);

    /// The engine, once launching has started it; null before.
    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    /// The first root object that is a window, or null.
    QQuickWindow *rootWindow() const;

private:
    // Declared before the engine: the library must outlive every object it created, so it is
    // never unloaded and the engine goes first.
    QLibrary m_library;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

} // namespace corvella::host
