#include "text_util.h"

#include "util/logging.h"
#include "util/markup_text.h"

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

/// The text of `marked` as its body holds it, then that text read once more as a whole
/// document: the second reading decodes what was escaped twice and drops tags written with
/// escaped angle brackets, which the first reading turned into real ones.
QString readTwice(const QString &marked) {
    const auto body = markup::textContent(marked, markup::Scope::Body);
    if (!body) {
        qCWarning(lcText).nospace()
            << "descriptive text of " << marked.size()
            << " characters is too long or nested too deep; shown with its tags stripped";
        return markup::strippedText(marked);
    }
    const auto document = markup::textContent(*body, markup::Scope::Document);
    if (!document) {
        qCWarning(lcText)
            << "escaped markup in a descriptive text is nested too deep; shown with its tags stripped";
        return markup::strippedText(*body);
    }
    return *document;
}

} // namespace

Qt::LayoutDirection TextUtil::getTextDirection(const QString &code) {
    return code == u"he_il" || code == u"ar_ar" ? Qt::RightToLeft : Qt::LeftToRight;
}

QString TextUtil::parseHtmlString(const QString &text) {
    QString marked = text;
    marked.replace(u"<p>"_s, u"\n"_s);
    marked.replace(u"<ul>"_s, u"\n"_s);
    marked.replace(u"<li>"_s, u"\n\t\t\t \u2022 "_s);
    marked.replace(u"</ul>"_s, u"\n"_s);
    return capDisplayLength(readTwice(marked));
}

QString TextUtil::parseHtmlBytes(QByteArrayView utf8) {
    return parseHtmlString(QString::fromUtf8(utf8));
}

QString TextUtil::capDisplayLength(const QString &text) {
    if (text.size() <= kMaxDisplayLength)
        return text;
    qsizetype cut = kMaxDisplayLength - 1; // room for the ellipsis
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.first(cut) + u'\u2026';
}

} // namespace corvella
