#include "ui/cabinet/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <string_view>
#include <utility>

#include "layout/pictures.h"
#include "ui/platform/png_files.h"

namespace zorbix {

Pictures::Pictures(QString folder, qreal devicePixelRatio)
    : m_folder(std::move(folder)), m_ratio(std::max<qreal>(devicePixelRatio, 1.0)) {}

QSize Pictures::designSize(const QString& name) {
    const QByteArray latin = name.toLatin1();
    const art::Picture p = art::picture(std::string_view(latin.constData(), latin.size()));
    return QSize(p.width, p.height);
}

QImage Pictures::imageIfPresent(const QString& name) const {
    const QDir dir(m_folder);
    if (m_ratio > 1.0) {
        QImage hi = readPng(dir.filePath(name + QStringLiteral("@2x.png")));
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
    return readPng(dir.filePath(name + QStringLiteral(".png")));
}

QImage Pictures::image(const QString& name) const {
    QImage found = imageIfPresent(name);
    if (!found.isNull()) return found;
    // The window still works with a drawn stand-in; the log tells whoever installed the game.
    const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    qWarning("zorbix-slots: picture not found: %s", qPrintable(path));
    QImage stand = placeholderPicture(name, m_ratio);
    stand.setDevicePixelRatio(m_ratio);
    return stand;
}

}  // namespace zorbix
