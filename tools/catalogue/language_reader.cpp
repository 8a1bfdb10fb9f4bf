// languages/<code>.json: the language's own name, its database texts (labels, category and
// category-type names) and its JSON text assets (warning, classification labels, about texts,
// glossary). A section the app would never read under this code is an error, so that a text
// written for British English or Brazilian Portuguese is not silently lost.

#include "catalogue/content_reader.h"

#include "catalogue/app_facts.h"
#include "catalogue/language_rules.h"
#include "catalogue/source_json.h"

namespace corvella::catalogue {

namespace {

// These sections are read or rejected as one group, decided by databaseLanguage; readLanguage also
// uses this list with kTextAssetSections to decide which top-level keys besides "name" are allowed
// at all.
const QStringList kDatabaseSections{QStringLiteral("labels"), QStringLiteral("categories"),
                                    QStringLiteral("categoryTypes")};
// Handled as a group through textAssetLanguage in the same way; a name listed here but not handled
// in readTextAssets would pass the unknown-key check yet never be read.
const QStringList kTextAssetSections{QStringLiteral("warning"), QStringLiteral("knotTypes"),
                                     QStringLiteral("eula"), QStringLiteral("glossary")};

/// An object of texts whose keys must be among `known` (empty: any key).
std::map<QString, QString> namedTexts(const SourceObject &source, const QString &key,
                                      const QStringList &known, const QString &knownWhat) {
    // object() throws SourceError when the key is absent or not an object, so every caller tests
    // has() first and leaves an absent section empty.
    const SourceObject object = source.object(key);
    std::map<QString, QString> result;
    for (const QString &name : object.keys()) {
        // An empty `known` turns the check off, as for knotTypes; otherwise a code missing from
        // catalogue.json stops the read at that key, e.g. "categories.rigging: not a category of
        // catalogue.json".
        if (!known.isEmpty() && !known.contains(name))
            object.fail(name, QStringLiteral("not a %1 of catalogue.json").arg(knownWhat));
        // text() fails on any non-text value; because the result is a map, the names come back
        // sorted by key whatever their order in the file.
        result[name] = object.text(name);
    }
    return result;
}

TextPairs textPairs(const std::map<QString, QString> &map) {
    // The pairs follow the map's sorted key order.
    return TextPairs(map.begin(), map.end());
}

TextPairs readEula(const SourceObject &source) {
    const SourceObject eula = source.object(QStringLiteral("eula"));
    // Every key is checked before any is read, so a misspelt key fails instead of being dropped.
    for (const QString &key : eula.keys())
        if (!kEulaKeys.contains(key))
            eula.fail(key, QStringLiteral("not one of ") + kEulaKeys.join(QStringLiteral(", ")));
    TextPairs result;
    // Walking kEulaKeys rather than the file's keys puts the result in kEulaKeys order and skips
    // absent keys, so a language may give only some of them.
    for (const QString &key : kEulaKeys)
        if (eula.has(key))
            result.emplace_back(key, eula.text(key));
    return result;
}

std::vector<GlossaryTerm> readGlossary(const SourceObject &source) {
    std::vector<GlossaryTerm> terms;
    QStringList keys;
    for (const SourceObject &item : source.objects(QStringLiteral("glossary"))) {
        const QString key = item.text(QStringLiteral("key"));
        // A key may appear only once; the second term using it fails, and its message points at
        // that item's "key", e.g. "glossary[4].key".
        if (keys.contains(key))
            item.fail(QStringLiteral("key"), key + QStringLiteral(" is used by two terms"));
        keys << key;
        // All five fields are required texts, "see" included; an absent one fails like any other.
        terms.push_back({key, item.text(QStringLiteral("name")), item.text(QStringLiteral("image")),
                         item.text(QStringLiteral("definition")), item.text(QStringLiteral("see"))});
    }
    return terms;
}

void readDatabaseTexts(const SourceObject &source, const CatalogueSource &catalogue,
                       LanguageSource &language) {
    if (source.has(QStringLiteral("labels"))) {
        const SourceObject labels = source.object(QStringLiteral("labels"));
        // Each label may be one text or a non-empty array of texts; a single text becomes a list
        // of one.
        for (const QString &key : labels.keys())
            language.labels.emplace_back(key, labels.textOrTexts(key));
    }
    QStringList categoryCodes, typeCodes;
    // The codes come from catalogue.json, so a category or category-type name here must name one
    // defined there.
    for (const CategorySource &category : catalogue.categories)
        categoryCodes << category.code;
    for (const CategoryTypeSource &type : catalogue.categoryTypes)
        typeCodes << type.code;
    if (source.has(QStringLiteral("categories")))
        language.categories =
            namedTexts(source, QStringLiteral("categories"), categoryCodes, QStringLiteral("category"));
    if (source.has(QStringLiteral("categoryTypes")))
        language.categoryTypes =
            namedTexts(source, QStringLiteral("categoryTypes"), typeCodes, QStringLiteral("category type"));
}

void readTextAssets(const SourceObject &source, LanguageTextAssets &texts) {
    if (source.has(QStringLiteral("warning")))
        texts.warning = source.text(QStringLiteral("warning"));
    if (source.has(QStringLiteral("knotTypes")))
        texts.knotTypes = textPairs(namedTexts(source, QStringLiteral("knotTypes"), {}, {}));
    if (source.has(QStringLiteral("eula")))
        texts.eula = readEula(source);
    if (source.has(QStringLiteral("glossary")))
        texts.glossary = readGlossary(source);
}

/// Fails on any section of `sections` present in a file whose code reads them under `readAs`.
void rejectUnread(const SourceObject &source, const QStringList &sections, const QString &code,
                  const QString &readAs) {
    for (const QString &section : sections)
        if (source.has(section))
            source.fail(
                section,
                QStringLiteral("never read: the app reads these texts of %1 under %2").arg(code, readAs));
}

} // namespace

LanguageSource readLanguage(const QString &file, const QString &code, const CatalogueSource &catalogue) {
    const SourceObject source = SourceObject::load(file);
    // Unknown top-level keys fail before any section is read.
    for (const QString &key : source.keys())
        if (key != QStringLiteral("name") && !kDatabaseSections.contains(key) &&
            !kTextAssetSections.contains(key))
            source.fail(key, QStringLiteral("unknown key"));
    LanguageSource language;
    language.code = code;
    // "name" is required for every code, including one whose sections are all read under another
    // code.
    language.name = source.text(QStringLiteral("name"));
    // A code read as itself, such as pt_pt or en_gb, has its database texts read; pt_br is read as
    // pt_pt, so any database section in its file fails with a message naming pt_pt.
    if (databaseLanguage(code) == code)
        readDatabaseTexts(source, catalogue, language);
    else
        rejectUnread(source, kDatabaseSections, code, databaseLanguage(code));
    // The same test for text assets, applied on its own: en_gb keeps its labels above but is read
    // as en_us here, so an en_gb file with a glossary fails.
    if (textAssetLanguage(code) == code)
        readTextAssets(source, language.texts);
    else
        rejectUnread(source, kTextAssetSections, code, textAssetLanguage(code));
    return language;
}

} // namespace corvella::catalogue
