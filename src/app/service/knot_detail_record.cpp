/*
 * Exposes a knot record to QML, converting its lists to variant lists and emitting one change
 * signal per append or notice change.
 */
#include "service/knot_detail_record.h"

namespace corvella {

KnotDetailRecord::KnotDetailRecord(KnotDetailData data, QObject *parent)
    : QObject(parent), m_data(std::move(data)) {}

QVariantList KnotDetailRecord::relatedKnotList() const {
    QVariantList knots;
    knots.reserve(m_data.relatedKnots.size());
    for (const Knot &knot : m_data.relatedKnots)
        knots.append(QVariant::fromValue(knot));
    return knots;
}

// Emits on every call, duplicates included. The one signal also refreshes `data` and
// relatedKnotCount.
void KnotDetailRecord::appendRelatedKnot(const Knot &knot) {
    m_data.relatedKnots.append(knot);
    emit relatedKnotsChanged();
}

QVariantList KnotDetailRecord::lookalikeList() const {
    QVariantList items;
    for (const Lookalike &l : m_data.lookalikes)
        items.append(QVariant::fromValue(l));
    return items;
}

void KnotDetailRecord::appendLookalike(const Lookalike &lookalike) {
    m_data.lookalikes.append(lookalike);
    emit lookalikesChanged();
}

// Setting the same text emits nothing, so bindings on `notice` are not re-evaluated.
void KnotDetailRecord::setNotice(const QString &notice) {
    if (m_notice == notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

} // namespace corvella
