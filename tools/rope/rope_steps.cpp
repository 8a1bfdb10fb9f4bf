/*
 * Turns a model's steps into the last frame of each, checking that they lie within the travel and
 * come in order. It also rewrites a sheet's JSON frame table to carry those frames.
 */
#include "rope/rope_steps.h"

#include "rope/model_json.h"
#include "rope/rope_frames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace corvella::rope {

std::vector<int> stepEndFrames(const RopeModel &model, const QString &key, int travelFrames, int totalFrames) {
    std::vector<int> ends;
    auto fail = [&](size_t step, const QString &what) {
        throw ModelError(QStringLiteral("%1: model.steps[%2]: %3").arg(key).arg(step).arg(what).toStdString());
    };
    for (size_t i = 0; i < model.steps.size(); ++i) {
        const StepEnd &s = model.steps[i];
        // A tightened step ends on the sequence's last frame. Any other step ends at the travel
        // frame where its rope reaches its point, and a negative frame means it never does.
        const int frame = s.tightened() ? totalFrames : travelFrameReaching(model, travelFrames, s.rope, s.point);
        if (frame < 0)
            fail(i, QStringLiteral("the bight's tip never travels past its apex (point %1)")
                        .arg(model.ropes[size_t(s.rope)].bightApex));
        // Ends must rise strictly, so two steps ending on frame 30 throw.
        if (!ends.empty() && frame <= ends.back())
            fail(i, QStringLiteral("ends at frame %1, not after the step before it (frame %2)").arg(frame).arg(ends.back()));
        ends.push_back(frame);
    }
    return ends;
}

QByteArray withStepEnds(const QByteArray &frameTable, const std::vector<int> &ends) {
    const QJsonDocument doc = QJsonDocument::fromJson(frameTable);
    if (!doc.isObject())
        throw std::runtime_error("a frame table is not a JSON object");
    QJsonObject table = doc.object();
    // Any old "steps" entry is removed first, so empty ends leave none.
    table.remove(QStringLiteral("steps"));
    if (!ends.empty()) {
        QJsonArray a;
        for (int e : ends)
            a.append(e);
        table.insert(QStringLiteral("steps"), a);
    }
    return QJsonDocument(table).toJson();
}

int frameCount(const QByteArray &frameTable) {
    return int(QJsonDocument::fromJson(frameTable).object().value(QLatin1String("frames")).toArray().size());
}

} // namespace corvella::rope
