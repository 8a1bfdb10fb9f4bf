/*
 * Checks the JSON text assets under the asset root against DatabaseFacts, one text-asset language
 * code at a time, adding each problem as a line to TextAssetReport::problems. English is checked
 * first and fills EnglishFacts (knot types, each knot's look-alike list, glossary keys) and the
 * report's step counts; every later language is held to these, so the English pass must precede
 * them. For each code, the knot descriptions are checked first, then the warning entry, type
 * labels, about texts and glossary. Glossary images are gathered into the report for a separate
 * icon sheet check.
 */
#include "catalogue/text_asset_checks.h"

#include "catalogue/app_facts.h"
#include "catalogue/check_report.h"
#include "catalogue/language_rules.h"
#include "catalogue/markup_checks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <optional>

namespace corvella::catalogue {

namespace {

// The JSON shape a key must hold: a string, a bool, or an array of strings.
enum class Kind { Text, Flag, Texts };

// An absent key yields an undefined value, which fails every kind; an empty array passes as Texts
// because all_of over nothing is true.
bool hasKind(const QJsonObject &object, const QString &key, Kind kind) {
    const QJsonValue value = object.value(key);
    if (kind == Kind::Text)
        return value.isString();
    if (kind == Kind::Flag)
        return value.isBool();
    if (!value.isArray())
        return false;
    const QJsonArray items = value.toArray();
    return std::all_of(items.begin(), items.end(), [](const QJsonValue &v) { return v.isString(); });
}

// For English descriptions: showWarning must be a bool, synonyms and related arrays of strings,
// and every other key a string.
Kind descriptionKind(const QString &key) {
    if (key == QStringLiteral("showWarning"))
        return Kind::Flag;
    if (key == QStringLiteral("synonyms") || key == QStringLiteral("related"))
        return Kind::Texts;
    return Kind::Text;
}

/// Keys of `object` that are absent or of the wrong kind, as "key" words for a problem line.
QStringList badKeys(const QJsonObject &object, const QStringList &keys, Kind (*kindOf)(const QString &)) {
    QStringList bad;
    for (const QString &key : keys)
        if (!hasKind(object, key, kindOf(key)))
            bad << key;
    return bad;
}

// For translated descriptions, whose keys here are title, usage and synonyms.
Kind translatedKind(const QString &key) {
    return key == QStringLiteral("synonyms") ? Kind::Texts : Kind::Text;
}
// Every key a string: used for about texts and glossary items.
Kind textKind(const QString &) {
    return Kind::Text;
}

/// The asset's JSON document; nothing when the file is absent (`missing` set) or unreadable
/// (a problem line added).
std::optional<QJsonDocument> readJson(const QString &root, const QString &asset, QStringList &problems,
                                      bool *missing = nullptr) {
    QFile file(root + u'/' + asset);
    // Any failure to open, a permission error included, is treated as a missing file.
    if (!file.open(QIODevice::ReadOnly)) {
        if (missing)
            *missing = true;
        else
            problems << asset + QStringLiteral(": missing");
        return std::nullopt;
    }
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        problems << QStringLiteral("%1: not valid JSON: %2").arg(asset, error.errorString());
        return std::nullopt;
    }
    // The top level may be an object or an array; callers check which they need.
    return document;
}

// Filled only during the English pass and read while later languages are checked.
struct EnglishFacts {
    QSet<QString> types;
    std::map<QString, QStringList> lookalikes; ///< knot key to its look-alikes, in order
    QStringList glossaryKeys;
};

// Inclusive bounds on the number of English step captions.
constexpr int kMinSteps = 3, kMaxSteps = 7;

/// The captions of a knot's steps: English gives their number (3 to 7), every other language
/// has as many, none empty.
void checkSteps(TextAssetReport &report, const QString &asset, const QJsonObject &description,
                const QString &knot, bool isEnglish) {
    const QJsonValue value = description.value(QStringLiteral("steps"));
    // A non-array value converts to an empty array, and a non-string caption converts to an empty
    // string, so both end up reported by the test below; for example ["Form a bight", " "] fails
    // on its blank second caption.
    const QJsonArray steps = value.toArray();
    const bool texts = value.isArray() && std::all_of(steps.begin(), steps.end(), [](const QJsonValue &v) {
                           return !v.toString().trimmed().isEmpty();
                       });
    if (!texts || steps.isEmpty()) {
        report.problems << asset + QStringLiteral(": no step captions (or an empty one)");
        return;
    }
    const int count = int(steps.size());
    if (isEnglish) {
        // The count is stored even when out of range, so translations are still compared with it;
        // it is stored only when the captions themselves are valid.
        report.stepCounts[knot] = count;
        if (count < kMinSteps || count > kMaxSteps)
            report.problems << QStringLiteral("%1: %2 steps; a knot is taught in %3 to %4")
                                   .arg(asset).arg(count).arg(kMinSteps).arg(kMaxSteps);
    } else if (const auto english = report.stepCounts.find(knot);
               english != report.stepCounts.end() && english->second != count) {
        report.problems << QStringLiteral("%1: %2 step captions for %3 English steps").arg(asset).arg(count).arg(english->second);
    }
}

/// Look-alikes name other knots of the catalogue; every language tells each English one apart.
void checkLookalikes(TextAssetReport &report, const QString &asset, const QJsonObject &description,
                     const QString &knot, const QStringList &knots, EnglishFacts &english, bool isEnglish) {
    QStringList named, bad;
    // A missing or non-array "lookalikes" makes this loop run zero times; a non-object item reads
    // as an empty knot name.
    for (const QJsonValue &v : description.value(QStringLiteral("lookalikes")).toArray()) {
        const QString other = v.toObject().value(QStringLiteral("knot")).toString();
        // An entry is bad when its line is blank, its knot is not in the catalogue, or it names
        // the knot itself; it is still added to `named`, so it counts as told below.
        if (v.toObject().value(QStringLiteral("tell")).toString().trimmed().isEmpty() || !knots.contains(other) ||
            other == knot)
            bad << other;
        named << other;
    }
    if (!description.value(QStringLiteral("lookalikes")).isArray())
        report.problems << asset + QStringLiteral(": no \"lookalikes\" array");
    reportMissing(report.problems, asset, QStringLiteral("look-alikes that are not other knots, or without a line:"), bad);
    if (isEnglish) {
        // The English list, bad entries included, becomes the set every other language must tell
        // apart.
        english.lookalikes[knot] = named;
        return;
    }
    QStringList untold;
    // operator[] yields an empty list when English recorded none for this knot, so nothing is
    // reported as untold.
    for (const QString &other : english.lookalikes[knot])
        if (!named.contains(other))
            untold << other;
    reportMissing(report.problems, asset, QStringLiteral("no line for the look-alikes"), untold);
}

/// The descriptions of one language; English ones also give the knot types and related keys.
// A knot list row shows the title and, below it, the other names: a title among its own other
// names is shown twice. `readers` are the database languages whose rows read this description.
void checkTitleNotAmongSynonyms(TextAssetReport &report, const QString &asset, const QJsonObject &description,
                                const DatabaseFacts &facts, qint64 knotId, const QStringList &readers) {
    // A missing synonyms key yields an empty array, so no title can match.
    const QJsonArray synonyms = description.value(QStringLiteral("synonyms")).toArray();
    for (const QString &lang : readers) {
        const auto titles = facts.titles.find(lang);
        // Reader languages with no title for this knot in the database are skipped.
        if (titles == facts.titles.end() || !titles->second.contains(knotId))
            continue;
        const QString title = titles->second.at(knotId);
        if (synonyms.contains(title))
            report.problems << QStringLiteral("%1: synonyms repeat the %2 title %3").arg(asset, lang, title);
    }
}

/// The texts a knot's screen passes through the markup reading: all of them in English, the
/// usage alone in the other languages (the rest comes from English).
void checkDescriptionTexts(TextAssetReport &report, const QString &asset, const QJsonObject &description,
                           const QString &knot, const QString &code) {
    static const QStringList englishKeys{QStringLiteral("usage"),    QStringLiteral("history"),
                                         QStringLiteral("abok"),     QStringLiteral("structure"),
                                         QStringLiteral("strength"), QStringLiteral("note")};
    // Only usage is checked outside English, since the other texts are shown from English.
    const QStringList keys = code == kEnglish ? englishKeys : QStringList{QStringLiteral("usage")};
    for (const QString &key : keys)
        report.problems << checkDescriptionMarkup(asset, knot, code, key, description.value(key).toString());
}

void checkKnotData(TextAssetReport &report, const QString &root, const DatabaseFacts &facts,
                   const QString &code, const QStringList &readers, EnglishFacts &english) {
    const bool isEnglish = code == kEnglish;
    const QString dir = QStringLiteral("assets/json/knotData/") + code;
    const QStringList knots = facts.knotKeys();
    QStringList missing;
    for (const DatabaseFacts::Knot &knot : facts.knots) {
        const QString &key = knot.key;
        const QString asset = dir + u'/' + key + QStringLiteral(".json");
        // Absent files are collected and reported together on one line at the end; unreadable JSON
        // has already been reported by readJson.
        bool absent = false;
        const auto document = readJson(root, asset, report.problems, &absent);
        if (absent)
            missing << key;
        if (!document)
            continue;
        const QJsonObject object = document->object();
        const QStringList bad =
            isEnglish
                ? badKeys(object, kDescriptionKeys, descriptionKind)
                : badKeys(object,
                          {QStringLiteral("title"), QStringLiteral("usage"), QStringLiteral("synonyms")},
                          translatedKind);
        reportMissing(report.problems, asset, QStringLiteral("missing or of the wrong kind:"), bad);
        // Later checks assume the keys exist with the right kinds, so a description failing the
        // key check is not examined further.
        if (!bad.isEmpty())
            continue;
        checkTitleNotAmongSynonyms(report, asset, object, facts, knot.id, readers);
        checkDescriptionTexts(report, asset, object, key, code);
        checkSteps(report, asset, object, key, isEnglish);
        checkLookalikes(report, asset, object, key, knots, english, isEnglish);
        if (!isEnglish)
            continue;
        // These types are the set whose labels every language's knotTypes file must provide.
        english.types.insert(object.value(QStringLiteral("type")).toString());
        QStringList unknown;
        for (const QJsonValue &related : object.value(QStringLiteral("related")).toArray())
            if (!knots.contains(related.toString()))
                unknown << related.toString();
        reportMissing(report.problems, asset, QStringLiteral("related keys that are not knots:"), unknown);
    }
    // One line names every knot with no description file in this language.
    reportMissing(report.problems, dir, QStringLiteral("no description of"), missing);
}

void checkGlossary(TextAssetReport &report, const QString &root, const QString &code, EnglishFacts &english) {
    const QString asset = QStringLiteral("assets/json/glossary/%1.json").arg(code);
    const auto document = readJson(root, asset, report.problems);
    if (!document)
        return;
    if (!document->isArray()) {
        report.problems << asset + QStringLiteral(": the top level must be an array");
        return;
    }
    const QJsonArray items = document->array();
    QSet<QString> terms;
    QStringList termKeys;
    // Names and keys are read from every item, malformed ones included; a non-object item
    // contributes empty strings.
    for (const QJsonValue &item : items) {
        terms.insert(item.toObject().value(QStringLiteral("name")).toString());
        termKeys << item.toObject().value(QStringLiteral("key")).toString();
    }
    // Since English stores its own keys first, English never lacks any; if the English glossary
    // could not be read, the key list stays empty and later languages are not compared.
    if (code == kEnglish)
        english.glossaryKeys = termKeys;
    QStringList lacking;
    for (const QString &key : english.glossaryKeys)
        if (!termKeys.contains(key))
            lacking << key;
    reportMissing(report.problems, asset, QStringLiteral("no terms for the English keys"), lacking);
    QStringList badItems, badSees;
    const QStringList keys{QStringLiteral("key"), QStringLiteral("name"), QStringLiteral("image"),
                           QStringLiteral("definition"), QStringLiteral("see")};
    // Bad items are reported by their zero-based position in the array.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonObject item = items.at(i).toObject();
        if (!items.at(i).isObject() || !badKeys(item, keys, textKind).isEmpty())
            badItems << QString::number(i);
        const QString see = item.value(QStringLiteral("see")).toString();
        // A cross reference must match a term's name, not its key.
        if (!see.isEmpty() && !terms.contains(see))
            badSees << see;
        if (const QString image = item.value(QStringLiteral("image")).toString(); !image.isEmpty())
            report.glossaryIcons << image;
    }
    reportMissing(report.problems, asset,
                  QStringLiteral("items without five texts key, name, image, definition, see:"), badItems);
    reportMissing(report.problems, asset, QStringLiteral("see names no term of this glossary:"), badSees);
}

