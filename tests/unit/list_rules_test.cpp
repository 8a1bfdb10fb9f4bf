// The rules behind the lists and the descriptive sections: a knot row's second line, the
// query a search text runs, the related tiles' size, which bulleted sections exist, the
// sections' rich text and the information pill.

#include "widget/bulleted_list.h"
#include "widget/description_text.h"
#include "widget/info_pill.h"
#include "widget/list/knot_list_tile.h"
#include "widget/list/knot_search.h"
#include "widget/related_list.h"

#include <gmock/gmock.h>

using namespace corvella;
using namespace Qt::StringLiterals;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(KnotRowSecondLine, SynonymsOrInSearchesTheEnglishTitleAndAbok) {
    KnotDetailData details;
    details.synonyms = {u"Pfahlstek"_s, u"Bulin"_s};
    details.englishNames = {u"Bowline"_s, u"Bowline Knot"_s};
    details.abok = u"1010"_s;
    KnotDetailData bare; // no synonyms, no English synonyms, no ABOK number
    bare.englishNames = {u"Square Knot"_s};
    struct Case {
        const char *code;
        const KnotDetailData &details;
        QString line;
    };
    const Case cases[] = {
        {"ALL", details, u"Pfahlstek, Bulin"_s},
        {"FAVORITES", details, u"Pfahlstek, Bulin"_s},
        {"BASIC", bare, u""_s},
        {"SEARCH", details, u"Bowline (ABOK 1010)"_s},
        {"SEARCH", bare, u"Square Knot"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(knotSubtitle(QString::fromLatin1(c.code), c.details), c.line);
    }
}

TEST(KnotRowAdoption, TakesTheKnotHandedBackExceptInFavouritesAndSearch) {
    Knot shown;
    shown.knotId = 6;
    Knot handedBack = shown;
    handedBack.favorite = true; // marked on the knot's screen
    struct Case {
        const char *code;
        QVariant result;
        bool adopted;
    };
    const Case cases[] = {
        {"ALL", QVariant::fromValue(handedBack), true},
        {"BASIC", QVariant::fromValue(handedBack), true},
        // These two lists are queried again instead.
        {"FAVORITES", QVariant::fromValue(handedBack), false},
        {"SEARCH", QVariant::fromValue(handedBack), false},
        // Closed without a knot (a related knot took its place).
        {"ALL", QVariant(), false},
        {"ALL", QVariant(u"not a knot"_s), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        KnotListTileState row;
        row.setProperty("categoryCode", QString::fromLatin1(c.code));
        row.setKnot(shown);
        row.adoptReturnedKnot(c.result);
        EXPECT_EQ(row.favorite(), c.adopted);
    }
}

TEST(SearchQuery, AnEmptyTextListsEveryKnotAnyOtherSearches) {
    EXPECT_EQ(searchQuery(u""_s), std::make_pair(u"ALL"_s, QString()));
    EXPECT_EQ(searchQuery(u" "_s), std::make_pair(u"SEARCH"_s, u" "_s));
    EXPECT_EQ(searchQuery(u"Hunter's"_s), std::make_pair(u"SEARCH"_s, u"Hunter's"_s));
}

TEST(RelatedTiles, AThirdOfTheWidthLeftCappedAndHalvedInLandscape) {
    struct Case {
        double width, height;
        int size;
    };
    const Case cases[] = {
        {375, 812, 91},   // floor(275 / 3)
        {768, 1024, 132}, // 222 capped
        {844, 390, 107},  // landscape: floor((422 - 100) / 3)
        {496, 496, 132},  // square is not landscape: 132 exactly
        {412, 915, 104},
    };
    for (const Case &c : cases)
        EXPECT_EQ(relatedTileSize(c.width, c.height), c.size) << c.width << " x " << c.height;
}

TEST(BulletedSections, EnglishNamesAreNeverListedInEnglish) {
    EXPECT_FALSE(bulletedListShown(u"ENGLISH_NAMES"_s, u"en_us"_s));
    EXPECT_FALSE(bulletedListShown(u"ENGLISH_NAMES"_s, u"en_gb"_s));
    EXPECT_TRUE(bulletedListShown(u"ENGLISH_NAMES"_s, u"de_de"_s));
    EXPECT_TRUE(bulletedListShown(u"AKA"_s, u"en_us"_s));
}

TEST(SectionText, LabelInTheHeadingStyleThenTheParsedTextThenABreak) {
    const Theme light = makeLightTheme();
    const QString rich =
        getRichDescriptionText(light, u"Uses"_s, u"<p>Mooring &amp;amp; <b>rescue</b></p>"_s);
    // Three runs in order: heading style, running style, running style.
    const qsizetype label = rich.indexOf(u">Uses: </span>"_s);
    const qsizetype text = rich.indexOf(u">Mooring &amp; rescue</span>"_s);
    const qsizetype lineBreak = rich.indexOf(u">\n</span>"_s);
    ASSERT_GE(label, 0) << rich.toStdString();
    EXPECT_GT(text, label) << rich.toStdString();
    EXPECT_GT(lineBreak, text);
    EXPECT_THAT(rich.left(label).toStdString(),
                HasSubstr("font-size:16px; font-weight:700; color:#ff2196f3"));
    EXPECT_THAT(rich.toStdString(), HasSubstr("white-space:pre-wrap"));
    // Dark: headings in the plain text colour, running text light grey.
    const QString dark = getRichDescriptionText(makeDarkTheme(), u"Uses"_s, u"x"_s);
    EXPECT_THAT(dark.toStdString(), HasSubstr("font-weight:700; color:#ffffffff"));
    EXPECT_THAT(dark.toStdString(), HasSubstr("font-weight:400; color:#ffe0e0e0"));

    // The warning is shown as stored (markup escaped, not parsed), in italics.
    const QString warning = getRichWarningText(light, u"Warning"_s, u"Never <b>alone</b>"_s);
    EXPECT_THAT(warning.toStdString(),
                HasSubstr("font-style:italic;\">Never &lt;b&gt;alone&lt;/b&gt;</span>"));
    EXPECT_THAT(getRichDescriptionText(light, u"A<B"_s, u"x"_s).toStdString(), Not(HasSubstr("A<B")));
}

TEST(InfoPill, ShowsAtOnceFadesOverASecondInTheSecondaryContainerColour) {
    EXPECT_EQ(info_pill::fadeDuration(true), 1);
    EXPECT_EQ(info_pill::fadeDuration(false), 1000);
    EXPECT_EQ(info_pill::decorationColor(makeLightTheme()), QColor(0x21, 0x96, 0xF3));
    EXPECT_EQ(info_pill::decorationColor(makeDarkTheme()), QColor(0xB7, 0x1C, 0x1C));
    Theme withoutContainer = makeLightTheme();
    withoutContainer.secondaryContainer = QColor();
    EXPECT_EQ(info_pill::decorationColor(withoutContainer), withoutContainer.secondary);
}
