#pragma once
// A picture box: a persistent picture (what the window restores on every repaint) under a
// drawing surface that can be colour-inverted in place. Repainting the box copies the
// persistent picture back over the surface, which removes any inversion.

#include <QImage>
#include <QWidget>

namespace zorbix {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& name, QWidget* parent = nullptr);

    // Copies `source` (a block already cut from a sheet) to the persistent picture at (0, 0),
    // leaving the rest of the picture as it was.
    void copyPicture(const QImage& source);
    // Destination-invert of a rectangle (logical pixels) of the surface; the persistent
    // picture is untouched.
    void invertRect(const QRect& rect);
    // Readies the surface for a later invertRect: its own copy of the picture (and a painter
    // engine where one is needed), so the inversion itself neither copies nor allocates.
    // Shows nothing new.
    void prepareInversion();
    // Back to the persistent picture, then paint at once.
    void repaintBox();

    // The surface as shown, at device resolution.
    const QImage& surface() const { return m_surface; }

signals:
    void pressed(QPoint pos);
    void released(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage blank(const QSize& logical) const;
    QImage m_picture;
    QImage m_surface;
};

}  // namespace zorbix
