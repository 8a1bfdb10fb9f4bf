#include "widget/list/knot_list_tile.h"

#include "service/database_service.h"
#include "service/knot_detail_record.h"
#include "service/settings_service.h"
#include "service_locator.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace corvella {

QString knotSubtitle(const QString &categoryCode, const KnotDetailData &details) {
    if (categoryCode != u"SEARCH"_s)
        return details.synonyms.join(u", "_s);
    QString line = details.englishNames.value(0);
    if (!details.abok.isEmpty())
        line += u" (ABOK "_s + details.abok + u')';
    return line;
}

KnotListTileState::KnotListTileState(QObject *parent) : ReloadingState(parent) {
    connect(&m_details, &AsyncValue::changed, this, &KnotListTileState::detailsChanged);
}

KnotListTileState::~KnotListTileState() {
    // Gone before the press ended: the change must still be announced.
    pressEnded();
}

void KnotListTileState::setKnot(const Knot &knot) {
    if (knot == m_knot)
        return;
    m_knot = knot;
    emit knotChanged();
}

QString KnotListTileState::title() const {
    return m_record ? m_record->data().title : QString();
}

QString KnotListTileState::subtitle() const {
    return m_record ? knotSubtitle(m_categoryCode, m_record->data()) : QString();
}

void KnotListTileState::reload() {
    if (m_started)
        return;
    m_started = true;
    m_details.track<std::shared_ptr<KnotDetailRecord>>(
        locator().lookup<DatabaseService>().getKnotDetailData(m_knot.image, m_langCode),
        [this](const std::shared_ptr<KnotDetailRecord> &record) {
            m_record = record;
            return QVariant::fromValue(record.get());
        });
}

QVariantMap KnotListTileState::detailArguments(int position) const {
    return {{u"title"_s, title()},
            {u"index"_s, QString::number(position)},
            {u"knot"_s, QVariant::fromValue(m_knot)},
            {u"langCode"_s, m_langCode}};
}

void KnotListTileState::toggleFavorite(bool pressDown) {
    m_knot.favorite = !m_knot.favorite;
    emit knotChanged();
    // The write is queued ahead of every query the notification starts, so they all see it.
    locator().lookup<DatabaseService>().setFavorite(m_knot.knotId, m_knot.favorite);
    // The notification makes the lists query again, which can take this very row away (a knot
    // leaving the favourites). Taken away under a finger that is still down, the row would
    // never see the release, and the swiping pages around it would stay caught in a press.
    m_notifyOnRelease = pressDown;
    if (!pressDown)
        locator().lookup<SettingsService>().notifyListeners();
}

void KnotListTileState::pressEnded() {
    if (!std::exchange(m_notifyOnRelease, false))
        return;
    locator().lookup<SettingsService>().notifyListeners();
}

void KnotListTileState::adoptReturnedKnot(const QVariant &result) {
    if (m_categoryCode == u"FAVORITES"_s || m_categoryCode == u"SEARCH"_s ||
        result.metaType() != QMetaType::fromType<Knot>())
        return;
    setKnot(result.value<Knot>());
}

} // namespace corvella
