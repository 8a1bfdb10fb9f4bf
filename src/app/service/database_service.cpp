#include "service/database_service.h"

#include "service/json_asset.h"

#include "util/task_future.h"

#include <QCoroFuture>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace corvella {

namespace {

const QString kEnUs = u"en_us"_s;
const QString kWarningAsset = u"assets/json/warning.json"_s;

QString knotDataAsset(const QString &lang, const QString &key) {
    return u"assets/json/knotData/"_s + lang + u'/' + key + u".json"_s;
}

QString knotTypesAsset(const QString &lang) {
    return u"assets/json/knotTypes/"_s + lang + u".json"_s;
}
QString glossaryAsset(const QString &lang) {
    return u"assets/json/glossary/"_s + lang + u".json"_s;
}
QString eulaAsset(const QString &lang) {
    return u"assets/json/eula/"_s + lang + u".json"_s;
}

/// Waits for one related-knot lookup and appends its knot, if the record is still wanted.
/// A key that names no knot, or a knot without a main name in the language, is left out.
QCoro::Task<> addRelatedKnot(std::weak_ptr<KnotDetailRecord> record, QFuture<Knot> lookup) {
    try {
        const Knot knot = co_await lookup;
        if (const auto target = record.lock())
            target->appendRelatedKnot(knot);
    } catch (...) {
    }
}

/// Waits for one look-alike's lookup and appends it with its line, like a related knot.
QCoro::Task<> addLookalike(std::weak_ptr<KnotDetailRecord> record, QFuture<Knot> lookup, QString tell) {
    try {
        const Knot knot = co_await lookup;
        if (const auto target = record.lock())
            target->appendLookalike({knot, tell});
    } catch (...) {
    }
}

/// The step captions of a description; none when it has none.
QStringList stepCaptions(const QJsonObject &description, const QString &asset) {
    if (!description.contains(u"steps"_s))
        return {};
    return JsonAsset::textList(description, u"steps"_s, asset);
}

/// A description's look-alikes, knot key to its line, in order; entries that are not a key
/// and a line are passed over.
QList<std::pair<QString, QString>> lookalikeLines(const QJsonObject &description) {
    QList<std::pair<QString, QString>> lines;
    for (const QJsonValue &item : description.value(u"lookalikes"_s).toArray()) {
        const QString knot = item[u"knot"_s].toString(), tell = item[u"tell"_s].toString();
        if (!knot.isEmpty() && !tell.isEmpty())
            lines.append({knot, tell});
    }
    return lines;
}

} // namespace

QString dbLanguage(const QString &code) {
    return code == u"pt_br"_s ? u"pt_pt"_s : code;
}

QString assetLanguage(const QString &code) {
    if (code == u"en_gb"_s)
        return kEnUs;
    return dbLanguage(code);
}

DatabaseService::DatabaseService(DatabaseUtil &database, AssetBundle &assets, QObject *parent)
    : QObject(parent), m_db(database), m_assets(assets) {}

// --- database rule ---

QFuture<QString> DatabaseService::getTranslation(const QString &key, const QString &langCode) {
    return m_db.getTranslation(key, dbLanguage(langCode)).then([](const Translation &t) {
        return t.transText;
    });
}

QFuture<qint64> DatabaseService::countItemsInCategory(const QString &code, const QString &langCode) {
    return m_db.countItemsInCategory(code, dbLanguage(langCode));
}

QFuture<qint64> DatabaseService::getFavoritesCount(const QString &langCode) {
    return m_db.countItemsInCategory(u"FAVORITES"_s, dbLanguage(langCode));
}

QFuture<QList<Knot>> DatabaseService::getItemsInCategory(const QString &code, const QString &langCode,
                                                         const QString &searchText) {
    return m_db.getItemsInCategory(code, dbLanguage(langCode), searchText);
}

QFuture<qint64> DatabaseService::countCategoryByType(const QString &type, const QString &langCode) {
    return m_db.countCategoryByType(type, dbLanguage(langCode));
}

QFuture<QList<Category>> DatabaseService::getCategoriesByCatType(const QString &type,
                                                                 const QString &langCode) {
    return m_db.getCategoriesByCatType(type, dbLanguage(langCode));
}

QFuture<QList<CategoryType>> DatabaseService::getCategoryTypes(const QString &langCode) {
    return m_db.getCategoryTypes(dbLanguage(langCode));
}

// --- no language ---

QFuture<QList<Language>> DatabaseService::getLanguages() {
    return m_db.getLanguages();
}

QFuture<Setting> DatabaseService::getSetting() {
    return m_db.getSetting(u"language"_s);
}

QFuture<SettingsMap> DatabaseService::getAllSettings() {
    return m_db.getAllSettings();
}

QFuture<std::optional<RepairRecord>> DatabaseService::getRepairNotice() {
    return m_db.getRepairNotice();
}

void DatabaseService::dismissRepairNotice() {
    m_db.dismissRepairNotice();
}

QFuture<QString> DatabaseService::getStoredLanguage() {
    return m_db.getStoredLanguage();
}

