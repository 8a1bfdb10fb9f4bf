#pragma once
// Opening named routes in a running app and waiting until a screen has fully come in, for the
// app tests of the screens the routes lead to.

#include "support/running_app.h"

#include <QVariant>

namespace corvella::test {

/// Waits until the page on top is `pageName` and the stack has finished moving it in, so that
/// its items stand where a tap lands.
inline bool waitForPage(RunningApp &app, const QString &pageName) {
    return waitUntil([&] {
        return app.currentPage() && app.currentPage()->objectName() == pageName &&
               !app.item(QStringLiteral("stack"))->property("busy").toBool();
    });
}

/// Opens the named route as the app's own controls do (no arguments) and waits for its page.
inline QQuickItem *openRoute(RunningApp &app, const QString &route, const QString &pageName) {
    QVariant page;
    QMetaObject::invokeMethod(app.window, "openRoute", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, route),
                              Q_ARG(QVariant, QVariantMap()), Q_ARG(QVariant, QVariant()));
    return waitForPage(app, pageName) ? app.currentPage() : nullptr;
}

} // namespace corvella::test
