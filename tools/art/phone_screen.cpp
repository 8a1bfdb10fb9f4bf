/*
 * Paints the miniature home screen in fixed logical units, layer by layer over a background fill:
 * rows first, then the title bar, tabs, status strip and home indicator, so each later layer
 * covers anything that overlaps it. Each helper sets its own pen and brush, and the outer save and
 * restore return the painter to the caller's state. Heights stack down from the top: status 24,
 * title 56, tabs 42, then rows of 72.
 */
#include "art/phone_screen.h"

#include "art/category_icons.h"

#include <QPainterPath>

#include <array>

namespace corvella::art {
namespace {

constexpr qreal kStatusHeight = 24, kTitleHeight = 56, kTabHeight = 42, kRowHeight = 72;

void bar(QPainter &p, qreal x, qreal y, qreal w, qreal h, const QColor &c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // A corner radius of half the height makes a pill: a 14-high bar gets round ends of radius 7.
    p.drawRoundedRect(QRectF(x, y, w, h), h / 2, h / 2);
}

QPen linePen(const QColor &c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void paintStatusBar(QPainter &p, const ScreenPalette &pal) {
    p.fillRect(QRectF(0, 0, kScreenWidth, kStatusHeight), pal.statusBar);
    QColor ink = pal.onTitleBar;
    ink.setAlphaF(0.85f);
    bar(p, 14, 8, 30, 8, ink); // the clock
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(300, 17), QPointF(314, 17), QPointF(314, 6)})); // signal
    p.drawRoundedRect(QRectF(322, 7, 22, 11), 2.5, 2.5); // battery
}

void paintMenuButton(QPainter &p, const QColor &ink, qreal y) {
    p.setPen(linePen(ink, 3));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(18, y + i * 7), QPointF(38, y + i * 7));
}

void paintGlobe(QPainter &p, const QColor &ink, const QPointF &c) {
    p.setPen(linePen(ink, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 11, 11);
    p.drawEllipse(c, 4.5, 11);
    p.drawLine(c + QPointF(-11, 0), c + QPointF(11, 0));
}

void paintSearch(QPainter &p, const QColor &ink, const QPointF &c) {
    p.setPen(linePen(ink, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-3, -3), 8, 8);
    p.drawLine(c + QPointF(3, 3), c + QPointF(11, 11));
}

void paintTitleBar(QPainter &p, const ScreenPalette &pal) {
    const qreal top = kStatusHeight, mid = top + kTitleHeight / 2;
    // One fill covers both the title and tab rows, 98 units from y 24, so the tab helper only
    // draws captions over it.
    p.fillRect(QRectF(0, top, kScreenWidth, kTitleHeight + kTabHeight), pal.titleBar);
    paintMenuButton(p, pal.onTitleBar, mid);
    bar(p, 72, mid - 7, 112, 14, pal.onTitleBar); // the title
    paintGlobe(p, pal.onTitleBar, QPointF(290, mid));
    paintSearch(p, pal.onTitleBar, QPointF(332, mid));
}

void paintTabs(QPainter &p, const ScreenPalette &pal) {
    // The middle of the tab row, raised one unit: 80 + 21 - 1 = 100.
    const qreal top = kStatusHeight + kTitleHeight, mid = top + kTabHeight / 2 - 1;
    // Five captions scroll sideways; the first three and a half fit the screen.
    const std::array<qreal, 4> widths{78, 52, 70, 64};
    qreal x = 16;
    for (size_t i = 0; i < widths.size(); ++i) {
        QColor ink = pal.onTitleBar;
        ink.setAlphaF(i == 0 ? 1.0f : 0.7f);
        bar(p, x, mid - 4.5, widths[i], 9, ink);
        if (i == 0)
            p.fillRect(QRectF(x - 16, top + kTabHeight - 3, widths[i] + 32, 3), pal.tabIndicator);
        // Each caption starts 32 after the previous one ends: x runs 16, 126, 210, 312, and the
        // last bar reaches 376, past the 360 edge.
        x += widths[i] + 32;
    }
}

void paintRows(QPainter &p, const ScreenPalette &pal) {
    struct Row {
        const char *icon;
        qreal titleWidth;
        qreal countWidth;
    };
    const std::array<Row, 6> rows{{{"basic", 120, 16}, {"boating", 96, 16}, {"climbing", 108, 9},
                                   {"fishing", 88, 16}, {"scouting", 116, 16}, {"camping", 100, 9}}};
    // Rows start below the tabs at y 122; six rows of 72 end at 554, above the 576 bottom where
    // the home indicator sits.
    qreal y = kStatusHeight + kTitleHeight + kTabHeight;
    for (const Row &row : rows) {
        // Shrunk beforehand in one smooth step: the painter's own scaling would alias it.
        const int pixels = qRound(56 * p.transform().m11());
        const QImage icon = drawCategoryIcon(QString::fromLatin1(row.icon))
                                .scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QRectF(16, y + 8, 56, 56), icon);
        bar(p, 88, y + kRowHeight / 2 - 6, row.titleWidth, 12, pal.text);
        // Count bars are right-aligned, ending 20 units from the right edge whatever their width.
        bar(p, kScreenWidth - 20 - row.countWidth, y + kRowHeight / 2 - 4.5, row.countWidth, 9, pal.count);
        p.fillRect(QRectF(88, y + kRowHeight - 1, kScreenWidth - 88, 1), pal.divider);
        y += kRowHeight;
    }
}

void paintHomeIndicator(QPainter &p, const ScreenPalette &pal) {
    QColor ink = pal.text;
    ink.setAlphaF(0.55f);
    // A centred 108-wide pill whose top is 10 units above the bottom edge.
    bar(p, kScreenWidth / 2 - 54, kScreenHeight - 10, 108, 5, ink);
}

} // namespace

void paintPhoneScreen(QPainter &p, const ScreenPalette &palette) {
    p.save();
    p.fillRect(QRectF(0, 0, kScreenWidth, kScreenHeight), palette.background);
    paintRows(p, palette);
    paintTitleBar(p, palette);
    paintTabs(p, palette);
    paintStatusBar(p, palette);
    paintHomeIndicator(p, palette);
    p.restore();
}

} // namespace corvella::art
