// A stand-in for libApp that the host loads in its tests. What it does is chosen by
// CORVELLA_FAKE_APP_MODE, so one library covers every way an app can start or fail.
#include "platform/app_entry.h"

#include <QQmlApplicationEngine>

#include <stdexcept>

using corvella::platform::PlatformRegistry;

extern "C" Q_DECL_EXPORT int corvella_app_main(PlatformRegistry *registry, QQmlApplicationEngine *engine) {
    // What the registry held when the app got control: the host must have registered by then.
    engine->setProperty("registeredAtEntry", registry->registeredNames());
    const QByteArray mode = qgetenv("CORVELLA_FAKE_APP_MODE");
    if (mode == "fail")
        return 3;
    if (mode == "throw")
        throw std::runtime_error("the fake app gave up");
    if (mode == "noroot")
        return 0;
    engine->loadData(
        QByteArrayLiteral("import QtQuick\n"
                          "Window { width: 320; height: 200; visible: true; color: \"#3366cc\" }\n"));
    return engine->rootObjects().isEmpty() ? 1 : 0;
}
