#pragma once
// The winning lines drawn over the machine: each paying line from its marker arrow across its
// three windows in the markers' red, and the marker arrows of those lines marked in yellow
// (lit or not, as the blinking or the steady mark asks).

#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QWidget>
#include <array>

class QLabel;
class QPainter;

namespace zorbix {

class WinLines : public QWidget {
public:
    // The eight line markers Image1(1)..Image8(1), on `client`; the overlay covers them and the
    // symbol windows.
    WinLines(const std::array<QLabel*, 8>& markers, QWidget* client);

    // Lines 1..8 to draw; none hides the overlay.
    void setLines(const QList<int>& lines);
    // Draws `lines` ahead, marks lit and not, for a later setLines(lines): the overlay then
    // only copies its picture to the screen.
    void prepare(const QList<int>& lines);
    const QList<int>& lines() const { return m_lines; }
    void setMarksLit(bool lit);
    bool marksLit() const { return m_lit; }

    // The path line 1..8 is drawn along, in the machine's pixels: from the tip of its marker
    // through the centres of its windows (lead first) to just past the last one.
    QPolygonF path(int line) const;

    static QColor lineColour();
    static QColor markColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage markOf(int line) const;
    void draw(QPainter& p, const QList<int>& lines, bool lit) const;
    // The drawing of `lines` with the marks `lit`, at the screen's pixel ratio; null where the
    // ratio is fractional (the overlay is then drawn in place, as the copy would fall on other
    // sub-pixel places).
    QImage drawn(const QList<int>& lines, bool lit) const;
    struct Prepared {
        QList<int> lines;
        bool lit = false;
        qreal ratio = 1;
        QImage picture;
    };

    std::array<QLabel*, 8> m_markers;
    QList<int> m_lines;
    bool m_lit = false;
    std::array<Prepared, 2> m_prepared;  // marks not lit, lit
};

}  // namespace zorbix
