// knots/<key>.json: one knot's database row, categories, English description and its names
// and translated descriptions per language. The rope model is the sprite tools' business.

#include "catalogue/content_reader.h"

#include "catalogue/language_rules.h"
#include "catalogue/source_json.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace corvella::catalogue {

namespace {

// Every top-level key a knot file may have; model passes this check but nothing here reads it.
const QStringList kKnotKeys{QStringLiteral("knotId"),     QStringLiteral("name"),
                            QStringLiteral("abok"),       QStringLiteral("categories"),
                            QStringLiteral("initAngle"),  QStringLiteral("zoomAngle"),
                            QStringLiteral("zoomFactor"), QStringLiteral("description"),
                            QStringLiteral("texts"),      QStringLiteral("model")};

// Only steps and lookalikes are checked with has() first, so they alone may be absent and then
// stay empty. Look-alikes here are a list of objects with knot and tell, kept in file order.
KnotDescription readDescription(const SourceObject &d) {
    KnotDescription r;
    r.name = d.text(QStringLiteral("name"));
    r.title = d.text(QStringLiteral("title"));
    r.note = d.text(QStringLiteral("note"));
    r.purpose = d.text(QStringLiteral("purpose"));
    r.usage = d.text(QStringLiteral("usage"));
    r.showWarning = d.boolean(QStringLiteral("showWarning"));
    r.history = d.text(QStringLiteral("history"));
    r.synonyms = d.texts(QStringLiteral("synonyms"));
    r.related = d.texts(QStringLiteral("related"));
    r.abok = d.text(QStringLiteral("abok"));
    r.type = d.text(QStringLiteral("type"));
    r.structure = d.text(QStringLiteral("structure"));
    r.strength = d.text(QStringLiteral("strength"));
    if (d.has(QStringLiteral("steps")))
        r.steps = d.texts(QStringLiteral("steps"));
    if (d.has(QStringLiteral("lookalikes"))) {
        const std::vector<SourceObject> items = d.objects(QStringLiteral("lookalikes"));
        for (const SourceObject &item : items)
            r.lookalikes.emplace_back(item.text(QStringLiteral("knot")), item.text(QStringLiteral("tell")));
    }
    return r;
}

/// The knot's categories: codes of catalogue.json, each once, never a collection the app
/// selects by its own query.
QStringList readCategories(const SourceObject &source, const CatalogueSource &catalogue) {
    // Each code is reported at its index: with ["LOOPS", "LOOPS"], both naming a catalogue
    // category, the second fails at categories[1] as listed twice.
    const QStringList codes = source.texts(QStringLiteral("categories"));
    QSet<QString> seen;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QString at = QStringLiteral("categories[%1]").arg(i);
        const QString &code = codes[i];
        if (code == QStringLiteral("ALL") || code == QStringLiteral("FAVORITES"))
            source.fail(at, code + QStringLiteral(" is selected by its own query; no knot lists it"));
        if (std::none_of(catalogue.categories.begin(), catalogue.categories.end(),
                         [&](const CategorySource &c) { return c.code == code; }))
            source.fail(at, code + QStringLiteral(" is not a category of catalogue.json"));
        if (seen.contains(code))
            source.fail(at, code + QStringLiteral(" is listed twice"));
        seen.insert(code);
    }
    return codes;
}

/// One language's names and translated description. English reads the description itself and
/// British English reads it too, so neither may carry a translated one.
KnotTexts readTexts(const SourceObject &entry, const QString &code) {
    KnotTexts texts;
    // names is optional, but present and empty is rejected.
    if (entry.has(QStringLiteral("names"))) {
        texts.names = entry.texts(QStringLiteral("names"));
        if (texts.names.isEmpty())
            entry.fail(QStringLiteral("names"), QStringLiteral("empty; leave the language out instead"));
    }
    // Any one of title, usage or synonyms makes the entry translated, and then all three are read.
    const bool translated = entry.has(QStringLiteral("title")) || entry.has(QStringLiteral("usage")) ||
                            entry.has(QStringLiteral("synonyms"));
    // The error is filed under title even when only usage or synonyms is present.
    if (translated && textAssetLanguage(code) != code)
        entry.fail(
            QStringLiteral("title"),
            QStringLiteral("never read: %1 reads the description of %2").arg(code, textAssetLanguage(code)));
    if (translated && code == kEnglish)
        entry.fail(QStringLiteral("title"), QStringLiteral("never read: en_us reads description"));
    if (translated) {
        texts.titleAndUsage = {entry.text(QStringLiteral("title")), entry.text(QStringLiteral("usage"))};
        texts.synonyms = entry.texts(QStringLiteral("synonyms"));
    }
    // Steps and look-alikes are refused unless the entry is translated.
    for (const QString &key : {QStringLiteral("steps"), QStringLiteral("lookalikes")}) {
        if (!entry.has(key))
            continue;
        if (!translated)
            entry.fail(key, QStringLiteral("never read without a translated title, usage and synonyms"));
    }
    if (entry.has(QStringLiteral("steps")))
        texts.steps = entry.texts(QStringLiteral("steps"));
    if (entry.has(QStringLiteral("lookalikes"))) {
        // Here look-alikes are an object from key to wording, unlike the English list.
        const SourceObject lookalikes = entry.object(QStringLiteral("lookalikes"));
        for (const QString &key : lookalikes.keys())
            texts.lookalikes[key] = lookalikes.text(key);
    }
    static const QStringList known{QStringLiteral("names"),    QStringLiteral("title"), QStringLiteral("usage"),
                                   QStringLiteral("synonyms"), QStringLiteral("steps"), QStringLiteral("lookalikes")};
    // Any key outside the six read above is rejected.
    for (const QString &key : entry.keys())
        if (!known.contains(key))
            entry.fail(key, QStringLiteral("unknown key"));
    return texts;
}