QFuture<QString> DatabaseService::getPristineTranslation(const QString &key, const QString &langCode) {
    return m_db.getPristineTranslation(key, dbLanguage(langCode)).then([](const Translation &t) {
        return t.transText;
    });
}

QFuture<SettingsMap> DatabaseService::getDefaultSettings() {
    return m_db.getDefaultSettings();
}

QFuture<Setting> DatabaseService::saveSetting(const Setting &setting) {
    return m_db.saveSetting(setting);
}

void DatabaseService::setFavorite(qint64 knotId, bool favorite) {
    // Started, not awaited: the reload that follows runs after it on the one connection.
    m_db.setFavorite(knotId, favorite);
}

QFuture<ReviewRequest> DatabaseService::getReviewRequest() {
    return m_db.getReviewRequest();
}

void DatabaseService::incrementKnotsViewedCount() {
    m_db.incrementKnotsViewedCount();
}

void DatabaseService::incrementRequestCount() {
    m_db.incrementReviewRequestCount();
}

QFuture<ReviewRequest> DatabaseService::saveLastReviewRequestDate(const QString &timestamp) {
    return m_db.saveLastReviewRequestDate(timestamp);
}

// --- text-asset rule ---

QFuture<std::shared_ptr<KnotDetailRecord>> DatabaseService::getKnotDetailData(const QString &key,
                                                                              const QString &langCode) {
    return toFuture(_assembleKnotDetail(key, langCode));
}

QCoro::Task<std::shared_ptr<KnotDetailRecord>> DatabaseService::_assembleKnotDetail(QString key,
                                                                                    QString langCode) {
    // 1. The text-asset rule.
    const QString lang = assetLanguage(langCode);

    // 2. The English description; 3. the English names.
    const QString englishAsset = knotDataAsset(kEnUs, key);
    const QJsonObject english = co_await JsonAsset::loadObject(m_assets, englishAsset);
    const auto record =
        std::make_shared<KnotDetailRecord>(JsonAsset::record<KnotDetailData>(english, englishAsset));
    KnotDetailData &data = record->m_data;
    data.setLangCode(lang);
    data.englishNames = QStringList{data.title} + data.synonyms;
    data.steps = stepCaptions(english, englishAsset);
    QList<std::pair<QString, QString>> lookalikes = lookalikeLines(english);

    // 4. Related knots: started now, appended as they complete, never waited for here. A
    // look-alike has a row of its own and is not repeated among them.
    for (const QString &related : std::as_const(data.related))
        if (std::none_of(lookalikes.begin(), lookalikes.end(), [&](const auto &l) { return l.first == related; }))
            [[maybe_unused]] auto lookup = addRelatedKnot(record, m_db.getKnotByNameKey(related, lang));

    // 5. The warning of the language.
    const QJsonObject warnings = co_await JsonAsset::loadObject(m_assets, kWarningAsset);
    data.setWarning(JsonAsset::text(warnings, lang, kWarningAsset));

    // 6. The label of the classification.
    const QString typesAsset = knotTypesAsset(lang);
    const QJsonObject types = co_await JsonAsset::loadObject(m_assets, typesAsset);
    data.setTypeLabel(JsonAsset::text(types, data.type, typesAsset));

    // 7. The translated names and usage; the sections that exist only in English go.
    if (lang != kEnUs) {
        const QString translatedAsset = knotDataAsset(lang, key);
        const QJsonObject translated = co_await JsonAsset::loadObject(m_assets, translatedAsset);
        data.title = JsonAsset::text(translated, u"title"_s, translatedAsset);
        data.usage = JsonAsset::text(translated, u"usage"_s, translatedAsset);
        data.synonyms = JsonAsset::textList(translated, u"synonyms"_s, translatedAsset);
        if (const QStringList steps = stepCaptions(translated, translatedAsset); !steps.isEmpty())
            data.steps = steps;
        const QList<std::pair<QString, QString>> tells = lookalikeLines(translated);
        for (auto &[knot, tell] : lookalikes)
            for (const auto &[other, line] : tells)
                if (other == knot)
                    tell = line;
        data.history = u""_s;
        data.structure = u""_s;
        data.strength = u""_s;
        data.note = u""_s;
    }

    // 8. Handed out while its related knots and look-alikes may still be arriving.
    for (const auto &[knot, tell] : std::as_const(lookalikes))
        [[maybe_unused]] auto lookup = addLookalike(record, m_db.getKnotByNameKey(knot, lang), tell);
    co_return record;
}

QFuture<QList<GlossaryItem>> DatabaseService::getGlossary(const QString &langCode) {
    const QString asset = glossaryAsset(assetLanguage(langCode));
    return JsonAsset::loadArray(m_assets, asset).then([asset](const QJsonArray &items) {
        return JsonAsset::records<GlossaryItem>(items, asset);
    });
}

QFuture<Eula> DatabaseService::getEula(const QString &langCode) {
    const QString asset = eulaAsset(assetLanguage(langCode));
    return JsonAsset::loadObject(m_assets, asset).then([asset](const QJsonObject &object) {
        return JsonAsset::record<Eula>(object, asset);
    });
}

} // namespace corvella
