/*
 * Derives a knot's address from its title and a language code. filename normalises the title, adds
 * the knot word when it is missing, then percent-encodes one code point at a time. Most ASCII
 * characters are encoded unless segment-safe; other characters are encoded only when isInvisible
 * says so. address joins the site base, the language segment and that file name.
 */
#include "service/knot_url.h"

#include "app_config.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace corvella::knot_url {

namespace {

/// ASCII characters a path segment may carry as they are: the unreserved ones, the
/// sub-delimiters, ':' and '@'.
bool isSegmentSafeAscii(char32_t c) {
    static const QString others = u"-._~!$&'()*+,;=:@"_s;
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           others.contains(QChar(c));
}

/// Blanks, line breaks, controls, direction marks and unassigned code points: invisible or
/// misleading in an address, so they are encoded too.
bool isInvisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return false;
    }
}

QString percentEncoded(char32_t c) {
    QString result;
    // Each UTF-8 byte becomes "%" plus two upper-case hex digits, for example "/" gives "%2F" and
    // U+00A0 gives "%C2%A0". The quint8 cast keeps bytes above 0x7F from turning negative where
    // char is signed.
    for (const char byte : QString::fromUcs4(&c, 1).toUtf8())
        result += u'%' + QString::number(quint8(byte), 16).toUpper().rightJustified(2, u'0');
    return result;
}

QString encodeSegment(const QString &segment) {
    QString result;
    // toUcs4 walks whole code points, so a character outside the BMP is tested and encoded as one
    // unit, not as two surrogates.
    for (const char32_t c : segment.toUcs4()) {
        // For example, "é" stays as it is, a blank becomes "%20" and "?" becomes "%3F".
        const bool keep = c < 0x80 ? isSegmentSafeAscii(c) : !isInvisible(c);
        result += keep ? QString::fromUcs4(&c, 1) : percentEncoded(c);
    }
    return result;
}

} // namespace

QString replaceInvalid(const QString &text) {
    // The static expression is compiled once. remove runs on a copy, so the caller's text is left
    // untouched.
    static const QRegularExpression invalid(u"[()'&]"_s);
    return QString(text).remove(invalid);
}

QString getNormalizedUrlString(const QString &text) {
    QString result = replaceInvalid(text);
    result.remove(u'"');
    result.replace(u',', u'-');
    result.replace(QChar(0x30FB), u'-'); // katakana middle dot
    result.replace(u' ', u'-');
    result.replace(u"--"_s, u"-"_s); // one pass, no overlap: "---" gives "--"
    return result.toLower();
}

QString languagePath(const QString &langCode) {
    if (langCode == u"zh_cn"_s)
        return u"zh-CN"_s;
    if (langCode == u"zh_tw"_s)
        return u"zh-TW"_s;
    // A code shorter than two characters is returned whole.
    return langCode.left(2);
}

QString shareLanguage(const QString &langCode) {
    static const QStringList englishPages = {u"ar_ar"_s, u"cs_cz"_s, u"el_gr"_s, u"fi_fi"_s, u"he_il"_s};
    return englishPages.contains(langCode) ? u"en_us"_s : langCode;
}

QString filename(const QString &title, const QString &knotWord) {
    QString name = getNormalizedUrlString(title);
    const QString word = knotWord.toLower();
    // Both sides are lower case here. For example, "Bowline" with "Knot" gives "bowline-knot",
    // while "Reef Knot" stays "reef-knot".
    if (!name.contains(word))
        name += u'-' + word;
    return encodeSegment(name);
}

QString address(const QString &langCode, const QString &fileName) {
    return AppConfig::websiteBase + u'/' + languagePath(langCode) + u'/' + fileName;
}

} // namespace corvella::knot_url
