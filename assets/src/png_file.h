#pragma once
// PNG files written with the Up row filter alone. Qt's writer lets libpng pick any filter row
// by row, and the Paeth and Average filters it often picks make a picture decode about twice
// as slowly; Up costs a few percent of file size and decodes at close to copying speed.

#include <QImage>
#include <QString>

namespace zorbix {

// Writes `img` (any format; with an alpha channel only when it has one) to `path`.
bool writePng(const QImage& img, const QString& path);

}  // namespace zorbix
