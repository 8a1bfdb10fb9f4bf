#pragma once
// How the asset checks word their findings: one line per problem, long lists shortened.

#include <QString>
#include <QStringList>

namespace corvella::catalogue {

/// "a, b, c"; past `shown` items the rest is counted instead of listed.
inline QString listed(const QStringList &items, qsizetype shown = 8) {
    if (items.size() <= shown)
        return items.join(QStringLiteral(", "));
    return items.first(shown).join(QStringLiteral(", ")) +
           QStringLiteral(" and %1 more").arg(items.size() - shown);
}

/// Adds "<where>: <what> <items>" when `items` is not empty.
inline void reportMissing(QStringList &problems, const QString &where, const QString &what,
                          const QStringList &items) {
    if (!items.isEmpty())
        problems << QStringLiteral("%1: %2 %3").arg(where, what, listed(items));
}

} // namespace corvella::catalogue
