// The five home tabs from the translated category types and categories of a language.

#include "home_page.h"

#include <gmock/gmock.h>

using namespace corvella;
using namespace Qt::StringLiterals;
using ::testing::HasSubstr;

namespace {

// Only the code and the translated name are set; buildHomeTabs reads the collections by code.
Category category(const QString &code, const QString &name) {
    Category c;
    c.code = code;
    c.transText = name;
    return c;
}

// CATEGORY appears twice, and the expected tabs show that the first name is the one used.
// COLLECTION never becomes a tab.
const QList<CategoryType> types{{u"COLLECTION"_s, u"Collections"_s},
                                {u"TYPE"_s, u"Types"_s},
                                {u"CATEGORY"_s, u"Categories"_s},
                                {u"CATEGORY"_s, u"Second name, never used"_s}};
// ALL is duplicated to show that the first name wins; BASIC is present but never becomes a tab.
const QList<Category> categories{category(u"BASIC"_s, u"Basic Knots"_s), category(u"NEW"_s, u"New Knots"_s),
                                 category(u"ALL"_s, u"All Knots"_s), category(u"FAVORITES"_s, u"Favorites"_s),
                                 category(u"ALL"_s, u"Second name, never used"_s)};

} // namespace

TEST(HomeTabs, TakeTheFirstNameOfEachTypeAndCollectionInTabOrder) {
    // With the last argument false the counts are ignored. The tab order is the CATEGORY type, the
    // TYPE type, then FAVORITES, ALL and NEW, and it does not follow the order of either input
    // list.
    const QList<HomeTab> tabs = buildHomeTabs(types, categories, {3, 4, 0, 9, 1}, false);
    const QList<HomeTab> expected{{u"Categories"_s, HomeTab::Kind::Categories, u"CATEGORY"_s},
                                  {u"Types"_s, HomeTab::Kind::Categories, u"TYPE"_s},
                                  {u"Favorites"_s, HomeTab::Kind::Knots, u"FAVORITES"_s},
                                  {u"All Knots"_s, HomeTab::Kind::Knots, u"ALL"_s},
                                  {u"New Knots"_s, HomeTab::Kind::Knots, u"NEW"_s}};
    EXPECT_EQ(tabs, expected);
}

TEST(HomeTabs, CountsFollowTheCaptionsInParenthesesWhenAskedFor) {
    QStringList captions;
    // The counts are matched to the tabs by position, so 1234 lands on the fourth tab, "All
    // Knots". It is written with no digit grouping.
    for (const HomeTab &tab : buildHomeTabs(types, categories, {3, 4, 0, 1234, 1}, true))
        captions << tab.caption;
    EXPECT_EQ(captions, (QStringList{u"Categories (3)"_s, u"Types (4)"_s, u"Favorites (0)"_s,
                                     u"All Knots (1234)"_s, u"New Knots (1)"_s}));
}

TEST(HomeTabs, AMissingTypeOrCollectionNamesWhatIsMissing) {
    struct Case {
        QString dropped;
        const char *message;
    };
    const Case cases[] = {{u"TYPE"_s, "category type TYPE"},
                          {u"CATEGORY"_s, "category type CATEGORY"},
                          {u"FAVORITES"_s, "category FAVORITES"},
                          {u"NEW"_s, "category NEW"}};
    // Each case removes one code from both lists, and the error text must name the kind of entry
    // (category type or category) and its code.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dropped.toStdString());
        QList<CategoryType> someTypes = types;
        someTypes.removeIf([&](const CategoryType &t) { return t.objId == c.dropped; });
        QList<Category> someCategories = categories;
        someCategories.removeIf([&](const Category &x) { return x.code == c.dropped; });
        try {
            // The empty count list is never read because counts are off. Reaching the next line
            // means no HomeTabsError was thrown.
            buildHomeTabs(someTypes, someCategories, {}, false);
            ADD_FAILURE() << "built the tabs without " << c.message;
        } catch (const HomeTabsError &e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}
