#pragma once
// The one C entry point libApp exports. The host resolves it by name after loading the library.

#include "platform_registry.h"

#include <QtGlobal>

class QQmlApplicationEngine;

namespace corvella::platform {
inline constexpr const char *appEntryPointName = "corvella_app_main";
/// Binds the platform services, fills the service registry and loads the root into the engine.
/// Returns 0 on success; non-zero when the root could not be loaded.
using AppEntryPoint = int (*)(PlatformRegistry *registry, QQmlApplicationEngine *engine);
} // namespace corvella::platform

extern "C" Q_DECL_EXPORT int corvella_app_main(corvella::platform::PlatformRegistry *registry,
                                               QQmlApplicationEngine *engine);
