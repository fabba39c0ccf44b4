/*
 * Turns painting functions into stored pictures and supplies the drawing helpers they share. A
 * picture pair runs its paint function once at each scale, drops an unneeded alpha channel and
 * goes out through writePng. The helpers that draw on a caller's painter save and restore its
 * state, so they can be called between other drawing steps. Emoji glyphs are rendered once into a
 * cache that lives as long as the program.
 */
#include "canvas.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>

#include "png_file.h"

namespace zorbix {

QImage paintImage(QSize logical, int scale, const PaintFn& paint, QColor fill) {
    QImage img(logical * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before anything is blended onto
    // it.
    img.fill(fill);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    // Scaling the painter rather than the finished image keeps the double size sharp: 307 by 219
    // at scale 2 is painted straight onto 614 by 438 pixels.
    p.scale(scale, scale);
    paint(p);
    // The painter has to let go of the image before it is handed back.
    p.end();
    return img;
}

QImage storedForm(const QImage& img) {
    if (!img.hasAlphaChannel()) return img;
    // This copy serves only the test. Its fixed 32-bit format makes the cast to QRgb below valid
    // whatever format came in. One pixel with an alpha of even 254 is enough to return the
    // original unchanged.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255) return img;
    }
    // Nothing shows through: without an alpha channel the game decodes it quicker and draws
    // it as a plain copy.
    return img.convertToFormat(QImage::Format_RGB32);
}

bool savePicture(const QImage& img, const QString& path) { return writePng(storedForm(img), path); }

bool savePicturePair(const QString& dir, const QString& name, QSize logical, const PaintFn& paint,
                     QColor fill) {
    const bool one = savePicture(paintImage(logical, 1, paint, fill), dir + "/" + name + ".png");
    const bool two = savePicture(paintImage(logical, 2, paint, fill), dir + "/" + name + "@2x.png");
    // Both files have been attempted by now, so a failure of the first doesn't keep the second
    // from being written.
    return one && two;
}

namespace {

QFont emojiFont() {
    QFont f(QStringLiteral("Noto Color Emoji"));
    f.setPixelSize(109);  // the size the bitmaps are stored at
    return f;
}

// The glyph cropped to its visible pixels.
const QImage& emojiImage(const QString& emoji) {
    // A glyph with no visible pixels is cached as a null image, so it isn't rendered again. The
    // returned reference points into this table; finish with it before asking for another emoji,
    // as an insertion may move the entries.
    static QHash<QString, QImage> cache;
    auto it = cache.find(emoji);
    if (it != cache.end()) return *it;
    QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The enclosing block ends the painter before the pixels are read.
        QPainter p(&img);
        p.setFont(emojiFont());
        p.drawText(QRect(0, 0, 200, 200), Qt::AlignCenter, emoji);
    }
    // The bounds start inside out, so the first visible pixel sets all four. If none is found,
    // right stays at -1 and marks the glyph as empty.
    int left = img.width(), top = img.height(), right = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Both bounds are inclusive, hence the + 1: columns 40 to 149 make a width of 110.
    QImage cropped = right < 0 ? QImage() : img.copy(left, top, right - left + 1, bottom - top + 1);
    return *cache.insert(emoji, cropped);
}

}  // namespace

bool emojiAvailable(const QString& emoji) { return !emojiImage(emoji).isNull(); }

void drawEmoji(QPainter& p, const QRectF& target, const QString& emoji) {
    const QImage& img = emojiImage(emoji);
    if (img.isNull()) return;
    // The tighter side decides: a glyph of 110 by 100 in a target of 42 by 40 becomes 42 by about
    // 38, then is centred.
    QSizeF size = QSizeF(img.size()).scaled(target.size(), Qt::KeepAspectRatio);
    QRectF r(QPointF(), size);
    r.moveCenter(target.center());
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, img);
    p.restore();
}

namespace {

QFont fittedFont(const QRectF& box, const QString& text, const QString& family, bool bold) {
    QFont f(family);
    f.setBold(bold);
    // Starts at the full box height and shrinks by 7 percent a step: 18 is tried as 18, 16, then
    // 15. The line height may exceed the box by a quarter, since it includes space that most
    // letters don't fill. If nothing fits, the last size tried is kept. The box must be taller
    // than 1 for a size to be set at all.
    qreal size = box.height();
    for (; size > 1; size *= 0.93) {
        f.setPixelSize(std::max(1, int(size)));
        QFontMetricsF fm(f);
        if (fm.horizontalAdvance(text) <= box.width() && fm.height() * 0.8 <= box.height()) break;
    }
    return f;
}

}  // namespace

