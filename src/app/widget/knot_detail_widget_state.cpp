/*
 * Drives the knot viewer from three AnimationClocks that share one TickSource: the tying sequence,
 * the endlessly repeating full turn, and the picture's rotation angle. setUp runs once before
 * anything else, and the actions that touch a clock check live() first, so they do nothing before
 * set-up or after dispose. The active clock's value becomes a frame number through
 * timing::frameNumber. frameChanged pushes that frame to the item given to showFramesOn, while
 * changed announces every other property. Step stops, continuous looping and rotation tweens hang
 * off the tick and status listeners that createClocks and runRotationTween register.
 */
#include "knot_detail_widget_state.h"

#include "animation_clock.h"
#include "knot_timing.h"
#include "tick_source.h"

#include "platform/platform.h"
#include "platform/platform_registry.h"
#include "platform/platform_services.h"
#include "service/database_service.h"
#include "service/image_service.h"
#include "service/setting_values.h"
#include "service/settings_service.h"
#include "service_locator.h"
#include "util/when_finished.h"

#include <QMetaProperty>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace corvella {

namespace {

/// A number setting within its range; "nan", "inf" and the like count as no number, and a
/// number outside the range is taken as its nearest end, so every conversion to int is defined.
double decimalSetting(const QMap<QString, QString> &settings, const QString &name) {
    const std::optional<double> value = finiteNumber(settings.value(name));
    // A missing key and a non-number both throw out of setUp, so the viewer never runs on an
    // invented value.
    if (!settings.contains(name) || !value)
        throw std::invalid_argument("the setting " + name.toStdString() + " is not a decimal number");
    // This is dereferenced unchecked, so every name passed here must have a range registered.
    const NumberRange range = *numberRange(name);
    // For example, with a range of 0..10, a stored 25 becomes 10 and -3 becomes 0.
    return std::clamp(*value, range.low, range.high);
}

bool flagSetting(const QMap<QString, QString> &settings, const QString &name) {
    // Only the exact text "true" counts; a missing key or "True" gives false.
    return settings.value(name) == QLatin1String("true");
}

/// The clock value that shows `frame` (1..frames) of a sequence of `frames`.
double frameValue(int frame, int frames) {
    // Frame 1 maps to 0 and the last frame to 1. For example, frame 3 of 5 gives 2/4 = 0.5. A
    // one-frame sheet gives 0, which avoids dividing by zero.
    return frames > 1 ? double(frame - 1) / double(frames - 1) : 0.0;
}

} // namespace

ViewerServices ViewerServices::fromApp() {
    ViewerServices s;
    // Each service is looked up inside its lambda when called, so the lambdas capture nothing.
    s.translate = [](const QString &key, const QString &lang) {
        return locator().lookup<DatabaseService>().getTranslation(key, lang);
    };
    s.saveSpeed = [](double speed) { locator().lookup<SettingsService>().saveSpeed(speed); };
    s.setWakeLock = [](bool on) {
        try {
            auto lock = Platform::service<platform::WakeLockService>(platform::names::wakeLock);
            on ? lock->enable() : lock->disable();
        } catch (const std::exception &) {
            // No wake lock here: the display sleeps as it always does.
        }
    };
    // Clears the whole process-wide QPixmapCache, not just this viewer's images.
    s.clearImageCache = [] { QPixmapCache::clear(); };
    return s;
}

// Only a QPointer to the tick source is kept, so a source destroyed first reads as null instead of
// dangling. The clocks come later, in setUp.
KnotDetailWidgetState::KnotDetailWidgetState(TickSource &ticks, ViewerServices services, QObject *parent)
    : QObject(parent), m_ticks(&ticks), m_services(std::move(services)) {}

// dispose returns early once it has run, so an explicit dispose followed by destruction releases
// everything only once.
KnotDetailWidgetState::~KnotDetailWidgetState() { dispose(); }

