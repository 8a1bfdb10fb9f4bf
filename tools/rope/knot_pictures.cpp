#include "rope/knot_pictures.h"

#include "rope/model_json.h"
#include "rope/rope_checks.h"
#include "rope/rope_frames.h"
#include "rope/rope_relax.h"
#include "rope/sheet_packer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace corvella::rope {
namespace {

// The tight knot may press a little harder than the layout: the relaxation settles within a
// few per cent of touching.
constexpr double kTightSlack = 0.06;
// Tails of the finished knot in the turn and in the icon, in radii beyond where the rope
// touches: the icon is small, so its knot gets most of it.
constexpr double kTurnTail = 12;
constexpr double kIconTail = 6;
// Drawn at icon size, a rope thinner than this share of the knot's extent is a hairline: a
// large knot (a loop on its long legs) gets a thicker rope in its icon, on the same centre lines.
constexpr double kIconRopeShare = 1.0 / 22;

[[noreturn]] void fail(const QString &key, const std::string &what) {
    throw ModelError(key.toStdString() + ": " + what);
}

KnotReport checkFinished(const Scene &finished, const RopeModel &model, double slack) {
    return {model.crossings, crossingSequence(finished), !clearanceFault(finished, model, slack).has_value()};
}

std::vector<double> turnYaws(int frames) {
    std::vector<double> yaws;
    for (int k = 0; k < frames; ++k)
        yaws.push_back(2 * std::numbers::pi * k / frames);
    return yaws;
}

// Travel, then tightening, then the finished knot held for a moment (longer when a knot that
// barely tightens would otherwise leave the sequence short). `finished` is the pose the sequence
// ends on, `travel` the number of travel scenes, `still` the number of held frames.
std::vector<Scene> sequenceScenes(const RopeModel &model, const PictureOptions &o, Pose &finished, size_t &travel,
                                  int &still) {
    std::vector<Scene> scenes = travelScenes(model, o.travelFrames);
    travel = scenes.size();
    finished = loosePose(model);
    if (o.loose)
        return scenes;
    for (const Pose &pose : tightenKnot(model)) {
        scenes.push_back(poseLines(pose, model.radius));
        finished = pose;
    }
    still = std::max(o.stillFrames, o.minFrames - int(scenes.size()));
    for (int k = 0; k < still; ++k)
        scenes.push_back(scenes.back());
    return scenes;
}

// Between the camera framing the loose layout and the one framing the finished knot: the
// centre moves and the scale grows geometrically, eased in and out, so the zoom reads as one
// steady move.
Camera easedCamera(const Camera &from, const Camera &to, double t) {
    const double e = t * t * (3 - 2 * t);
    Camera c = from;
    c.centre = lerp(from.centre, to.centre, e);
    c.scale = from.scale * std::pow(to.scale / from.scale, e);
    return c;
}

// The cameras of the tying sequence: the loose layout's through the travel, then easing in
// over the tightening to the finished knot's bounds, held for the still frames. While the knot
// shrinks, the pulled ends run out of the picture like a rope held out of view.
std::vector<Camera> sequenceCameras(size_t travel, size_t total, int still, const Camera &layout,
                                    const Camera &finished) {
    std::vector<Camera> cams(travel, layout);
    const size_t tightening = total - travel - size_t(still);
    for (size_t k = 1; k <= tightening; ++k)
        cams.push_back(easedCamera(layout, finished, double(k) / double(tightening)));
    cams.resize(total, tightening > 0 ? finished : layout);
    return cams;
}

// Still frames are the same picture: drawn once.
std::vector<QImage> renderSequence(const std::vector<Scene> &scenes, int still, const RopeModel &model,
                                   const std::vector<Camera> &cams, int threads) {
    const std::vector<Mesh> solids = solidMeshes(model);
    const int moving = int(scenes.size()) - still;
    std::vector<QImage> frames =
        renderAll(moving, threads, [&](int k) { return renderScene(scenes[size_t(k)], solids, model, cams[size_t(k)]); });
    for (int k = 0; k < still; ++k)
        frames.push_back(frames.back());
    return frames;
}

RopeModel iconRope(const RopeModel &model, const Scene &scene) {
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (const CentreLine &line : scene)
        for (const Vec3 &p : line.point) {
            lo[0] = std::min(lo[0], p.x), hi[0] = std::max(hi[0], p.x);
            lo[1] = std::min(lo[1], p.y), hi[1] = std::max(hi[1], p.y);
        }
    RopeModel thicker = model;
    thicker.radius = std::max(model.radius, kIconRopeShare * 0.5 * std::max(hi[0] - lo[0], hi[1] - lo[1]));
    return thicker;
}

} // namespace

