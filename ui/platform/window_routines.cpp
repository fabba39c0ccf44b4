#include "ui/platform/window_routines.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <optional>

namespace zorbix {

namespace {

bool hasFrame(const QWidget* w) { return !w->windowFlags().testFlag(Qt::FramelessWindowHint); }

// The margins the window manager put round a shown window; none until it has framed it.
std::optional<QMargins> knownFrameMargins(const QWidget* w) {
    if (!w->isVisible()) return std::nullopt;
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    if (outer == inner) return std::nullopt;
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QRect screenArea(const QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// Centres the window again once the window manager has framed it, if its margins are not the
// ones the first centring assumed. It watches only the first moments after the window is
// shown, so it never fights a player who moves the window.
class FrameWatch : public QObject {
public:
    static constexpr char kName[] = "FrameWatch";

    FrameWatch(QWidget* window, const QMargins& assumed)
        : QObject(window), m_window(window), m_assumed(assumed) {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
        // Centred from its own show event, the window is already on its way to the screen.
        if (window->isVisible()) arm();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) arm();
        // The frame arrives with no event of its own: some platforms frame a window as it is
        // shown, X11 managers a moment later, with or without moving it.
        check();
        return false;
    }

private:
    void arm() {
        if (m_armed) return;
        m_armed = true;
        QTimer::singleShot(0, this, [this] { check(); });
        QTimer::singleShot(kWatchMs, this, [this] { finish(); });
    }

    void check() {
        if (m_done) return;
        const std::optional<QMargins> frame = knownFrameMargins(m_window);
        if (!frame) return;
        finish();
        // A maximized window (player mode) has no position of its own to correct.
        const bool placed =
            !(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        if (placed && *frame != m_assumed)
            m_window->move(centredFramePosition(screenArea(m_window), m_window->size(), *frame));
    }

    void finish() {
        m_done = true;
        m_window->removeEventFilter(this);
        deleteLater();
    }

    static constexpr int kWatchMs = 2000;
    QWidget* m_window;
    QMargins m_assumed;
    bool m_armed = false;
    bool m_done = false;
};

}  // namespace

QMargins expectedFrameMargins(const QWidget* window) {
    if (!hasFrame(window)) return {};
    if (const std::optional<QMargins> own = knownFrameMargins(window)) return *own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !hasFrame(other)) continue;
        if (const std::optional<QMargins> margins = knownFrameMargins(other)) return *margins;
    }
    return {};
}

void CenterWindow(QWidget* window) {
    const QRect area = screenArea(window);
    if (area.isNull()) return;
    const QMargins frame = expectedFrameMargins(window);
    window->move(centredFramePosition(area, window->size(), frame));
    if (hasFrame(window) && !knownFrameMargins(window)) {
        // One watch per window: centring again replaces the assumption of the last one.
        delete window->findChild<QObject*>(QLatin1String(FrameWatch::kName),
                                           Qt::FindDirectChildrenOnly);
        new FrameWatch(window, frame);
    }
}

void SetTopmost(QWidget* window, int placement) {
    if (placement != kTopmost && placement != kNotTopmost) return;
    const bool wanted = placement == kTopmost;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == wanted) return;

    // Changing window flags re-creates the native window and hides it; show it again where it
    // was, without taking the focus from whichever window has it.
    const bool wasVisible = window->isVisible();
    const QPoint pos = window->pos();
    const bool noActivate = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, wanted);
    window->move(pos);
    if (wasVisible) {
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    }
}

}  // namespace zorbix
