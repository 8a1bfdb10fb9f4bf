#pragma once
// The knot detail screen's state: the loads behind the viewer, the view counter, the favourite
// button with its message, sharing, and the review prompt on the way back. The screen shows as
// soon as the tying sequence can be drawn; the turn sheet, decoded beside it, joins later.
//
// A knot whose sheets cannot be read (or whose viewer cannot start) is not left as an empty
// screen: the page says so, with the knot's name and a way back, and the reason goes to the
// log; for the turn sheet, once the turn is asked for. A knot whose pictures are fine but whose
// texts cannot be read is still shown, since the pictures are what teaches the knot: its text
// area then says that the description is missing.

#include "model/knot.h"
#include "model/knot_sprites.h"
#include "model/review_request.h"
#include "service/knot_detail_record.h"
#include "widget/knot_detail_widget_state.h"

#include <QCoroTask>
#include <QFuture>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace corvella {

class TickSource;

class KnotDetailPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY changed)
    Q_PROPERTY(QVariant knot READ knotValue NOTIFY changed)
    Q_PROPERTY(bool isPillVisible READ isPillVisible NOTIFY changed)
    Q_PROPERTY(QString pillText READ pillText NOTIFY changed)
    Q_PROPERTY(Availability availability READ availability NOTIFY changed)
    Q_PROPERTY(QString availabilityText READ availabilityText NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(corvella::KnotDetailRecord *detail READ detail NOTIFY changed)
    Q_PROPERTY(corvella::KnotDetailWidgetState *viewer READ viewer NOTIFY changed)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY changed)
    Q_PROPERTY(QString unavailableText READ unavailableText NOTIFY changed)
    Q_PROPERTY(QString unavailableBackText READ unavailableBackText NOTIFY changed)

public:
    enum class Availability { loading, available, unavailable };
    Q_ENUM(Availability)

    explicit KnotDetailPageState(QObject *parent = nullptr);
    ~KnotDetailPageState() override;

    /// Reads the route arguments ("knot" and "title") and starts the loads. Runs again on a
    /// change of size, orientation or appearance: each run counts one more view.
    Q_INVOKABLE void prepare(const QVariantMap &args);
    /// Once the first frame after a preparation is drawn: may the store show a review prompt?
    Q_INVOKABLE void checkReviewAvailability();
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void share(QQuickItem *button);
    /// The back request: may ask for a review, then yields the knot for the opener.
    Q_INVOKABLE QVariant back();
    /// Lets go of both sheets, the viewer and the pending message timers.
    Q_INVOKABLE void dispose();

    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QString title() const { return m_title; }
    bool isFavorite() const { return m_knot.favorite; }
    bool isPillVisible() const { return m_isPillVisible; }
    QString pillText() const { return m_pillText; }
    Availability availability() const { return m_availability; }
    QString availabilityText() const;
    /// The viewer can show the knot: its tying sequence is loaded (the turn may follow).
    bool ready() const { return m_viewer != nullptr && !m_unavailable; }
    /// The knot cannot be shown (its tying sequence, or the turn once asked for): the body says
    /// so instead of showing the viewer.
    bool unavailable() const { return m_unavailable; }
    QString unavailableText() const { return m_unavailableText; }
    QString unavailableBackText() const { return m_unavailableBackText; }
    KnotDetailRecord *detail() const { return m_detail.get(); }
    KnotDetailWidgetState *viewer() const { return m_viewer; }
    const Knot &knot() const { return m_knot; }
    QVariant knotValue() const { return QVariant::fromValue(m_knot); }
    std::optional<ReviewRequest> reviewRequest() const { return m_reviewRequest; }
    /// The tick source the viewer's clocks run on; the window's frame clock by default.
    void setTickSource(TickSource *ticks) { m_ticks = ticks; }

signals:
    void changed();

private:
    QCoro::Task<> load();
    void showContent(std::shared_ptr<KnotDetailRecord> detail, const KnotSprites &sprites,
                     const QMap<QString, QString> &settings);
    void showReviewRequest();
    void showUnavailable(const QString &image, const char *reason);
    /// The viewer asked for a turn whose sheet cannot be read: the body says so in its place.
    void showTurnUnavailable();
    /// Loads the turn sheet the viewer asked for and hands it over when it arrives, or tells
    /// the viewer the load failed.
    void loadTurn();
    /// The record shown when the knot's texts cannot be read: its title and a notice only.
    std::shared_ptr<KnotDetailRecord> recordWithoutTexts() const;
    /// Starts the translation of `key`, which replaces `target` when it arrives.
    void translateLabel(const QString &key, QString KnotDetailPageState::*target);

    QString m_language;
    QVariantMap m_args;
    Knot m_knot;
    QString m_title;
    bool m_isPillVisible = false;
    QString m_pillText;
    QString m_favAddText = QStringLiteral("Added to Favorites");
    QString m_favRemoveText = QStringLiteral("Removed from Favorites");
    QString m_unavailableText = QStringLiteral("Sorry, this knot cannot be shown.");
    QString m_unavailableBackText = QStringLiteral("Go Back");
    QString m_textsUnavailableText = QStringLiteral("The description of this knot cannot be shown.");
    bool m_unavailable = false;
    Availability m_availability = Availability::loading;
    std::shared_ptr<KnotDetailRecord> m_detail;
    KnotSprites m_knotSprites; // the tying sequence; the viewer holds the turn
    bool m_turnLoading = false;
    std::optional<ReviewRequest> m_reviewRequest;
    QPointer<KnotDetailWidgetState> m_viewer;
    TickSource *m_ticks = nullptr;
    TickSource *m_ownTicks = nullptr;
    quint64 m_preparations = 0;
    bool m_disposed = false;
};

} // namespace corvella
