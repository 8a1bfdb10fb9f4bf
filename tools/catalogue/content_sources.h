#pragma once
// The catalogue as the sources in content/ state it, after reading and before anything is
// written: the whole input of the database and the JSON text assets.

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace corvella::catalogue {

using TextPairs = std::vector<std::pair<QString, QString>>;

struct CategoryTypeSource {
    QString code;
    qint64 sortOrder = 0;
};

struct CategorySource {
    QString code, name, image, type;
    qint64 sortOrder = 0;
};

/// content/catalogue.json.
struct CatalogueSource {
    QString version;
    TextPairs settings;    ///< name and default value
    QStringList languages; ///< every app language code, in the order of the language table
    std::vector<CategoryTypeSource> categoryTypes;
    std::vector<CategorySource> categories;
};

struct GlossaryTerm {
    QString key; ///< the same in every language: what tells a language which terms it lacks
    QString name, image, definition, see;
};

/// The texts of a language that ship as JSON assets (absent for codes read under another).
struct LanguageTextAssets {
    std::optional<QString> warning;
    std::optional<TextPairs> knotTypes;
    std::optional<TextPairs> eula; ///< the about texts, in the app's key order
    std::optional<std::vector<GlossaryTerm>> glossary;
};

/// content/languages/<code>.json.
struct LanguageSource {
    QString code;
    QString name;
    std::vector<std::pair<QString, QStringList>> labels; ///< key and its wordings, the shown one first
    std::map<QString, QString> categories;               ///< category code to name
    std::map<QString, QString> categoryTypes;            ///< category type to name
    LanguageTextAssets texts;
};

/// The English description: the knot's full JSON asset.
struct KnotDescription {
    QString name, title, note, purpose, usage;
    bool showWarning = false;
    QString history;
    QStringList synonyms, related;
    QString abok, type, structure, strength;
    QStringList steps; ///< one caption per step of the tying sequence
    /// Knots this one is mistaken for (asset keys), each with how to tell them apart.
    TextPairs lookalikes;
};

/// One language's entry under a knot's `texts`.
struct KnotTexts {
    QStringList names; ///< main name first; empty when the language does not list the knot
    /// title, usage and synonyms: the translated description, when the language has one.
    std::optional<std::pair<QString, QString>> titleAndUsage;
    QStringList synonyms;
    QStringList steps;                    ///< the step captions, one per English caption
    std::map<QString, QString> lookalikes; ///< look-alike key to how to tell them apart
};

/// content/knots/<key>.json.
struct KnotSource {
    QString key; ///< the file name: asset key of sheets, icon and text assets
    qint64 knotId = 0;
    QString name;
    qint64 abok = 0;
    QStringList categories;
    qint64 initAngle = 0, zoomAngle = 0;
    double zoomFactor = 1.0;
    KnotDescription description;
    std::map<QString, KnotTexts> texts; ///< by language code
};

struct ContentSources {
    CatalogueSource catalogue;
    std::vector<LanguageSource> languages; ///< in catalogue order
    std::vector<KnotSource> knots;         ///< by knotId
};

} // namespace corvella::catalogue
