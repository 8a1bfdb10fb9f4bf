// The knot viewer's timeline and gestures on a manual tick source: durations, frame mapping,
// steps, loop, speed, twist, swipe, zoom and double tap; the steps of the tying sequence with
// their captions, the step buttons and the pause after each step; the left-handed start.

#include "service/image_service.h"
#include "widget/animation_clock.h"
#include "widget/knot_detail_widget_state.h"
#include "widget/knot_timing.h"
#include "widget/step_guide.h"
#include "widget/tick_source.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPromise>
#include <QSignalSpy>

#include <cmath>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

// Builds a sprite sheet over one 8x8 red image with a layout entry for frames 1 to `frames`, each
// named by frameName(key, i) and covering the whole image. With `frames` 0 the table stays empty,
// which the set-up tests use as a sheet without frames.
std::shared_ptr<SpriteSheet> sheetOf(const QString &key, int frames) {
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    QHash<QString, FrameLayout> table;
    for (int i = 1; i <= frames; ++i)
        table.insert(frameName(key, i), FrameLayout{{8, 8}, false, {0, 0, 8, 8}, {0, 0, 8, 8}});
    return std::make_shared<SpriteSheet>(image, table);
}

// Every value is a string, as the state reads it from stored settings; sensitivity stays at 10.0,
// so ten drag units make one swipe step. Keys missing here, such as pause_after_step or
// left_handed, are added by the tests that need them.
QMap<QString, QString> settings(QString loop = u"false"_s, QString delay = u"2.0"_s, QString speed = u"0.50"_s) {
    return {{u"continuous_loop"_s, loop},          {u"repeat_delay"_s, delay}, {u"sensitivity"_s, u"10.0"_s},
            {u"disable_screen_timeout"_s, u"false"_s}, {u"speedfactor"_s, speed}};
}

// Holds one viewer state on a manual tick source and records what it hands to its services, so a
// test can check wake-lock calls and saved speeds afterwards.
struct Viewer {
    ManualTickSource ticks;
    QList<bool> wakeLock;
    QList<double> savedSpeeds;
    // Members are built in declaration order, so ticks, wakeLock and savedSpeeds exist before the
    // state takes a reference to ticks and the service callbacks that write into the two lists.
    KnotDetailWidgetState state{ticks, services()};

    ViewerServices services() {
        ViewerServices s;
        // Answers at once with a finished future: the STEP_OF key gives the "Step %1 of %2"
        // pattern and every other key gives "Speed". The language argument is ignored, so
        // stepLabel and speedText can be compared with fixed English text.
        s.translate = [](const QString &key, const QString &) {
            QPromise<QString> p;
            p.start();
            p.addResult(key == u"STEP_OF"_s ? u"Step %1 of %2"_s : u"Speed"_s);
            p.finish();
            return p.future();
        };
        // Appends each saved speed so a test can check how many saves happened and with which
        // value.
        s.saveSpeed = [this](double v) { savedSpeeds << v; };
        // Appends each wake-lock request so a test can check both the value and how many requests
        // were made.
        s.setWakeLock = [this](bool on) { wakeLock << on; };
        return s;
    }

    // The defaults are a 100-frame tying sequence, a 72-frame turn, the default settings, both
    // angles at 0 and no steps. With those, speed 0.50 gives the 13500 ms and 5340 ms clocks
    // checked below.
    explicit Viewer(int frames = 100, int turnFrames = 72, QMap<QString, QString> s = settings(),
                    int initAngle = 0, int zoomAngle = 0, const QList<int> &stepEnds = {},
                    const QStringList &captions = {}) {
        Knot knot;
        knot.image = u"k"_s;
        knot.initAngle = initAngle;
        knot.zoomAngle = zoomAngle;
        auto sequence = sheetOf(u"k"_s, frames);
        // The step ends are set on the sequence sheet before setUp, so that setUp receives them
        // together with the captions.
        sequence->setStepEnds(stepEnds);
        // The sequence sheet comes first and the turn sheet second, both keyed "k" like
        // knot.image.
        state.setUp(knot, u"en_us"_s, {sequence, sheetOf(u"k"_s, turnFrames)}, s, captions);
        QCoreApplication::processEvents(); // the speed label arrives
    }
    // The 1-based frame that the state shows for the clock of the current mode.
    int frame() const { return state.frameNumber(); }
    /// Runs the clocks for `ms` at 60 frames per second.
    void run(double ms) { ticks.advanceInSteps(ms, 1000.0 / 60.0); }
};

} // namespace

