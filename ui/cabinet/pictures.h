#pragma once
// Loads the game's pictures by name, taking NAME@2x.png on any screen scaled above 100% (brought
// to the screen's own density), and draws a simple stand-in of the right size when a file is
// missing so the windows work either way.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zorbix {

class Pictures {
public:
    // `folder` holds NAME.png and NAME@2x.png; `devicePixelRatio` is the screen's.
    Pictures(QString folder, qreal devicePixelRatio);

    // The picture NAME ("cabinet", "knob", ...), its devicePixelRatio set so that its logical
    // size is the design size. Unknown names without a file give an empty image.
    QImage image(const QString& name) const;
    // The same without a stand-in: a null image when there is no file for NAME.
    QImage imageIfPresent(const QString& name) const;
    QPixmap pixmap(const QString& name) const { return QPixmap::fromImage(image(name)); }

    qreal devicePixelRatio() const { return m_ratio; }
    // The same folder for the cabinet shown at `zoom`: the pictures come at the zoomed density,
    // so that drawn through the zoom they stand 1:1 on the screen's pixels.
    Pictures zoomed(qreal zoom) const { return Pictures(m_folder, m_ratio * zoom); }
    // The logical (1x) size the design gives each picture.
    static QSize designSize(const QString& name);

private:
    QString m_folder;
    qreal m_ratio;
};

// Stand-in artwork at the design size times `ratio`; empty for names it does not know.
QImage placeholderPicture(const QString& name, qreal ratio);

}  // namespace zorbix
