#include "dao/search_sql.h"

#include <QStringList>

namespace corvella::sql {

namespace {

// Name comparisons lower both sides. Each condition excludes the stronger matches before it,
// so a name row lands in exactly one of the groups 2 to 7.
const QString kMainName = QStringLiteral("t.sortOrder = 0 and ");
const QString kAlternativeName = QStringLiteral("t.sortOrder <> 0 and ");
const QString kEquals = QStringLiteral("lower(t.transText) = lower(?2)");
const QString kStartsWith = QStringLiteral("lower(t.transText) like lower(?2) || '%'"
                                           " and lower(t.transText) <> lower(?2)");
const QString kContains = QStringLiteral("lower(t.transText) like '%' || lower(?2) || '%'"
                                         " and lower(t.transText) <> lower(?2)"
                                         " and lower(t.transText) not like lower(?2) || '%'");
const QString kByName = QStringLiteral("t.transText asc");

// One ranked group: its rows numbered from 1 in the group's own order.
QString group(int relevance, const QString &condition, const QString &order) {
    return QStringLiteral("select ") + knotColumns() + QStringLiteral(", ") + QString::number(relevance) +
           QStringLiteral(" as relevance, row_number() over (order by ") + order +
           QStringLiteral(") as row_num\nfrom ") + knotNameJoin() + QStringLiteral("\nwhere ") + condition;
}

QString abokGroup() {
    // abok 0 means "no number", so it must not match the empty text or "0".
    return group(1, kMainName + QStringLiteral("k.abok <> 0 and cast(k.abok as text) like ?2 || '%'"),
                 QStringLiteral("k.abok asc"));
}

QString nameGroups() {
    return QStringList{
        group(2, kMainName + kEquals, kByName),
        group(3, kAlternativeName + kEquals, kByName),
        group(4, kMainName + kStartsWith, kByName),
        group(5, kAlternativeName + kStartsWith, kByName),
        group(6, kMainName + kContains, kByName),
        group(7, kAlternativeName + kContains, kByName),
    }.join(QStringLiteral("\nunion\n"));
}

QString englishNameGroup() {
    // Outside English, a knot whose name in the language misses the text is still found
    // through any of its en_us names; the list shows its main name in the language. The
    // English matches are collected once, not looked up again for every row.
    const QString condition = QStringLiteral(
        "?1 not in ('en_us', 'en_gb') and t.sortOrder = 0\n"
        "  and lower(t.transText) not like '%' || lower(?2) || '%'\n"
        "  and k.knotId in (select e.objId from translation e where e.objType = 'KNOT'\n"
        "    and e.langCode = 'en_us' and lower(e.transText) like '%' || lower(?2) || '%')");
    return group(8, condition, QStringLiteral("t.sortOrder asc, k.name asc"));
}

} // namespace

QString knotColumns() {
    return QStringLiteral("k.knotId, k.name, k.image, k.abok, k.favorite, k.initAngle, k.zoomAngle, "
                          "k.zoomFactor, t.langCode, t.transText, t.sortOrder");
}

QString knotNameJoin() {
    return QStringLiteral("knot k join translation t\n"
                          "  on k.knotId = t.objId and t.objType = 'KNOT' and t.langCode = ?1");
}

QString simpleSearch() {
    return QStringLiteral("select ") + knotColumns() + QStringLiteral("\nfrom ") + knotNameJoin() +
           QStringLiteral("\nwhere t.transText like '%' || ?2 || '%' or k.name like '%' || ?2 || '%'"
                          " or k.abok = ?2\n"
                          "order by k.name asc, t.transText asc");
}

QString rankedSearch() {
    // union, not union all: only rows equal in every column, relevance and row_num included,
    // collapse, so a knot appears once per group one of its names falls into.
    return abokGroup() + QStringLiteral("\nunion\n") + nameGroups() + QStringLiteral("\nunion\n") +
           englishNameGroup() + QStringLiteral("\norder by relevance asc, row_num asc");
}

bool supportsRankedSearch(const QString &sqliteVersion) {
    // Window functions arrived in 3.25.0.
    const QStringList parts = sqliteVersion.split(u'.');
    const int major = parts.value(0).toInt();
    const int minor = parts.value(1).toInt();
    return major > 3 || (major == 3 && minor >= 25);
}

} // namespace corvella::sql
