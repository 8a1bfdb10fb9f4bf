/*
 * Maps frames to steps by binary search over the rising step ends, and derives from that the jump
 * and stop frames of the step controls.
 */
#include "step_guide.h"

#include <algorithm>

namespace corvella {

StepGuide::StepGuide(const QList<int> &ends, const QStringList &captions, int frames) {
    if (ends.isEmpty() || ends.size() != captions.size() || ends.last() != frames)
        return;
    int last = 0;
    for (int end : ends) {
        // Ends must rise strictly above 0; a zero, a repeated end or a falling end leaves the
        // guide empty.
        if (end <= last)
            return;
        last = end;
    }
    m_ends = ends;
    m_captions = captions;
}

int StepGuide::stepOf(int frame) const {
    const auto it = std::lower_bound(m_ends.begin(), m_ends.end(), frame);
    // E.g. ends {10, 25, 40}: frame 10 is step 0 and frame 11 is step 1; frames beyond 40 clamp to
    // step 2.
    return std::min(int(it - m_ends.begin()), std::max(0, count() - 1));
}

int StepGuide::nextFrame(int frame) const {
    const int step = stepOf(frame);
    return step + 1 < count() ? firstFrame(step + 1) : frame;
}

int StepGuide::previousFrame(int frame) const {
    const int step = stepOf(frame);
    return frame == firstFrame(step) && step > 0 ? firstFrame(step - 1) : firstFrame(step);
}

int StepGuide::stopFrame(int frame) const {
    if (isEmpty())
        return 0;
    int step = stepOf(frame);
    if (frame == m_ends[step])
        ++step;
    return step + 1 < count() ? m_ends[step] : 0;
}

} // namespace corvella
