// Writing direction of language codes, and the stored descriptive markup turned into
// display text.

#include "support/test_support.h"
#include "util/text_util.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

using namespace corvella;
using namespace Qt::StringLiterals;

TEST(TextUtil, OnlyHebrewOfIsraelAndArabicAreRightToLeft) {
    const std::pair<QString, Qt::LayoutDirection> cases[] = {
        {u"he_il"_s, Qt::RightToLeft}, {u"ar_ar"_s, Qt::RightToLeft}, {u"ar"_s, Qt::LeftToRight},
        {u"he"_s, Qt::LeftToRight},    {u"HE_IL"_s, Qt::LeftToRight}, {u"en_us"_s, Qt::LeftToRight},
        {u""_s, Qt::LeftToRight},
    };
    for (const auto &[code, direction] : cases)
        EXPECT_EQ(TextUtil::getTextDirection(code), direction) << code.toStdString();
}

TEST(TextUtil, ParseHtmlStringTurnsMarkupIntoDisplayText) {
    const QString bullet = u"\n\t\t\t \u2022 "_s;
    const std::pair<QString, QString> cases[] = {
        // A sentence, a list of two items, a closing word.
        {u"Tie it so.<ul><li>One</li><li>Two</li></ul>Done."_s,
         u"Tie it so.\n"_s + bullet + u"One"_s + bullet + u"Two\nDone."_s},
        // Paragraphs: the leading line break goes, closing tags leave nothing.
        {u"<p>First.</p><p>Second.</p>"_s, u"First.\nSecond."_s},
        // A list at the very start does not start with a line break or tabs.
        {u"<ul><li>Only</li></ul>"_s, u"\u2022 Only\n"_s},
        // Character references, once and twice escaped.
        {u"Rope &amp;amp; line"_s, u"Rope & line"_s},
        {u"5 &lt; 6 &gt; 4 &quot;x&quot; &#8220;y&#8221; caf&eacute;"_s,
         u"5 < 6 > 4 \"x\" \u201Cy\u201D caf\u00E9"_s},
        // Nested and unknown tags vanish; their text stays in order.
        {u"A <b>bold <i>and <span>nested</span></i></b> word"_s, u"A bold and nested word"_s},
        {u"Line one<br>line two"_s, u"Line oneline two"_s},
        // A tag written with escaped brackets is removed by the second parse.
        {u"Keep &lt;b&gt;this&lt;/b&gt; text"_s, u"Keep this text"_s},
        // The first parse keeps the body's text only, the second the whole document's.
        {u"<title>Head</title>Body"_s, u"Body"_s},
        {u"&lt;title&gt;Head&lt;/title&gt;Body"_s, u"HeadBody"_s},
        // Only lower-case tags exactly as written are replaced; the others are just tags.
        {u"<P>Upper</P>"_s, u"Upper"_s},
        {u"Plain text"_s, u"Plain text"_s},
        {u""_s, u""_s},
        {u"   "_s, u""_s},
        {u"Ende \u00FC\u00DF \u05E9\u05DC\u05D5\u05DD \u4E2D"_s,
         u"Ende \u00FC\u00DF \u05E9\u05DC\u05D5\u05DD \u4E2D"_s},
    };
    for (const auto &[stored, shown] : cases)
        EXPECT_EQ(TextUtil::parseHtmlString(stored), shown) << stored.toStdString();
}

TEST(TextUtil, ScreensReachItFromQml) {
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s); // where the app's own module lives
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Corvella
        QtObject {
            property bool hebrewMirrors: TextUtil.getTextDirection("he_il") === Qt.RightToLeft
            property bool englishMirrors: TextUtil.getTextDirection("en_us") === Qt.RightToLeft
            property string shown: TextUtil.parseHtmlString("<p>a &amp;amp; b")
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_TRUE(object->property("hebrewMirrors").toBool());
    EXPECT_FALSE(object->property("englishMirrors").toBool());
    EXPECT_EQ(object->property("shown").toString(), u"a & b"_s);
}
