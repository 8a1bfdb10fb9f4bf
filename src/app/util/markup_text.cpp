#include "util/markup_text.h"

#include "util/char_refs.h"
#include "util/html_elements.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace corvella::markup {
namespace {

bool isSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\f' || u == u'\r';
}

bool isAsciiAlpha(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

struct Tag {
    QString name; ///< lower case
    bool selfClosing = false;
    qsizetype end = 0; ///< just past the '>'
};

/// One pass over the markup, collecting the text an HTML5 document built from it would hold.
class TextCollector {
public:
    TextCollector(QStringView in, Scope scope) : in_(in), scope_(scope) {}

    std::optional<QString> run() {
        while (pos_ < in_.size()) {
            const QChar c = in_[pos_];
            if (c == u'<')
                markup();
            else if (c == u'&')
                reference();
            else
                dataChar(c);
            if (depth_ > kMaxDepth)
                return std::nullopt;
        }
        return out_;
    }

private:
    // --- Text ---

    /// One character of running text: NUL is dropped.
    void dataChar(QChar c) {
        ++pos_;
        if (c != QChar::Null)
            text(c);
    }

    void reference() {
        if (const auto ref = decodeReference(in_, pos_)) {
            pos_ = ref->end;
            for (QChar c : ref->text)
                text(c);
        } else {
            ++pos_;
            text(u'&');
        }
    }

    /// A character of the body: white space before the first other character is dropped, or
    /// kept in the head once a head element has been seen; anything else starts the body.
    void text(QChar c) {
        if (skipNewline_) {
            skipNewline_ = false;
            if (c == u'\n')
                return;
        }
        if (templates_ > 0) // a template's content is not part of the document's text
            return;
        if (!inBody_) {
            if (isSpace(c)) {
                headText(c);
                return;
            }
            inBody_ = true;
        }
        out_ += c;
    }

    /// Text that a document keeps in its head: only the whole document's text holds it.
    void headText(QChar c) {
        if (inHead_ && scope_ == Scope::Document && templates_ == 0)
            out_ += c;
    }

    /// The content of a raw-text element, as text of the part of the document it stands in.
    void rawText(QStringView content, bool decode) {
        const bool head = !inBody_;
        for (qsizetype i = 0; i < content.size();) {
            QString piece;
            if (decode && content[i] == u'&') {
                const auto ref = decodeReference(content, i);
                piece = ref ? ref->text : u"&"_s;
                i = ref ? ref->end : i + 1;
            } else {
                const QChar c = content[i++];
                piece = c == QChar::Null ? QString(QChar::ReplacementCharacter) : QString(c);
            }
            for (QChar c : std::as_const(piece)) {
                if (head)
                    headText(c);
                else if (templates_ == 0)
                    out_ += c;
            }
        }
    }

    // --- Markup ---

    void markup() {
        // Whatever comes next is not the line break right after <pre>, except "</>", which is
        // nothing at all.
        const bool skipNewline = std::exchange(skipNewline_, false);
        const qsizetype next = pos_ + 1;
        const QChar c = next < in_.size() ? in_[next] : QChar();
        if (isAsciiAlpha(c)) {
            startTag(next);
        } else if (c == u'/') {
            endTagOrComment(next + 1);
            if (pos_ == next + 2 && in_[next + 1] == u'>')
                skipNewline_ = skipNewline;
        } else if (c == u'!') {
            declaration(next + 1);
        } else if (c == u'?') {
            skipPast(u">", next);
        } else {
            ++pos_; // a '<' that opens nothing is text
            text(u'<');
        }
    }

    void endTagOrComment(qsizetype at) {
        if (at >= in_.size()) { // "</" at the very end is text
            pos_ = in_.size();
            text(u'<');
            text(u'/');
        } else if (isAsciiAlpha(in_[at])) {
            endTag(at);
        } else if (in_[at] == u'>') {
            pos_ = at + 1; // "</>" is dropped
        } else {
            skipPast(u">", at);
        }
    }

    void declaration(qsizetype at) {
        if (in_.sliced(at).startsWith(u"--")) {
            comment(at + 2);
        } else if (foreign_ > 0 && in_.sliced(at).startsWith(u"[CDATA[")) {
            const qsizetype end = in_.indexOf(u"]]>", at + 7);
            const qsizetype stop = end < 0 ? in_.size() : end;
            for (qsizetype i = at + 7; i < stop; ++i)
                text(in_[i] == QChar::Null ? QChar(QChar::ReplacementCharacter) : in_[i]);
            pos_ = end < 0 ? in_.size() : end + 3;
        } else {
            skipPast(u">", at); // a doctype or any other declaration
        }
    }

    void comment(qsizetype at) {
        // "<!-->" and "<!--->" close at once.
        if (in_.sliced(at).startsWith(u">")) {
            pos_ = at + 1;
            return;
        }
        if (in_.sliced(at).startsWith(u"->")) {
            pos_ = at + 2;
            return;
        }
        // Ends at "-->" or "--!>"; one scan, so that many comments stay linear.
        for (qsizetype dashes = in_.indexOf(u"--", at); dashes >= 0;
             dashes = in_.indexOf(u"--", dashes + 1)) {
            const QStringView rest = in_.sliced(dashes + 2);
            if (rest.startsWith(u'>') || rest.startsWith(u"!>")) {
                pos_ = dashes + 2 + (rest.startsWith(u'>') ? 1 : 2);
                return;
            }
        }
        pos_ = in_.size();
    }

    /// Moves past the next `end` at or after `at`, or to the end of the input.
    void skipPast(QStringView end, qsizetype at) {
        const qsizetype found = in_.indexOf(end, at);
        pos_ = found < 0 ? in_.size() : found + end.size();
    }

    /// The tag whose name starts at `at`; nothing when the input ends inside it, in which case
    /// the tag is dropped, as a browser drops it.
    std::optional<Tag> readTag(qsizetype at) const {
        Tag tag;
        qsizetype i = at;
        for (; i < in_.size() && !isSpace(in_[i]) && in_[i] != u'/' && in_[i] != u'>'; ++i) {
            const QChar c = in_[i];
            tag.name += isAsciiAlpha(c) ? c.toLower() : c;
        }
        while (i < in_.size()) {
            const QChar c = in_[i];
            if (isSpace(c)) {
                ++i;
            } else if (c == u'>') {
                tag.end = i + 1;
                return tag;
            } else if (c == u'/') {
                tag.selfClosing = i + 1 < in_.size() && in_[i + 1] == u'>';
                ++i;
            } else {
                tag.selfClosing = false;
                i = skipAttribute(i);
            }
        }
        return std::nullopt;
    }

    /// Past one attribute (its name, and an optional value) that starts at `at`.
    qsizetype skipAttribute(qsizetype at) const {
        qsizetype i = at + 1; // the first character belongs to the name, even an '='
        while (i < in_.size() && !isSpace(in_[i]) && in_[i] != u'/' && in_[i] != u'>' && in_[i] != u'=')
            ++i;
        while (i < in_.size() && isSpace(in_[i]))
            ++i;
        if (i >= in_.size() || in_[i] != u'=')
            return i;
        ++i;
        while (i < in_.size() && isSpace(in_[i]))
            ++i;
        if (i < in_.size() && (in_[i] == u'"' || in_[i] == u'\'')) {
            const qsizetype close = in_.indexOf(in_[i], i + 1);
            return close < 0 ? in_.size() : close + 1;
        }
        while (i < in_.size() && !isSpace(in_[i]) && in_[i] != u'>')
            ++i;
        return i;
    }

    void startTag(qsizetype at) {
        const auto tag = readTag(at);
        if (!tag) {
            pos_ = in_.size();
            return;
        }
        pos_ = tag->end;
        skipNewline_ = false;
        const QString &name = tag->name;
        if (foreign_ > 0 || name == u"svg" || name == u"math") {
            // Inside drawings and formulas no element reads its content as raw text.
            inBody_ = true;
            if (!tag->selfClosing) {
                foreign_ += name == u"svg" || name == u"math";
                ++depth_;
            }
            return;
        }
        if (!inBody_ && templates_ == 0) { // a template's content does not start the body
            if (name == u"head" || isHeadElement(name))
                inHead_ = true;
            else if (name != u"html")
                inBody_ = true;
        }
        if (name == u"template") {
            ++templates_;
            ++depth_;
            return;
        }
        if (const RawKind kind = rawKind(name); kind != RawKind::None) {
            rawElement(name, kind);
            return;
        }
        skipNewline_ = name == u"pre" || name == u"listing";
        if (countsForDepth(name))
            ++depth_;
    }

    void rawElement(const QString &name, RawKind kind) {
        const qsizetype end = kind == RawKind::ToEnd ? in_.size() : rawTextEnd(name);
        QStringView content = in_.sliced(pos_, end - pos_);
        if (name == u"textarea" && content.startsWith(u'\n'))
            content = content.sliced(1);
        rawText(content, kind == RawKind::Escapable);
        pos_ = end; // the end tag itself is read as any other
    }

    /// Where the end tag of the raw-text element `name` starts, or the end of the input.
    qsizetype rawTextEnd(const QString &name) const {
        for (qsizetype at = in_.indexOf(u"</", pos_); at >= 0; at = in_.indexOf(u"</", at + 2)) {
            const qsizetype after = at + 2 + name.size();
            if (after <= in_.size() &&
                in_.sliced(at + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0 &&
                (after == in_.size() || isSpace(in_[after]) || in_[after] == u'/' || in_[after] == u'>'))
                return at;
        }
        return in_.size();
    }

    void endTag(qsizetype at) {
        const auto tag = readTag(at);
        if (!tag) {
            pos_ = in_.size();
            return;
        }
        pos_ = tag->end;
        skipNewline_ = false;
        const QString &name = tag->name;
        if (foreign_ > 0) {
            foreign_ -= name == u"svg" || name == u"math";
            depth_ = std::max(0, depth_ - 1);
            return;
        }
        if (name == u"template" && templates_ > 0)
            --templates_;
        // These end tags make the parser build the body it has not seen yet.
        if ((name == u"body" || name == u"html" || name == u"br") && templates_ == 0)
            inBody_ = true;
        if (countsForDepth(name))
            depth_ = std::max(0, depth_ - 1);
    }

    QStringView in_;
    Scope scope_;
    qsizetype pos_ = 0;
    QString out_;
    bool inBody_ = false;      ///< a character or element of the body has been seen
    bool inHead_ = false;      ///< a head element came before the body
    bool skipNewline_ = false; ///< a line break right after <pre> belongs to the tag
    int depth_ = 0;
    int templates_ = 0;
    int foreign_ = 0;
};

/// Line breaks as HTML5 reads them before anything else: CR LF and a lone CR become LF.
QString normalizedLineBreaks(QStringView html) {
    QString out = html.toString();
    if (!out.contains(u'\r'))
        return out;
    out.replace(u"\r\n"_s, u"\n"_s);
    out.replace(u'\r', u'\n');
    return out;
}

} // namespace

std::optional<QString> textContent(QStringView html, Scope scope) {
    if (html.size() > kMaxMarkupLength)
        return std::nullopt;
    const QString normalized = normalizedLineBreaks(html);
    return TextCollector(normalized, scope).run();
}

QString strippedText(QStringView html) {
    QString out;
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html[i];
        const QChar next = i + 1 < html.size() ? html[i + 1] : QChar();
        if (c == u'<' && (isAsciiAlpha(next) || next == u'/' || next == u'!' || next == u'?')) {
            const qsizetype close = html.indexOf(u'>', i + 1);
            i = close < 0 ? html.size() : close + 1;
        } else if (c == u'&') {
            const auto ref = decodeReference(html, i);
            out += ref ? ref->text : u"&"_s;
            i = ref ? ref->end : i + 1;
        } else {
            if (c != QChar::Null && !(out.isEmpty() && isSpace(c)))
                out += c;
            ++i;
        }
    }
    return out;
}

} // namespace corvella::markup
