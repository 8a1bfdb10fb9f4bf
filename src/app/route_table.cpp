#include "route_table.h"

#include <array>

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

/// What a route hands its page besides nothing at all.
enum class Passes { Nothing, Language, LanguageAndSettings, ListArguments, DetailArguments };

struct Route {
    const char *name;
    Passes passes;
};

constexpr std::array routes{
    Route{"/KnotListPage", Passes::ListArguments}, Route{"/KnotDetailPage", Passes::DetailArguments},
    Route{"/LanguageListPage", Passes::Language},  Route{"/NavigationPage", Passes::Nothing},
    Route{"/SharePage", Passes::Nothing},          Route{"/ContactPage", Passes::Nothing},
    Route{"/AboutPage", Passes::Language},         Route{"/SettingsPage", Passes::LanguageAndSettings},
    Route{"/GlossaryPage", Passes::Language},      Route{"/DiagnosticsPage", Passes::Nothing},
};

QVariantMap pick(const QVariantMap &arguments, std::initializer_list<QString> keys) {
    QVariantMap picked;
    for (const QString &key : keys)
        if (arguments.contains(key))
            picked.insert(key, arguments.value(key));
    return picked;
}

} // namespace

QStringList routeNames() {
    QStringList names;
    for (const Route &route : routes)
        names << QString::fromLatin1(route.name);
    return names;
}

RoutePush resolveRoute(const QString &name, const QVariantMap &arguments, const QString &langCode,
                       const QVariantMap &settings) {
    for (const Route &route : routes) {
        if (name != QLatin1String(route.name))
            continue;
        RoutePush push;
        push.page = QUrl(u"qrc:/Corvella/page"_s + name + u".qml"_s);
        switch (route.passes) {
        case Passes::Nothing:
            break;
        case Passes::Language:
            push.properties = {{u"langCode"_s, langCode}};
            break;
        case Passes::LanguageAndSettings:
            push.properties = {{u"langCode"_s, langCode}, {u"settings"_s, settings}};
            break;
        case Passes::ListArguments:
            // The list screen reads its category and its language from the opener alone.
            push.properties = pick(arguments, {u"category"_s, u"langCode"_s});
            break;
        case Passes::DetailArguments:
            // The detail screen takes the root's language; of the arguments it reads the knot
            // and its title (the position is for the opener's bookkeeping only).
            push.properties = pick(arguments, {u"knot"_s, u"title"_s});
            push.properties.insert(u"langCode"_s, langCode);
            break;
        }
        return push;
    }
    throw UnknownRouteError("no route named " + name.toStdString());
}

} // namespace corvella
