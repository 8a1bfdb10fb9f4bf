#pragma once
// The pictograms drawn on the category discs, each into a 256 by 256 square centred on the disc
// (radius 120). Each gets the disc's colour for the parts that cut into the drawing.

#include <QColor>
#include <QPainter>

namespace corvella::art {

// Activities
void drawBasic(QPainter &p, const QColor &disc);
void drawBoating(QPainter &p, const QColor &disc);
void drawClimbing(QPainter &p, const QColor &disc);
void drawFishing(QPainter &p, const QColor &disc);
void drawScouting(QPainter &p, const QColor &disc);
void drawCamping(QPainter &p, const QColor &disc);
void drawHousehold(QPainter &p, const QColor &disc);
void drawRescue(QPainter &p, const QColor &disc);
void drawArborist(QPainter &p, const QColor &disc);

// Knot types
void drawBends(QPainter &p, const QColor &disc);
void drawBinding(QPainter &p, const QColor &disc);
void drawHitches(QPainter &p, const QColor &disc);
void drawLoops(QPainter &p, const QColor &disc);
void drawStoppers(QPainter &p, const QColor &disc);

// Collections
void drawAll(QPainter &p, const QColor &disc);
void drawFavorites(QPainter &p, const QColor &disc);
void drawNew(QPainter &p, const QColor &disc);

/// A round-capped, round-joined pen: the strokes of the flat pictograms.
inline QPen boldPen(const QColor &c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

/// The near-white of the flat pictograms.
inline QColor pictogramInk() { return QColor(0xFF, 0xFF, 0xFF); }

} // namespace corvella::art
