// The twelve wheel designs: eight symbol painters each, drawn into a 32 x 32 logical box.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace zorbix {

using SymbolPainter = std::function<void(QPainter&, const QRectF&)>;

struct Design {
    QString name;
    std::array<SymbolPainter, 8> symbols;  // positions 1..8; position 3 pays as the cherry
};

// The symbol box every painter draws into, in logical pixels.
inline constexpr qreal kSymbolBox = 32;

const std::vector<Design>& designs();

// A painter that shows one emoji filling the box.
SymbolPainter emojiSymbol(const QString& emoji);
// Emoji used by the designs, so the generator can report glyphs the font lacks.
QStringList emojiInUse();

// Designs built mostly from own drawing (the rest are emoji sets).
Design trafficSignsDesign();
Design cardsDesign();
Design countryFlagsDesign();
Design countryImagesDesign();

// Flags shared by the flag design and the country outlines, drawn to fill r.
void paintUsaFlag(QPainter& p, const QRectF& r);
void paintUkFlag(QPainter& p, const QRectF& r);
void paintFranceFlag(QPainter& p, const QRectF& r);

}  // namespace zorbix
