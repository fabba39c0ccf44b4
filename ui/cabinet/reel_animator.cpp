#include "ui/cabinet/reel_animator.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "engine/pay_lines.h"
#include "engine/reel_strips.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/plain_picture.h"
#include "ui/widgets/twips.h"

namespace zorbix {

namespace {

// The strip repeats every eight cells; a tick moves it half a cell.
constexpr int kCellPixels = twipsToPixels(ReelStrips::kCell);
constexpr int kPeriodPixels = kCellPixels * kPositionCount;
constexpr int kStepPixels = twipsToPixels(ReelStrips::kStep);
// How far the blur smears a full-speed strip, and how much of it shows: a light touch.
constexpr int kBlurReach = 4;  // pixels either side
constexpr double kBlurOpacity = 0.6;

// The layer over the nine frames; it paints the faces and nothing else.
class ReelLayer : public QWidget {
public:
    ReelLayer(ReelAnimator& animator, QWidget* parent) : QWidget(parent), m_animator(animator) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        m_animator.paintFaces(p, event->region());
    }

private:
    ReelAnimator& m_animator;
};

}  // namespace

ReelFace::ReelFace(ReelAnimator& animator, int strip, PictureBox& source, const QRect& place)
    : m_animator(animator), m_strip(strip), m_source(source), m_place(place) {}

void ReelFace::paintStrip(QPainter& p, const QImage& picture, double top) const {
    // The copy one period further down shows the first cells below the last one.
    const qreal y = top;
    p.drawImage(QPointF(m_source.x(), y), picture);
    if (y + kPeriodPixels < m_place.height())
        p.drawImage(QPointF(m_source.x(), y + kPeriodPixels), picture);
}

const QImage& ReelFace::blurred() {
    const QImage& sharp = m_source.surface();
    if (sharp.cacheKey() == m_blurredKey) return m_blurred;
    // A vertical box blur along the circular strip: the average of shifted copies, each drawn
    // with the share that keeps the running result an average.
    QImage out(sharp.size(), sharp.format());
    out.setDevicePixelRatio(sharp.devicePixelRatio());
    out.fill(Qt::black);
    QPainter p(&out);
    int n = 0;
    for (int dy = -kBlurReach; dy <= kBlurReach; ++dy, ++n) {
        p.setOpacity(1.0 / double(n + 1));
        for (int k : {-1, 0, 1}) p.drawImage(QPointF(0, dy + k * kPeriodPixels), sharp);
    }
    p.end();
    m_blurred = out;
    m_blurredKey = sharp.cacheKey();
    return m_blurred;
}

bool ReelFace::stale() const {
    const ReelMotion::Frame f = m_animator.frame(m_strip);
    return f.top != m_painted.top || f.blur != m_painted.blur ||
           m_source.surface().cacheKey() != m_paintedKey;
}

void ReelFace::paint(QPainter& p) {
    p.save();
    p.setClipRect(m_place);
    p.translate(m_place.topLeft());
    paintFace(p);
    p.restore();
}

void ReelFace::paintFace(QPainter& p) {
    const QImage& sharp = m_source.surface();
    const ReelMotion::Frame f = m_animator.frame(m_strip);
    m_painted = f;
    m_paintedKey = sharp.cacheKey();
    // An opaque strip at least a period tall and as wide as the face covers it whole, with the copy
    // below the last cell: only a missing or see-through picture needs the black behind it.
    const QSizeF size = sharp.deviceIndependentSize();
    if (sharp.isNull() || sharp.hasAlphaChannel() || m_source.x() > 0 ||
        m_source.x() + size.width() < m_place.width() || size.height() < kPeriodPixels)
        p.fillRect(QRect(QPoint(0, 0), m_place.size()), Qt::black);
    if (sharp.isNull()) return;
    paintStrip(p, sharp, f.top);
    if (f.blur > 0) {
        p.setOpacity(f.blur * kBlurOpacity);
        paintStrip(p, blurred(), f.top);
    }
}

