// The named routes: every name opens its page file of the app's QML module, and each page
// gets exactly the values its route passes, from the root or from the opener.

#include "route_table.h"

#include <QFile>
#include <QVariantMap>

#include <gmock/gmock.h>

using namespace corvella;
using namespace Qt::StringLiterals;

TEST(RouteTable, EveryRouteOpensItsPageOfTheModule) {
    const QStringList names = routeNames();
    EXPECT_EQ(names.size(), 10);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QUrl page = resolveRoute(name, {}, u"de_de"_s, {}).page;
        EXPECT_EQ(page, QUrl(u"qrc:/Corvella/page"_s + name + u".qml"_s));
        EXPECT_TRUE(QFile::exists(u":"_s + page.path())) << "no page file " << page.toString().toStdString();
    }
}

TEST(RouteTable, PagesGetTheirRoutesValues) {
    const QVariantMap settings{{u"language"_s, u"de_de"_s}, {u"displaymode"_s, u"DARK"_s}};
    const QVariantMap listArguments{{u"category"_s, u"a category"_s}, {u"langCode"_s, u"fr_fr"_s}};
    const QVariantMap detailArguments{{u"title"_s, u"Palstek"_s},
                                      {u"index"_s, u"3"_s},
                                      {u"knot"_s, u"a knot"_s},
                                      {u"langCode"_s, u"fr_fr"_s}};
    struct Case {
        QString route;
        QVariantMap arguments;
        QVariantMap properties;
    };
    const Case cases[] = {
        // The list screen reads both of its values from the opener.
        {u"/KnotListPage"_s, listArguments, listArguments},
        // The detail screen takes the root's language, the knot and its title.
        {u"/KnotDetailPage"_s,
         detailArguments,
         {{u"title"_s, u"Palstek"_s}, {u"knot"_s, u"a knot"_s}, {u"langCode"_s, u"de_de"_s}}},
        {u"/LanguageListPage"_s, {}, {{u"langCode"_s, u"de_de"_s}}},
        {u"/AboutPage"_s, {}, {{u"langCode"_s, u"de_de"_s}}},
        {u"/GlossaryPage"_s, {}, {{u"langCode"_s, u"de_de"_s}}},
        {u"/SettingsPage"_s, {}, {{u"langCode"_s, u"de_de"_s}, {u"settings"_s, settings}}},
        {u"/NavigationPage"_s, {}, {}},
        {u"/SharePage"_s, {}, {}},
        {u"/ContactPage"_s, {}, {}},
        {u"/DiagnosticsPage"_s, {{u"langCode"_s, u"fr_fr"_s}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route.toStdString());
        EXPECT_EQ(resolveRoute(c.route, c.arguments, u"de_de"_s, settings).properties, c.properties);
    }
}

TEST(RouteTable, AnUnknownNameIsAnError) {
    EXPECT_THROW(resolveRoute(u"/NoSuchPage"_s, {}, u"en_us"_s, {}), UnknownRouteError);
    EXPECT_THROW(resolveRoute(u"KnotListPage"_s, {}, u"en_us"_s, {}), UnknownRouteError);
}
