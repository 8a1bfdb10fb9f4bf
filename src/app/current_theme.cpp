/*
 * Blends one theme into another and shows the result through CurrentTheme. CurrentTheme owns an
 * AppTheme that picks the target theme from the display mode and the system's appearance. When
 * that choice changes, onSelectionChanged either replaces the shown theme at once or starts a
 * 0-to-1 animation. Each animation frame sets m_shown to a blend of m_from, the snapshot taken at
 * the start, and the current target.
 */
#include "current_theme.h"

#include "service/theme_service.h"
#include "service_locator.h"

namespace corvella {
namespace {

QColor mix(const QColor &from, const QColor &to, qreal t) {
    // An unset colour (the dark theme's primary swatch) has nothing to mix with.
    if (!from.isValid() || !to.isValid())
        return to;
    const auto channel = [t](float a, float b) { return a + (b - a) * float(t); };
    const QColor a = from.toRgb(), b = to.toRgb();
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()), channel(a.alphaF(), b.alphaF()));
}

// Only the colour moves; font, size and weight switch to `to`'s values at once.
TextStyle mix(const TextStyle &from, const TextStyle &to, qreal t) {
    TextStyle style = to;
    style.color = mix(from.color, to.color, t);
    return style;
}

} // namespace

// Only the colour and text-style fields listed below are blended; every other field keeps `to`'s
// value from the copy.
Theme blendThemes(const Theme &from, const Theme &to, qreal t) {
    Theme out = to;
    for (QColor Theme::*colour :
         {&Theme::primarySwatch, &Theme::primary, &Theme::onPrimary, &Theme::secondary, &Theme::onSecondary,
          &Theme::secondaryContainer, &Theme::error, &Theme::onError, &Theme::surface, &Theme::onSurface,
          &Theme::background, &Theme::onBackground, &Theme::indicatorColor, &Theme::iconColor,
          &Theme::titleBarBackground, &Theme::titleBarIconColor, &Theme::textSelectionColor})
        out.*colour = mix(from.*colour, to.*colour, t);
    for (TextStyle Theme::*style :
         {&Theme::titleBarTitle, &Theme::headlineMedium, &Theme::headlineSmall, &Theme::titleLarge,
          &Theme::titleMedium, &Theme::titleSmall, &Theme::bodyLarge, &Theme::bodyMedium, &Theme::bodySmall})
        out.*style = mix(from.*style, to.*style, t);
    return out;
}

CurrentTheme::CurrentTheme(QObject *parent) : CurrentTheme(locator().lookup<ThemeService>(), parent) {}

CurrentTheme::CurrentTheme(const ThemeService &service, QObject *parent)
    : QObject(parent), m_selection(service), m_shown(m_selection.current()) {
    m_transition.setStartValue(0.0);
    m_transition.setEndValue(1.0);
    m_transition.setDuration(transitionMs);
    connect(&m_transition, &QVariantAnimation::valueChanged, this, [this](const QVariant &t) {
        // The blend always aims at the current target, so a target reached mid-animation is still
        // where the blend ends.
        m_shown = blendThemes(m_from, target(), t.toReal());
        emit themeChanged();
    });
    connect(&m_transition, &QVariantAnimation::finished, this, [this] {
        // The last frame is set to the target itself, so the blend ends on the exact target and
        // not on a float approximation of it.
        m_shown = target();
        emit themeChanged();
    });
    connect(&m_selection, &AppTheme::changed, this, &CurrentTheme::onSelectionChanged);
}

void CurrentTheme::onSelectionChanged() {
    emit targetChanged();
    // m_settled becomes true only once a non-empty display mode is set, so every change before
    // that, such as setting systemDark first, replaces the theme without animation.
    const bool first = !m_settled;
    m_settled = !displayMode().isEmpty();
    // The target may equal the theme on screen, for example after switching back to it before a
    // blend started. Then nothing is redrawn.
    if (target() == m_shown)
        return;
    if (first) {
        // The first display mode is where the app starts, not a change to show.
        m_shown = target();
        emit themeChanged();
        return;
    }
    // A change during a transition starts from the colours on screen, so nothing jumps.
    m_from = m_shown;
    // Stopping and starting again restarts the animation at 0, with m_from set to the mix that is
    // on screen now.
    m_transition.stop();
    m_transition.start();
}

} // namespace corvella
