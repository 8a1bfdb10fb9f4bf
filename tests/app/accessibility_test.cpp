// A screen reader names every control: on each screen of the real app over the real
// catalogue, in English, German and Arabic, every button, switch, slider, field and list row a user can reach has an accessible
// name, and the menu's names are in the screen's language.

#include "service/settings_service.h"
#include "support/route_helpers.h"
#include "util/asset_bundle.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

/// The roles of things a user operates; headings, text and pictures are read as they are.
bool operable(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

struct Control {
    QQuickItem *item;
    QAccessible::Role role;
    QString name;
};

/// Every shown item below `root` that a user operates, with its accessible name. A page is
/// left out: it is named by its title bar, which is checked like any other control.
QList<Control> operableControls(QQuickItem *root) {
    QList<Control> controls;
    for (QQuickItem *item : test::RunningApp::descendants(root)) {
        if (!item->isVisible() || item->opacity() == 0 || item->inherits("QQuickPage"))
            continue;
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(item); face && operable(face->role()))
            controls << Control{item, face->role(), face->text(QAccessible::Name).trimmed()};
    }
    return controls;
}

/// "<role> (<class> <object name>)" for every control below `root` that has no name.
QStringList unnamedControls(QQuickItem *root) {
    QStringList unnamed;
    for (const Control &c : operableControls(root))
        if (c.name.isEmpty())
            unnamed << u"%1 (%2 %3)"_s.arg(int(c.role)).arg(QString::fromLatin1(c.item->metaObject()->className()),
                                                           c.item->objectName());
    return unnamed;
}

/// The names of the controls below `root`.
QStringList controlNames(QQuickItem *root) {
    QStringList names;
    for (const Control &c : operableControls(root))
        names << c.name;
    return names;
}

struct Screen {
    QString route;
    QString pageName;
};

} // namespace

TEST(Accessibility, EveryControlOnEveryScreenHasAName) {
    QAccessible::setActive(true);
    // The real catalogue: every label exists in every language there.
    test::RunningApp app(AssetBundle::defaultRoot());
    ASSERT_TRUE(app.waitForHome());
    const Screen screens[] = {
        {u"/SettingsPage"_s, u"settingsPage"_s},     {u"/LanguageListPage"_s, u"languageListPage"_s},
        {u"/NavigationPage"_s, u"navigationPage"_s}, {u"/ContactPage"_s, u"contactPage"_s},
        {u"/AboutPage"_s, u"aboutPage"_s},           {u"/GlossaryPage"_s, u"glossaryPage"_s},
        {u"/DiagnosticsPage"_s, u"diagnosticsPage"_s},
    };
    for (const QString &language : {u"en_us"_s, u"ar_ar"_s, u"de_de"_s}) {
        SCOPED_TRACE(language.toStdString());
        locator().lookup<SettingsService>().saveLanguage(language);
        ASSERT_TRUE(app.waitForSetting(u"language"_s, language));
        ASSERT_TRUE(test::waitUntil([&] { return app.item(u"homePage"_s)->property("ready").toBool(); }));
        // Names arrive with the translated labels: wait for them, then report what has none.
        test::waitUntil([&] { return unnamedControls(app.window->contentItem()).isEmpty(); }, 3000);
        EXPECT_EQ(unnamedControls(app.window->contentItem()), QStringList()) << "home";

        for (const Screen &screen : screens) {
            QQuickItem *page = test::openRoute(app, screen.route, screen.pageName);
            ASSERT_NE(page, nullptr) << screen.route.toStdString();
            test::waitUntil([&] { return unnamedControls(page).isEmpty(); }, 3000);
            EXPECT_EQ(unnamedControls(page), QStringList()) << screen.route.toStdString();
            ASSERT_TRUE(app.back());
        }
    }
    // The menu entries speak the language.
    QQuickItem *page = test::openRoute(app, u"/NavigationPage"_s, u"navigationPage"_s);
    ASSERT_NE(page, nullptr);
    const auto names = [&] { return controlNames(page); };
    test::waitUntil([&] { return names().contains(u"Kontakt"_s); }, 3000);
    EXPECT_TRUE(names().contains(u"Sprache"_s) && names().contains(u"Kontakt"_s))
        << names().join(u" | "_s).toStdString();
}