ReelAnimator::ReelAnimator(const std::array<PictureBox*, 9>& strips, QObject* parent)
    : QObject(parent), m_motion(kPeriodPixels, kStepPixels) {
    // The layer covers the nine frames and paints nothing itself; it stands right above the
    // highest frame, so whatever the machine stacks over a frame stays over its face.
    QWidget* machine = strips[0]->parentWidget()->parentWidget();
    QRect frames;
    int highest = -1;
    for (PictureBox* strip : strips) {
        frames |= strip->parentWidget()->geometry();
        highest = std::max<int>(highest, int(machine->children().indexOf(strip->parentWidget())));
    }
    m_faceLayer = new ReelLayer(*this, machine);
    m_faceLayer->setObjectName("ReelFaces");
    m_faceLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_faceLayer->setGeometry(frames);
    // Opaque where the faces are, so that Qt paints neither the frames nor the strips under
    // them, not even when a tick moves a strip; the cabinet between the windows shows through
    // until the layer is given the cabinet's picture to draw there itself (setBackdrop).
    for (PictureBox* strip : strips)
        m_covered += strip->parentWidget()->geometry().translated(-frames.topLeft());
    m_faceLayer->setAttribute(Qt::WA_OpaquePaintEvent);
    m_faceLayer->setMask(m_covered);
    m_faceLayer->hide();
    const QObjectList& stack = machine->children();
    for (qsizetype i = highest + 1; i < stack.size(); ++i) {
        auto* above = qobject_cast<QWidget*>(stack[i]);
        if (above && above != m_faceLayer) {
            m_faceLayer->stackUnder(above);
            break;
        }
    }
    for (std::size_t i = 0; i < strips.size(); ++i) {
        PictureBox* strip = strips[i];
        m_faces[i] = std::make_unique<ReelFace>(
            *this, int(i), *strip, strip->parentWidget()->geometry().translated(-frames.topLeft()));
        m_motion.place(int(i), strip->y(), true);
    }
    m_timer = new QTimer(this);
    m_timer->setObjectName("ReelFrames");
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ReelAnimator::frameDue);
    setTickInterval(m_motion.tickInterval());
}

void ReelAnimator::setTickInterval(int ms) {
    m_motion.setTickInterval(ms);
    m_timer->setInterval(std::max(1, m_motion.tickInterval() / kFramesPerTick));
}

ReelAnimator::~ReelAnimator() = default;

void ReelAnimator::setBackdrop(const QLabel* picture) {
    m_backdrop = picture;
    if (picture)
        m_faceLayer->clearMask();
    else
        m_faceLayer->setMask(m_covered);
}

void ReelAnimator::setClock(const FrameClock* clock) { m_clock = clock ? clock : &m_steady; }

void ReelAnimator::setEnabled(bool on) {
    m_enabled = on;
    if (!on) stop();
}

void ReelAnimator::beginTick() {
    m_inTick = true;
    m_motion.beginTick(m_clock->msecs());
}

void ReelAnimator::endTick() {
    m_inTick = false;
    if (m_enabled && m_motion.active()) {
        start();
        refresh();
        m_timer->start();  // the frames between this tick and the next, evenly spaced
    } else {
        stop();
    }
}

void ReelAnimator::place(int window, int top) {
    m_motion.place(window - 1, top, !m_inTick || !m_enabled);
}

bool ReelAnimator::running() const { return m_timer->isActive(); }

void ReelAnimator::start() {
    if (!m_timer->isActive()) setFacesVisible(true);
}

void ReelAnimator::stop() {
    if (m_timer->isActive() || !m_faceLayer->isHidden()) setFacesVisible(false);
    m_timer->stop();
}

void ReelAnimator::refresh() { redraw(false); }

void ReelAnimator::frameDue() { redraw(true); }

void ReelAnimator::redraw(bool now) {
    if (!m_motion.active()) {
        // The last glide or swing may end between ticks: finished once its time is up.
        stop();
        return;
    }
    // One region for every face that changes; a strip at rest costs nothing.
    QRegion changed;
    for (const auto& face : m_faces)
        if (face->stale()) changed += face->place();
    if (changed.isEmpty()) return;
    // With the cabinet drawn between the windows, one rectangle round every changed face:
    // the window system takes it as one upload rather than one for each face.
    if (m_backdrop) changed = changed.boundingRect();
    // Between ticks nothing else waits to be drawn: painted at once, a frame costs no posted
    // event and no wake-up of the event loop. At a tick the faces go with the tick's repaint.
    if (now)
        m_faceLayer->repaint(changed);
    else
        m_faceLayer->update(changed);
}

void ReelAnimator::paintFaces(QPainter& p, const QRegion& region) {
    if (m_backdrop) {
        const QRegion between = region - m_covered;
        if (!between.isEmpty()) {
            // The cabinet as its own label draws it: its picture at its origin, plain copies.
            const QPoint origin = m_backdrop->pos() - m_faceLayer->pos();
            const QPixmap picture = m_backdrop->pixmap();
            p.save();
            p.translate(origin);
            if (picture.isNull())
                p.fillRect(between.boundingRect().translated(-origin),
                           m_faceLayer->palette().window());
            else
                drawPlainCopies(p, between.translated(-origin), picture);
            p.restore();
        }
    }
    for (const auto& face : m_faces)
        if (region.intersects(face->place())) face->paint(p);
}

void ReelAnimator::setFacesVisible(bool visible) {
    // Under the shown faces the strips' frames take no updates, so a tick moving a strip
    // computes no repaint for it; they take them again, and repaint, as the faces go.
    if (visible)
        for (const auto& face : m_faces) face->source().parentWidget()->setUpdatesEnabled(false);
    m_faceLayer->setVisible(visible);
    if (!visible)
        for (const auto& face : m_faces) face->source().parentWidget()->setUpdatesEnabled(true);
}

}  // namespace zorbix
