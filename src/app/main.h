#pragma once

class QQmlApplicationEngine;

namespace corvella {

/// Fills the service registry in its fixed order.
void setupLocator();
/// The app's start: registry, then the root window. Returns 0 once the root is loaded.
int main(QQmlApplicationEngine *engine);

} // namespace corvella