// Each duration is compared exactly. The pairs in the table are speed 0.5 giving 13500 ms for 100
// frames, speed 1 giving 1000 ms and speed 0 giving 126000 ms. A turn value of -1 skips the turn
// check for that speed. Speed 0.9 expects 3499, so the fractional part is cut off rather than
// rounded.
TEST(KnotTimingTest, DurationsTruncateToWholeMilliseconds) {
    struct Case { double speed; int sequence100; int turn72; };
    for (const auto &c : {Case{0.5, 13500, 5340}, Case{1, 1000, 300}, Case{0, 126000, 50700},
                          Case{0.3, 31625, -1}, Case{0.25, 36156, -1}, Case{0.9, 3499, -1}}) {
        EXPECT_EQ(timing::sequenceDuration(c.speed, 100), c.sequence100) << c.speed;
        if (c.turn72 >= 0)
            EXPECT_EQ(timing::turnDuration(c.speed, 72), c.turn72) << c.speed;
    }
}

// The expected frames agree with floor(value × frames) + 1 capped at the frame count: 0.5 of 100
// gives 51 and 1 of 100 gives 100 rather than 101. For the percentages, 0.29 × 100 in double is
// just under 29, so the expected 28 pins truncation, and speed 0 still shows 1.
TEST(KnotTimingTest, FrameMappingAndPillNumbers) {
    EXPECT_EQ(timing::frameNumber(0.5, 100), 51);
    EXPECT_EQ(timing::frameNumber(0, 100), 1);
    EXPECT_EQ(timing::frameNumber(1, 100), 100);
    EXPECT_EQ(timing::frameNumber(0.7, 1), 1);
    EXPECT_EQ(timing::speedPercent(0), 1);
    EXPECT_EQ(timing::speedPercent(0.29), 28);
    EXPECT_EQ(timing::speedPercent(0.57), 56);
    EXPECT_EQ(timing::speedPercent(1), 100);
}

// 6750 ms is half of the 13500 ms run at speed 0.50, so the frame is near 50. The tolerance of 1
// absorbs the 16.7 ms tick steps. The wake lock is requested off once because
// disable_screen_timeout is "false".
TEST(KnotViewerTest, SetUpPlaysTheSequenceAndKeepsTheTurnRunning) {
    Viewer v;
    EXPECT_TRUE(v.state.isPlaying());
    EXPECT_EQ(v.state.sequenceClock()->duration(), 13500);
    EXPECT_EQ(v.state.turnClock()->duration(), 5340);
    v.run(6750);
    EXPECT_NEAR(v.frame(), 50, 1);
    EXPECT_TRUE(v.state.turnClock()->isAnimating());
    EXPECT_TRUE(v.state.currentFrame().isValid());
    EXPECT_EQ(v.wakeLock, QList<bool>{false});
}