void KnotDetailWidgetState::setUp(const Knot &knot, const QString &langCode, const KnotSprites &sprites,
                                  const QMap<QString, QString> &settings, const QStringList &stepCaptions) {
    if (m_setUp)
        return; // a viewer keeps the sheets, settings and speed it started with
    // Its clocks run over the frame counts: a sheet without frames would leave nothing to show.
    if (!sprites.sprites || sprites.sprites->frameCount() == 0 ||
        (sprites.sprites360 && sprites.sprites360->frameCount() == 0))
        throw std::invalid_argument("the viewer needs the knot's sheets with frames");
    m_knot = knot;
    // The shown angle starts at the knot's initial angle. This is also the angle a double tap
    // returns to, until zoom changes it.
    m_totalRotation = m_defaultAngle = static_cast<double>(knot.initAngle);
    m_continuousLoop = flagSetting(settings, SettingKey::continuousLoop);
    // The clamp in decimalSetting keeps the value finite and in range, so truncating and casting
    // is defined. For example, 2.9 becomes 2.
    m_repeatDelay = static_cast<int>(std::trunc(decimalSetting(settings, SettingKey::repeatDelay)));
    m_sensitivity = static_cast<int>(std::trunc(decimalSetting(settings, SettingKey::sensitivity)));
    const double speed = decimalSetting(settings, SettingKey::speedFactor);
    m_disableScreenTimeout = flagSetting(settings, SettingKey::disableScreenTimeout);
    // A left-handed learner sees every knot mirrored from the start; the flip button still
    // turns it back for this view.
    m_isFlipped = flagSetting(settings, SettingKey::leftHanded);
    m_pauseAfterStep = flagSetting(settings, SettingKey::pauseAfterStep);
    // This is also called with false, so a viewer whose setting is off turns the lock off.
    if (m_services.setWakeLock)
        m_services.setWakeLock(m_disableScreenTimeout);
    m_sprites = sprites;
    // The counts are read before the clocks are made, because both durations are computed from
    // them. The tying sheet is non-null here after the check above.
    m_frameCount = sprites.sprites ? static_cast<int>(sprites.sprites->frameCount()) : 0;
    // This is zero while the turn sheet is still to come; setTurnSheet fills it in.
    m_frameCount360 = sprites.sprites360 ? static_cast<int>(sprites.sprites360->frameCount()) : 0;
    m_speedFactor = speed;
    // hasSteps reads whether this guide is empty, so every step action and the step label depend
    // on it.
    m_steps = StepGuide(sprites.sprites->stepEnds(), stepCaptions, m_frameCount);
    // This must be set before createClocks: armStepStop there reads frameNumber, which returns 0
    // while live() is false.
    m_setUp = true;
    createClocks();
    if (m_services.translate) {
        // Without it the pill reads ": " and the number.
        whenResult(m_services.translate(QStringLiteral("SPEED"), langCode), this,
                   [this](const QString &label) { m_speedLabel = label; });
        // The step label is on screen at once, so its wording arrival emits stepChanged.
        if (hasSteps())
            whenResult(m_services.translate(QStringLiteral("STEP_OF"), langCode), this, [this](const QString &label) {
                m_stepOf = label;
                emit stepChanged();
            });
    }
}

void KnotDetailWidgetState::setTurnSheet(const std::shared_ptr<SpriteSheet> &sheet) {
    // A second sheet, or a sheet after a failure, is ignored, so the first outcome sticks.
    if (!live() || hasTurn() || m_turnFailed)
        return;
    // A null or empty sheet is handled as a failed load, so asking for the turn reports
    // turnUnavailable.
    if (!sheet || sheet->frameCount() == 0) {
        setTurnFailed();
        return;
    }
    if (m_isSequence) {
        sheet->release(); // the turn was left before its sheet came
        return;
    }
    // The turn clock has been repeating since set-up with a duration computed from a count of
    // zero. Per AnimationClock::setDuration, the duration from the real count applies from its
    // next run.
    m_sprites.sprites360 = sheet;
    m_frameCount360 = static_cast<int>(sheet->frameCount());
    m_turn->setDuration(turnDuration());
    if (!m_isSequence)
        emit frameChanged();
}

void KnotDetailWidgetState::setTurnFailed() {
    // std::exchange sets the flag and yields its old value, so a repeated call returns before
    // emitting again. A turn already loaded never counts as failed.
    if (!live() || hasTurn() || std::exchange(m_turnFailed, true))
        return;
    // This is reported now only when the viewer already waits in turn mode. In tying mode,
    // onModeAction reports it when the turn is asked for.
    if (!m_isSequence)
        emit turnUnavailable();
}

