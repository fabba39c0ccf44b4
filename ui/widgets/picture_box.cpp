#include "ui/widgets/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/widgets/zoom_frame.h"

namespace zorbix {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage PictureBox::blank(const QSize& logical) const {
    const qreal ratio = surfaceRatio(this);
    QImage img(logical * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::black);
    return img;
}

namespace {

// The picture copyPicture made last. Boxes of one size given the same block over the same
// picture make the same picture: the nine strips of a design share one image until one of
// them is drawn on.
struct MadePicture {
    qint64 source = 0;
    qint64 before = 0;
    QSize size;
    qreal ratio = 0;
    QImage picture;
};

MadePicture& lastMade() {
    static MadePicture made;
    return made;
}

}  // namespace

void PictureBox::copyPicture(const QImage& source) {
    const qreal ratio = surfaceRatio(this);
    const qint64 before = m_picture.isNull() ? 0 : m_picture.cacheKey();
    MadePicture& last = lastMade();
    if (!source.isNull() && last.source == source.cacheKey() && last.before == before &&
        last.size == size() && last.ratio == ratio) {
        m_picture = last.picture;
    } else {
        // A picture made for another zoom starts again at this one's density.
        if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio) m_picture = blank(size());
        QPainter p(&m_picture);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), source);
        p.end();
        last = {source.cacheKey(), before, size(), ratio, m_picture};
    }
    m_surface = m_picture;
    update();
}

namespace {

// Opaque pixels at a whole pixel ratio: a rectangle covers whole device pixels, and inverting
// them by hand gives what a painter's NotDestination fill gives, without a painter to set up
// (which costs far more than the few thousand pixels of a symbol window).
bool invertsByHand(const QImage& img) {
    const qreal ratio = img.devicePixelRatio();
    return img.format() == QImage::Format_RGB32 && ratio == std::floor(ratio);
}

}  // namespace

void PictureBox::invertRect(const QRect& rect) {
    if (m_surface.isNull()) m_surface = blank(size());
    if (invertsByHand(m_surface)) {
        const int ratio = int(m_surface.devicePixelRatio());
        const QRect device = QRect(rect.topLeft() * ratio, rect.size() * ratio) & m_surface.rect();
        for (int y = device.top(); y <= device.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_surface.scanLine(y));  // detaches if shared
            for (int x = device.left(); x <= device.right(); ++x) line[x] ^= 0x00ffffff;
        }
    } else {
        QPainter p(&m_surface);
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.fillRect(rect, Qt::black);
    }
    update();
}

void PictureBox::prepareInversion() {
    if (m_surface.isNull()) {
        m_surface = blank(size());
    } else if (m_surface.cacheKey() == m_picture.cacheKey()) {
        m_surface = m_picture.copy();
    }
    if (!invertsByHand(m_surface)) {
        QPainter ready(&m_surface);  // the image keeps the engine this makes
    }
}

void PictureBox::repaintBox() {
    m_surface = m_picture.isNull() ? blank(size()) : m_picture;
    repaint();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!m_surface.isNull()) p.drawImage(QPoint(0, 0), m_surface);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    // A larger box keeps what it holds in its top-left corner; the new area is black. A
    // surface that is the picture itself stays one image.
    const bool shared = m_surface.cacheKey() == m_picture.cacheKey();
    auto grow = [this](QImage& img) {
        if (img.isNull()) return;
        const qreal ratio = surfaceRatio(this);
        if (img.devicePixelRatio() == ratio && img.size() == size() * ratio) return;
        QImage bigger = blank(size());
        QPainter p(&bigger);
        p.drawImage(QPoint(0, 0), img);
        p.end();
        img = bigger;
    };
    grow(m_picture);
    if (shared)
        m_surface = m_picture;
    else
        grow(m_surface);
}

void PictureBox::mousePressEvent(QMouseEvent* event) { emit pressed(event->position().toPoint()); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->position().toPoint());
}

}  // namespace zorbix
