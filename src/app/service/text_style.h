#pragma once
// One role of the theme's type scale: size, weight, letter spacing and the colour the text
// is drawn in. QML binds `font` and `color`; the numbers are there for layout code and tests.

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QtQml/qqmlregistration.h>

namespace corvella {

struct TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(int pixelSize MEMBER pixelSize)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(qreal letterSpacing MEMBER letterSpacing)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool ownColor MEMBER ownColor)
    Q_PROPERTY(QFont font READ font)

public:
    int pixelSize = 14;      ///< logical pixels
    int weight = 400;        ///< 100 to 900, the scale QFont::Weight uses
    qreal letterSpacing = 0; ///< logical pixels added between letters
    QColor color;            ///< the style's own colour, else the theme's default text colour
    bool ownColor = false;   ///< whether color is the style's own rather than the default

    /// A font carrying only size, weight and spacing, so a control keeps its own family.
    QFont font() const;

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

} // namespace corvella
