#pragma once
// The knot viewer's state: the tying sequence and the full turn on their clocks, the actions of
// the control bar and the speed slider, and the gestures that step, twist, flip, turn upside down
// and zoom the knot. The view binds to it; every rule with a number lives here.

#include "model/knot.h"
#include "model/knot_sprites.h"
#include "model/sprite_sheet.h"
#include "step_guide.h"

#include <QFuture>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvella {

class AnimationClock;
class TickSource;

/// What the viewer asks of the rest of the app; the app's services by default.
struct ViewerServices {
    std::function<QFuture<QString>(const QString &key, const QString &langCode)> translate;
    std::function<void(double)> saveSpeed;
    std::function<void(bool on)> setWakeLock;
    std::function<void()> clearImageCache;

    static ViewerServices fromApp();
};

class KnotDetailWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the knot detail page")
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool isSequence READ isSequence NOTIFY changed)
    Q_PROPERTY(bool isFlipped READ isFlipped NOTIFY changed)
    Q_PROPERTY(bool isRotated READ isRotated NOTIFY changed)
    Q_PROPERTY(bool isZoomed READ isZoomed NOTIFY changed)
    Q_PROPERTY(bool isSpeedChanging READ isSpeedChanging NOTIFY changed)
    Q_PROPERTY(QString speedText READ speedText NOTIFY changed)
    Q_PROPERTY(double speedFactor READ speedFactor NOTIFY changed)
    Q_PROPERTY(double totalRotation READ totalRotation NOTIFY changed)
    Q_PROPERTY(bool landscape READ landscape WRITE setLandscape NOTIFY changed)
    Q_PROPERTY(double mirrorAngle READ mirrorAngle NOTIFY changed)
    Q_PROPERTY(double upsideDownAngle READ upsideDownAngle NOTIFY changed)
    Q_PROPERTY(double zoomScale READ zoomScale NOTIFY changed)
    Q_PROPERTY(int frameNumber READ frameNumber NOTIFY frameChanged)
    Q_PROPERTY(int mirrorDuration READ mirrorDuration CONSTANT)
    Q_PROPERTY(int zoomDuration READ zoomDuration CONSTANT)
    Q_PROPERTY(int upsideDownDuration READ upsideDownDuration CONSTANT)
    Q_PROPERTY(bool hasSteps READ hasSteps NOTIFY changed)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY changed)
    Q_PROPERTY(int stepNumber READ stepNumber NOTIFY stepChanged)
    Q_PROPERTY(QString stepCaption READ stepCaption NOTIFY stepChanged)
    Q_PROPERTY(QString stepLabel READ stepLabel NOTIFY stepChanged)

