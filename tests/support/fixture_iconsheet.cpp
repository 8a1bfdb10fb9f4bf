// Paints the icon sheet of the fixture catalogue: one plain icon for every image key of its
// knots and categories, so the whole-app tests start over a complete asset folder.
//
//   fixture_iconsheet <knots.db> <sprites folder>   writes iconsheet.png and iconsheet.json

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Each icon fills a 64-pixel square cell, and cells run eight to a row, so the sheet is always 512
// pixels wide.
constexpr int cell = 64;
constexpr int columns = 8;

// Gives the distinct image keys of knots and categories in sorted order, since union drops
// duplicates across both tables. It gives an empty list when the database cannot be opened, and
// fewer or no keys when the query fails; sqlite3_close still runs because a failed open can leave
// a handle behind.
QStringList imageKeys(const char *dbPath) {
    QStringList keys;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(dbPath, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return keys;
    }
    sqlite3_stmt *statement = nullptr;
    const char *sql = "select image from knot union select image from category order by 1";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            keys << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return keys;
}

QJsonObject rect(int x, int y, int w, int h) {
    return {{QStringLiteral("x"), x},
            {QStringLiteral("y"), y},
            {QStringLiteral("w"), w},
            {QStringLiteral("h"), h}};
}

/// A ring in a colour of its own for each key, on a transparent ground.
void paintIcon(QPainter &painter, int x, int y, const QString &key) {
    // The hue is the key's hash taken modulo 360, so keys differ in colour while saturation and
    // value stay fixed.
    const QColor colour = QColor::fromHsv(int(qHash(key) % 360), 160, 200);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 8));
    painter.setBrush(Qt::NoBrush);
    // An 8-pixel ring inset 8 pixels on each side, so 48 pixels across, with a filled dot 16
    // pixels across (64 - 48) at the centre.
    painter.drawEllipse(QRectF(x + 8, y + 8, cell - 16, cell - 16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(130));
    painter.drawEllipse(QRectF(x + 24, y + 24, cell - 48, cell - 48));
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Exit code 2 means wrong arguments, and 1 means there were no keys or the output could not be
    // written.
    if (argc != 3) {
        std::fputs("usage: fixture_iconsheet <knots.db> <sprites folder>\n", stderr);
        return 2;
    }
    const QStringList keys = imageKeys(argv[1]);
    if (keys.isEmpty()) {
        std::fprintf(stderr, "fixture_iconsheet: no image keys in %s\n", argv[1]);
        return 1;
    }
    // Rounds up, so a partly filled last row still gets space: 17 keys give (17 + 7) / 8 = 3 rows.
    const int rows = int((keys.size() + columns - 1) / columns);
    QImage sheet(columns * cell, rows * cell, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    QJsonArray frames;
    for (int i = 0; i < keys.size(); ++i) {
        // Index 9, for example, lands in column 1 of row 1, at x = 64 and y = 64.
        const int x = (i % columns) * cell, y = (i / columns) * cell;
        paintIcon(painter, x, y, keys[i]);
        frames.append(QJsonObject{
            {QStringLiteral("filename"), keys[i] + QStringLiteral(".png")},
            {QStringLiteral("frame"), rect(x, y, cell, cell)},
            {QStringLiteral("rotated"), false},
            {QStringLiteral("trimmed"), false},
            {QStringLiteral("spriteSourceSize"), rect(0, 0, cell, cell)},
            {QStringLiteral("sourceSize"),
             QJsonObject{{QStringLiteral("w"), cell}, {QStringLiteral("h"), cell}}},
            {QStringLiteral("pivot"), QJsonObject{{QStringLiteral("x"), 0.5}, {QStringLiteral("y"), 0.5}}}});
    }
    // Painting has to be finished before the image is saved.
    painter.end();

    const QDir out(QString::fromLocal8Bit(argv[2]));
    QFile table(out.filePath(QStringLiteral("iconsheet.json")));
    // The checks stop at the first failure, so the PNG may already be written when opening the
    // JSON file fails.
    if (!QDir().mkpath(out.path()) || !sheet.save(out.filePath(QStringLiteral("iconsheet.png")), "PNG") ||
        !table.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "fixture_iconsheet: cannot write to %s\n", argv[2]);
        return 1;
    }
    table.write(QJsonDocument(QJsonObject{{QStringLiteral("frames"), frames}}).toJson());
    return 0;
}
