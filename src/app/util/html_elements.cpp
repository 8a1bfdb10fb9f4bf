/*
 * Answers three questions about an element from its name, each by direct comparison or by
 * membership in a fixed set: how its content is tokenized, whether it belongs in the head, and
 * whether it adds to the nesting depth. The comparisons are case-sensitive against lower-case
 * literals, so names must be lower case.
 */
#include "util/html_elements.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace corvella::markup {

RawKind rawKind(const QString &name) {
    if (name == u"title" || name == u"textarea")
        return RawKind::Escapable;
    if (name == u"style" || name == u"script" || name == u"xmp" || name == u"iframe" || name == u"noembed" ||
        name == u"noframes")
        return RawKind::Raw;
    return name == u"plaintext" ? RawKind::ToEnd : RawKind::None;
}

bool isHeadElement(const QString &name) {
    static const QSet<QString> names{u"title"_s, u"style"_s,    u"script"_s,  u"noframes"_s, u"template"_s,
                                     u"base"_s,  u"basefont"_s, u"bgsound"_s, u"link"_s,     u"meta"_s};
    return names.contains(name);
}

bool countsForDepth(const QString &name) {
    static const QSet<QString> names{
        u"area"_s,     u"base"_s,     u"br"_s,      u"col"_s,      u"embed"_s, u"hr"_s,    u"img"_s,
        u"input"_s,    u"link"_s,     u"meta"_s,    u"source"_s,   u"track"_s, u"wbr"_s,   u"param"_s,
        u"keygen"_s,   u"basefont"_s, u"bgsound"_s, u"frame"_s,    u"image"_s, u"p"_s,     u"li"_s,
        u"dt"_s,       u"dd"_s,       u"option"_s,  u"optgroup"_s, u"rb"_s,    u"rt"_s,    u"rtc"_s,
        u"rp"_s,       u"tr"_s,       u"td"_s,      u"th"_s,       u"tbody"_s, u"thead"_s, u"tfoot"_s,
        u"colgroup"_s, u"caption"_s,  u"html"_s,    u"head"_s,     u"body"_s};
    // The set lists void elements and those with optional end tags. Any name not listed, an
    // unknown one included, counts.
    return !names.contains(name);
}

} // namespace corvella::markup