public:
    static constexpr int kMirrorMs = 500;
    static constexpr int kZoomMs = 1000;
    static constexpr int kUpsideDownMs = 750;
    static constexpr double kZoomPortrait = 2.0;
    static constexpr double kZoomLandscape = 1.45;

    KnotDetailWidgetState(TickSource &ticks, ViewerServices services, QObject *parent = nullptr);
    ~KnotDetailWidgetState() override;

    /// Prepares the viewer once. Throws std::invalid_argument when the tying sheet (or a turn
    /// sheet given) is missing or has no frames, or a number the settings must hold
    /// (repeat_delay, sensitivity, speedfactor) is missing or not a decimal number.
    /// `stepCaptions` tell the steps the tying sheet marks; without them (or when they do not
    /// match) the viewer shows no steps. Without a turn sheet the turn comes later, by
    /// setTurnSheet or setTurnFailed.
    void setUp(const Knot &knot, const QString &langCode, const KnotSprites &sprites,
               const QMap<QString, QString> &settings, const QStringList &stepCaptions = {});
    bool isSetUp() const { return m_setUp; }
    /// The turn sheet, arrived after set-up. One without frames counts as a failed load; one
    /// that arrives after the turn was left is let go at once.
    void setTurnSheet(const std::shared_ptr<SpriteSheet> &sheet);
    /// The turn sheet cannot be read: asking for the turn reports turnUnavailable.
    void setTurnFailed();
    bool hasTurn() const { return m_sprites.sprites360 != nullptr; }
    /// Set up and not yet gone: the clocks exist.
    bool live() const { return m_setUp && !m_disposed; }

    Q_INVOKABLE void onPlayAction();
    Q_INVOKABLE void onModeAction();
    Q_INVOKABLE void onStepAction(bool backward);
    /// The first frame of the next step; pauses like a swipe step.
    Q_INVOKABLE void onNextStep();
    /// The first frame of this step, or of the one before when already there; pauses.
    Q_INVOKABLE void onPreviousStep();
    Q_INVOKABLE void sliderStart();
    Q_INVOKABLE void sliderAction(double value);
    Q_INVOKABLE void sliderEnd(double value);
    Q_INVOKABLE void onFlipAction();
    Q_INVOKABLE void onRotateAction();
    Q_INVOKABLE void onZoomAction();
    Q_INVOKABLE void onDoubleTapReset();
    /// A horizontal movement of `dx` logical pixels by a swipe or a one-finger move.
    Q_INVOKABLE void onDragUpdate(double dx);
    Q_INVOKABLE void onDragEnd();
    Q_INVOKABLE void onTwistStart();
    /// A two-finger twist of `radians`, measured inside the picture's transforms, y down.
    Q_INVOKABLE void onTwistUpdate(double radians);
    Q_INVOKABLE void dispose();
    /// Shows every frame on `item` (its `texture` property) straight from here. A binding in
    /// QML would wrap each frame in a script value that keeps the frame's whole sheet alive
    /// until the script engine collects its garbage, long after the screen has closed.
    Q_INVOKABLE void showFramesOn(QObject *item);

    bool isPlaying() const { return m_isPlaying; }
    bool isSequence() const { return m_isSequence; }
    bool isFlipped() const { return m_isFlipped; }
    bool isRotated() const { return m_isRotated; }
    bool isZoomed() const { return m_isZoomed; }
    bool isSpeedChanging() const { return m_isSpeedChanging; }
    QString speedText() const { return m_speedText; }
    QString speedLabel() const { return m_speedLabel; }
    double speedFactor() const { return m_speedFactor; }
    double totalRotation() const { return m_totalRotation; }
    double defaultAngle() const { return m_defaultAngle; }
    bool continuousLoop() const { return m_continuousLoop; }
    int repeatDelay() const { return m_repeatDelay; }
    int sensitivity() const { return m_sensitivity; }
    bool landscape() const { return m_landscape; }
    void setLandscape(bool landscape);
    double mirrorAngle() const { return m_isFlipped ? 180.0 : 0.0; }
    double upsideDownAngle() const { return m_isRotated ? -180.0 : 0.0; }
    double zoomScale() const;
    int mirrorDuration() const { return kMirrorMs; }
    int zoomDuration() const { return kZoomMs; }
    int upsideDownDuration() const { return kUpsideDownMs; }
    bool hasSteps() const { return !m_steps.isEmpty(); }
    int stepCount() const { return m_steps.count(); }
    /// The step of the shown tying frame, from 1; 0 without steps.
    int stepNumber() const { return hasSteps() ? m_stepIndex + 1 : 0; }
    QString stepCaption() const { return m_steps.caption(m_stepIndex); }
    /// "Step 2 of 5" in the viewer's language; empty without steps.
    QString stepLabel() const;
    /// The pair of sheets the viewer draws from: as it got them at set-up, with the turn sheet
    /// once it has arrived.
    const KnotSprites &sprites() const { return m_sprites; }
    int frameCount() const { return m_frameCount; }
    int frameCount360() const { return m_frameCount360; }
    int frameNumber() const;
    SpriteFrame currentFrame() const;

    AnimationClock *sequenceClock() const { return m_sequence.get(); }
    AnimationClock *turnClock() const { return m_turn.get(); }
    AnimationClock *rotationClock() const { return m_rotation.get(); }

signals:
    /// A rebuild: anything but the shown frame changed.
    void changed();
    /// The active clock ticked: the frame element shows a new frame.
    void frameChanged();
    /// The tying frame moved into another step.
    void stepChanged();
    /// The turn was asked for and its sheet is not here: whoever set the viewer up loads it.
    void turnWanted();
    /// The turn was asked for, but its sheet cannot be read.
    void turnUnavailable();

private:
    struct Tween {
        double begin = 0, end = 0;
    };
    void createClocks();
    /// Lets go of the turn sheet: it is held only while the turn shows.
    void dropTurn();
    void onSequenceStatus(bool completed);
    void restartSequence();
    void runRotationTween(double end, double durationMs);
    void setRotationToDefaults();
    double restingAngle() const;
    double sequenceDuration() const;
    double turnDuration() const;
    void jumpToFrame(int frame);
    void showFrame();
    void armStepStop();
    void onSequenceTick();

    QPointer<TickSource> m_ticks; // the page's; a test may let it go first
    ViewerServices m_services;
    bool m_setUp = false;
    bool m_disposed = false;
    bool m_turnFailed = false;
    Knot m_knot;
    KnotSprites m_sprites;
    int m_frameCount = 0;
    int m_frameCount360 = 0;
    std::unique_ptr<AnimationClock> m_sequence;
    std::unique_ptr<AnimationClock> m_turn;
    std::unique_ptr<AnimationClock> m_rotation;
    std::optional<Tween> m_rotationTween;

    bool m_isFlipped = false;
    bool m_isRotated = false;
    bool m_isPlaying = true;
    bool m_isSequence = true;
    bool m_isZoomed = false;
    bool m_landscape = false;
    double m_lastTwistAngle = 0;
    double m_defaultAngle = 0;
    double m_totalRotation = 0;
    double m_speedFactor = 0.5;
    bool m_isSpeedChanging = false;
    QString m_speedText;
    bool m_continuousLoop = false;
    int m_repeatDelay = 2;
    int m_sensitivity = 10;
    bool m_disableScreenTimeout = false;
    QString m_speedLabel;
    double m_dragDistance = 0;
    QPointer<QObject> m_frameItem;

    StepGuide m_steps;
    int m_stepIndex = 0;
    QString m_stepOf = QStringLiteral("%1 / %2"); // until the language's wording arrives
    bool m_pauseAfterStep = false;
    int m_stopFrame = 0; ///< while playing with pauses: the frame playback stops at; 0 for none
};

} // namespace corvella
