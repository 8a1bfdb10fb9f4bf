#include "knot_detail_page.h"

#include "review_rule.h"

#include "platform/platform.h"
#include "platform/platform_registry.h"
#include "platform/platform_services.h"
#include "service/database_service.h"
#include "service/image_service.h"
#include "service/knot_detail_record.h"
#include "service/message_service.h"
#include "service/settings_service.h"
#include "service_locator.h"
#include "util/logging.h"
#include "util/timestamp.h"
#include "util/when_finished.h"
#include "widget/knot_detail_widget_state.h"
#include "widget/tick_source.h"

#include <QCoroFuture>
#include <QPixmapCache>
#include <QTimer>

namespace corvella {

namespace {

std::shared_ptr<platform::StoreReviewService> storeReview() {
    return Platform::service<platform::StoreReviewService>(platform::names::storeReview);
}

} // namespace

KnotDetailPageState::KnotDetailPageState(QObject *parent) : QObject(parent) {}

KnotDetailPageState::~KnotDetailPageState() { dispose(); }

void KnotDetailPageState::setLanguage(const QString &language) {
    if (m_language == language)
        return;
    m_language = language;
    emit changed();
}

QString KnotDetailPageState::availabilityText() const {
    static const char *names[] = {"loading", "available", "unavailable"};
    return QStringLiteral("Availability.") + QLatin1String(names[int(m_availability)]);
}

void KnotDetailPageState::prepare(const QVariantMap &args) {
    if (m_disposed)
        return;
    const QVariant knot = args.value(QStringLiteral("knot"));
    const QVariant title = args.value(QStringLiteral("title"));
    if (!knot.canConvert<Knot>() || title.typeId() != QMetaType::QString)
        throw std::invalid_argument("the knot detail screen needs a knot and a title");
    m_args = args;
    // The record handed back on leaving is the one opened; a repeated preparation keeps the
    // favourite flag the user may have changed meanwhile.
    if (m_preparations++ == 0)
        m_knot = knot.value<Knot>();
    m_title = title.toString();
    emit changed();
    load();
}

QCoro::Task<> KnotDetailPageState::load() {
    QPointer<KnotDetailPageState> self(this);
    const QString image = m_knot.image;
    auto &db = locator().lookup<DatabaseService>();
    auto detail = db.getKnotDetailData(image, m_language);
    auto settings = locator().lookup<SettingsService>().getAllSettings();
    db.incrementKnotsViewedCount();
    auto review = db.getReviewRequest();
    auto favorites = db.getFavoritesCount(m_language);
    // The screen shows as soon as the tying sequence can be drawn; the turn's sheet is loaded
    // when the turn is asked for (loadTurn).
    auto sequence = locator().lookup<ImageService>().loadSequenceSheet(image);
    // Each translation replaces its English default when it arrives; a failed one keeps it.
    translateLabel(QStringLiteral("FAV_ADD"), &KnotDetailPageState::m_favAddText);
    translateLabel(QStringLiteral("FAV_REMOVE"), &KnotDetailPageState::m_favRemoveText);
    translateLabel(QStringLiteral("KNOT_UNAVAILABLE"), &KnotDetailPageState::m_unavailableText);
    translateLabel(QStringLiteral("KNOT_UNAVAILABLE_BACK"), &KnotDetailPageState::m_unavailableBackText);
    translateLabel(QStringLiteral("KNOT_UNAVAILABLE_TEXTS"), &KnotDetailPageState::m_textsUnavailableText);

    // Without its texts the knot is still shown; without its tying sheet or settings it is not.
    std::shared_ptr<KnotDetailRecord> record;
    try {
        record = co_await detail;
    } catch (const std::exception &e) {
        qCWarning(lcAssets, "knot %s: its texts cannot be shown: %s", qPrintable(image), e.what());
    }
    KnotSprites sheets;
    QMap<QString, QString> map;
    try {
        sheets.sprites = co_await sequence;
        map = co_await settings;
    } catch (const std::exception &e) {
        if (self)
            showUnavailable(image, e.what());
        co_return;
    }
    // The counters matter only on the way back: without them no review is asked for.
    std::optional<ReviewRequest> counters;
    try {
        counters = co_await review;
        co_await favorites;
    } catch (const std::exception &e) {
        qCWarning(lcDb, "knot %s: the review counters cannot be read: %s", qPrintable(image), e.what());
    }
    if (!self || m_disposed) {
        sheets.release();
        co_return;
    }
    if (counters)
        m_reviewRequest = counters;
    // A viewer made by an earlier preparation keeps the sheets it started with: this
    // preparation's pair goes.
    if (m_viewer) {
        sheets.release();
        co_return;
    }
    m_knotSprites = sheets;
    showContent(record ? record : recordWithoutTexts(), sheets, map);
}

void KnotDetailPageState::loadTurn() {
    if (m_turnLoading || m_disposed || !m_viewer)
        return;
    m_turnLoading = true;
    const QString image = m_knot.image;
    auto turn = locator().lookup<ImageService>().loadTurnSheet(image);
    // The viewer holds the turn while it shows and lets it go when the tying sequence is back.
    whenFinished(turn, m_viewer.data(), [this, image](QFuture<std::shared_ptr<SpriteSheet>> done) {
        m_turnLoading = false;
        try {
            throwIfFailed(done);
            m_viewer->setTurnSheet(done.result());
        } catch (const std::exception &e) {
            qCWarning(lcAssets, "knot %s: its turn cannot be shown: %s", qPrintable(image), e.what());
            m_viewer->setTurnFailed();
        }
    });
}

void KnotDetailPageState::showTurnUnavailable() {
    qCWarning(lcAssets, "knot %s: the turn was asked for but cannot be shown", qPrintable(m_knot.image));
    if (m_disposed || m_unavailable)
        return;
    m_unavailable = true;
    emit changed();
}

void KnotDetailPageState::translateLabel(const QString &key, QString KnotDetailPageState::*target) {
    // A failed lookup keeps the English default; the page may go before the text arrives.
    whenResult(locator().lookup<DatabaseService>().getTranslation(key, m_language), this,
               [this, target](const QString &text) {
                   this->*target = text;
                   if (target == &KnotDetailPageState::m_textsUnavailableText && m_detail &&
                       !m_detail->notice().isEmpty())
                       m_detail->setNotice(text);
                   emit changed();
               });
}

std::shared_ptr<KnotDetailRecord> KnotDetailPageState::recordWithoutTexts() const {
    KnotDetailData data;
    data.title = m_title;
    data.setLangCode(assetLanguage(m_language));
    data.setWarning(QString());
    data.setTypeLabel(QString());
    auto record = std::make_shared<KnotDetailRecord>(std::move(data));
    record->setNotice(m_textsUnavailableText);
    return record;
}

void KnotDetailPageState::showUnavailable(const QString &image, const char *reason) {
    qCWarning(lcAssets, "knot %s cannot be shown: %s", qPrintable(image), reason);
    if (m_disposed || m_viewer || m_unavailable)
        return; // a viewer already showing keeps what it started with
    m_unavailable = true;
    emit changed();
}

void KnotDetailPageState::showContent(std::shared_ptr<KnotDetailRecord> detail, const KnotSprites &sprites,
                                      const QMap<QString, QString> &settings) {
    if (m_viewer)
        return; // the viewer is made once and keeps what it started with
    if (!m_ticks)
        m_ticks = m_ownTicks = new FrameTickSource(this);
    auto *viewer = new KnotDetailWidgetState(*m_ticks, ViewerServices::fromApp(), this);
    try {
        viewer->setUp(m_knot, detail->data().langCode(), sprites, settings, detail->data().steps);
    } catch (const std::exception &e) {
        delete viewer;
        showUnavailable(m_knot.image, e.what());
        return;
    }
    connect(viewer, &KnotDetailWidgetState::turnUnavailable, this, &KnotDetailPageState::showTurnUnavailable);
    connect(viewer, &KnotDetailWidgetState::turnWanted, this, &KnotDetailPageState::loadTurn);
    m_detail = std::move(detail);
    m_viewer = viewer;
    emit changed();
}

void KnotDetailPageState::checkReviewAvailability() {
    QPointer<KnotDetailPageState> self(this);
    try {
        whenResult(
            storeReview()->isAvailable(), this,
            [this](bool available) {
                m_availability = available ? Availability::available : Availability::unavailable;
                emit changed();
            },
            [this] {
                m_availability = Availability::unavailable;
                emit changed();
            });
    } catch (const std::exception &) {
        m_availability = Availability::unavailable;
        emit changed();
    }
}

void KnotDetailPageState::toggleFavorite() {
    m_knot.favorite = !m_knot.favorite;
    locator().lookup<DatabaseService>().setFavorite(m_knot.knotId, m_knot.favorite);
    locator().lookup<SettingsService>().notifyListeners();
    m_isPillVisible = true;
    m_pillText = m_knot.favorite ? m_favAddText : m_favRemoveText;
    emit changed();
    // Earlier timers are not cancelled: the first of several quick presses hides the message.
    QTimer::singleShot(1000, this, [this] {
        m_isPillVisible = false;
        emit changed();
    });
}

void KnotDetailPageState::share(QQuickItem *button) {
    if (!button || !button->window())
        return;
    locator().lookup<MessageService>().shareKnotLink(m_knot.image, m_language, button);
}

QVariant KnotDetailPageState::back() {
    // A knot that could not be shown is no moment to ask for a review.
    if (m_viewer && m_availability == Availability::available && m_reviewRequest &&
        review::determineReviewRequestability(*m_reviewRequest, QDateTime::currentDateTime()))
        showReviewRequest();
    return QVariant::fromValue(m_knot);
}

void KnotDetailPageState::showReviewRequest() {
    auto &db = locator().lookup<DatabaseService>();
    m_reviewRequest->lastReviewRequestDate = timestampText();
    db.saveLastReviewRequestDate(m_reviewRequest->lastReviewRequestDate);
    m_reviewRequest->reviewRequestCount += 1;
    db.incrementRequestCount();
    try {
        storeReview()->requestReview();
    } catch (const std::exception &) {
        // No store on this platform: nothing to show.
    }
}

void KnotDetailPageState::dispose() {
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_viewer) {
        // The viewer may hold the pair of an earlier preparation; it goes with the viewer.
        m_viewer->dispose();
        m_viewer->deleteLater();
    }
    m_knotSprites.release();
    QPixmapCache::clear();
}

} // namespace corvella
