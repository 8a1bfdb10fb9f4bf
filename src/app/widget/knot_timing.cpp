#include "knot_timing.h"

#include <cmath>

namespace corvella::timing {

namespace {

// The slow end of the slider stretches time: the lower the band, the steeper the curve. Worked
// in extended precision, so that the whole milliseconds come out of the speed as given (0.3
// gives 31625 ms for 100 frames, not 31624.99999... truncated to 31624).
long double stretch(double speed) {
    const long double slack = 1.0L - speed;
    if (speed >= 0.5)
        return 2.0L * slack;
    if (speed >= 0.25)
        return 5.0L * slack * slack;
    return 10.0L * slack * slack;
}

int truncated(long double ms) { return static_cast<int>(std::trunc(ms)); }

} // namespace

int sequenceDuration(double speed, int frames) {
    return truncated(stretch(speed) * 125.0L * frames + 10.0L * frames);
}

int turnDuration(double speed, int frames) {
    return truncated(stretch(speed) * 70.0L * frames + 300.0L);
}

int frameNumber(double value, int frames) {
    return static_cast<int>(std::floor(1.0 + (frames - 1) * value + 0.5));
}

int speedPercent(double speed) {
    if (speed <= 0)
        return 1;
    return static_cast<int>(std::trunc(speed * 100.0));
}

bool swipeRightStepsBackward(bool sequence, bool flipped, bool upsideDown) {
    if (sequence)
        return false;
    // The turn follows the finger; a mirror or an upside-down view each reverse it once.
    return flipped == upsideDown;
}

double twistDegrees(double radians) {
    double c = -radians * 180.0 / M_PI;
    if (-radians < 0)
        c += 360.0;
    return c;
}

double wrapDegrees(double degrees) {
    const double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360.0 : r;
}

double returnAngle(double current, double resting) {
    return current > resting + 180.0 ? 360.0 : resting;
}

int returnDuration(double current, double end) {
    return static_cast<int>(std::lround(std::abs(end - current) / 120.0 * 1000.0));
}

} // namespace corvella::timing
