#pragma once
// The viewer's rules with numbers in them: how long a run takes at a speed, which frame a clock
// value shows, what the speed pill says, which way a swipe steps, how a twist and a return to
// the resting angle turn the knot.

#include <QString>

namespace corvella::timing {

/// Milliseconds for the whole tying sequence of `frames` frames at speed `speed` (0..1).
int sequenceDuration(double speed, int frames);
/// Milliseconds for one revolution of the `frames`-frame turn at speed `speed`.
int turnDuration(double speed, int frames);

/// The frame (1..frames) shown at clock value `value`: halves round up.
int frameNumber(double value, int frames);

/// The number on the speed pill: 1 at 0 or below, else the whole part of speed × 100.
int speedPercent(double speed);

/// Whether a swipe to the right steps backward (and one to the left forward).
bool swipeRightStepsBackward(bool sequence, bool flipped, bool upsideDown);

/// The twist angle `radians` of a two-finger twist as a turn from 0 up to 360 degrees.
double twistDegrees(double radians);
/// `degrees` brought into 0 up to 360.
double wrapDegrees(double degrees);

/// Where a return to `resting` ends from `current`: a full turn forward when that is nearer.
double returnAngle(double current, double resting);
/// How long a double-tap return from `current` to `end` takes at 120 degrees per second.
int returnDuration(double current, double end);

} // namespace corvella::timing