QString KnotDetailWidgetState::stepLabel() const {
    if (!hasSteps())
        return {};
    // The placeholders are replaced in a copy, so m_stepOf keeps them for the next call. For
    // example, "%1 / %2" at step 2 of 5 gives "2 / 5".
    return QString(m_stepOf).replace(QLatin1String("%1"), QString::number(stepNumber()))
        .replace(QLatin1String("%2"), QString::number(stepCount()));
}

// Runs on every tick of the tying clock and after every jump: follows the step the frame lies
// in and, when pausing after each step, stops playback on the step's last frame.
void KnotDetailWidgetState::onSequenceTick() {
    if (!m_isSequence || !live())
        return;
    // A stop frame of 0 means none is armed. Because the test is >=, a stop at 40 still fires when
    // the clock lands on 42 between ticks.
    if (m_isPlaying && m_stopFrame > 0 && frameNumber() >= m_stopFrame) {
        // This is cleared before setValue, whose tick re-enters this method. With the stop at 0,
        // that nested call only updates the step and the frame.
        const int stop = std::exchange(m_stopFrame, 0);
        m_isPlaying = false;
        m_sequence->stop();
        // Snaps back exactly to the stop frame, so a frame overshot between ticks is not left
        // showing.
        m_sequence->setValue(frameValue(stop, m_frameCount));
        emit changed();
    }
    // stepOf gives a 0-based index, and stepNumber adds 1 to it.
    const int step = m_steps.stepOf(frameNumber());
    if (step != m_stepIndex) {
        m_stepIndex = step;
        emit stepChanged();
    }
    emit frameChanged();
}

// Playback of the tying sequence (re)starts: where it is to stop next, if anywhere.
void KnotDetailWidgetState::armStepStop() {
    // Recomputed on every play, mode change, speed change and restart from the current frame. It
    // is 0 when not pausing after steps or in turn mode.
    m_stopFrame = m_pauseAfterStep && m_isSequence ? m_steps.stopFrame(frameNumber()) : 0;
}

void KnotDetailWidgetState::showFrame() {
    // In tying mode the whole tick path runs, so the step and any armed stop are checked too.
    if (m_isSequence)
        onSequenceTick();
    else
        emit frameChanged();
}

void KnotDetailWidgetState::jumpToFrame(int frame) {
    // Step jumps exist only in tying mode and only when there are steps.
    if (!live() || !m_isSequence || !hasSteps())
        return;
    // This is cleared before setValue, so the re-entering tick does not take the jump for playback
    // reaching a stop.
    m_isPlaying = false;
    m_sequence->setValue(frameValue(frame, m_frameCount)); // stops the clock; its tick shows the frame
    emit changed();
}

void KnotDetailWidgetState::onNextStep() {
    if (live())
        jumpToFrame(m_steps.nextFrame(frameNumber()));
}

void KnotDetailWidgetState::onPreviousStep() {
    if (live())
        jumpToFrame(m_steps.previousFrame(frameNumber()));
}

void KnotDetailWidgetState::createClocks() {
    // The clocks have no Qt parent; they are owned here through unique_ptr and all use the same
    // tick source.
    m_sequence = std::make_unique<AnimationClock>(*m_ticks, sequenceDuration());
    m_sequence->addTickListener([this] { onSequenceTick(); });
    m_sequence->addStatusListener([this](ClockStatus s) { onSequenceStatus(s == ClockStatus::Completed); });
    // Tying playback starts at once from 0, and the stop is armed afterwards from that starting
    // frame.
    m_sequence->forward();
    armStepStop();

    // The turn clock also runs from set-up, even in tying mode; its listener emits frames only
    // while the turn shows.
    m_turn = std::make_unique<AnimationClock>(*m_ticks, turnDuration());
    m_turn->addTickListener([this] {
        if (!m_isSequence)
            emit frameChanged();
    });
    m_turn->repeat();

    m_rotation = std::make_unique<AnimationClock>(*m_ticks, 1000);
    m_rotation->addTickListener([this] {
        // This listener eases only angles below 360: each tick scales the angle by 1 - value. For
        // example, 30° at value 0.01 becomes 29.7°.
        if (m_totalRotation < 360.0) {
            m_totalRotation *= 1.0 - m_rotation->value();
            emit changed();
        }
    });
    m_rotation->addStatusListener([this](ClockStatus s) {
        // An angle of 360 or more is left to this listener, which snaps it to 0 when a run
        // completes.
        if (s == ClockStatus::Completed && m_totalRotation >= 360.0) {
            m_totalRotation = 0;
            emit changed();
        }
    });
    setRotationToDefaults();
}

