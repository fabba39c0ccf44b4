// Drawing helpers shared by every picture: scaled canvases, emoji glyphs, bevels and chrome.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

namespace zorbix {

using PaintFn = std::function<void(QPainter&)>;

// Paints in logical pixels onto an image `scale` times larger, so one drawing routine
// yields both the normal picture and its @2x twin.
QImage paintImage(QSize logical, int scale, const PaintFn& paint, QColor fill = Qt::transparent);

// Writes NAME.png and NAME@2x.png into dir; returns false if either could not be written.
// The picture as it is stored: without its alpha channel when every pixel is opaque.
QImage storedForm(const QImage& img);
// Saves the stored form as PNG (png_file.h).
bool savePicture(const QImage& img, const QString& path);
bool savePicturePair(const QString& dir, const QString& name, QSize logical, const PaintFn& paint,
                     QColor fill = Qt::transparent);

// Draws a colour emoji fitted (aspect kept, centred) into target. The font is a bitmap
// font, so the glyph is rendered at its native size once and scaled smoothly from there.
void drawEmoji(QPainter& p, const QRectF& target, const QString& emoji);
bool emojiAvailable(const QString& emoji);

// Text fitted into a box: the font size shrinks until the text fits.
void drawFittedText(QPainter& p, const QRectF& box, const QString& text, QColor color,
                    const QString& family = QStringLiteral("DejaVu Sans"), bool bold = true,
                    Qt::Alignment align = Qt::AlignCenter);
// Same, with a dark outline round the letters for signs that must read on any background.
void drawOutlinedText(QPainter& p, const QRectF& box, const QString& text, QColor fill,
                      QColor outline, qreal outlineWidth, bool bold = true);

// A raised (or sunken) frame of the given width: light on the top-left, dark bottom-right.
void drawBevel(QPainter& p, const QRectF& r, qreal width, bool raised, QColor base);
// A polished metal bar filling r, lit from above.
void fillChrome(QPainter& p, const QRectF& r, qreal radius = 0, bool vertical = true);
// A black read-out window with a sunken rim and a faint glass sheen.
void drawReadout(QPainter& p, const QRectF& r);
// A small light bulb with a glow.
void drawBulb(QPainter& p, QPointF centre, qreal radius, QColor color);

}  // namespace zorbix
