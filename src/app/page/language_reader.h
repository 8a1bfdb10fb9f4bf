#pragma once
// The current app language for screens that learn it themselves instead of being handed it:
// read at once and again on every notification of the settings service, so the screen
// rebuilds in the new language. A code given by the screen's holder is used instead of a read.

#include "util/async_value.h"

#include <QObject>
#include <QString>

namespace corvella {

class SettingsService;

class LanguageReader : public QObject {
    Q_OBJECT

public:
    /// Over `settings`, which must outlive the reader. Nothing is read until start().
    explicit LanguageReader(SettingsService &settings, QObject *parent = nullptr);

    /// Starts the first read and follows the notifications from then on.
    void start();
    /// Uses `code` from now on instead of reading; an empty code goes back to reading.
    void setGiven(const QString &code);
    const QString &given() const { return m_given; }

    /// The language code: pending until the first read, failed when the newest read failed.
    AsyncValue *language() { return &m_language; }

signals:
    /// The newest read delivered `code` (also when it is the same as before).
    void arrived(const QString &code);

private:
    void read();

    SettingsService &m_settings;
    QString m_given;
    bool m_started = false;
    AsyncValue m_language;
};

} // namespace corvella
