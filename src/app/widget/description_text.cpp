#include "widget/description_text.h"

#include "util/text_util.h"

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

/// One run of text in a style, escaped so that nothing in it reads as markup.
QString run(const TextStyle &style, const QString &text, bool italic = false) {
    return u"<span style=\"font-size:%1px; font-weight:%2; color:%3;%4\">%5</span>"_s.arg(style.pixelSize)
        .arg(style.weight)
        .arg(style.color.name(QColor::HexArgb))
        .arg(italic ? u" font-style:italic;"_s : QString())
        .arg(text.toHtmlEscaped());
}

QString block(const QString &runs) {
    return u"<div style=\"white-space:pre-wrap\">"_s + runs + u"</div>"_s;
}

} // namespace

QString getRichHeading(const Theme &theme, const QString &label) {
    return block(run(theme.bodyLarge, label + u": "_s));
}

QString getRichDescriptionText(const Theme &theme, const QString &label, const QString &text) {
    return block(run(theme.bodyLarge, label + u": "_s) +
                 run(theme.bodyMedium, TextUtil::parseHtmlString(text)) + run(theme.bodyMedium, u"\n"_s));
}

QString getRichWarningText(const Theme &theme, const QString &label, const QString &warning) {
    return block(run(theme.bodyLarge, label + u": "_s) + run(theme.bodyMedium, warning, true) +
                 run(theme.bodyMedium, u"\n"_s));
}

} // namespace corvella
