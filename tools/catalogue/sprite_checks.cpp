/*
 * Checks the sprite assets against the catalogue: each knot's step sheet and its 360 sheet, the
 * icon sheet and the crossings report. checkKnotSheets runs checkSheet for each knot and, only
 * when the step sheet has no problems, reads the same table's "steps" through checkStepEnds to
 * match step ends against the frame count and the caption count. checkIcons looks for each wanted
 * icon among the icon sheet's frame names, and checkCrossings compares each knot's entry in
 * crossings.json. Findings are collected as lines and nothing throws.
 */
#include "catalogue/sprite_checks.h"

#include "catalogue/app_facts.h"
#include "catalogue/check_report.h"
#include "catalogue/sheet_checks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace corvella::catalogue {

namespace {
// The four files a drawn knot has; a knot with none of them counts as undrawn.
const QStringList kSheetSuffixes{QStringLiteral(".webp"), QStringLiteral(".json"), QStringLiteral("360.webp"),
                                 QStringLiteral("360.json")};
} // namespace

QStringList checkStepEnds(const QByteArray &json, int frames, int captions, const QString &asset) {
    // JSON that does not parse gives an empty object, so it ends in the "no steps" problem.
    const QJsonValue steps = QJsonDocument::fromJson(json).object().value(QLatin1String("steps"));
    if (!steps.isArray() || steps.toArray().isEmpty())
        return {asset + QStringLiteral(": no \"steps\": give the model steps")};
    QStringList problems;
    int last = 0;
    for (const QJsonValue &v : steps.toArray()) {
        // Each end must be a whole frame number above the one before and at most `frames`: with 10
        // frames, [3, 7, 10] passes, [3, 3, 10] fails at the second value, and the first failure
        // stops the check.
        const double end = v.toDouble(-1);
        if (!v.isDouble() || end != int(end) || int(end) <= last || end > frames) {
            problems << QStringLiteral("%1: steps must rise from frame 1 to frame %2").arg(asset).arg(frames);
            return problems;
        }
        last = int(end);
    }
    // With 10 frames, [3, 7] passes the loop but ends at 7, not 10.
    if (last != frames)
        problems << QStringLiteral("%1: the last step ends at frame %2, not at the last frame %3").arg(asset).arg(last).arg(frames);
    const qsizetype count = steps.toArray().size();
    // One step per caption is required; a knot absent from stepCounts is taken to have 0 captions.
    if (count != captions)
        problems << QStringLiteral("%1: %2 steps for %3 captions").arg(asset).arg(count).arg(captions);
    return problems;
}

QStringList checkKnotSheets(const QString &assetRoot, const QStringList &knotKeys,
                            const std::map<QString, int> &stepCounts) {
    QStringList problems, undrawn;
    for (const QString &key : knotKeys) {
        // A knot the rope tools have not drawn at all is one finding, not four.
        const QString base = assetRoot + QStringLiteral("/assets/sprites/") + key;
        if (std::none_of(kSheetSuffixes.begin(), kSheetSuffixes.end(),
                         [&](const QString &suffix) { return QFile::exists(base + suffix); })) {
            undrawn << key;
            continue;
        }
        QStringList frames;
        // The step sheet needs at least kMinSequenceFrames frames, with no upper limit.
        const QStringList sheetProblems = checkSheet(assetRoot, key, SheetFormat::webp, FrameNaming{key, kMinSequenceFrames}, &frames);
        problems += sheetProblems;
        QFile table(base + QStringLiteral(".json"));
        const auto captions = stepCounts.find(key);
        // Steps are read only when the sheet is clean, so frames.size() is the count of validated
        // names.
        if (sheetProblems.isEmpty() && table.open(QIODevice::ReadOnly))
            problems += checkStepEnds(table.readAll(), int(frames.size()),
                                      captions == stepCounts.end() ? 0 : captions->second,
                                      QStringLiteral("assets/sprites/%1.json").arg(key));
        // The 360 sheet is checked even when the step sheet failed; its frames are named after the
        // knot key, not key360, and there must be exactly kTurnFrames of them.
        problems +=
            checkSheet(assetRoot, key + QStringLiteral("360"), SheetFormat::webp, FrameNaming{key, kTurnFrames, kTurnFrames});
    }
    reportMissing(problems, QStringLiteral("assets/sprites"), QStringLiteral("no sheets for"), undrawn);
    return problems;
}

QStringList checkIcons(const QString &assetRoot, const QStringList &iconNames) {
    QStringList frames;
    QStringList problems = checkSheet(assetRoot, QStringLiteral("iconsheet"), SheetFormat::png, std::nullopt, &frames);
    // Stops only when no frame names came back, e.g. missing files or an unreadable table; a sheet
    // with names and other problems still has its icons checked.
    if (!problems.isEmpty() && frames.isEmpty())
        return problems;
    QStringList missing;
    for (const QString &name : iconNames)
        if (!frames.contains(name + QStringLiteral(".png")))
            missing << name;
    reportMissing(problems, QStringLiteral("assets/sprites/iconsheet.json"), QStringLiteral("no icon for"),
                  missing);
    return problems;
}

QStringList checkCrossings(const QString &assetRoot, const QStringList &knotKeys) {
    const QString asset = QStringLiteral("assets/sprites/crossings.json");
    QFile file(assetRoot + u'/' + asset);
    if (!file.open(QIODevice::ReadOnly))
        return {asset + QStringLiteral(": missing")};
    // A report that does not parse reads as an empty object, so every knot is listed as having no
    // entry.
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    QStringList problems, unreported;
    for (const QString &key : knotKeys) {
        const QJsonValue entry = report.value(key);
        if (!entry.isObject()) {
            unreported << key;
            continue;
        }
        const QString expected = entry[QStringLiteral("expected")].toString();
        const QString computed = entry[QStringLiteral("computed")].toString();
        // An entry without a text "expected" fails even when "computed" is missing as well.
        if (!entry[QStringLiteral("expected")].isString() || expected != computed)
            problems << QStringLiteral("%1: %2: the model gives crossings \"%3\", its source says \"%4\"")
                            .arg(asset, key, computed, expected);
        // Only a JSON true passes; a missing value or the text "true" fails.
        if (entry[QStringLiteral("clear")] != QJsonValue(true))
            problems << QStringLiteral("%1: %2: the rope runs through itself or an object").arg(asset, key);
    }
    reportMissing(problems, asset, QStringLiteral("no entry for"), unreported);
    return problems;
}

} // namespace corvella::catalogue
