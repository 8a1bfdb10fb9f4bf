// TextureButton and TextureImage rendered in a real window, from a sheet painted at run time:
// a trimmed frame, a frame stored a quarter turn clockwise and an icon whose source box is not
// square, each in its own colours, checked at known pixels of the grabbed window.

#include "service/image_service.h"
#include "support/test_support.h"
#include "widget/texture_button.h"
#include "widget/texture_image.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

using namespace corvella;
using namespace Qt::StringLiterals;

namespace {

QJsonObject rect(double x, double y, double w, double h) {
    return {{u"x"_s, x}, {u"y"_s, y}, {u"w"_s, w}, {u"h"_s, h}};
}

QJsonObject item(const QString &name, QJsonObject frame, bool rotated, QJsonObject placement, double w,
                 double h) {
    return {{u"filename"_s, name},
            {u"frame"_s, frame},
            {u"rotated"_s, rotated},
            {u"trimmed"_s, true},
            {u"spriteSourceSize"_s, placement},
            {u"sourceSize"_s, QJsonObject{{u"w"_s, w}, {u"h"_s, h}}},
            {u"pivot"_s, QJsonObject{{u"x"_s, 0.5}, {u"y"_s, 0.5}}}};
}

/// A 100 x 60 sheet with three frames, written as assets/sprites/iconsheet.{png,json}:
///  trim.png  red 20 x 10 picture at (0, 0), placed at (10, 20) in a 40 x 40 box;
///  turn.png  an upright 20 x 30 picture (top-left quarter blue, top-right yellow, bottom half
///            green) stored turned clockwise as 30 x 20 at (40, 0);
///  icon.png  cyan 32 x 32 at (0, 20), placed on the right half of a 64 x 32 box.
void writeFixtureSheet(const QString &root) {
    QImage sheet(100, 60, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.fillRect(0, 0, 20, 10, Qt::red);
    // Turned clockwise, an upright point (u, v) is stored at (30 - v, u): the top of the
    // picture goes to the right, its left side to the top.
    p.fillRect(55, 0, 15, 10, Qt::blue);
    p.fillRect(55, 10, 15, 10, Qt::yellow);
    p.fillRect(40, 0, 15, 20, Qt::green);
    p.fillRect(0, 20, 32, 32, Qt::cyan);
    p.end();
    QDir(root).mkpath(u"assets/sprites"_s);
    ASSERT_TRUE(sheet.save(root + u"/assets/sprites/iconsheet.png"_s));

    const QJsonArray frames = {item(u"trim.png"_s, rect(0, 0, 20, 10), false, rect(10, 20, 20, 10), 40, 40),
                               item(u"turn.png"_s, rect(40, 0, 20, 30), true, rect(0, 0, 20, 30), 20, 30),
                               item(u"icon.png"_s, rect(0, 20, 32, 32), false, rect(32, 0, 32, 32), 64, 32)};
    QFile table(root + u"/assets/sprites/iconsheet.json"_s);
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(QJsonDocument(QJsonObject{{u"frames"_s, frames}}).toJson());
}

::testing::AssertionResult colourAt(const QImage &image, QPoint at, QColor expected) {
    const QColor found = image.pixelColor(at);
    const int off =
        std::max({std::abs(found.red() - expected.red()), std::abs(found.green() - expected.green()),
                  std::abs(found.blue() - expected.blue())});
    if (off <= 4)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "at (" << at.x() << ", " << at.y() << ") found " << found.name().toStdString() << ", expected "
           << expected.name().toStdString();
}

class TextureItems : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeFixtureSheet(dir.path());
        images = std::make_shared<ImageService>(AssetBundle(dir.path()));
        test::await(images->initImageMaps());
        window.setColor(Qt::white);
        window.resize(300, 140);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    SpriteFrame frame(const QString &name) const { return images->iconSheet()->frame(name); }
    /// A knot's two sheets: the same fixture under the knot's asset names, its frames numbered
    /// as a knot's are (trim.png is the first, turn.png the second, icon.png the third).
    KnotSprites loadKnotSprites() {
        QFile icons(dir.filePath(u"assets/sprites/iconsheet.json"_s));
        EXPECT_TRUE(icons.open(QIODevice::ReadOnly));
        QJsonArray frames = QJsonDocument::fromJson(icons.readAll()).object().value(u"frames"_s).toArray();
        for (qsizetype i = 0; i < frames.size(); ++i) {
            QJsonObject item = frames[i].toObject();
            item[u"filename"_s] = frameName(u"bowline"_s, int(i) + 1);
            frames[i] = item;
        }
        const QImage sheet(dir.filePath(u"assets/sprites/iconsheet.png"_s));
        for (const QString &name : {u"bowline"_s, u"bowline360"_s}) {
            EXPECT_TRUE(sheet.save(dir.filePath(u"assets/sprites/"_s + name + u".webp"_s), "WEBP", 100));
            QFile table(dir.filePath(u"assets/sprites/"_s + name + u".json"_s));
            EXPECT_TRUE(table.open(QIODevice::WriteOnly));
            table.write(QJsonDocument(QJsonObject{{u"frames"_s, frames}}).toJson());
        }
        return test::await(images->loadSpriteSheets(u"bowline"_s));
    }
    QImage grab() { return window.grabWindow().convertToFormat(QImage::Format_RGB32); }

    QTemporaryDir dir;
    std::shared_ptr<ImageService> images;
    QQuickWindow window;
};

} // namespace

