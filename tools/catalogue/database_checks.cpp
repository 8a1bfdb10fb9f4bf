/*
 * Compares the facts read from a built knots.db with what the app looks up, gathering one line per
 * problem instead of stopping at the first. checkDatabase checks the language table against the
 * app's codes first. It then checks the settings, version and review_request rows. Last, for each
 * code databaseCodes gives, it checks the labels, category and category-type names and knot main
 * names. Every step appends to the one problems list passed by reference, so the lines follow the
 * order of these calls.
 */
#include "catalogue/database_checks.h"

#include "catalogue/app_facts.h"
#include "catalogue/check_report.h"
#include "catalogue/language_rules.h"

namespace corvella::catalogue {

namespace {

const QString kDb = QStringLiteral("knots.db");

// A code is missing when the table has no row for it or its name is empty; unknown codes are rows
// the app does not list. With app codes [en_us, de, fr] and rows {en_us: English, de: ""}, de and
// fr are missing and nothing is unknown.
void checkLanguages(QStringList &problems, const DatabaseFacts &facts, const QStringList &appLanguages) {
    QStringList missing, unknown;
    for (const QString &code : appLanguages)
        if (facts.languages.count(code) == 0 || facts.languages.at(code).isEmpty())
            missing << code;
    for (const auto &[code, name] : facts.languages)
        if (!appLanguages.contains(code))
            unknown << code;
    reportMissing(problems, kDb, QStringLiteral("language table lacks a named row for"), missing);
    reportMissing(problems, kDb, QStringLiteral("language table lists codes the app does not know:"),
                  unknown);
}

void checkAppRows(QStringList &problems, const DatabaseFacts &facts, const QString &dataVersion) {
    QStringList missing;
    for (const QString &name : kSettingNames)
        if (!facts.settings.contains(name))
            missing << name;
    reportMissing(problems, kDb, QStringLiteral("settings has no row for"), missing);
    // The checks nest: the version number is compared only when there is exactly one row. The
    // install-date columns, at indexes 1 to 3 in the order readDatabaseFacts selects them, are
    // checked only when the number matches.
    if (facts.versionRows.size() != 1)
        problems << QStringLiteral("%1: version has %2 rows, not one").arg(kDb).arg(facts.versionRows.size());
    else if (const QVariantList row = facts.versionRows.first(); row[0].toString() != dataVersion)
        problems << QStringLiteral("%1: version is \"%2\", the app's data version is \"%3\"")
                        .arg(kDb, row[0].toString(), dataVersion);
    else if (!row[1].isNull() || !row[2].isNull() || !row[3].isNull())
        problems << kDb + QStringLiteral(": version row carries install dates; a first start sets them");
    if (facts.reviewRequestRows != 1)
        problems << QStringLiteral("%1: review_request has %2 rows, not one")
                        .arg(kDb)
                        .arg(facts.reviewRequestRows);
}

/// Per language: what the screens of that language would fail to find.
void checkLanguageTexts(QStringList &problems, const DatabaseFacts &facts, const QStringList &usedLabels,
                        const QString &code) {
    const QString where = kDb + QStringLiteral(" ") + code;
    // English label keys not in usedLabels are appended, so a key English has but this language
    // lacks is reported even when no screen is known to use it.
    QStringList labels = usedLabels;
    for (const QString &key : facts.englishLabels)
        if (!labels.contains(key))
            labels << key;
    QStringList missingLabels, missingCategories, missingTypes, missingNames, doubleNames;
    for (const QString &key : labels)
        if (!facts.labels.contains(factKey(key, code)))
            missingLabels << key;
    for (const DatabaseFacts::Category &category : facts.categories)
        if (!facts.categoryNames.contains(factKey(category.code, code)))
            missingCategories << category.code;
    for (const QString &type : kCategoryTypes)
        if (!facts.categoryTypeNames.contains(factKey(type, code)))
            missingTypes << type;
    // A language with no main-name rows at all leaves names at end, so every knot counts 0 and is
    // listed as missing.
    const auto names = facts.mainNames.find(code);
    for (const DatabaseFacts::Knot &knot : facts.knots) {
        int count = 0;
        if (names != facts.mainNames.end())
            if (const auto found = names->second.find(knot.id); found != names->second.end())
                count = found->second;
        // The count comes from grouping the sortOrder 0 rows, so more than one means several names
        // all marked as the main one.
        if (count == 0)
            missingNames << knot.key;
        else if (count > 1)
            doubleNames << knot.key;
    }
    reportMissing(problems, where, QStringLiteral("no label row for"), missingLabels);
    reportMissing(problems, where, QStringLiteral("no name for categories"), missingCategories);
    reportMissing(problems, where, QStringLiteral("no name for category types"), missingTypes);
    reportMissing(problems, where, QStringLiteral("no main name for knots"), missingNames);
    reportMissing(problems, where, QStringLiteral("more than one main name for knots"), doubleNames);
}

} // namespace

QStringList checkDatabase(const DatabaseFacts &facts, const QStringList &appLanguages,
                          const QStringList &usedLabels, const QString &dataVersion) {
    QStringList problems;
    checkLanguages(problems, facts, appLanguages);
    checkAppRows(problems, facts, dataVersion);
    for (const QString &code : databaseCodes(appLanguages))
        checkLanguageTexts(problems, facts, usedLabels, code);
    return problems;
}

} // namespace corvella::catalogue
