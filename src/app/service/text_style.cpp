#include "text_style.h"

namespace corvella {

QFont TextStyle::font() const {
    // Built on each read rather than stored: the themes live until the process ends, and a
    // QFont that outlives the application object would release font engines too late.
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

} // namespace corvella
