// Writing direction of language codes, and the stored descriptive markup turned into
// display text.

#include "support/adversarial_markup.h"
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

TEST(TextUtil, ParseHtmlStringReadsMarkupAsHtml5Does) {
    const std::pair<QString, QString> cases[] = {
        {u"a<!-- a note -->b<!---->c<!-->d<!-- x --!>e<!-- - -- >f-->g"_s, u"abcdeg"_s},
        {u"Text <!DOCTYPE html><?php x ?>more"_s, u"Text more"_s},
        // Tags and references inside a title or script are its text; before any other text
        // they belong to the head, which the first reading leaves out.
        {u"<script>if (a < b) x();</script>Body"_s, u"Body"_s},
        {u"Body <script>1 &amp;lt; 2</script>"_s, u"Body 1 &lt; 2"_s},
        {u"Body <title>a &amp;amp; <b>b</b></title>"_s, u"Body a & b"_s},
        {u"<template>hidden</template>shown"_s, u"shown"_s},
        {u"<template><br></template><title>Head</title>Body"_s, u"Body"_s},
        {u"</body><style>Kept</style>"_s, u"Kept"_s}, // the end tag made the body
        {u"<pre>\nfirst line</pre><pre></>\nsecond<pre><!---->\nthird"_s, u"first linesecond\nthird"_s},
        {u"<svg><title>Drawn</title></svg> and <svg><![CDATA[<x>]]></svg>"_s, u"Drawn and "_s},
        // References: legacy names need no semicolon, the longest name wins, numbers that name
        // no character become U+FFFD, the C1 range reads as windows-1252.
        {u"&copy 2024 &notit; &notin; &ampx"_s, u"\u00A9 2024 \u00ACit; \u2209 &x"_s},
        {u"&#0;&#x110000;&#xD800;&#x80;&#x1F600;"_s, u"\uFFFD\uFFFD\uFFFD\u20AC\U0001F600"_s},
        {u"& &# &#x; &unknown; &;"_s, u"& &# &#x; &unknown; &;"_s},
        {u"a\r\nb\rc"_s, u"a\nb\nc"_s},
        {u"A</>B</ C>D<3 <"_s, u"ABD<3 <"_s},
        {u"<a title='x > y' href=\"q>\">link</a>"_s, u"link"_s},
    };
    for (const auto &[stored, shown] : cases)
        EXPECT_EQ(TextUtil::parseHtmlString(stored), shown) << stored.toStdString();
}

// Texts that once aborted the app, froze it or filled its memory come out as text; the ones
// too long or too deep for the markup reading are shown with their tags stripped and capped.
TEST(TextUtil, HostileMarkupComesOutAsText) {
    const auto capped = [](QChar c) { return QString(TextUtil::kMaxDisplayLength - 1, c) + u'\u2026'; };
    const QString expected[] = {
        u"><"_s,                      // table, svg, title, CDATA
        u"deep"_s,                    // 10,000 nested div: too deep
        u"deep"_s,                    // 100,000 nested div: too long
        u"deep"_s,                    // 10,000 nested div, closed: too deep
        capped(u'w'),                 // 1 MiB word
        u"bold"_s,                    // 10,000 unclosed b
        u"x"_s,                       // deep escaped nesting: the second reading is too deep
        u"Text "_s,                   // unterminated tag
        u"Before"_s,                  // unterminated comment
        u"after"_s,                   // 9,000 comments
        u"Rope end"_s,                // NUL bytes
        u"\uFFFD\uFFFD bad \uFFFD"_s, // invalid UTF-8
        capped(u'&'),                 // 100,000 entities, decoded once
        u"&"_s + capped(u'a').mid(1), // long unknown entity name
        u"\uFFFD"_s,                  // huge numeric reference
        capped(u'<'),                 // 50,000 lone brackets
    };
    const auto inputs = test::adversarialMarkup();
    ASSERT_EQ(inputs.size(), std::size(expected));
    for (std::size_t i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(TextUtil::parseHtmlBytes(inputs[i].bytes), expected[i]) << inputs[i].name;
}

TEST(TextUtil, CapDisplayLengthNeverSplitsACharacter) {
    const QString fits(TextUtil::kMaxDisplayLength, u'x');
    EXPECT_EQ(TextUtil::capDisplayLength(fits), fits);
    // A character outside the BMP straddling the cut goes whole.
    const QString straddling = QString(TextUtil::kMaxDisplayLength - 2, u'x') + u"\U0001F600tail"_s;
    EXPECT_EQ(TextUtil::capDisplayLength(straddling),
              QString(TextUtil::kMaxDisplayLength - 2, u'x') + u'\u2026');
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
