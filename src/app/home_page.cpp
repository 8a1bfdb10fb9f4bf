/*
 * Builds the home screen's tab list. loadTabs asks for the registry wait and all seven database
 * reads before it awaits any of them. buildHomeTabs then turns the category types, the categories
 * and the five counts into tabs, and HomePageState hands the result to QML through an AsyncValue.
 * Each setter stores a changed input and schedules a reload, and reload wraps the load in
 * forTheUser so that a failure reaches the screen as the user's message.
 */
#include "home_page.h"

#include "data_notices.h"
#include "service/database_service.h"
#include "service_locator.h"
#include "util/task_future.h"

#include <QCoroFuture>
#include <QVariantList>

using namespace Qt::StringLiterals;

namespace corvella {
namespace {

template <class Record>
const Record &first(const QList<Record> &records, QString Record::*field, const QString &value,
                    const char *what) {
    for (const Record &record : records)
        if (record.*field == value)
            return record;
    throw HomeTabsError("home needs the " + std::string(what) + " " + value.toStdString() +
                        " with a name in the language, and there is none");
}

/// The eight operations, issued together and then waited for.
QCoro::Task<QVariantList> loadTabs(QString lang, bool withCounts) {
    DatabaseService &db = locator().lookup<DatabaseService>();
    QFuture<void> ready = locator().whenAllReady();
    // All the futures are obtained before the first co_await, so the reads are requested together
    // and the awaits below only collect their results.
    QFuture<QList<CategoryType>> types = db.getCategoryTypes(lang);
    QFuture<QList<Category>> categories = db.getCategoriesByCatType(u"ALL"_s, lang);
    // This order must match the tab order that buildHomeTabs indexes: CATEGORY, TYPE, FAVORITES,
    // ALL, NEW.
    std::array<QFuture<qint64>, 5> counts{
        db.countCategoryByType(u"CATEGORY"_s, lang), db.countCategoryByType(u"TYPE"_s, lang),
        db.countItemsInCategory(u"FAVORITES"_s, lang), db.countItemsInCategory(u"ALL"_s, lang),
        db.countItemsInCategory(u"NEW"_s, lang)};

    // A read that failed throws at its own co_await, which ends the load.
    co_await ready;
    const QList<CategoryType> typeList = co_await types;
    const QList<Category> categoryList = co_await categories;
    HomeCounts numbers{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        numbers[i] = co_await counts[i];

    QVariantList tabs;
    for (const HomeTab &tab : buildHomeTabs(typeList, categoryList, numbers, withCounts))
        tabs << tab.toMap();
    co_return tabs;
}

} // namespace

QVariantMap HomeTab::toMap() const {
    return {{u"caption"_s, caption},
            {u"kind"_s, kind == Kind::Categories ? u"categories"_s : u"knots"_s},
            {u"key"_s, key}};
}

QList<HomeTab> buildHomeTabs(const QList<CategoryType> &types, const QList<Category> &categories,
                             const HomeCounts &counts, bool withCounts) {
    const auto caption = [withCounts](const QString &text, qint64 count) {
        // For example, text "Favorites" with count 12 gives "Favorites (12)" when counts are
        // shown, and "Favorites" otherwise.
        return withCounts ? text + u" ("_s + QString::number(count) + u')' : text;
    };
    QList<HomeTab> tabs;
    // i walks the counts in step with the two loops: 0 and 1 for the types, 2 to 4 for the
    // categories.
    int i = 0;
    for (const QString &type : {u"CATEGORY"_s, u"TYPE"_s}) {
        const CategoryType &found = first(types, &CategoryType::objId, type, "category type");
        // A type tab's key is the type code itself, and a category tab's key is the code of the
        // category found.
        tabs << HomeTab{caption(found.transText, counts[i++]), HomeTab::Kind::Categories, type};
    }
    for (const QString &code : {u"FAVORITES"_s, u"ALL"_s, u"NEW"_s}) {
        const Category &found = first(categories, &Category::code, code, "category");
        tabs << HomeTab{caption(found.transText, counts[i++]), HomeTab::Kind::Knots, found.code};
    }
    return tabs;
}

HomePageState::HomePageState(QObject *parent) : ReloadingState(parent) {}

void HomePageState::setLangCode(const QString &code) {
    // An unchanged value returns early, so QML setting the same value again neither signals nor
    // reloads.
    if (code == m_langCode)
        return;
    m_langCode = code;
    emit inputsChanged();
    scheduleReload();
}

void HomePageState::setTabCounts(bool shown) {
    if (shown == m_tabCounts)
        return;
    m_tabCounts = shown;
    emit inputsChanged();
    scheduleReload();
}

// The build number is never passed to the load; a change only forces a fresh reload.
void HomePageState::setBuild(int build) {
    if (build == m_build)
        return;
    m_build = build;
    emit inputsChanged();
    scheduleReload();
}

void HomePageState::reload() {
    // Only the language and the count flag reach loadTabs; the tab maps are stored as one QVariant
    // list.
    m_tabs.track<QVariantList>(toFuture(forTheUser(loadTabs(m_langCode, m_tabCounts), "the home tabs cannot be read")),
                               [](const QVariantList &tabs) { return QVariant(tabs); });
}

} // namespace corvella