// Stepping backward at the first frame pauses playback and keeps frame 1. Ten forward steps reach
// frame 10 without completing the clock, and the expected list holds frame 6 twice. Only the
// eleventh step completes the clock, with its value at exactly 1.0.
TEST(KnotViewerTest, TenStepsOfATenFrameSequenceAndTheEleventhCompletes) {
    Viewer v(10);
    v.state.onStepAction(true); // backward at the first frame keeps frame 1 and pauses
    EXPECT_EQ(v.frame(), 1);
    EXPECT_FALSE(v.state.isPlaying());
    QList<int> shown;
    for (int i = 0; i < 10; ++i) {
        v.state.onStepAction(false);
        shown << v.frame();
    }
    EXPECT_EQ(shown, (QList<int>{2, 3, 4, 5, 6, 6, 7, 8, 9, 10}));
    EXPECT_NE(v.state.sequenceClock()->status(), ClockStatus::Completed);
    v.state.onStepAction(false);
    EXPECT_EQ(v.state.sequenceClock()->status(), ClockStatus::Completed);
    EXPECT_EQ(v.state.sequenceClock()->value(), 1.0);
}

// Speed "1" makes a 100-frame run last 1000 ms. With a repeat delay of "2.0", the last frame holds
// for 1999 ms and the restart comes at 2000 ms. With "0.0", the clock is back at frame 1 in the
// same advance that finishes the run.
TEST(KnotViewerTest, LoopRestartsAfterTheDelayOrAtOnce) {
    Viewer delayed(100, 72, settings(u"true"_s, u"2.0"_s, u"1"_s));
    delayed.ticks.advance(1000); // a whole run at full speed
    EXPECT_EQ(delayed.frame(), 100);
    delayed.ticks.advance(1999);
    EXPECT_EQ(delayed.frame(), 100);
    delayed.ticks.advance(1);
    EXPECT_EQ(delayed.frame(), 1);
    EXPECT_TRUE(delayed.state.sequenceClock()->isAnimating());
    EXPECT_TRUE(delayed.state.isPlaying());

    Viewer atOnce(100, 72, settings(u"true"_s, u"0.0"_s, u"1"_s));
    atOnce.ticks.advance(1000);
    EXPECT_EQ(atOnce.frame(), 1);
    EXPECT_TRUE(atOnce.state.sequenceClock()->isAnimating());
}

// The extra 5000 ms shows that nothing restarts by itself. onPlayAction on a finished sequence
// starts again from frame 1 rather than staying at the end.
TEST(KnotViewerTest, WithoutLoopTheFinishedSequenceWaitsForPlay) {
    Viewer v(100, 72, settings(u"false"_s, u"2.0"_s, u"1"_s));
    v.ticks.advance(1000);
    v.ticks.advance(5000);
    EXPECT_EQ(v.frame(), 100);
    EXPECT_FALSE(v.state.isPlaying());
    v.state.onPlayAction();
    EXPECT_EQ(v.frame(), 1);
    EXPECT_TRUE(v.state.isPlaying());
}

// Switching mode resets the turn to frame 1 whatever the sequence had reached after 3000 ms.
// Setting the turn clock to 71.5/72 puts it inside frame 72, so a forward step there stops at
// exactly 1, and frameNumber(1, 72) is 72. Switching back to the sequence restarts it playing from
// frame 1.
TEST(KnotViewerTest, TurnWrapsAtBothEndsAndModeSwitchStartsFromFrameOne) {
    Viewer v;
    v.run(3000);
    v.state.onModeAction();
    EXPECT_FALSE(v.state.isSequence());
    EXPECT_EQ(v.frame(), 1);
    v.state.onStepAction(true); // from exactly 0 back to the last frame
    EXPECT_EQ(v.frame(), 72);
    v.state.onStepAction(false); // forward from exactly 1 wraps to frame 1
    EXPECT_EQ(v.frame(), 1);
    v.state.turnClock()->setValue(71.5 / 72);
    v.state.onStepAction(false); // passing 1 stops at exactly 1 first
    EXPECT_EQ(v.frame(), 72);
    v.state.onModeAction();
    EXPECT_TRUE(v.state.isSequence());
    EXPECT_TRUE(v.state.isPlaying());
    EXPECT_EQ(v.frame(), 1);
}

