#include "widget/description_text.h"

#include "util/text_util.h"

#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

QString css(const TextStyle &style) {
    return u"font-size:%1px; font-weight:%2; color:%3;"_s.arg(style.pixelSize)
        .arg(style.weight)
        .arg(style.color.name(QColor::HexArgb));
}

/// One run of text in a style, escaped so that nothing in it reads as markup.
QString run(const TextStyle &style, const QString &text, bool italic = false) {
    return u"<span style=\"%1%2\">%3</span>"_s.arg(css(style))
        .arg(italic ? u" font-style:italic;"_s : QString())
        .arg(text.toHtmlEscaped());
}

/// The label and its colon. Right to left, a mark after them keeps a text that starts with
/// Latin letters or digits from being drawn before the colon.
QString labelRun(const TextStyle &style, const QString &label) {
    return run(style, label + u": "_s + (label.isRightToLeft() ? u"\u200F"_s : QString()));
}

/// The entry of a line that parseHtmlString made of a list item (tabs, a bullet, a space), or
/// nothing for any other line.
std::optional<QString> listEntry(const QString &line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'\u2022'))
        return std::nullopt;
    return trimmed.mid(1).trimmed();
}

/// The parsed text as runs in `style`; its list items become a real list, so that an item
/// wraps under its own first word and the bullets sit on the start side in either direction,
/// where tab stops would push each item far in and wrap it back to the margin.
QString textRuns(const TextStyle &style, const QString &text) {
    QString out;
    QStringList lines, entries;
    const auto flushLines = [&] {
        if (!lines.isEmpty())
            out += run(style, lines.join(u'\n'));
        lines.clear();
    };
    const auto flushEntries = [&](int bottomMargin) {
        if (entries.isEmpty())
            return;
        // The item carries the style too: the bullet is drawn in the item's own font.
        out += u"<ul style=\"margin-top:6px; margin-bottom:%1px\">"_s.arg(bottomMargin);
        for (const QString &entry : std::as_const(entries))
            out += u"<li style=\"%1\">"_s.arg(css(style)) + run(style, entry) + u"</li>"_s;
        out += u"</ul>"_s;
        entries.clear();
    };
    for (const QString &line : text.split(u'\n')) {
        if (const auto entry = listEntry(line)) {
            while (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast(); // the list keeps its own distance from the text above
            flushLines();
            entries << *entry;
        } else if (!entries.isEmpty()) {
            flushEntries(6);
            if (!line.isEmpty()) // the list ends a block of its own
                lines << line;
        } else {
            lines << line;
        }
    }
    flushLines();
    // A list at the very end keeps the distance of the closing line break below it.
    flushEntries(style.pixelSize * 3 / 2);
    return out;
}

QString block(const QString &runs) {
    return u"<div style=\"white-space:pre-wrap\">"_s + runs + u"</div>"_s;
}

} // namespace

QString getRichHeading(const Theme &theme, const QString &label) {
    return block(labelRun(theme.bodyLarge, label));
}

QString getRichDescriptionText(const Theme &theme, const QString &label, const QString &text) {
    const QString body = textRuns(theme.bodyMedium, TextUtil::parseHtmlString(text));
    // After a closing list the line break would open one more, empty, item.
    const QString lineBreak = body.endsWith(u"</ul>"_s) ? QString() : run(theme.bodyMedium, u"\n"_s);
    return block(labelRun(theme.bodyLarge, label) + body + lineBreak);
}

QString getRichWarningText(const Theme &theme, const QString &label, const QString &warning) {
    return block(labelRun(theme.bodyLarge, label) +
                 run(theme.bodyMedium, TextUtil::capDisplayLength(warning), true) +
                 run(theme.bodyMedium, u"\n"_s));
}

} // namespace corvella
