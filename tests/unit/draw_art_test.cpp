// The drawn pictures: draw_art writes every picture the app and the icon-sheet packer read, at
// its size; the appearance pictures show the appearance they are named after; category icons
// are drawn on a transparent square; the output is the same on every run.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kDrawArt = QStringLiteral(CORVELLA_BUILD_ROOT "/draw_art");

// Runs draw_art with the asset root and art folder inside the given folder; returns its exit code.
int drawArt(const QString &root, QString *errors = nullptr) {
    QProcess tool;
    tool.start(kDrawArt, {root, root + QStringLiteral("/art")});
    if (!tool.waitForFinished(60000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

const QStringList kCategoryIcons{
    QStringLiteral("basic"),    QStringLiteral("boating"), QStringLiteral("climbing"), QStringLiteral("fishing"),
    QStringLiteral("scouting"), QStringLiteral("camping"), QStringLiteral("bends"),    QStringLiteral("binding"),
    QStringLiteral("hitches"),  QStringLiteral("loops"),   QStringLiteral("stoppers"), QStringLiteral("all"),
    QStringLiteral("favorites"), QStringLiteral("new")};

class DrawArt : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(QFile::exists(kDrawArt)) << "build draw_art first";
        out = new QTemporaryDir;
        QString errors;
        ASSERT_EQ(drawArt(out->path(), &errors), 0) << errors.toStdString();
    }
    static void TearDownTestSuite() {
        delete out;
        out = nullptr;
    }
    static QImage read(const QString &relative) { return QImage(out->filePath(relative)); }
    static inline QTemporaryDir *out = nullptr;
};

TEST_F(DrawArt, WritesEveryPictureAtItsSize) {
    struct Case {
        QString path;
        QSize size;
    };
    std::vector<Case> cases{{QStringLiteral("assets/images/light.png"), {300, 480}},
                            {QStringLiteral("assets/images/dark.png"), {300, 480}},
                            {QStringLiteral("assets/images/system.png"), {300, 480}},
                            {QStringLiteral("assets/icon/brenvask-icon.png"), {192, 192}}};
    for (const QString &name : kCategoryIcons)
        cases.push_back({QStringLiteral("art/category-icons/%1.png").arg(name), {256, 256}});
    for (const Case &c : cases) {
        const QImage image = read(c.path);
        ASSERT_FALSE(image.isNull()) << c.path.toStdString() << " missing or not a PNG";
        EXPECT_EQ(image.size(), c.size) << c.path.toStdString();
    }
}

TEST_F(DrawArt, AppearancePicturesShowTheirAppearance) {
    // Two spots of plain list background: near the top left (light in "follow the system") and
    // near the bottom right (dark there).
    const char *light = "#ffffff", *dark = "#121212";
    struct Case {
        const char *file;
        const char *topLeft, *bottomRight;
    };
    const auto colourAt = [](const QImage &image, int x, int y) { return QColor(image.pixel(x, y)).name().toStdString(); };
    for (const Case &c : {Case{"light", light, light}, Case{"dark", dark, dark}, Case{"system", light, dark}}) {
        const QImage image = read(QStringLiteral("assets/images/%1.png").arg(QLatin1String(c.file)));
        ASSERT_FALSE(image.isNull()) << c.file;
        EXPECT_EQ(colourAt(image, 4, 130), c.topLeft) << c.file;
        EXPECT_EQ(colourAt(image, 296, 440), c.bottomRight) << c.file;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255) << c.file << ": the picture is opaque";
    }
}

TEST_F(DrawArt, CategoryIconsAreDrawnOnATransparentSquare) {
    for (const QString &name : kCategoryIcons) {
        const QImage icon = read(QStringLiteral("art/category-icons/%1.png").arg(name));
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        const int last = icon.width() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << name.toStdString() << " corner " << corner.x() << "," << corner.y();
        // The centre carries the pictogram and most of the square is covered.
        EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255) << name.toStdString();
        int covered = 0;
        for (int y = 0; y < icon.height(); y += 4)
            for (int x = 0; x < icon.width(); x += 4)
                covered += qAlpha(icon.pixel(x, y)) > 0;
        EXPECT_GT(covered, (icon.width() / 4) * (icon.height() / 4) / 2) << name.toStdString();
    }
}

TEST_F(DrawArt, DrawsTheSameBytesEveryRun) {
    QTemporaryDir again;
    ASSERT_EQ(drawArt(again.path()), 0);
    QDirIterator files(out->path(), QDir::Files, QDirIterator::Subdirectories);
    int compared = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(out->path()).relativeFilePath(path);
        QFile a(path), b(again.filePath(relative));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << relative.toStdString();
        EXPECT_TRUE(a.readAll() == b.readAll()) << relative.toStdString() << " differs between runs";
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

TEST(DrawArtFailure, UnwritableDestinationFails) {
    // A plain file where the asset folder should be: nothing can be written below it.
    QTemporaryDir dir;
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString errors;
    EXPECT_NE(drawArt(blocked, &errors), 0);
    EXPECT_FALSE(errors.isEmpty());
}

} // namespace
