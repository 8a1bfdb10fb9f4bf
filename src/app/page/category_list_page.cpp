/*
 * Queries the categories of one category type in one language, and feeds the rows into a list
 * model once the query answers. Each setter reloads through ReloadingState only when its value
 * really changes.
 */
#include "page/category_list_page.h"

#include "service/database_service.h"
#include "service_locator.h"

namespace corvella {

CategoryPageState::CategoryPageState(QObject *parent) : ReloadingState(parent) {
    // Rows are copied only when the answer is ready and not loading, so a pending or failed query
    // leaves the earlier rows shown.
    connect(&m_answer, &AsyncValue::changed, this, [this] {
        if (m_answer.status() == AsyncValue::Status::Ready && !m_answer.loading())
            m_model.setCategories(m_answer.value().value<QList<Category>>());
    });
}

// An unchanged value returns early, with no signal and no reload.
void CategoryPageState::setInput(QString &field, const QString &value) {
    if (field == value)
        return;
    field = value;
    emit inputsChanged();
    scheduleReload();
}

void CategoryPageState::setType(const QString &type) {
    setInput(m_type, type);
}

void CategoryPageState::setLangCode(const QString &code) {
    setInput(m_langCode, code);
}

// The build number is not part of the query: a new value only forces the same query to run again.
void CategoryPageState::setBuild(int build) {
    if (build == m_build)
        return;
    m_build = build;
    emit inputsChanged();
    scheduleReload();
}

void CategoryPageState::reload() {
    // The service is looked up on every reload rather than kept.
    m_answer.track<QList<Category>>(
        locator().lookup<DatabaseService>().getCategoriesByCatType(m_type, m_langCode),
        [](const QList<Category> &categories) { return QVariant::fromValue(categories); });
}

} // namespace corvella
