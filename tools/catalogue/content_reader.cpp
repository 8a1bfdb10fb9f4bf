/*
 * Reads the catalogue sources into one ContentSources value. catalogue.json is read first because
 * its language list and categories are what the language and knot files are read against. Each
 * listed language's file is read in list order, and any language file that is not listed is an
 * error. Knot files are then read and ordered by knotId, and no two may share one. Problems are
 * reported through SourceObject's fail or a thrown SourceError, each naming the file and the key.
 */
#include "catalogue/content_reader.h"

#include "catalogue/source_json.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace corvella::catalogue {

namespace {

// Codes must be unique within one list. Two categories with the same code are reported at the
// list's key, naming the code.
template <class Item>
void requireUnique(const SourceObject &source, const QString &key, const std::vector<Item> &items) {
    QSet<QString> seen;
    for (const Item &item : items) {
        if (seen.contains(item.code))
            source.fail(key, QStringLiteral("%1 is listed twice").arg(item.code));
        seen.insert(item.code);
    }
}

std::vector<CategoryTypeSource> readCategoryTypes(const SourceObject &source) {
    std::vector<CategoryTypeSource> types;
    for (const SourceObject &item : source.objects(QStringLiteral("categoryTypes")))
        types.push_back({item.text(QStringLiteral("code")), item.integer(QStringLiteral("sortOrder"))});
    requireUnique(source, QStringLiteral("categoryTypes"), types);
    return types;
}

std::vector<CategorySource> readCategories(const SourceObject &source,
                                           const std::vector<CategoryTypeSource> &types) {
    std::vector<CategorySource> categories;
    for (const SourceObject &item : source.objects(QStringLiteral("categories"))) {
        CategorySource category{item.text(QStringLiteral("code")), item.text(QStringLiteral("name")),
                                item.text(QStringLiteral("image")), item.text(QStringLiteral("type")),
                                item.integer(QStringLiteral("sortOrder"))};
        // A category's type must be a code declared in categoryTypes, which is why the types are
        // read before the categories.
        if (std::none_of(types.begin(), types.end(), [&](const auto &t) { return t.code == category.type; }))
            item.fail(QStringLiteral("type"), category.type + QStringLiteral(" is not one of categoryTypes"));
        categories.push_back(category);
    }
    requireUnique(source, QStringLiteral("categories"), categories);
    return categories;
}

/// Every knots/*.json, ordered by knotId; two files with one knotId are an error.
std::vector<KnotSource> readKnots(const QString &contentDir, const CatalogueSource &catalogue) {
    const QDir dir(contentDir + QStringLiteral("/knots"));
    std::vector<KnotSource> knots;
    // QDir::Name gives a fixed file order, and the stable sort below keeps it for equal knotIds.
    // So a duplicate is reported as the later file against the earlier one.
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        knots.push_back(readKnot(dir.filePath(name), catalogue));
    std::stable_sort(knots.begin(), knots.end(),
                     [](const auto &a, const auto &b) { return a.knotId < b.knotId; });
    // After sorting, equal knotIds sit next to each other, so comparing neighbours finds any
    // duplicate. With ids 3, 5, 5 the third file throws, naming the second.
    for (size_t i = 1; i < knots.size(); ++i)
        if (knots[i].knotId == knots[i - 1].knotId)
            throw SourceError(QStringLiteral("%1/knots/%2.json: knotId: %3 is also the knotId of %4.json")
                                  .arg(contentDir, knots[i].key)
                                  .arg(knots[i].knotId)
                                  .arg(knots[i - 1].key));
    return knots;
}

} // namespace

CatalogueSource readCatalogue(const QString &file) {
    const SourceObject source = SourceObject::load(file);
    CatalogueSource catalogue;
    catalogue.version = source.text(QStringLiteral("version"));
    const SourceObject settings = source.object(QStringLiteral("settings"));
    // Each setting is kept as a name and text pair, in the order keys() returns them.
    for (const QString &name : settings.keys())
        catalogue.settings.emplace_back(name, settings.text(name));
    catalogue.languages = source.texts(QStringLiteral("languages"));
    // removeDuplicates both drops the repeats and returns how many it dropped. So [de_de, de_de]
    // fails here, as does an empty list.
    if (catalogue.languages.isEmpty() || catalogue.languages.removeDuplicates() > 0)
        source.fail(QStringLiteral("languages"), QStringLiteral("must list each language code once"));
    catalogue.categoryTypes = readCategoryTypes(source);
    catalogue.categories = readCategories(source, catalogue.categoryTypes);
    return catalogue;
}

ContentSources readContent(const QString &contentDir) {
    ContentSources content;
    content.catalogue = readCatalogue(contentDir + QStringLiteral("/catalogue.json"));
    const QDir languageDir(contentDir + QStringLiteral("/languages"));
    // Languages are read in the catalogue's order, and each is read against the finished
    // catalogue.
    for (const QString &code : content.catalogue.languages)
        content.languages.push_back(
            readLanguage(languageDir.filePath(code + QStringLiteral(".json")), code, content.catalogue));
    // The reverse check: a .json file whose base name (pt_br for pt_br.json) is not listed throws,
    // so no stray language file is quietly ignored.
    for (const QString &name : languageDir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        if (!content.catalogue.languages.contains(QFileInfo(name).completeBaseName()))
            throw SourceError(languageDir.filePath(name) +
                              QStringLiteral(": its code is not listed in catalogue.json languages"));
    // Knots come last because each is read against the finished catalogue.
    content.knots = readKnots(contentDir, content.catalogue);
    return content;
}

} // namespace corvella::catalogue
