/*
 * Runs every asset check against one asset root and gathers the findings into a single list. The
 * database is read first, and its facts drive the checks that follow. Its knot keys and categories
 * feed the text, sprite and picture checks. The text check in turn supplies the glossary icons and
 * step counts that the sprite checks need. Sprite and picture checks run only when their option is
 * set.
 */
#include "catalogue/asset_check.h"

#include "catalogue/app_facts.h"
#include "catalogue/database_checks.h"
#include "catalogue/sheet_checks.h"
#include "catalogue/sprite_checks.h"
#include "catalogue/text_asset_checks.h"

#include <exception>

namespace corvella::catalogue {

QStringList checkAssets(const QString &assetRoot, const AssetCheckOptions &options) {
    DatabaseFacts facts;
    try {
        facts = readDatabaseFacts(assetRoot + QStringLiteral("/assets/knots.db"));
    } catch (const std::exception &e) {
        // Without the database there is no list of knots to hold the other assets to.
        return {QStringLiteral("assets/knots.db: ") + QString::fromUtf8(e.what())};
    }
    QStringList problems = checkDatabase(facts, options.languages, options.usedLabels, options.dataVersion);
    const TextAssetReport texts = checkTextAssets(assetRoot, facts, options.languages);
    problems += texts.problems;
    // Icons cover every knot, every category image and every glossary icon.
    if (options.sprites) {
        QStringList icons = facts.knotKeys();
        for (const DatabaseFacts::Category &category : facts.categories)
            icons << category.image;
        icons += texts.glossaryIcons;
        // A name that is both a knot key and a category or glossary image is checked once.
        icons.removeDuplicates();
        problems += checkIcons(assetRoot, icons);
        problems += checkKnotSheets(assetRoot, facts.knotKeys(), texts.stepCounts);
        problems += checkCrossings(assetRoot, facts.knotKeys());
    }
    if (options.pictures)
        for (const QString &image : kRequiredImages)
            if (!pngSize(assetRoot + u'/' + image))
                problems << image + QStringLiteral(": missing or not a PNG");
    return problems;
}

} // namespace corvella::catalogue