TEST_F(TextureItems, DrawTrimmedRotatedAndIconFramesStraightFromOneSheetTexture) {
    TextureButton trimmed(frame(u"trim.png"_s), QSizeF(80, 80), window.contentItem());
    TextureButton turned(frame(u"turn.png"_s), QSizeF(40, 60), window.contentItem());
    turned.setX(100);
    const auto icon = images->getKnotIcon(u"icon"_s);
    icon->setParentItem(window.contentItem());
    icon->setX(160);

    const QImage shot = grab();
    // Trimmed, scaled by 2: red only on the placement rectangle (20..60, 40..60).
    EXPECT_TRUE(colourAt(shot, {40, 50}, Qt::red));
    EXPECT_TRUE(colourAt(shot, {40, 30}, Qt::white));
    EXPECT_TRUE(colourAt(shot, {10, 50}, Qt::white));
    EXPECT_TRUE(colourAt(shot, {40, 70}, Qt::white));
    // Rotated, scaled by 2: upright again, blue top-left, yellow top-right, green below.
    EXPECT_TRUE(colourAt(shot, {110, 15}, Qt::blue));
    EXPECT_TRUE(colourAt(shot, {130, 15}, Qt::yellow));
    EXPECT_TRUE(colourAt(shot, {110, 45}, Qt::green));
    EXPECT_TRUE(colourAt(shot, {130, 45}, Qt::green));
    // The 64 x 32 box stretched over 128 x 128: cyan fills the right half from top to bottom.
    EXPECT_TRUE(colourAt(shot, {256, 6}, Qt::cyan));
    EXPECT_TRUE(colourAt(shot, {256, 122}, Qt::cyan));
    EXPECT_TRUE(colourAt(shot, {192, 64}, Qt::white));

    // One texture for the sheet, shared by the three items.
    EXPECT_EQ(images->iconSheet()->image()->textureIn(&window).use_count(), 3);
}

TEST_F(TextureItems, AButtonRepaintsWhenItsFrameOrSizeChanges) {
    TextureButton button(frame(u"trim.png"_s), QSizeF(80, 80), window.contentItem());
    EXPECT_TRUE(colourAt(grab(), {40, 50}, Qt::red));

    QSignalSpy changed(&button, &TextureButton::textureChanged);
    button.setTexture(frame(u"trim.png"_s)); // the same frame: nothing to do
    EXPECT_EQ(changed.count(), 0);

    button.setTexture(frame(u"turn.png"_s));
    button.setSize(QSizeF(40, 60));
    const QImage shot = grab();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(colourAt(shot, {10, 15}, Qt::blue));
    EXPECT_TRUE(colourAt(shot, {30, 15}, Qt::yellow));
    EXPECT_TRUE(colourAt(shot, {20, 45}, Qt::green));
    EXPECT_TRUE(colourAt(shot, {60, 50}, Qt::white)); // the old, larger frame is gone

    button.setSize(QSizeF(80, 120));
    EXPECT_TRUE(colourAt(grab(), {60, 30}, Qt::yellow));
}

TEST_F(TextureItems, TheTextureGoesWithTheLastItemAndTheImageWithTheLastFrame) {
    KnotSprites sprites = loadKnotSprites();
    const std::weak_ptr<const SheetImage> image = sprites.sprites->image();
    auto button = std::make_unique<TextureButton>(sprites.sprites->frame(frameName(u"bowline"_s, 1)),
                                                  QSizeF(80, 80), window.contentItem());
    EXPECT_TRUE(colourAt(grab(), {40, 50}, Qt::red));
    const std::weak_ptr<QSGTexture> texture = image.lock()->textureIn(&window);
    ASSERT_FALSE(texture.expired());

    sprites.release(); // the detail screen closes ...
    EXPECT_FALSE(image.expired()) << "the frame on screen still needs its pixels";
    button.reset(); // ... and its viewer goes
    grab();         // the next frame of the window drops the item's node
    EXPECT_TRUE(texture.expired());
    EXPECT_TRUE(image.expired());
}

TEST_F(TextureItems, AFrameOfAnotherSheetSwapsTheTexture) {
    const KnotSprites sprites = loadKnotSprites();
    TextureButton button(sprites.sprites->frame(frameName(u"bowline"_s, 2)), QSizeF(40, 60),
                         window.contentItem());
    grab();
    const std::weak_ptr<QSGTexture> sequence = sprites.sprites->image()->textureIn(&window);
    ASSERT_FALSE(sequence.expired());

    button.setTexture(
        sprites.sprites360->frame(frameName(u"bowline"_s, 1))); // the viewer turns to the full turn
    button.setSize(QSizeF(80, 80));
    EXPECT_TRUE(colourAt(grab(), {40, 50}, Qt::red));
    EXPECT_TRUE(sequence.expired()) << "no item of this window shows the sequence any more";
    EXPECT_FALSE(sprites.sprites360->image()->textureIn(&window).expired());
}

TEST_F(TextureItems, QmlGetsAFrameThroughAPropertyAndAnIconStaysSquare) {
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Corvella
        Item {
            property spriteFrame icon
            TextureImage { objectName: "image"; x: 160; width: 40; height: 40; texture: parent.icon }
        })",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setProperty("icon", QVariant::fromValue(frame(u"icon.png"_s)));
    auto *content = qobject_cast<QQuickItem *>(root.get());
    content->setParentItem(window.contentItem());

    auto *image = root->findChild<TextureImage *>(u"image"_s);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSizeF(128, 128));
    EXPECT_EQ(image->texture(), frame(u"icon.png"_s));
    EXPECT_TRUE(colourAt(grab(), {256, 122}, Qt::cyan));
}
