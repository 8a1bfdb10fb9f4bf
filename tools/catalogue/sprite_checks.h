#pragma once
// Checks of the sprite assets the rope tools write: each knot's two sheets, the icon sheet
// and the crossing report of the knots' rope models.

#include <QString>
#include <QStringList>

#include <map>

namespace corvella::catalogue {

/// Each knot's tying sheet (<key>, at least 60 frames) and turn sheet (<key>360, exactly 72);
/// knots with none of the four files are named together on one line. The tying sheet's
/// "steps" (the last frame of each step) rise to its last frame, one per caption that
/// `stepCounts` gives for the knot.
QStringList checkKnotSheets(const QString &assetRoot, const QStringList &knotKeys,
                            const std::map<QString, int> &stepCounts);

/// Problems of the "steps" of a tying sheet's frame table `json` with `frames` frames, when
/// the knot has `captions` step captions.
QStringList checkStepEnds(const QByteArray &json, int frames, int captions, const QString &asset);

/// The icon sheet, and a frame <name>.png in it for every name of `iconNames`.
QStringList checkIcons(const QString &assetRoot, const QStringList &iconNames);

/// assets/sprites/crossings.json: every knot has an entry whose computed crossing sequence
/// equals its expected one and whose rope is clear of itself and its objects.
QStringList checkCrossings(const QString &assetRoot, const QStringList &knotKeys);

} // namespace corvella::catalogue