// The sequence is paused at the frame reached after 5000 ms before the slider is used. The speed
// text is the translated "Speed" plus the truncated percentage. A new speed changes the clock
// duration but keeps the frame shown, resumes playback and saves nothing until sliderEnd, which
// saves exactly once.
TEST(KnotViewerTest, SpeedSliderResumesAPausedSequenceAndSavesOnRelease) {
    Viewer v;
    v.run(5000);
    v.state.onPlayAction();
    const int paused = v.frame();
    v.state.sliderStart();
    EXPECT_TRUE(v.state.isSpeedChanging());
    v.state.sliderAction(0.29);
    EXPECT_EQ(v.state.speedText(), u"Speed: 28"_s);
    EXPECT_TRUE(v.state.isPlaying());
    EXPECT_EQ(v.state.sequenceClock()->duration(), timing::sequenceDuration(0.29, 100));
    EXPECT_EQ(v.frame(), paused);
    v.run(1000);
    EXPECT_GT(v.frame(), paused);
    v.state.sliderEnd(0.29);
    EXPECT_FALSE(v.state.isSpeedChanging());
    EXPECT_EQ(v.savedSpeeds, QList<double>{0.29});
}

// A speedfactor that is not a number makes setUp throw std::invalid_argument. Empty ViewerServices
// are enough because the throw happens before any service is used.
TEST(KnotViewerTest, SettingsWithoutANumberFailTheSetUp) {
    ManualTickSource ticks;
    KnotDetailWidgetState state(ticks, {});
    auto s = settings();
    s.insert(u"speedfactor"_s, u"fast"_s);
    EXPECT_THROW(state.setUp(Knot{}, u"en_us"_s, {sheetOf(u"k"_s, 2), sheetOf(u"k"_s, 2)}, s), std::invalid_argument);
}

// Covers a turn sheet without frames, a sequence sheet without frames, a null sequence and both
// null. A fresh state per case shows that each failure throws and also leaves isSetUp false.
TEST(KnotViewerTest, ASheetThatIsMissingOrHasNoFramesFailsTheSetUp) {
    ManualTickSource ticks;
    const KnotSprites cases[] = {{sheetOf(u"k"_s, 2), sheetOf(u"k"_s, 0)},
                                 {sheetOf(u"k"_s, 0), sheetOf(u"k"_s, 2)},
                                 {nullptr, sheetOf(u"k"_s, 2)},
                                 {nullptr, nullptr}};
    for (const KnotSprites &sprites : cases) {
        KnotDetailWidgetState state(ticks, {});
        EXPECT_THROW(state.setUp(Knot{}, u"en_us"_s, sprites, settings()), std::invalid_argument);
        EXPECT_FALSE(state.isSetUp());
    }
}

