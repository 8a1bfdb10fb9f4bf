/*
 * Writes the app's JSON text assets from ContentSources: an English description for every knot,
 * translated descriptions only where a title and usage exist, per-language knot type labels, about
 * texts and glossaries, and one warning.json holding every language's warning. Everything is first
 * written to a staging directory beside assets/json; only after all of it is written is the
 * current tree moved aside, the staging tree renamed into its place, and the old one removed. A
 * failure while writing deletes the staging tree and rethrows, leaving the existing assets as they
 * were.
 */
#include "catalogue/text_asset_writer.h"

#include "catalogue/language_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <stdexcept>

namespace corvella::catalogue {

namespace {

[[noreturn]] void fail(const QString &message) {
    throw std::runtime_error(message.toStdString());
}

void writeJson(const QString &path, const QJsonDocument &document) {
    // Parent directories are created as needed, so callers can write into a fresh staging tree.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Truncate replaces any earlier content; a negative write count is treated as failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(document.toJson(QJsonDocument::Indented)) < 0)
        fail(QStringLiteral("%1: cannot write: %2").arg(path, file.errorString()));
}

// Keys are inserted in order; a repeated key keeps the last value, since QJsonObject::insert
// replaces.
QJsonObject object(const TextPairs &pairs) {
    QJsonObject result;
    for (const auto &[key, value] : pairs)
        result.insert(key, value);
    return result;
}

// The pairs become an array of {knot, tell} objects in their given order.
QJsonArray lookalikes(const TextPairs &tells) {
    QJsonArray items;
    for (const auto &[knot, tell] : tells)
        items.append(QJsonObject{{QStringLiteral("knot"), knot}, {QStringLiteral("tell"), tell}});
    return items;
}

// A language's look-alike lines in the English order; a knot it has no line for is left out.
TextPairs translatedLookalikes(const KnotDescription &english, const KnotTexts &texts) {
    TextPairs result;
    // The English order is followed: with English look-alikes [A, B] and a translation that has a
    // line only for B, the result is [B].
    for (const auto &[knot, tell] : english.lookalikes)
        if (const auto it = texts.lookalikes.find(knot); it != texts.lookalikes.end())
            result.emplace_back(knot, it->second);
    return result;
}

QJsonObject englishDescription(const KnotDescription &d) {
    return QJsonObject{{QStringLiteral("name"), d.name},
                       {QStringLiteral("title"), d.title},
                       {QStringLiteral("note"), d.note},
                       {QStringLiteral("purpose"), d.purpose},
                       {QStringLiteral("usage"), d.usage},
                       {QStringLiteral("showWarning"), d.showWarning},
                       {QStringLiteral("history"), d.history},
                       {QStringLiteral("synonyms"), QJsonArray::fromStringList(d.synonyms)},
                       {QStringLiteral("related"), QJsonArray::fromStringList(d.related)},
                       {QStringLiteral("abok"), d.abok},
                       {QStringLiteral("type"), d.type},
                       {QStringLiteral("structure"), d.structure},
                       {QStringLiteral("strength"), d.strength},
                       {QStringLiteral("steps"), QJsonArray::fromStringList(d.steps)},
                       {QStringLiteral("lookalikes"), lookalikes(d.lookalikes)}};
}

/// knotData/en_us/<key>.json for every knot, knotData/<code>/<key>.json where translated.
void writeKnotData(const ContentSources &content, const QString &dir) {
    for (const KnotSource &knot : content.knots) {
        const QString file = knot.key + QStringLiteral(".json");
        writeJson(dir + QStringLiteral("/knotData/en_us/") + file,
                  QJsonDocument(englishDescription(knot.description)));
        for (const auto &[code, texts] : knot.texts) {
            // A language with no title and usage gets no file for this knot, even if it has
            // synonyms or steps.
            if (!texts.titleAndUsage)
                continue;
            const QJsonObject translated{
                {QStringLiteral("title"), texts.titleAndUsage->first},
                {QStringLiteral("usage"), texts.titleAndUsage->second},
                {QStringLiteral("synonyms"), QJsonArray::fromStringList(texts.synonyms)},
                {QStringLiteral("steps"), QJsonArray::fromStringList(texts.steps)},
                {QStringLiteral("lookalikes"), lookalikes(translatedLookalikes(knot.description, texts))}};
            // Each translation goes to its language code's own directory.
            writeJson(QStringLiteral("%1/knotData/%2/%3").arg(dir, code, file), QJsonDocument(translated));
        }
    }
}

QJsonArray glossary(const std::vector<GlossaryTerm> &terms) {
    QJsonArray items;
    for (const GlossaryTerm &t : terms)
        items.append(QJsonObject{{QStringLiteral("key"), t.key},
                                 {QStringLiteral("name"), t.name},
                                 {QStringLiteral("image"), t.image},
                                 {QStringLiteral("definition"), t.definition},
                                 {QStringLiteral("see"), t.see}});
    return items;
}

/// warning.json (one entry per language) and the per-language files of what each has.
void writeLanguageTexts(const ContentSources &content, const QString &dir) {
    QJsonObject warnings;
    // Every language with a warning adds one entry; the file is written after the loop even when
    // no language has one, giving an empty object.
    for (const LanguageSource &language : content.languages) {
        const LanguageTextAssets &t = language.texts;
        const QString file = language.code + QStringLiteral(".json");
        if (t.warning)
            warnings.insert(language.code, *t.warning);
        // Each per-language file is written only when that language supplies its part.
        if (t.knotTypes)
            writeJson(dir + QStringLiteral("/knotTypes/") + file, QJsonDocument(object(*t.knotTypes)));
        if (t.eula)
            writeJson(dir + QStringLiteral("/eula/") + file, QJsonDocument(object(*t.eula)));
        if (t.glossary)
            writeJson(dir + QStringLiteral("/glossary/") + file, QJsonDocument(glossary(*t.glossary)));
    }
    writeJson(dir + QStringLiteral("/warning.json"), QJsonDocument(warnings));
}

void removeTree(const QString &dir) {
    // An absent directory is left alone; one that cannot be fully removed throws.
    if (QFileInfo::exists(dir) && !QDir(dir).removeRecursively())
        fail(QStringLiteral("cannot remove %1").arg(dir));
}

void renameDir(const QString &from, const QString &to) {
    // Whole directories are moved with std::rename on the file-system encoded names; any failure
    // throws.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        fail(QStringLiteral("cannot rename %1 to %2").arg(from, to));
}

} // namespace

void writeTextAssets(const ContentSources &content, const QString &assetRoot) {
    const QString target = assetRoot + QStringLiteral("/assets/json");
    const QString staging = target + QStringLiteral(".tmp");
    const QString previous = target + QStringLiteral(".old");
    // Leftovers of an interrupted earlier run are cleared so they cannot mix into this one.
    removeTree(staging);
    removeTree(previous);
    try {
        writeKnotData(content, staging);
        writeLanguageTexts(content, staging);
    } catch (...) {
        removeTree(staging);
        throw;
    }
    // On the first run there is no current tree to move aside.
    if (QFileInfo::exists(target))
        renameDir(target, previous);
    renameDir(staging, target);
    // The previous tree is deleted only after the new one is in place.
    removeTree(previous);
}

} // namespace corvella::catalogue
