#include "page/language_reader.h"

#include "service/settings_service.h"

namespace corvella {

LanguageReader::LanguageReader(SettingsService &settings, QObject *parent)
    : QObject(parent), m_settings(settings) {
    // Only a load that finished and is still the newest announces its code: the holder drops
    // what an older read still delivers.
    connect(&m_language, &AsyncValue::changed, this, [this] {
        if (m_language.status() == AsyncValue::Status::Ready && !m_language.loading())
            emit arrived(m_language.value().toString());
    });
}

void LanguageReader::start() {
    if (m_started)
        return;
    m_started = true;
    m_settings.addListener([this] { read(); }, this);
    read();
}

void LanguageReader::setGiven(const QString &code) {
    if (code == m_given)
        return;
    m_given = code;
    if (m_started)
        read();
}

void LanguageReader::read() {
    QFuture<QString> code = m_given.isEmpty() ? m_settings.getLanguage() : QtFuture::makeReadyFuture(m_given);
    m_language.track<QString>(code, [](const QString &value) { return QVariant(value); });
}

} // namespace corvella