// Each scenario starts from a viewer set up with a 10-frame sequence and a null turn sheet, so the
// turn has to arrive later through setTurnSheet or fail through setTurnFailed.
TEST(KnotViewerTest, ATurnArrivingLaterJoinsAndAFailedOneIsReportedWhenAskedFor) {
    ManualTickSource ticks;
    const auto viewerWithoutTurn = [&ticks] {
        auto state = std::make_unique<KnotDetailWidgetState>(ticks, ViewerServices{});
        Knot knot;
        knot.image = u"k"_s;
        state->setUp(knot, u"en_us"_s, {sheetOf(u"k"_s, 10), nullptr}, settings());
        return state;
    };
    {
        // Asked for before it has arrived: it is wanted, nothing is reported, and the turn shows
        // once it comes. Back at the tying sequence the turn's sheet is let go, and a sheet
        // that arrives after the turn was left is let go at once.
        auto state = viewerWithoutTurn();
        QSignalSpy unavailable(state.get(), &KnotDetailWidgetState::turnUnavailable);
        QSignalSpy wanted(state.get(), &KnotDetailWidgetState::turnWanted);
        EXPECT_TRUE(state->currentFrame().isValid());
        state->onModeAction();
        EXPECT_EQ(wanted.count(), 1);
        EXPECT_FALSE(state->isSequence());
        EXPECT_FALSE(state->currentFrame().isValid());
        const auto turn = sheetOf(u"k"_s, 72);
        // The late sheet takes the default speed 0.50, so its clock gets turnDuration(0.5, 72)
        // just as a sheet given at setUp would.
        state->setTurnSheet(turn);
        EXPECT_EQ(state->frameCount360(), 72);
        EXPECT_EQ(state->turnClock()->duration(), timing::turnDuration(0.5, 72));
        EXPECT_TRUE(state->currentFrame().isValid());
        EXPECT_EQ(unavailable.count(), 0);

        state->onModeAction();
        EXPECT_FALSE(state->hasTurn());
        // The test keeps its own pointer to the sheet, so the frame count falling to 0 shows that
        // leaving the turn emptied the shared sheet and not only the state's reference.
        EXPECT_EQ(turn->frameCount(), 0);
        state->onModeAction();
        // Entering the turn mode again without a sheet emits turnWanted a second time.
        EXPECT_EQ(wanted.count(), 2);
        // Leaves the turn once more before the late sheet arrives.
        state->onModeAction();
        const auto late = sheetOf(u"k"_s, 72);
        state->setTurnSheet(late);
        EXPECT_FALSE(state->hasTurn());
        EXPECT_EQ(late->frameCount(), 0);
        EXPECT_EQ(unavailable.count(), 0);
    }
    {
        // Failing while the turn is asked for, and again on every later asking.
        auto state = viewerWithoutTurn();
        QSignalSpy unavailable(state.get(), &KnotDetailWidgetState::turnUnavailable);
        state->onModeAction();
        // The failure comes while the turn is being asked for, so it is reported at once.
        state->setTurnFailed();
        EXPECT_EQ(unavailable.count(), 1);
        state->onModeAction(); // back to the tying sequence
        EXPECT_TRUE(state->isSequence());
        state->onModeAction();
        // Asking again after a failure reports it again, and the state stays in the tying sequence
        // instead of entering a turn it cannot show.
        EXPECT_EQ(unavailable.count(), 2);
        EXPECT_TRUE(state->isSequence());
    }
    {
        // Failing while the tying sequence plays says nothing until the turn is asked for; a
        // turn sheet without frames counts as a failure.
        auto state = viewerWithoutTurn();
        QSignalSpy unavailable(state.get(), &KnotDetailWidgetState::turnUnavailable);
        // A sheet with no frames is treated as a failure. It is not reported yet because the
        // sequence is playing.
        state->setTurnSheet(sheetOf(u"k"_s, 0));
        EXPECT_EQ(unavailable.count(), 0);
        EXPECT_FALSE(state->hasTurn());
        state->onModeAction();
        EXPECT_EQ(unavailable.count(), 1);
    }
}

// With disable_screen_timeout "true" only one request, on, is recorded, and dispose adds no off
// request.
TEST(KnotViewerTest, WakeLockFollowsTheSettingAndStaysOnAfterDispose) {
    auto s = settings();
    s.insert(u"disable_screen_timeout"_s, u"true"_s);
    Viewer v(10, 10, s);
    v.state.dispose();
    EXPECT_EQ(v.wakeLock, QList<bool>{true});
    // The test passes if this call is ignored after dispose, since it expects nothing from it.
    v.state.onPlayAction(); // a gone viewer ignores its controls
}

// The backward step pauses at frame 1, value 0. Twenty-five drag units at sensitivity 10 make two
// steps of 1/100 each, so the value is 0.02. The remaining 5 units are dropped at drag end rather
// than carried into a third step.
TEST(KnotGesturesTest, SwipeStepsAfterTheSensitivityAndDropsTheRest) {
    Viewer v;
    v.state.onStepAction(true);
    for (int i = 0; i < 25; ++i)
        v.state.onDragUpdate(1);
    v.state.onDragEnd();
    EXPECT_EQ(v.state.sequenceClock()->value(), 0.02);
}