/// Every language tells the same steps and look-alikes as English, and a look-alike is shown
/// in its own row, never again among the related knots.
void checkTeachingTexts(const SourceObject &source, const KnotSource &knot) {
    const KnotDescription &d = knot.description;
    // keys gathers the English look-alike keys in order. It is used to catch repeats now and to
    // check each language's keys below.
    QStringList keys;
    for (const auto &[key, tell] : d.lookalikes) {
        if (key == knot.key || keys.contains(key))
            source.fail(QStringLiteral("description.lookalikes"), key + QStringLiteral(": named twice or the knot itself"));
        // A key may not be both a look-alike and a related knot.
        if (d.related.contains(key))
            source.fail(QStringLiteral("description.related"), key + QStringLiteral(" is a look-alike; list it there only"));
        keys << key;
    }
    for (const auto &[code, texts] : knot.texts) {
        // An empty step list counts as not given; otherwise the counts must match. For example, 3
        // captions against 5 English steps fails with "3 captions for 5 English steps".
        if (!texts.steps.isEmpty() && texts.steps.size() != d.steps.size())
            source.fail(QStringLiteral("texts.%1.steps").arg(code),
                        QStringLiteral("%1 captions for %2 English steps").arg(texts.steps.size()).arg(d.steps.size()));
        // A language may give fewer look-alikes than English, but none that English lacks.
        for (const auto &[key, tell] : texts.lookalikes)
            if (!keys.contains(key))
                source.fail(QStringLiteral("texts.%1.lookalikes").arg(code), key + QStringLiteral(" is not an English look-alike"));
    }
}

std::map<QString, KnotTexts> readAllTexts(const SourceObject &source, const CatalogueSource &catalogue) {
    const SourceObject texts = source.object(QStringLiteral("texts"));
    std::map<QString, KnotTexts> result;
    // Each code must be a catalogue language and the code databaseLanguage reads it under; the
    // result is keyed and ordered by code.
    for (const QString &code : texts.keys()) {
        if (!catalogue.languages.contains(code))
            texts.fail(code, QStringLiteral("not a language of catalogue.json"));
        if (databaseLanguage(code) != code)
            texts.fail(code, QStringLiteral("never read: %1 reads the names and texts of %2")
                                 .arg(code, databaseLanguage(code)));
        // Each entry is read with its own code, which decides whether it may carry a translated
        // description.
        result[code] = readTexts(texts.object(code), code);
    }
    return result;
}

} // namespace

KnotSource readKnot(const QString &file, const CatalogueSource &catalogue) {
    const SourceObject source = SourceObject::load(file);
    // Unknown top-level keys are rejected before anything is read.
    for (const QString &key : source.keys())
        if (!kKnotKeys.contains(key))
            source.fail(key, QStringLiteral("unknown key"));
    KnotSource knot;
    // completeBaseName keeps everything before the last dot. So figure_eight.json gives
    // figure_eight, while a.b.json gives a.b, which the pattern rejects.
    knot.key = QFileInfo(file).completeBaseName();
    static const QRegularExpression assetKey(QStringLiteral("^[a-z0-9_]+$"));
    if (!assetKey.match(knot.key).hasMatch())
        throw SourceError(file + QStringLiteral(": the file name must be lower-case letters, digits and _"));
    knot.knotId = source.integer(QStringLiteral("knotId"));
    if (knot.knotId <= 0)
        source.fail(QStringLiteral("knotId"), QStringLiteral("must be 1 or more"));
    knot.name = source.text(QStringLiteral("name"));
    knot.abok = source.integer(QStringLiteral("abok"));
    knot.categories = readCategories(source, catalogue);
    knot.initAngle = source.integer(QStringLiteral("initAngle"));
    knot.zoomAngle = source.integer(QStringLiteral("zoomAngle"));
    knot.zoomFactor = source.number(QStringLiteral("zoomFactor"));
    knot.description = readDescription(source.object(QStringLiteral("description")));
    // abok 0 expects an empty description.abok and abok 42 expects "42"; a negative abok always
    // fails.
    const QString abokText = knot.abok > 0 ? QString::number(knot.abok) : QString();
    if (knot.abok < 0 || knot.description.abok != abokText)
        source.fail(QStringLiteral("description.abok"),
                    QStringLiteral("must be \"%1\" to match abok %2").arg(abokText).arg(knot.abok));
    // The texts are read after the description, and checkTeachingTexts runs last because it
    // compares both and needs knot.key.
    knot.texts = readAllTexts(source, catalogue);
    checkTeachingTexts(source, knot);
    return knot;
}

} // namespace corvella::catalogue