void drawFittedText(QPainter& p, const QRectF& box, const QString& text, QColor color,
                    const QString& family, bool bold, Qt::Alignment align) {
    p.save();
    p.setFont(fittedFont(box, text, family, bold));
    p.setPen(color);
    p.drawText(box, int(align), text);
    p.restore();
}

void drawOutlinedText(QPainter& p, const QRectF& box, const QString& text, QColor fill,
                      QColor outline, qreal outlineWidth, bool bold) {
    const QFont f = fittedFont(box.adjusted(outlineWidth, outlineWidth, -outlineWidth, 0), text,
                               QStringLiteral("DejaVu Sans"), bold);
    QFontMetricsF fm(f);
    const qreal w = fm.horizontalAdvance(text);
    // This baseline puts the middle of ascent and descent on the box's centre. With an ascent of
    // 20 and a descent of 6 it lies 7 below the centre, and the text reaches 13 both ways.
    const QPointF origin(box.center().x() - w / 2,
                         box.center().y() + (fm.ascent() - fm.descent()) / 2);
    QPainterPath path;
    path.addText(origin, f, text);
    p.save();
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The stroke is centred on the letter's edge, and the fill painted afterwards covers its inner
    // half. An outline width of 3 therefore shows as 1.5 outside the letter, which keeps its full
    // weight.
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void drawBevel(QPainter& p, const QRectF& r, qreal width, bool raised, QColor base) {
    const QColor light = base.lighter(170), dark = base.darker(250);
    const QColor tl = raised ? light : dark, br = raised ? dark : light;
    // Each polygon is an L: this one covers the top and left sides, the next the bottom and right.
    // They share slanted edges at the top right and bottom left, which gives mitred corners.
    QPolygonF top{r.topLeft(),
                  r.topRight(),
                  r.topRight() + QPointF(-width, width),
                  r.topLeft() + QPointF(width, width),
                  r.bottomLeft() + QPointF(width, -width),
                  r.bottomLeft()};
    QPolygonF bottom{r.bottomRight(),
                     r.bottomLeft(),
                     r.bottomLeft() + QPointF(width, -width),
                     r.bottomRight() + QPointF(-width, -width),
                     r.topRight() + QPointF(-width, width),
                     r.topRight()};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(tl);
    p.drawPolygon(top);
    p.setBrush(br);
    p.drawPolygon(bottom);
    p.restore();
}

void fillChrome(QPainter& p, const QRectF& r, qreal radius, bool vertical) {
    QLinearGradient g(r.topLeft(), vertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0.0, QColor(250, 250, 252));
    g.setColorAt(0.18, QColor(200, 204, 212));
    g.setColorAt(0.45, QColor(120, 126, 138));
    g.setColorAt(0.55, QColor(90, 95, 106));
    g.setColorAt(0.8, QColor(190, 195, 204));
    g.setColorAt(1.0, QColor(110, 114, 122));
    p.save();
    p.setPen(QPen(QColor(40, 42, 48), 0.6));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void drawReadout(QPainter& p, const QRectF& r) {
    p.save();
    fillChrome(p, r.adjusted(-3, -3, 3, 3), 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(r);
    // The bevel is one pixel wide on a rectangle one pixel larger, so it lies wholly outside r and
    // the full window stays black for text.
    drawBevel(p, r.adjusted(-1, -1, 1, 1), 1, false, QColor(90, 90, 90));
    p.restore();
}

void drawBulb(QPainter& p, QPointF c, qreal radius, QColor color) {
    p.save();
    QRadialGradient glow(c, radius * 2.2);
    QColor halo = color;
    halo.setAlpha(110);
    glow.setColorAt(0, halo);
    glow.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The halo goes first and reaches 2.2 radii, so a bulb of radius 4 needs 8.8 pixels around its
    // centre to glow without being cut off.
    p.drawEllipse(c, radius * 2.2, radius * 2.2);
    QRadialGradient bulb(c - QPointF(radius * 0.35, radius * 0.35), radius * 1.2);
    bulb.setColorAt(0, Qt::white);
    bulb.setColorAt(0.35, color.lighter(130));
    bulb.setColorAt(1, color.darker(160));
    p.setBrush(bulb);
    p.setPen(QPen(color.darker(250), radius * 0.15));
    p.drawEllipse(c, radius, radius);
    p.restore();
}

}  // namespace zorbix
