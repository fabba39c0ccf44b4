#include "ui/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <utility>

namespace zorbix {

Pictures::Pictures(QString folder, qreal devicePixelRatio)
    : m_folder(std::move(folder)), m_ratio(std::max<qreal>(devicePixelRatio, 1.0)) {}

QSize Pictures::designSize(const QString& name) {
    static const QHash<QString, QSize> sizes = {
        {"strips", {66, 3443}},    {"paytables", {140, 2045}},  {"cabinet", {550, 401}},
        {"lever_rest", {40, 145}}, {"lever_pulled", {49, 117}}, {"knob", {33, 32}},
        {"marker_right", {10, 9}}, {"marker_down", {9, 10}},    {"buy_cashin", {51, 67}},
        {"about", {307, 219}},     {"crosses", {36, 100}},
    };
    return sizes.value(name);
}

QImage Pictures::image(const QString& name) const {
    const QDir dir(m_folder);
    if (m_ratio > 1.0) {
        QImage hi(dir.filePath(name + QStringLiteral("@2x.png")));
        if (!hi.isNull()) {
            if (m_ratio == 2.0) {
                hi.setDevicePixelRatio(2.0);
                return hi;
            }
            // Any other scale (125%, 150%, 300%) gets the double-density art brought to the
            // screen's own density once, smoothly: drawn 1:1 it stays crisp, where the plain
            // art stretched at paint time would blur and the @2x art shrunk there would alias.
            QImage fitted = hi.scaled((QSizeF(hi.size()) * (m_ratio / 2.0)).toSize(),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            fitted.setDevicePixelRatio(m_ratio);
            return fitted;
        }
    }
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    QImage plain(path);
    if (!plain.isNull()) return plain;
    // The window still works with a drawn stand-in; the log tells whoever installed the game.
    qWarning("zorbix-slots: picture not found: %s", qPrintable(path));
    QImage stand = placeholderPicture(name, m_ratio);
    stand.setDevicePixelRatio(m_ratio);
    return stand;
}

}  // namespace zorbix
