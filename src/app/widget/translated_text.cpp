/*
 * Restarts the translation lookup whenever the key, the language or the enabled flag changes. Each
 * setter marks a lookup as scheduled, which turns current false at once, and requests a reload.
 * reload clears the mark and hands the database's pending answer to the AsyncValue, whose changes
 * surface as readyChanged.
 */
#include "widget/translated_text.h"

#include "service/database_service.h"
#include "service_locator.h"

namespace corvella {

TranslatedTextState::TranslatedTextState(QObject *parent) : ReloadingState(parent) {
    connect(&m_label, &AsyncValue::changed, this, &TranslatedTextState::readyChanged);
}

void TranslatedTextState::setLabelKey(const QString &key) {
    if (key == m_labelKey)
        return;
    m_labelKey = key;
    inputChanged();
}

void TranslatedTextState::setLangCode(const QString &code) {
    if (code == m_langCode)
        return;
    m_langCode = code;
    inputChanged();
}

void TranslatedTextState::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    inputChanged();
}

void TranslatedTextState::inputChanged() {
    emit inputsChanged();
    m_scheduled = true;
    emit readyChanged();
    scheduleReload();
}

void TranslatedTextState::reload() {
    m_scheduled = false;
    // Without a lookup the earlier text stays; the signal lets current update now that the mark is
    // cleared.
    if (!m_enabled || m_labelKey.isEmpty() || m_langCode.isEmpty()) {
        emit readyChanged();
        return;
    }
    m_label.track<QString>(locator().lookup<DatabaseService>().getTranslation(m_labelKey, m_langCode),
                           [](const QString &text) { return QVariant(text); });
}

} // namespace corvella