// Recomputed on each call, because the speed and the frame count both change after set-up.
double KnotDetailWidgetState::sequenceDuration() const {
    return timing::sequenceDuration(m_speedFactor, m_frameCount);
}

double KnotDetailWidgetState::turnDuration() const {
    return timing::turnDuration(m_speedFactor, m_frameCount360);
}

int KnotDetailWidgetState::frameNumber() const {
    // Returns 0 before set-up or after dispose, when the clocks may not exist.
    if (!live())
        return 0;
    return m_isSequence ? timing::frameNumber(m_sequence->value(), m_frameCount)
                        : timing::frameNumber(m_turn->value(), m_frameCount360);
}

SpriteFrame KnotDetailWidgetState::currentFrame() const {
    // The sheet is chosen by mode. While the turn sheet is missing, this gives an empty frame,
    // which showFramesOn skips.
    const auto &sheet = m_isSequence ? m_sprites.sprites : m_sprites.sprites360;
    if (!live() || !sheet)
        return {};
    return sheet->frame(frameName(m_knot.image, frameNumber()));
}

double KnotDetailWidgetState::zoomScale() const {
    if (!m_isZoomed)
        return 1.0;
    // For example, zoomed portrait gives 2.0 and zoomed landscape gives 1.45.
    return m_landscape ? kZoomLandscape : kZoomPortrait;
}

void KnotDetailWidgetState::setLandscape(bool landscape) {
    // Emits only on a real change.
    if (m_landscape == landscape)
        return;
    m_landscape = landscape;
    emit changed();
}

// --- timeline ---

void KnotDetailWidgetState::onPlayAction() {
    if (!live())
        return;
    if (m_isSequence) {
        // A finished sequence starts again from 0 when play is pressed.
        if (m_sequence->status() == ClockStatus::Completed)
            m_sequence->reset();
        // m_isPlaying still holds the old state here: playing pauses, and paused resumes, with the
        // turn resuming through repeat.
        m_isPlaying ? m_sequence->stop() : m_sequence->forward();
    } else {
        m_isPlaying ? m_turn->stop() : m_turn->repeat();
    }
    m_isPlaying = !m_isPlaying;
    // Armed after the toggle. On a pause, the stop set here is ignored until playing resumes,
    // which re-arms it.
    armStepStop();
    emit changed();
    // Pushes the frame and step now instead of waiting for the next tick.
    showFrame();
}

void KnotDetailWidgetState::onModeAction() {
    if (!live())
        return;
    // Switching to a turn known to be unreadable is refused.
    if (m_isSequence && m_turnFailed) {
        emit turnUnavailable();
        return;
    }
    // Decided before the mode flips: a fetch is wanted only when entering the turn without its
    // sheet.
    const bool fetchTurn = m_isSequence && !hasTurn();
    if (m_isSequence) {
        // Entering the turn, which starts over from its first frame.
        m_turn->setValue(0);
        m_turn->repeat();
    } else {
        // Back to tying: the turn sheet is let go, and tying replays from frame 1.
        dropTurn();
        if (m_sequence->status() == ClockStatus::Completed)
            m_sequence->reset();
        m_sequence->setValue(0);
        m_sequence->forward();
    }
    m_isSequence = !m_isSequence;
    // Both modes start out playing.
    m_isPlaying = true;
    armStepStop();
    emit changed();
    showFrame();
    // Emitted after the flip, so a loader that answers at once finds turn mode, and setTurnSheet
    // keeps the sheet.
    if (fetchTurn)
        emit turnWanted();
}

void KnotDetailWidgetState::onStepAction(bool backward) {
    if (!live())
        return;
    const double d = backward ? -1.0 : 1.0;
    // With no frames in the active sheet, such as the turn before its sheet arrives, there is
    // nothing to step.
    if ((m_isSequence ? m_frameCount : m_frameCount360) == 0)
        return;
    if (m_isSequence) {
        // Moves by one frame's share of the clock. For example, 50 frames gives ±0.02. setValue
        // clamps, so stepping past either end of the tying sequence stays at that end.
        m_sequence->setValue(m_sequence->value() + d / m_frameCount);
    } else if (!backward && m_turn->value() == 1.0) {
        m_turn->setValue(0);
    } else if (backward && m_turn->value() == 0.0) {
        m_turn->setValue(1);
    } else {
        m_turn->setValue(m_turn->value() + d / m_frameCount360);
    }
    // Any manual step pauses.
    m_isPlaying = false;
    emit changed();
    showFrame();
}

