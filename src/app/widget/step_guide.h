#pragma once
// The steps of a tying sequence: which step a frame lies in, where the step controls jump to
// and where playback stops when the learner asks it to stop after each step. Frames count
// from 1; steps from 0.

#include <QList>
#include <QString>
#include <QStringList>

namespace corvella {

class StepGuide {
public:
    StepGuide() = default;
    /// `ends` holds the last frame of each step, rising to `frames`; `captions` one text per
    /// step. Steps that do not fit the frames or the captions make an empty guide: the knot is
    /// then shown without captions rather than with wrong ones.
    StepGuide(const QList<int> &ends, const QStringList &captions, int frames);

    bool isEmpty() const { return m_ends.isEmpty(); }
    int count() const { return int(m_ends.size()); }
    /// The step `frame` lies in; 0 for an empty guide.
    int stepOf(int frame) const;
    QString caption(int step) const { return m_captions.value(step); }
    int firstFrame(int step) const { return step <= 0 ? 1 : m_ends.value(step - 1) + 1; }

    /// The first frame of the step after the one `frame` lies in; `frame` itself in the last.
    int nextFrame(int frame) const;
    /// The first frame of the step `frame` lies in, or of the one before when `frame` is
    /// already the first of its step (and frame 1 in the first step).
    int previousFrame(int frame) const;
    /// Where playback that starts at `frame` stops: the last frame of its step, or of the next
    /// step when it starts on its step's last frame. 0 when it runs to the end.
    int stopFrame(int frame) const;

private:
    QList<int> m_ends;
    QStringList m_captions;
};

} // namespace corvella
