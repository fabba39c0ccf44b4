// Paths of generated files and small image helpers shared by the asset tests.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace zorbix::test {

inline QString dataFile(const QString& relative) {
    return QStringLiteral(ZORBIX_DATA_DIR "/") + relative;
}

// Loads a picture in its own pixels (the @2x naming would otherwise mark it high-DPI).
inline QImage loadPicture(const QString& relative) {
    QImage img(dataFile(relative));
    img.setDevicePixelRatio(1);
    return img.convertToFormat(QImage::Format_ARGB32);
}

// A pixel counts as background when it is (nearly) black or transparent.
inline bool isBackground(QRgb c) {
    return qAlpha(c) < 16 || (qRed(c) < 16 && qGreen(c) < 16 && qBlue(c) < 16);
}

// Bounding box of the non-background pixels inside area, in area's coordinates.
inline QRect contentBox(const QImage& img, const QRect& area) {
    int left = area.width(), top = area.height(), right = -1, bottom = -1;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (!isBackground(img.pixel(area.left() + x, area.top() + y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Mean absolute difference per channel (0..255) of two equally sized images.
inline double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

}  // namespace zorbix::test