void KnotDetailWidgetState::onSequenceStatus(bool completed) {
    if (!completed)
        return;
    // The delay needs the tick source; without one, the sequence just stops.
    if (m_continuousLoop && m_ticks) {
        // The wait is not cancelled by what the user does meanwhile; only a viewer that is gone
        // skips the restart.
        m_ticks->after(m_repeatDelay * 1000.0, this, [this] {
            if (!m_disposed)
                restartSequence();
        });
        return;
    }
    m_sequence->stop();
    // The sequence clock keeps running behind the turn, so this can fire in turn mode. There it
    // leaves m_isPlaying true, because the turn is still playing.
    m_isPlaying = !m_isSequence;
    emit changed();
}

void KnotDetailWidgetState::restartSequence() {
    // reset clears the completed status; forward then runs from 0.
    m_sequence->reset();
    m_sequence->setValue(0);
    m_sequence->forward();
    m_isPlaying = true;
    armStepStop();
    emit changed();
    showFrame();
}

// --- speed ---

void KnotDetailWidgetState::sliderStart() {
    // Only marks the slider as moving; the speed itself changes in sliderAction.
    m_isSpeedChanging = true;
    emit changed();
}

void KnotDetailWidgetState::sliderAction(double value) {
    if (!live())
        return;
    m_speedFactor = value;
    // For example, the label "Speed" with speedPercent giving 50 reads "Speed: 50"; before the
    // label arrives it reads ": 50".
    m_speedText = m_speedLabel + QStringLiteral(": ") + QString::number(timing::speedPercent(value));
    // Each clock gets its new duration and is restarted, so the new pace applies now and not only
    // from its next run.
    m_sequence->setDuration(sequenceDuration());
    m_sequence->forward();
    m_turn->setDuration(turnDuration());
    m_turn->repeat();
    // A finished sequence starts over only when it is the one showing.
    if (m_isSequence && m_sequence->status() == ClockStatus::Completed)
        m_sequence->reset();
    // Moving the slider always resumes playback.
    m_isPlaying = true;
    armStepStop();
    emit changed();
    showFrame();
}

void KnotDetailWidgetState::sliderEnd(double value) {
    m_isSpeedChanging = false;
    emit changed();
    // Only the final value is stored, once per drag.
    if (m_services.saveSpeed)
        m_services.saveSpeed(value);
}

// --- view transforms and gestures ---

void KnotDetailWidgetState::onFlipAction() {
    // Only the mirror angle changes; the frames and clocks are untouched.
    m_isFlipped = !m_isFlipped;
    emit changed();
}

void KnotDetailWidgetState::onRotateAction() {
    m_isRotated = !m_isRotated;
    emit changed();
}

// Zoomed landscape rests level at 0, zoomed portrait at the knot's zoom angle, and unzoomed at its
// initial angle.
double KnotDetailWidgetState::restingAngle() const {
    if (m_isZoomed)
        return m_landscape ? 0.0 : static_cast<double>(m_knot.zoomAngle);
    return static_cast<double>(m_knot.initAngle);
}

void KnotDetailWidgetState::onZoomAction() {
    if (!live())
        return;
    m_isZoomed = !m_isZoomed;
    emit changed();
    // Read after the toggle, because the target angle follows the new zoom state.
    m_defaultAngle = restingAngle();
    // A fixed one-second tween, the same length as kZoomMs.
    runRotationTween(timing::returnAngle(m_totalRotation, m_defaultAngle), 1000);
}

void KnotDetailWidgetState::onDoubleTapReset() {
    if (!live())
        return;
    // At 0 or at the knot's initial angle there is nothing to undo, so the tap toggles zoom
    // instead.
    if (m_totalRotation == 0.0 || m_totalRotation == static_cast<double>(m_knot.initAngle)) {
        m_isZoomed = !m_isZoomed;
        emit changed();
        return;
    }
    // Otherwise the knot is turned right side up and tweened back, over a time that
    // timing::returnDuration derives from the start and end angles.
    m_isRotated = false;
    emit changed();
    const double end = timing::returnAngle(m_totalRotation, m_defaultAngle);
    runRotationTween(end, timing::returnDuration(m_totalRotation, end));
}

