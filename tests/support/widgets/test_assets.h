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

// strips.png and paytables.png (and their @2x forms when `withDouble`) in `folder`.
inline void writeSheets(const QString& folder, bool withDouble = false) {
    QDir().mkpath(folder);
    const QDir dir(folder);
    for (int scale : {1, 2}) {
        if (scale == 2 && !withDouble) break;
        const QString suffix = scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
        const art::Picture strips = art::picture("strips"), pays = art::picture("paytables");
        blockSheet(strips.width, strips.height, art::kStripBlockHeight, stripColour, scale)
            .save(dir.filePath("strips" + suffix));
        blockSheet(pays.width, pays.height, art::kPayBlockHeight, payColour, scale)
            .save(dir.filePath("paytables" + suffix));
    }
}

}  // namespace zorbix::test
