#include "widget/list/knot_list.h"

#include "service/database_service.h"
#include "service_locator.h"

namespace corvella {

KnotListState::KnotListState(QObject *parent) : ReloadingState(parent) {
    connect(&m_answer, &AsyncValue::changed, this, [this] {
        if (m_answer.status() == AsyncValue::Status::Ready && !m_answer.loading())
            m_model.update(m_answer.value().value<QList<Knot>>(), m_answerLanguage);
    });
}

void KnotListState::setInput(QString &field, const QString &value) {
    if (field == value)
        return;
    field = value;
    emit inputsChanged();
    scheduleReload();
}

void KnotListState::setCode(const QString &code) {
    setInput(m_code, code);
}

void KnotListState::setLangCode(const QString &code) {
    setInput(m_langCode, code);
}

void KnotListState::setBuild(int build) {
    if (build == m_build)
        return;
    m_build = build;
    emit inputsChanged();
    scheduleReload();
}

void KnotListState::reload() {
    const auto [code, searchText] = query();
    const QString language = m_langCode;
    // The answer carries its language along, so a late answer of an older query (dropped by
    // the holder anyway) can never mark the rows with the wrong one.
    m_answer.track<QList<Knot>>(
        locator().lookup<DatabaseService>().getItemsInCategory(code, language, searchText),
        [this, language](const QList<Knot> &knots) {
            m_answerLanguage = language;
            return QVariant::fromValue(knots);
        });
}

} // namespace corvella