/// warning.json entry, classification labels and about texts of one language.
void checkLanguageFiles(TextAssetReport &report, const QString &root, const QString &code,
                        const std::optional<QJsonDocument> &warnings, EnglishFacts &english) {
    // When warning.json was missing or unreadable its problem was already reported once, so no
    // per-language line is added.
    if (warnings && !warnings->object().value(code).isString())
        report.problems << QStringLiteral("assets/json/warning.json: no warning for ") + code;
    const QString typesAsset = QStringLiteral("assets/json/knotTypes/%1.json").arg(code);
    if (const auto types = readJson(root, typesAsset, report.problems)) {
        QStringList missing;
        for (const QString &type : english.types)
            if (!types->object().value(type).isString())
                missing << type;
        // QSet order is unspecified; sorting keeps the problem line stable between runs.
        missing.sort();
        reportMissing(report.problems, typesAsset, QStringLiteral("no label for knot types"), missing);
    }
    const QString eulaAsset = QStringLiteral("assets/json/eula/%1.json").arg(code);
    if (const auto eula = readJson(root, eulaAsset, report.problems))
        reportMissing(report.problems, eulaAsset, QStringLiteral("missing texts"),
                      badKeys(eula->object(), kEulaKeys, textKind));
    checkGlossary(report, root, code, english);
}

} // namespace

TextAssetReport checkTextAssets(const QString &assetRoot, const DatabaseFacts &facts,
                                const QStringList &appLanguages) {
    TextAssetReport report;
    EnglishFacts english;
    QStringList codes = textAssetCodes(appLanguages);
    // English first: the other languages are held to the knot types its descriptions use.
    codes.removeAll(kEnglish);
    codes.prepend(kEnglish);
    // warning.json holds every language's entry, so it is read once and shared by all codes.
    const auto warnings = readJson(assetRoot, QStringLiteral("assets/json/warning.json"), report.problems);
    for (const QString &code : codes) {
        QStringList readers;
        // The database languages of every app language whose texts come from this code; two app
        // languages sharing a database language collapse to one reader.
        for (const QString &lang : appLanguages)
            if (textAssetLanguage(lang) == code)
                readers << databaseLanguage(lang);
        readers.removeDuplicates();
        checkKnotData(report, assetRoot, facts, code, readers, english);
        checkLanguageFiles(report, assetRoot, code, warnings, english);
    }
    // Several glossary items and languages can name the same image; each is listed once.
    report.glossaryIcons.removeDuplicates();
    return report;
}

} // namespace corvella::catalogue
