/*
 * Finds the tags in a descriptive text that fall outside the allowed <p>, <ul> and <li> set, and
 * turns them into problem lines together with a too-long text. tagsOutsideSubset scans each '<'
 * that starts a tag and collects each offending tag once. checkDescriptionMarkup passes that list
 * through reportMissing and adds its own length check against markup::kMaxDisplayLength.
 */
#include "catalogue/markup_checks.h"

#include "catalogue/check_report.h"
#include "util/markup_text.h"

namespace corvella::catalogue {
namespace {

bool opensTag(QChar c) {
    // Only a letter, '/', '!' or '?' right after '<' starts a tag, so "a < b" and "<3" stay text.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'/' || c == u'!' || c == u'?';
}

/// A tag as a problem line shows it: at most 40 characters.
QString shown(const QString &tag) {
    // A tag of 41 characters or more is shown as its first 39 and an ellipsis, 40 characters in
    // all.
    return tag.size() <= 40 ? tag : tag.first(39) + u'\u2026';
}

} // namespace

QStringList tagsOutsideSubset(const QString &text) {
    static const QStringList allowed{QStringLiteral("<p>"),  QStringLiteral("</p>"),
                                     QStringLiteral("<ul>"), QStringLiteral("</ul>"),
                                     QStringLiteral("<li>"), QStringLiteral("</li>")};
    QStringList found;
    // The loop needs a character after '<', so a '<' at the very end of the text is ignored.
    for (qsizetype i = text.indexOf(u'<'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'<', i + 1)) {
        if (!opensTag(text[i + 1]))
            continue; // a '<' before a blank or a digit is text
        const qsizetype close = text.indexOf(u'>', i);
        // With no '>' the tag runs to the end of the text and is cut short by shown().
        const QString tag = close < 0 ? text.mid(i) : text.sliced(i, close - i + 1);
        // The test is exact text, so "<P>" or "<p class=x>" is reported; duplicates are judged on
        // the shown form.
        if (!allowed.contains(tag) && !found.contains(shown(tag)))
            found << shown(tag);
        if (close < 0)
            break;
        // Going on from the '>' means a '<' inside a tag is not scanned again.
        i = close;
    }
    return found;
}

QStringList checkDescriptionMarkup(const QString &asset, const QString &knot, const QString &lang,
                                   const QString &key, const QString &text) {
    QStringList problems;
    reportMissing(
        problems, asset,
        QStringLiteral("%1 of %2 in %3 holds markup other than <p>, <ul>, <li>:").arg(key, knot, lang),
        tagsOutsideSubset(text));
    // The length counts QString characters, markup included.
    if (text.size() > markup::kMaxDisplayLength)
        problems << QStringLiteral("%1: %2 of %3 in %4 is %5 characters long; the app shows at most %6")
                        .arg(asset, key, knot, lang)
                        .arg(text.size())
                        .arg(markup::kMaxDisplayLength);
    return problems;
}

} // namespace corvella::catalogue
