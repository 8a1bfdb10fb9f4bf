/*
 * Tracks the display mode the user chose and whether the system palette is dark, emitting changed
 * when either of them actually changes; the light and dark themes come from ThemeService for the
 * current mode.
 */
#include "app_theme.h"

#include "service/theme_service.h"
#include "service_locator.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace corvella {

AppTheme::AppTheme(QObject *parent) : AppTheme(locator().lookup<ThemeService>(), parent) {}

AppTheme::AppTheme(const ThemeService &service, QObject *parent)
    : QObject(parent), m_service(service), m_systemDark(paletteIsDark()) {
    // The application object hears of every change of the system palette, which is how the
    // system's switch between light and dark appearance reaches a running app.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void AppTheme::setDisplayMode(const QString &mode) {
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    emit changed();
}

void AppTheme::setSystemDark(bool dark) {
    // Repeated palette events that do not flip the appearance emit nothing.
    if (dark == m_systemDark)
        return;
    m_systemDark = dark;
    emit changed();
}

const Theme &AppTheme::lightTheme() const {
    return m_service.getDefaultLightTheme(m_displayMode);
}

const Theme &AppTheme::darkTheme() const {
    return m_service.getDefaultDarkTheme(m_displayMode);
}

bool AppTheme::paletteIsDark() {
    const QPalette palette = QGuiApplication::palette();
    // Dark when the text is lighter than the window background: a text lightness of 240 against a
    // window lightness of 30 counts as dark.
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

bool AppTheme::eventFilter(QObject *watched, QEvent *event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        setSystemDark(paletteIsDark());
    // The event is passed on, not consumed, so other receivers still see the palette change.
    return QObject::eventFilter(watched, event);
}

} // namespace corvella
