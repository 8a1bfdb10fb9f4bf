#pragma once
// State of the search page: the typed text is the query. An empty text lists every knot by
// its title; any other text runs the ranked name and ABOK search. The rows always show the
// search form of their second line, whichever query ran.

#include "widget/list/knot_list.h"

#include <QtQml/qqmlregistration.h>

namespace corvella {

/// The category code and search text of the query for a typed `text`: ("ALL", "") when it is
/// empty, else ("SEARCH", text).
std::pair<QString, QString> searchQuery(const QString &text);

class KnotSearchState : public KnotListState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ queryText WRITE setQueryText NOTIFY inputsChanged)

public:
    explicit KnotSearchState(QObject *parent = nullptr);

    QString queryText() const { return m_query; }
    void setQueryText(const QString &text);

protected:
    std::pair<QString, QString> query() const override { return searchQuery(m_query); }

private:
    QString m_query;
};

} // namespace corvella
