#pragma once
// Descriptive texts that once aborted, froze or exhausted the app, and others of their kind:
// shared by the markup tests and the markup benchmark, so that both look at the same inputs.

#include <QByteArray>

#include <vector>

namespace corvella::test {

struct MarkupInput {
    const char *name;
    QByteArray bytes;
};

/// `open` `count` times, then `middle`, then `close` `count` times.
inline QByteArray nested(const char *open, int count, const char *middle, const char *close) {
    return QByteArray(open).repeated(count) + middle + QByteArray(close).repeated(count);
}

/// The 33 bytes that tripped an assertion inside an HTML5 parser library.
inline const QByteArray kTableSvgCdata("<table><svg><title><![CDATA[>]]><");

/// One word of 1 MiB, no space anywhere to break a line.
inline QByteArray longWord() {
    return QByteArray(1 << 20, 'w');
}

inline std::vector<MarkupInput> adversarialMarkup() {
    return {
        {"table, svg, title, CDATA", kTableSvgCdata},
        {"10,000 nested div", QByteArray("<div>").repeated(10'000) + "deep"},
        {"100,000 nested div", QByteArray("<div>").repeated(100'000) + "deep"},
        {"10,000 nested div, closed", nested("<div>", 10'000, "deep", "</div>")},
        {"1 MiB word", longWord()},
        {"10,000 unclosed b", QByteArray("<b>").repeated(10'000) + "bold"},
        {"deep escaped nesting", QByteArray("&lt;i&gt;").repeated(1'000) + "x"},
        {"unterminated tag", "Text <b class=\"open"},
        {"unterminated comment", "Before<!-- never closed"},
        {"9,000 comments", QByteArray("<!---->").repeated(9'000) + "after"},
        {"NUL bytes", QByteArray("Ro\0pe <b\0>\0end", 14)},
        {"invalid UTF-8", "\xff\xfe bad \xc3"},
        {"100,000 entities", QByteArray("&amp;").repeated(100'000)},
        {"long unknown entity name", "&" + QByteArray(100'000, 'a')},
        {"huge numeric reference", "&#x" + QByteArray(100'000, '9') + ";"},
        {"50,000 lone brackets", QByteArray("<").repeated(50'000)},
    };
}

} // namespace corvella::test
