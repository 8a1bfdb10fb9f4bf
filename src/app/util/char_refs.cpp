/*
 * Decodes one character reference at a given '&'. Numeric forms parse decimal or hex digits into a
 * clamped code point and map it through codePointText. Named forms take up to kLongestName ASCII
 * letters and digits and look up the full name with its semicolon by binary search, then shorter
 * prefixes without one.
 */
#include "util/char_refs.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace corvella::markup {
namespace {

struct NamedReference {
    std::string_view name;
    const char *utf8;
};

// Sorted by name, byte order; both "amp;" and the legacy "amp" are listed.
constexpr NamedReference kNamed[] = {
#include "util/html_entities.inc"
};

/// The longest name in the table, its semicolon included.
constexpr qsizetype kLongestName = 32;

std::optional<QString> lookup(std::string_view name) {
    // lower_bound relies on the table being sorted in byte order, which matches string_view's
    // comparison.
    const auto *it = std::lower_bound(std::begin(kNamed), std::end(kNamed), name,
                                      [](const NamedReference &r, std::string_view n) { return r.name < n; });
    if (it == std::end(kNamed) || it->name != name)
        return std::nullopt;
    return QString::fromUtf8(it->utf8);
}

bool isAsciiAlnum(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

int digitValue(QChar c, bool hex) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (hex && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (hex && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

/// What a numeric reference shows: the windows-1252 character for the C1 range (as browsers
/// read old pages), U+FFFD for zero, surrogates and numbers beyond Unicode.
QString codePointText(char32_t v) {
    static constexpr char16_t kC1[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                         0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // Zero, surrogates and values past U+10FFFF become U+FFFD. The clamp in decodeNumeric makes
    // any overlong number land here.
    if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return QString(QChar::ReplacementCharacter);
    if (v >= 0x80 && v <= 0x9F)
        return QString(QChar(kC1[v - 0x80]));
    return QString::fromUcs4(&v, 1);
}

std::optional<DecodedReference> decodeNumeric(QStringView text, qsizetype hash) {
    qsizetype i = hash + 1;
    // An 'x' or 'X' after '#' switches to hex. "&#x;" then has no digits and yields nothing, so
    // its '&' stays text.
    const bool hex = i < text.size() && (text[i] == u'x' || text[i] == u'X');
    if (hex)
        ++i;
    const qsizetype first = i;
    char32_t value = 0;
    for (int d; i < text.size() && (d = digitValue(text[i], hex)) >= 0; ++i)
        value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(d), 0x110000); // stays "too big"
    if (i == first)
        return std::nullopt;
    // The semicolon is optional: in "&#233x" the reference ends just before the 'x'.
    if (i < text.size() && text[i] == u';')
        ++i;
    return DecodedReference{codePointText(value), i};
}

} // namespace

std::optional<DecodedReference> decodeReference(QStringView text, qsizetype amp) {
    const qsizetype start = amp + 1;
    if (start < text.size() && text[start] == u'#')
        return decodeNumeric(text, start);
    qsizetype end = start;
    // Stopping after kLongestName characters bounds the look-ahead, however long the run of
    // letters is.
    while (end < text.size() && end - start < kLongestName && isAsciiAlnum(text[end]))
        ++end;
    if (end == start)
        return std::nullopt;
    const std::string name = text.sliced(start, end - start).toLatin1().toStdString();
    // With a semicolon the full name is tried first. Otherwise, or on a miss, prefixes are tried
    // longest first: "&ampx" has no "ampx" entry, matches "amp", and ends at start + 3.
    if (end < text.size() && text[end] == u';')
        if (auto value = lookup(name + ';'))
            return DecodedReference{*value, end + 1};
    // Only the legacy names without a semicolon can match a shorter prefix.
    for (std::size_t length = name.size(); length > 0; --length)
        if (auto value = lookup(std::string_view(name).substr(0, length)))
            return DecodedReference{*value, start + qsizetype(length)};
    return std::nullopt;
}

} // namespace corvella::markup
