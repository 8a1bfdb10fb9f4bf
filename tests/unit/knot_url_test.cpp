// The text rules behind a knot's web address: normalising a title, the file name with the
// word for knot, the language segment, the language a shared address is made in, and the
// encoding that keeps a title from changing what the address means.

#include "app_config.h"
#include "service/knot_url.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

QString q(const char *utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(KnotUrl, AddressOfATitle) {
    struct Case {
        const char *title, *lang, *knotWord, *path;
    };
    const Case cases[] = {
        // The word is appended once, only where the title lacks it anywhere.
        {"Bowline", "en_us", "Knot", "/en/bowline-knot"},
        {"Figure 8 Knot", "en_gb", "Knot", "/en/figure-8-knot"},
        {"Knotted Ladder", "en_us", "Knot", "/en/knotted-ladder"},
        // Parentheses and apostrophes vanish before the word is appended.
        {"Hunter's Bend (Rigger's)", "en_us", "Knot", "/en/hunters-bend-riggers-knot"},
        // A comma and a blank make two hyphens, then one.
        {"Bend, Double Sheet", "en_us", "Knot", "/en/bend-double-sheet-knot"},
        // Katakana middle dots separate words like blanks do.
        {"ボーライン・ノット", "ja_ja", "結び", "/ja/ボーライン-ノット-結び"},
        {"Palstek", "de_de", "Knoten", "/de/palstek-knoten"},
        {"Nœud de chaise", "fr_fr", "Nœud", "/fr/nœud-de-chaise"},
        {"Nó de lais de guia", "pt_br", "Nó", "/pt/nó-de-lais-de-guia"},
        // The address keeps the language; only a shared address swaps in English (below).
        {"Bowline", "he_il", "Knot", "/he/bowline-knot"},
        {"Bowline", "zh_tw", "結", "/zh-TW/bowline-結"},
        {"Bowline", "zh_cn", "结", "/zh-CN/bowline-结"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title + std::string(" in ") + c.lang);
        const QString fileName = knot_url::filename(q(c.title), q(c.knotWord));
        EXPECT_EQ(knot_url::address(q(c.lang), fileName), AppConfig::websiteBase + q(c.path));
    }
}

TEST(KnotUrl, NormalisingRulesInOrder) {
    struct Case {
        const char *text, *normalised;
    };
    const Case cases[] = {
        {"(A)'B'&C", "abc"},
        {"The \"Best\" Knot", "the-best-knot"},
        // Hyphens from a blank, a dash and a blank: the one pass leaves two of the three.
        {"Loop - Fixed", "loop--fixed"},
        {"Four  blanks    here", "four-blanks--here"},
        {"a,,b", "a-b"},
        {"ÉPISSURE УЗЕЛ", "épissure-узел"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(knot_url::getNormalizedUrlString(q(c.text)), q(c.normalised));
    }
    // replaceInvalid removes only the four characters: case, blanks and quotes stay.
    EXPECT_EQ(knot_url::replaceInvalid(u"Hunter's \"Bend\" (A & B)"_s), u"Hunters \"Bend\" A  B"_s);
}

TEST(KnotUrl, TitlesCannotChangeWhatTheAddressMeans) {
    struct Case {
        const char *title, *fileName;
    };
    const Case cases[] = {
        {"Knot #2 / A?", "knot-%232-%2F-a%3F"},
        {"100% Knot", "100%25-knot"},
        {"Knot<b>", "knot%3Cb%3E"},
        {"Knot\tTab", "knot%09tab"},
        {"Knot\u00a0Nbsp", "knot%C2%A0nbsp"},
        {"Knot\u202eevil", "knot%E2%80%AEevil"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(knot_url::filename(q(c.title), u"Knot"_s), q(c.fileName));
    }
}

TEST(KnotUrl, LanguagesOfTheSegmentAndOfSharing) {
    struct Case {
        const char *lang, *segment, *shareLang;
    };
    const Case cases[] = {
        {"en_us", "en", "en_us"},
        {"en_gb", "en", "en_gb"},
        {"pt_br", "pt", "pt_br"},
        {"pt_pt", "pt", "pt_pt"},
        {"fr_fr", "fr", "fr_fr"},
        {"zh_cn", "zh-CN", "zh_cn"},
        {"zh_tw", "zh-TW", "zh_tw"},
        {"ja_ja", "ja", "ja_ja"},
        // The web site has no pages in these: their shares use the English page.
        {"ar_ar", "ar", "en_us"},
        {"cs_cz", "cs", "en_us"},
        {"el_gr", "el", "en_us"},
        {"fi_fi", "fi", "en_us"},
        {"he_il", "he", "en_us"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(knot_url::languagePath(q(c.lang)), q(c.segment));
        EXPECT_EQ(knot_url::shareLanguage(q(c.lang)), q(c.shareLang));
    }
}
