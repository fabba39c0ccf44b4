/*
 * Draws the symbols of the designs into two tall sheets, one block per design stacked downwards,
 * at a whole-number scale. Both sheets get their symbols from renderSymbol, which paints the
 * vector artwork large and shrinks it, so a symbol looks alike in the strips and the pay table.
 * Positions come from the layout constants in logical pixels and are multiplied by the scale, so a
 * block's place here has to match where the layout says it is.
 */
#include "sheets.h"

#include <array>
#include <cmath>

#include "canvas.h"

namespace zorbix {

namespace {

constexpr qreal kRowHeight = 15;
constexpr qreal kPaySymbol = 14;

// A pay-table row's top to a hundredth of a pixel, as the sheets have always been drawn: a row
// a third of a pixel down, drawn at .3333 instead of .33, shades a few pixels of the @2x sheet
// differently.
qreal rowTop(std::size_t row) { return std::round(art::payRowTop(row) * 100) / 100; }

}  // namespace

QImage renderSymbol(const SymbolPainter& symbol, int px) {
    constexpr int kSuper = 256;
    QImage big(kSuper, kSuper, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        // The inner block destroys the painter, which ends painting on the image, before the image
        // is read for scaling.
        QPainter p(&big);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        p.scale(kSuper / kSymbolBox, kSuper / kSymbolBox);
        symbol(p, QRectF(0, 0, kSymbolBox, kSymbolBox));
    }
    return big.scaled(px, px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage symbolSheet(int scale) {
    QImage sheet(art::kStripBlockWidth * scale, art::picture("strips").height * scale,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    const int size = kSymbolSize * scale;
    const int left = (art::kStripBlockWidth * scale - size) / 2;
    // At scale 2 the symbol is 60 pixels high and starts at 2, filling rows 2 to 61 of the 64 on
    // view.
    const int top = scale;  // body in rows 1..31 of the 32 on view
    for (size_t d = 0; d < designs().size(); ++d) {
        for (int k = 0; k < 8; ++k) {
            const int y = (int(d) * art::kStripBlockHeight + k * art::kCellPitch) * scale + top;
            p.drawImage(left, y, renderSymbol(designs()[d].symbols[k], size));
        }
    }
    return sheet;
}

QImage paytableSheet(int scale) {
    return paintImage(
        QSize(art::kPayBlockWidth, art::picture("paytables").height), scale,
        [scale](QPainter& p) {
            // The symbol is rendered at its scaled size, 28 pixels at scale 2, while the rectangle
            // it is drawn into stays 14 logical pixels wide.
            const int px = int(kPaySymbol * scale);
            auto placeSymbol = [&](const SymbolPainter& s, qreal cx, qreal top) {
                const QRectF r(cx - kPaySymbol / 2, top + (kRowHeight - kPaySymbol) / 2, kPaySymbol,
                               kPaySymbol);
                p.drawImage(r, renderSymbol(s, px));
            };
            auto placeAny = [&](qreal cx, qreal top) {
                drawFittedText(p, QRectF(cx - 11, top + 2, 22, kRowHeight - 4), "ANY",
                               QColor(255, 30, 30));
            };
            for (size_t d = 0; d < designs().size(); ++d) {
                const Design& design = designs()[d];
                const qreal base = qreal(d) * art::kPayBlockHeight;
                for (size_t row = 0; row < art::kPayTableTriples.size(); ++row) {
                    for (qreal cx : art::kPayColumnCentres) {
                        // The triples hold symbol numbers counted from 1, hence the subtraction.
                        // The same symbol goes in each column of the row.
                        placeSymbol(design.symbols[art::kPayTableTriples[row] - 1], cx,
                                    base + rowTop(row));
                    }
                }
                p.fillRect(QRectF(2, base + 120, art::kPayBlockWidth - 4, 1), Qt::white);
                // Index 2 plays the cherry's part in whatever design is drawn: the stop sign in
                // Traffic Signs, the heart in Cards. Reordering a design's symbols changes what
                // these rows show.
                const SymbolPainter& cherry = design.symbols[2];
                // cherry cherry ANY; cherry ANY cherry; cherry ANY ANY
                const std::array<std::array<bool, 3>, 3> cherryRows = {
                    {{true, true, false}, {true, false, true}, {true, false, false}}};
                for (size_t row = 0; row < cherryRows.size(); ++row) {
                    // The cherry rows continue the numbering of the triples at 8, 9 and 10, below
                    // the white rule.
                    const qreal top = base + rowTop(8 + row);
                    for (size_t c = 0; c < 3; ++c) {
                        if (cherryRows[row][c]) {
                            placeSymbol(cherry, art::kPayColumnCentres[c], top);
                        } else {
                            placeAny(art::kPayColumnCentres[c], top);
                        }
                    }
                }
            }
        },
        Qt::black);
}

}  // namespace zorbix