void KnotDetailWidgetState::runRotationTween(double end, double durationMs) {
    m_rotation->setDuration(durationMs);
    // Starts from the angle shown now and replaces any earlier tween.
    m_rotationTween = Tween{m_totalRotation, end};
    // Each run adds a listener; all of them read the current tween, so they agree.
    m_rotation->addTickListener([this] {
        if (!m_rotationTween)
            return;
        // The listener from createClocks also scales the angle each tick. This one was added
        // later, so it runs after it and overwrites the result.
        const double v = m_rotation->value();
        // Linear between the ends. For example, begin 90, end 0 and v 0.25 give 67.5.
        m_totalRotation = m_rotationTween->begin + (m_rotationTween->end - m_rotationTween->begin) * v;
        emit changed();
    });
    // Starting from 0 makes a tween begun mid-run still cover its whole span.
    m_rotation->forward(0.0);
}

// For example, a resting angle of 45 gives a clock target of about 0.0022.
void KnotDetailWidgetState::setRotationToDefaults() {
    // The target is divided by 20620, not 360: the clock only rises a little, and the tick
    // listener turns the knot a few degrees toward 0 as it opens.
    m_rotation->animateTo(restingAngle() / 20620.0, 400.0);
    emit changed();
}

void KnotDetailWidgetState::onDragUpdate(double dx) {
    m_dragDistance += dx;
    // The distance builds up across calls. For example, with sensitivity 10 and moves of 4 px, the
    // third move steps (12 > 10), and then the count starts over from 0.
    if (std::abs(m_dragDistance) <= m_sensitivity)
        return;
    const bool right = m_dragDistance > 0;
    const bool rightIsBackward = timing::swipeRightStepsBackward(m_isSequence, m_isFlipped, m_isRotated);
    // Steps backward when the swipe direction matches the one that counts as backward for the
    // current mode, mirror and upside-down state.
    onStepAction(right == rightIsBackward);
    m_dragDistance = 0;
}

// A partial drag is not carried into the next gesture.
void KnotDetailWidgetState::onDragEnd() { m_dragDistance = 0; }

// Each twist reports its angle from its own start, so the previous reading is reset to 0.
void KnotDetailWidgetState::onTwistStart() { m_lastTwistAngle = 0; }

void KnotDetailWidgetState::onTwistUpdate(double radians) {
    // Only the change since the last update is added. For example, readings of 10 and then 25 add
    // 10 and then 15.
    const double c = timing::twistDegrees(radians);
    m_totalRotation = timing::wrapDegrees(m_totalRotation + c - m_lastTwistAngle);
    m_lastTwistAngle = c;
    emit changed();
}

void KnotDetailWidgetState::showFramesOn(QObject *item) {
    // Drops only the connection to the previous item; a null item just unhooks.
    if (m_frameItem)
        disconnect(this, &KnotDetailWidgetState::frameChanged, m_frameItem, nullptr);
    m_frameItem = item;
    if (!item)
        return;
    // Looked up once here rather than by name on every frame.
    const QMetaProperty texture = item->metaObject()->property(item->metaObject()->indexOfProperty("texture"));
    // While the turn sheet is still on its way the last frame stays.
    const auto show = [this, texture] {
        if (!m_frameItem || !live())
            return;
        if (const SpriteFrame frame = currentFrame(); frame.isValid())
            texture.write(m_frameItem, QVariant::fromValue(frame));
    };
    // The item is the context object, so the connection ends when the item is destroyed.
    connect(this, &KnotDetailWidgetState::frameChanged, item, show);
    // Shows the current frame at once instead of waiting for the next tick.
    show();
}

void KnotDetailWidgetState::dropTurn() {
    // std::exchange nulls the member first, so hasTurn turns false and a repeated call releases
    // nothing.
    if (const auto turn = std::exchange(m_sprites.sprites360, nullptr))
        turn->release();
}

void KnotDetailWidgetState::dispose() {
    if (m_disposed)
        return;
    // Set first, so a pending loop restart from onSequenceStatus sees it and does nothing.
    m_disposed = true;
    dropTurn();
    // Destroying the clocks also drops their listeners, which capture this.
    m_sequence.reset();
    m_turn.reset();
    m_rotation.reset();
    if (m_services.clearImageCache)
        m_services.clearImageCache();
}

} // namespace corvella