void checkLayout(const RopeModel &model, const QString &key) {
    const Scene layout = sampleModel(model);
    const std::string computed = crossingSequence(layout);
    if (computed != model.crossings)
        fail(key, "crossings: the model says \"" + model.crossings + "\" but its layout gives \"" + computed + "\"");
    if (const auto fault = clearanceFault(layout, model))
        fail(key, "clearance: " + describe(*fault, model));
}

KnotPictures drawKnot(const RopeModel &model, const QString &key, const PictureOptions &o) {
    checkLayout(model, key);
    KnotPictures out;
    Pose finishedPose;
    size_t travel = 0;
    int still = 0;
    const std::vector<Scene> scenes = sequenceScenes(model, o, finishedPose, travel, still);
    const Scene finished = o.loose ? scenes.back() : poseLines(finishedPose, model.radius);
    out.report = checkFinished(finished, model, o.loose ? 0.02 : kTightSlack);
    if (out.report.computed != out.report.expected)
        out.fault = key.toStdString() + ": crossings: the tightened knot gives \"" + out.report.computed +
                    "\", the model says \"" + out.report.expected +
                    "\" (hold the loop open, pull fewer ends or lower \"tighten\")";
    else if (!out.report.clear)
        out.fault = key.toStdString() + ": clearance of the tightened knot: " +
                    describe(*clearanceFault(finished, model, kTightSlack), model);

    const std::vector<Mesh> solids = solidMeshes(model);
    // The turn and the icon show the finished knot with short tails, as large as it fits.
    auto trimmed = [&](double tail) {
        return o.loose ? finished : poseLines(trimTails(finishedPose, model, tail * model.radius), model.radius);
    };
    const Scene shown = trimmed(kTurnTail);

    const Camera layoutCam =
        fitCamera({scenes.begin(), scenes.begin() + long(travel)}, solids, model.radius, {0.0}, o.size);
    const Camera finishedCam = fitCamera({shown}, solids, model.radius, {0.0}, o.size);
    out.sequence = renderSequence(scenes, still, model,
                                  sequenceCameras(travel, scenes.size(), still, layoutCam, finishedCam), o.threads);
    const int turnFrames = o.loose ? std::max(1, o.turnFrames / 3) : o.turnFrames;
    const std::vector<Scene> turn(size_t(turnFrames), shown);
    const Camera turnCam = fitCamera({shown}, solids, model.radius, turnYaws(turnFrames), o.size);
    out.turn = renderScenes(turn, model, turnCam, o.threads, 2 * std::numbers::pi / turnFrames);

    const Scene icon = trimmed(kIconTail);
    out.icon = renderScene(icon, solids, iconRope(model, icon), fitCamera({icon}, solids, model.radius, {0.0}, o.iconSize));
    return out;
}

QStringList spriteFiles(const QString &key) {
    return {key + QStringLiteral(".webp"), key + QStringLiteral(".json"), key + QStringLiteral("360.webp"),
            key + QStringLiteral("360.json")};
}

QString iconFile(const QString &key) { return key + QStringLiteral(".icon.png"); }
QString reportFile(const QString &key) { return key + QStringLiteral(".crossings.json"); }

void writeKnot(const KnotPictures &p, const QString &key, const QString &spriteDir, const QString &workDir) {
    const QString crossings = QString::fromStdString(p.report.computed);
    writeSheet(packSheetToFit(p.sequence, key), spriteDir, key, crossings);
    writeSheet(packSheetToFit(p.turn, key), spriteDir, key + QStringLiteral("360"), crossings);
    QDir().mkpath(workDir);
    const QString icon = workDir + QLatin1Char('/') + iconFile(key);
    if (!p.icon.save(icon, "PNG"))
        throw std::runtime_error("cannot write " + icon.toStdString());
    const QJsonObject report{{QStringLiteral("expected"), QString::fromStdString(p.report.expected)},
                             {QStringLiteral("computed"), crossings},
                             {QStringLiteral("clear"), p.report.clear}};
    QFile file(workDir + QLatin1Char('/') + reportFile(key));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(report).toJson()) < 0)
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

} // namespace corvella::rope