// In the turn cases a rightward swipe steps backward when flipped and rotated are both false or
// both true, and forward when only one of them is set. The two tying-sequence cases both step
// forward.
TEST(KnotGesturesTest, SwipeDirectionFollowsReadingOrTheFinger) {
    struct Case { bool sequence, flipped, rotated, rightBackward; };
    for (const auto &c : {Case{true, false, false, false}, Case{true, true, true, false},
                          Case{false, false, false, true}, Case{false, true, false, false},
                          Case{false, false, true, false}, Case{false, true, true, true}})
        EXPECT_EQ(timing::swipeRightStepsBackward(c.sequence, c.flipped, c.rotated), c.rightBackward);
}

// The second update gives 330, not 0, so each update carries the angle since onTwistStart rather
// than a change from the last update. A negative angle in radians turns the knot clockwise, and
// the result is kept between 0 and 360.
TEST(KnotGesturesTest, TwistFollowsTheFingersWithoutJumpingAtZero) {
    Viewer v;
    v.state.onTwistStart();
    v.state.onTwistUpdate(-M_PI / 6); // 30 degrees clockwise
    EXPECT_NEAR(v.state.totalRotation(), 30, 1e-9);
    v.state.onTwistUpdate(M_PI / 6); // back past zero to 30 degrees counterclockwise
    EXPECT_NEAR(v.state.totalRotation(), 330, 1e-9);
}

// The first case twists to 300 and comes back to 0, a 60-degree turn over 500 ms. The second
// twists to 100 and comes back to the initial 30, 70 degrees over 583 ms. The extra 20 ms of
// running covers the last tick so that the final angle is reached exactly.
TEST(KnotGesturesTest, DoubleTapTurnsBackTheNearerWay) {
    struct Case { double twistedTo; int durationMs; double shownAfter; };
    for (const auto &c : {Case{300, 500, 0}, Case{100, 583, 30}}) {
        Viewer v(100, 72, settings(), 30);
        v.run(1000); // the start-up adjustment is over
        v.state.onTwistStart();
        // Converts the remaining degrees to radians, negated because negative radians turn
        // clockwise, so the rotation lands exactly on twistedTo.
        v.state.onTwistUpdate(-(c.twistedTo - v.state.totalRotation()) * M_PI / 180);
        ASSERT_NEAR(v.state.totalRotation(), c.twistedTo, 1e-9);
        v.state.onDoubleTapReset();
        EXPECT_EQ(v.state.rotationClock()->duration(), c.durationMs);
        v.run(c.durationMs + 20);
        EXPECT_NEAR(v.state.totalRotation(), c.shownAfter, 1e-9);
        EXPECT_FALSE(v.state.isZoomed());
    }
}

// With an initial angle of 90 the start-up turn comes to about 85 after 500 ms. The first double
// tap brings the rotation back to 90 within 100 ms without zooming, and only a double tap at that
// angle zooms. Upright at 0, double taps toggle the zoom directly.
TEST(KnotGesturesTest, StartUpAdjustmentLeavesTheKnotAFewDegreesShort) {
    Viewer turned(100, 72, settings(), 90);
    turned.run(500);
    EXPECT_NEAR(turned.state.totalRotation(), 85, 2);
    turned.state.onDoubleTapReset(); // first turns back to 90 ...
    EXPECT_FALSE(turned.state.isZoomed());
    turned.run(100);
    EXPECT_NEAR(turned.state.totalRotation(), 90, 1e-9);
    turned.state.onDoubleTapReset(); // ... only then zooms
    EXPECT_TRUE(turned.state.isZoomed());

    Viewer upright;
    upright.state.onDoubleTapReset();
    EXPECT_TRUE(upright.state.isZoomed());
    upright.state.onDoubleTapReset();
    EXPECT_FALSE(upright.state.isZoomed());
}

