/*
 * Turns the typed search text into the query that KnotListState runs; setting the text goes
 * through setInput, which reloads only on a change.
 */
#include "widget/list/knot_search.h"

using namespace Qt::StringLiterals;

namespace corvella {

std::pair<QString, QString> searchQuery(const QString &text) {
    if (text.isEmpty())
        return {u"ALL"_s, QString()};
    return {u"SEARCH"_s, text};
}

KnotSearchState::KnotSearchState(QObject *parent) : KnotListState(parent) {}

void KnotSearchState::setQueryText(const QString &text) {
    setInput(m_query, text);
}

} // namespace corvella
