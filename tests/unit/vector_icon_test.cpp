// The line icons: every name draws inside its 24 x 24 square, an alias draws its shape, an
// unknown name draws nothing.

#include "widget/vector_icon.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

/// The icon painted at 4x into a 96 x 96 image with a margin, and whether painting knew it.
std::pair<QImage, bool> paint(const QString &name) {
    QImage image(112, 112, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(8, 8);
    painter.scale(4, 4);
    const bool known = paintVectorIcon(painter, name, Qt::black);
    painter.end();
    return {image, known};
}

int inkInside(const QImage &image) {
    int ink = 0;
    for (int y = 8; y < 104; ++y)
        for (int x = 8; x < 104; ++x)
            ink += qAlpha(image.pixel(x, y)) > 0;
    return ink;
}

bool inkOutside(const QImage &image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x < 6 || y < 6 || x >= 106 || y >= 106) && qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

TEST(VectorIcon, EveryNameDrawsInsideItsSquare) {
    for (const QString &name : vectorIconNames()) {
        SCOPED_TRACE(name.toStdString());
        const auto [image, known] = paint(name);
        EXPECT_TRUE(known);
        EXPECT_GT(inkInside(image), 96 * 96 / 50) << "hardly anything drawn";
        EXPECT_FALSE(inkOutside(image));
    }
}

TEST(VectorIcon, AliasesDrawTheirShapeAndUnknownNamesNothing) {
    EXPECT_EQ(paint(u"globe"_s).first, paint(u"language"_s).first);
    EXPECT_EQ(paint(u"gear"_s).first, paint(u"settings"_s).first);
    const auto [image, known] = paint(u"no_such_icon"_s);
    EXPECT_FALSE(known);
    EXPECT_EQ(inkInside(image), 0);
}
