#pragma once
// Draws the nine strips at display rate while they move. Each symbol window gets a face over
// its strip that paints the strip's picture (inversions included) where ReelMotion says,
// repeating the strip above and below so the step from the last cell to the first never
// skips. The faces show, and the frame timer runs, only while some strip glides or settles;
// otherwise the strips themselves are what the player sees, exactly as the ticks left them.
// Qt paints nothing of the strips under the opaque faces, and the frames are locked to the
// ticks: one at each tick, the others evenly between.
// The nine faces show and hide together as one layer over the symbol windows, and the strips
// never hide: with the pointer over the window, Qt asks the X server where it is (a round trip)
// for every widget that shows, so a spin starts and stops with one such question, not eighteen.
// The faces are no widgets of their own: the layer paints the moving ones in one paint event
// of one update region a frame, not nine widgets' events, regions and painters.

#include <QImage>
#include <QLabel>
#include <QObject>
#include <QRegion>
#include <QWidget>
#include <array>
#include <memory>

#include "ui/cabinet/frame_clock.h"
#include "ui/cabinet/reel_motion.h"

class QPainter;
class QTimer;

namespace zorbix {

class PictureBox;
class ReelAnimator;

// One window's moving strip, over the window's frame and the strip inside it.
class ReelFace {
public:
    ReelFace(ReelAnimator& animator, int strip, PictureBox& source, const QRect& place);
    // Whether the strip would be drawn otherwise than it was last painted.
    bool stale() const;
    // Paints the face at its place in the layer.
    void paint(QPainter& p);
    PictureBox& source() const { return m_source; }
    const QRect& place() const { return m_place; }

private:
    void paintFace(QPainter& p);
    void paintStrip(QPainter& p, const QImage& picture, double top) const;
    const QImage& blurred();

    ReelAnimator& m_animator;
    int m_strip;
    PictureBox& m_source;
    QRect m_place;  // in the layer
    QImage m_blurred;
    qint64 m_blurredKey = -1;
    // What the last paint showed: a strip at rest costs nothing while the others move.
    ReelMotion::Frame m_painted{1, -1};
    qint64 m_paintedKey = -1;
};

class ReelAnimator : public QObject {
    Q_OBJECT
public:
    static constexpr int kFramesPerTick = 3;  // 50 frames a second at 60 ms ticks

    // The nine strips, each inside its window's frame; the faces are made here.
    ReelAnimator(const std::array<PictureBox*, 9>& strips, QObject* parent = nullptr);
    ~ReelAnimator() override;

    // The clock the frames read; nullptr goes back to the steady clock.
    void setClock(const FrameClock* clock);
    const FrameClock& clock() const { return *m_clock; }
    void setTickInterval(int ms);
    // The picture under the layer between the windows (the cabinet: a label whose picture
    // stands at its origin, beside the layer in the same parent). Given one, the layer draws it
    // there itself and repaints one rectangle a frame; without, it is masked to the windows.
    void setBackdrop(const QLabel* picture);
    // Off, the strips are drawn at the ticks only (benchmarks compare the two).
    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    void setReducedMotion(bool on) { m_motion.setReducedMotion(on); }
    bool reducedMotion() const { return m_motion.reducedMotion(); }

    // An animation tick starts and ends; strips placed in between are animation steps.
    void beginTick();
    void endTick();
    // Strip of window 1..9 now stands at `top` pixels.
    void place(int window, int top);

    ReelMotion::Frame frame(int strip) const { return m_motion.frame(strip, m_clock->msecs()); }
    // The display timer runs (faces shown).
    bool running() const;
    // One display frame: repaints the faces, or stops once nothing moves any more.
    void refresh();
    // Tests compare the faces with the tick-only strips under them.
    void setFacesVisible(bool visible);
    // The layer's paint event: the faces its region touches.
    void paintFaces(QPainter& p, const QRegion& region);

private:
    void frameDue();
    void redraw(bool now);
    void start();
    void stop();

    SteadyFrameClock m_steady;
    const FrameClock* m_clock = &m_steady;
    ReelMotion m_motion;
    QWidget* m_faceLayer = nullptr;  // paints the faces, as high in the stack as the frames
    QRegion m_covered;               // the nine frames, in the layer
    const QLabel* m_backdrop = nullptr;
    std::array<std::unique_ptr<ReelFace>, 9> m_faces{};
    QTimer* m_timer = nullptr;
    bool m_enabled = true;
    bool m_inTick = false;
};

}  // namespace zorbix
