#pragma once
// State of one knot row: loads the knot's descriptive record once, when the row is first
// built, for its second line and for the title the detail screen opens with; toggles the
// favourite on a long press; takes over the knot the detail screen hands back.

#include "model/knot.h"
#include "model/knot_detail_data.h"
#include "util/async_value.h"
#include "util/reloading_state.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace corvella {

class KnotDetailRecord;

/// The row's second line: the synonyms joined with ", "; in search results the English title
/// instead, followed by " (ABOK <number>)" when the knot has a number.
QString knotSubtitle(const QString &categoryCode, const KnotDetailData &details);

class KnotListTileState : public ReloadingState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(corvella::Knot knot READ knot WRITE setKnot NOTIFY knotChanged)
    Q_PROPERTY(bool favorite READ favorite NOTIFY knotChanged)
    Q_PROPERTY(QString categoryCode MEMBER m_categoryCode NOTIFY inputsChanged)
    Q_PROPERTY(QString langCode MEMBER m_langCode NOTIFY inputsChanged)
    Q_PROPERTY(corvella::AsyncValue *details READ details CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY detailsChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY detailsChanged)

public:
    explicit KnotListTileState(QObject *parent = nullptr);
    ~KnotListTileState() override;

    const Knot &knot() const { return m_knot; }
    void setKnot(const Knot &knot);
    bool favorite() const { return m_knot.favorite; }

    /// The load of the descriptive record; the row stays blank until it is ready.
    AsyncValue *details() { return &m_details; }
    /// The knot's title in the language, from its descriptive record.
    QString title() const;
    QString subtitle() const;

    /// The arguments of the detail route for the row at `position`.
    Q_INVOKABLE QVariantMap detailArguments(int position) const;
    /// Flips the favourite flag and starts writing it; the settings listeners are notified
    /// when the press that toggled it ends (pressEnded), or at once when no press is down.
    Q_INVOKABLE void toggleFavorite(bool pressDown = false);
    /// The finger or button that long-pressed the row has let go (or the press was cancelled).
    Q_INVOKABLE void pressEnded();
    /// Takes `result` as the row's knot when it is a Knot and the list is neither the
    /// favourites nor a search (those lists are queried again instead).
    Q_INVOKABLE void adoptReturnedKnot(const QVariant &result);

signals:
    void knotChanged();
    void inputsChanged();
    void detailsChanged();

protected:
    /// Runs once per row state: the descriptive record is not loaded again on rebuilds.
    void reload() override;

private:
    Knot m_knot;
    QString m_categoryCode;
    QString m_langCode;
    bool m_started = false;
    bool m_notifyOnRelease = false;
    AsyncValue m_details;
    std::shared_ptr<KnotDetailRecord> m_record;
};

} // namespace corvella
