/*
 * Gives the pill's fade time and colour: it shows instantly, hides over a second, and uses the
 * secondary container colour, or the secondary colour when the theme sets none.
 */
#include "widget/info_pill.h"

namespace corvella::info_pill {

int fadeDuration(bool visible) {
    return visible ? 1 : 1000;
}

QColor decorationColor(const Theme &theme) {
    return theme.secondaryContainer.isValid() ? theme.secondaryContainer : theme.secondary;
}

} // namespace corvella::info_pill
