/*
 * Builds each category icon from a static table pairing an image name with a disc colour and a
 * pictogram function. Lookup walks the table by name. A match gets a transparent canvas, then the
 * shaded disc, then the pictogram, drawn with the same colour between save and restore so its pen,
 * brush and transforms cannot leak out. The table's order is the order of the name list.
 */
#include "art/category_icons.h"

#include "art/art_canvas.h"
#include "art/pictograms.h"

#include <QRadialGradient>

#include <array>

namespace corvella::art {
namespace {

struct IconRecipe {
    const char *name;
    QRgb disc;
    void (*draw)(QPainter &, const QColor &);
};

// Neighbouring rows of the category lists get clearly different hues.
const std::array<IconRecipe, 17> &recipes() {
    // Built once on first use and shared by both public functions.
    static const std::array<IconRecipe, 17> table{{
        {"basic", 0x1E88E5, drawBasic},
        {"boating", 0x3949AB, drawBoating},
        {"climbing", 0xE65100, drawClimbing},
        {"fishing", 0x00897B, drawFishing},
        {"scouting", 0x43A047, drawScouting},
        {"camping", 0x8D6E63, drawCamping},
        {"household", 0xF4511E, drawHousehold},
        {"rescue", 0xD32F2F, drawRescue},
        {"arborist", 0x2E7D32, drawArborist},
        {"bends", 0x5E35B1, drawBends},
        {"binding", 0xC2185B, drawBinding},
        {"hitches", 0x0097A7, drawHitches},
        {"loops", 0x689F38, drawLoops},
        {"stoppers", 0xEF6C00, drawStoppers},
        {"all", 0x546E7A, drawAll},
        {"favorites", 0xE53935, drawFavorites},
        {"new", 0x8E24AA, drawNew},
    }};
    return table;
}

void drawDisc(QPainter &p, const QColor &disc) {
    const QPointF centre(kCategoryIconSize / 2.0, kCategoryIconSize / 2.0);
    // The focal point sits 40 left of and 48 above the centre, so the lightest shade falls at the
    // upper left and darkens towards the lower right.
    QRadialGradient fill(centre, 120, centre - QPointF(40, 48));
    fill.setColorAt(0, shade(disc, 0.22));
    fill.setColorAt(0.7, disc);
    fill.setColorAt(1, shade(disc, -0.12));
    p.setBrush(fill);
    p.setPen(QPen(shade(disc, -0.38), 6));
    // A radius of 117 plus half the 6-wide rim reaches 120, leaving 8 pixels clear inside the 256
    // square.
    p.drawEllipse(centre, 117, 117);
}

} // namespace

QStringList categoryIconNames() {
    QStringList names;
    for (const IconRecipe &s : recipes())
        names << QString::fromLatin1(s.name);
    return names;
}

QImage drawCategoryIcon(const QString &name) {
    for (const IconRecipe &s : recipes()) {
        // Exact, case-sensitive match against the Latin-1 name; no match falls through to the null
        // image.
        if (name != QLatin1String(s.name))
            continue;
        QImage image = transparentCanvas(kCategoryIconSize, kCategoryIconSize);
        QPainter p(&image);
        prepare(p);
        drawDisc(p, QColor(s.disc));
        p.save();
        s.draw(p, QColor(s.disc));
        p.restore();
        p.end();
        return image;
    }
    return {};
}

} // namespace corvella::art
