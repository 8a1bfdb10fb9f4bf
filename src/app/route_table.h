#pragma once
// The ten named routes: which page file each one opens and which values the page receives,
// from the root's current build (language code, settings map) or from the opener's arguments.

#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <stdexcept>

namespace corvella {

class UnknownRouteError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A page to push: its QML file and the initial values of its properties.
struct RoutePush {
    QUrl page;
    QVariantMap properties;
};

/// The names of the named routes, each beginning with a slash.
QStringList routeNames();

/// The page `name` opens and its properties. A screen that reads its route arguments takes
/// them from `arguments`; the others take the root's `langCode` and `settings` as their route
/// passes them. Throws UnknownRouteError for a name that is not a route.
RoutePush resolveRoute(const QString &name, const QVariantMap &arguments, const QString &langCode,
                       const QVariantMap &settings);

} // namespace corvella
