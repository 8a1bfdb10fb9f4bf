#include "text_util.h"

#include <gumbo.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

using GumboDocument = std::unique_ptr<GumboOutput, void (*)(GumboOutput *)>;

GumboDocument parseHtml(const QByteArray &utf8) {
    GumboOutput *output =
        gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size()));
    return GumboDocument(output, [](GumboOutput *doc) { gumbo_destroy_output(&kGumboDefaultOptions, doc); });
}

/// The DOM's textContent: every text node below `node`, in document order. Comments add
/// nothing, and neither does a template's content, which the DOM keeps outside the tree.
void appendTextContent(const GumboNode *node, QByteArray &out) {
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        out.append(node->v.text.text);
        return;
    case GUMBO_NODE_DOCUMENT:
    case GUMBO_NODE_ELEMENT: {
        const GumboVector &children =
            node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            appendTextContent(static_cast<const GumboNode *>(children.data[i]), out);
        return;
    }
    case GUMBO_NODE_COMMENT:
    case GUMBO_NODE_TEMPLATE:
        return;
    }
}

const GumboNode *findBody(const GumboNode *html) {
    const GumboVector &children = html->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_BODY)
            return child;
    }
    return nullptr;
}

/// Text content of the body of `utf8` parsed as an HTML5 document.
QByteArray bodyText(const QByteArray &utf8) {
    const GumboDocument doc = parseHtml(utf8);
    QByteArray out;
    // The parser always makes a body; the check only guards against a parser that does not.
    if (const GumboNode *body = findBody(doc->root))
        appendTextContent(body, out);
    return out;
}

/// Text content of the whole of `utf8` parsed as an HTML5 document.
QByteArray documentText(const QByteArray &utf8) {
    const GumboDocument doc = parseHtml(utf8);
    QByteArray out;
    appendTextContent(doc->document, out);
    return out;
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
    // The second parse decodes what was escaped twice and drops tags written with escaped
    // angle brackets, which the first parse turned into real ones.
    return QString::fromUtf8(documentText(bodyText(marked.toUtf8())));
}

} // namespace corvella
