#pragma once
// Picture sheets whose design blocks are solid colours, so a test can tell which block was
// copied where by looking at one pixel.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include "layout/pictures.h"

namespace zorbix::test {

inline QColor stripColour(int design) { return QColor(design * 20, 255 - design * 20, 7); }
inline QColor payColour(int design) { return QColor(9, design * 20, 255 - design * 20); }

inline QImage blockSheet(int width, int height, int block, QColor (*colour)(int), int scale) {
    QImage img(width * scale, height * scale, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb c = colour(y / (block * scale) + 1).rgb();
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, c);
    }
    return img;
}

enum class SheetFiles { Sheets, Blocks, Both };

// strips.png and paytables.png (and their @2x forms when `withDouble`) in `folder`; with
// Blocks, each design's block as a file of its own instead (strips-3.png), as the game also has.
inline void writeSheets(const QString& folder, bool withDouble = false,
                        SheetFiles files = SheetFiles::Sheets) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    for (int scale : {1, 2}) {
        if (scale == 2 && !withDouble) break;
        const QString suffix = scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
        const art::Picture strips = art::picture("strips"), pays = art::picture("paytables");
        struct Sheet {
            const char* name;
            QImage image;
            int width, height;
        };
        for (const Sheet& s :
             {Sheet{"strips",
                    blockSheet(strips.width, strips.height, art::kStripBlockHeight, stripColour,
                               scale),
                    art::kStripBlockWidth, art::kStripBlockHeight},
              Sheet{"paytables",
                    blockSheet(pays.width, pays.height, art::kPayBlockHeight, payColour, scale),
                    art::kPayBlockWidth, art::kPayBlockHeight}}) {
            if (files != SheetFiles::Blocks) s.image.save(dir.filePath(s.name + suffix));
            if (files == SheetFiles::Sheets) continue;
            for (int d = 1; d <= 12; ++d)
                s.image.copy(0, (d - 1) * s.height * scale, s.width * scale, s.height * scale)
                    .save(dir.filePath(QString::fromStdString(art::designBlockName(s.name, d)) +
                                       suffix));
        }
    }
}

}  // namespace zorbix::test