// In portrait the zoom doubles the scale and turns to the zoom angle of 45 within 1000 ms, and
// zooming out returns to 0 at scale 1.0. In landscape the scale is 1.45 and the default angle
// stays 0, so a double tap there only zooms out.
TEST(KnotGesturesTest, ZoomGrowsAndTurnsToTheZoomAngle) {
    Viewer portrait(100, 72, settings(), 0, 45);
    portrait.state.onZoomAction();
    EXPECT_EQ(portrait.state.zoomScale(), 2.0);
    portrait.run(1000);
    EXPECT_NEAR(portrait.state.totalRotation(), 45, 1e-9);
    portrait.state.onZoomAction();
    portrait.run(1000);
    EXPECT_NEAR(portrait.state.totalRotation(), 0, 1e-9);
    EXPECT_EQ(portrait.state.zoomScale(), 1.0);

    Viewer landscape(100, 72, settings(), 0, 45);
    landscape.state.setLandscape(true);
    landscape.state.onZoomAction();
    EXPECT_EQ(landscape.state.zoomScale(), 1.45);
    landscape.run(1000);
    EXPECT_EQ(landscape.state.defaultAngle(), 0);
    landscape.state.onDoubleTapReset(); // resting at 0: zooms out without turning
    EXPECT_FALSE(landscape.state.isZoomed());
    EXPECT_EQ(landscape.state.defaultAngle(), 0);
}

// --- the steps of the tying sequence ---

TEST(StepGuideTest, StepsJumpsAndStopsOfATenFrameSequence) {
    // With ends 3, 6 and 10, step 0 covers frames 1 to 3, step 1 covers 4 to 6 and step 2 covers 7
    // to 10. Next goes to the first frame of the following step, or stays in the last step.
    // Previous goes to the start of the current step, or to the start of the step before when
    // already there. A stop of 0 means no stop before the last frame. Captions are indexed from
    // zero.
    const StepGuide guide({3, 6, 10}, {u"a"_s, u"b"_s, u"c"_s}, 10);
    ASSERT_EQ(guide.count(), 3);
    struct Case {
        int frame, step, next, previous, stop;
    };
    const Case cases[] = {
        {1, 0, 4, 1, 3},  {3, 0, 4, 1, 6},   {4, 1, 7, 1, 6},   {5, 1, 7, 4, 6},
        {6, 1, 7, 4, 0},  {7, 2, 7, 4, 0},   {8, 2, 8, 7, 0},   {10, 2, 10, 7, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(guide.stepOf(c.frame), c.step);
        EXPECT_EQ(guide.nextFrame(c.frame), c.next);
        EXPECT_EQ(guide.previousFrame(c.frame), c.previous);
        EXPECT_EQ(guide.stopFrame(c.frame), c.stop);
    }
    EXPECT_EQ(guide.caption(1), u"b"_s);
}

// Each empty guide breaks one rule: the last end must be the last frame, the ends must rise
// strictly, and there must be one caption for each end. No ends and no captions also gives no
// steps.
TEST(StepGuideTest, StepsThatDoNotFitTheFramesOrCaptionsAreNotShown) {
    const QStringList three{u"a"_s, u"b"_s, u"c"_s};
    EXPECT_TRUE(StepGuide({3, 6, 9}, three, 10).isEmpty()) << "short of the last frame";
    EXPECT_TRUE(StepGuide({3, 3, 10}, three, 10).isEmpty()) << "not rising";
    EXPECT_TRUE(StepGuide({3, 10}, three, 10).isEmpty()) << "a caption too many";
    EXPECT_TRUE(StepGuide({}, {}, 10).isEmpty());
    EXPECT_FALSE(StepGuide({3, 6, 10}, three, 10).isEmpty());
}

// onNextStep pauses on the first frame of the next step and emits stepChanged once. The label is
// built from the STEP_OF pattern with a 1-based step number.
TEST(KnotStepsTest, StepButtonsJumpPauseAndTheCaptionFollows) {
    Viewer v(10, 72, settings(), 0, 0, {3, 6, 10}, {u"Loop"_s, u"Tuck"_s, u"Pull"_s});
    ASSERT_TRUE(v.state.hasSteps());
    EXPECT_EQ(v.state.stepLabel(), u"Step 1 of 3"_s);
    EXPECT_EQ(v.state.stepCaption(), u"Loop"_s);
    QSignalSpy stepChanges(&v.state, &KnotDetailWidgetState::stepChanged);

    v.state.onNextStep();
    EXPECT_FALSE(v.state.isPlaying());
    EXPECT_EQ(v.frame(), 4);
    EXPECT_EQ(v.state.stepLabel(), u"Step 2 of 3"_s);
    EXPECT_EQ(v.state.stepCaption(), u"Tuck"_s);
    EXPECT_EQ(stepChanges.count(), 1);
    v.run(1000);
    EXPECT_EQ(v.frame(), 4) << "a step pauses like a swipe";

    // The second call moves to frame 7. The third is already in the last step and stays at 7.
    v.state.onNextStep();
    v.state.onNextStep(); // already in the last step
    EXPECT_EQ(v.frame(), 7);
    // A single frame step moves to 8 inside the last step, so the next previous-step call goes
    // back to that step's first frame.
    v.state.onStepAction(false);
    v.state.onPreviousStep(); // back to the first frame of this step
    EXPECT_EQ(v.frame(), 7);
    v.state.onPreviousStep(); // already there: the step before
    EXPECT_EQ(v.frame(), 4);
    EXPECT_EQ(v.state.stepNumber(), 2);

    // The full turn has no steps to jump between.
    v.state.onModeAction();
    // In the full turn the step buttons do nothing: the mode stays the turn and it keeps playing.
    v.state.onNextStep();
    EXPECT_FALSE(v.state.isSequence());
    EXPECT_TRUE(v.state.isPlaying());
}

// Each 20000 ms run is long enough to reach the next step end. With pause_after_step the clock
// stops at frames 3 and 6, and onPlayAction resumes it. The last step's end is the last frame, so
// the clock completes there without a pause.
TEST(KnotStepsTest, PausingAfterEachStepStopsOnEveryStepsLastFrame) {
    QMap<QString, QString> s = settings();
    s.insert(u"pause_after_step"_s, u"true"_s);
    Viewer v(10, 72, s, 0, 0, {3, 6, 10}, {u"a"_s, u"b"_s, u"c"_s});
    for (int end : {3, 6}) {
        SCOPED_TRACE(end);
        v.run(20000);
        EXPECT_FALSE(v.state.isPlaying());
        EXPECT_EQ(v.frame(), end);
        v.state.onPlayAction();
        EXPECT_TRUE(v.state.isPlaying());
    }
    v.run(20000); // the last step runs to the end
    EXPECT_EQ(v.frame(), 10);
    EXPECT_EQ(v.state.sequenceClock()->status(), ClockStatus::Completed);

    // Without the setting, the same steps play through.
    Viewer plain(10, 72, settings(), 0, 0, {3, 6, 10}, {u"a"_s, u"b"_s, u"c"_s});
    plain.run(20000);
    EXPECT_EQ(plain.frame(), 10);
}

// left_handed starts the viewer flipped, with a mirror angle of 180. onFlipAction still toggles it
// back. A viewer created without the setting starts unflipped. No step ends were given, so there
// are no steps.
TEST(KnotStepsTest, LeftHandedOpensMirroredAndTheFlipStillTurnsItBack) {
    QMap<QString, QString> s = settings();
    s.insert(u"left_handed"_s, u"true"_s);
    Viewer v(10, 72, s);
    EXPECT_TRUE(v.state.isFlipped());
    EXPECT_EQ(v.state.mirrorAngle(), 180.0);
    v.state.onFlipAction();
    EXPECT_FALSE(v.state.isFlipped());
    EXPECT_FALSE(Viewer(10, 72, settings()).state.isFlipped());
    EXPECT_FALSE(v.state.hasSteps()) << "a sheet without steps shows none";
}
