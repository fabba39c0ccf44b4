#pragma once
// For start-up benchmarks only: with ZORBIX_QUIT_AT_FIRST_FRAME=1 in the environment the
// program prints "first_frame_ns N" (N: CLOCK_MONOTONIC in nanoseconds) on standard output once
// its main window has painted its first frame, and ends. Nothing else changes. Header-only and
// Qt Widgets alone, so the bare window the game is measured against uses the very same rule.

#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace zorbix {

class FirstFrameExit : public QObject {
public:
    explicit FirstFrameExit(QWidget& window) : QObject(&window), m_window(window) {
        // Any widget of the window counts: where opaque children cover it, the window itself
        // receives no paint event.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            m_seen = true;
            // The whole window paints and reaches the screen in this same pass; a queued call
            // runs once it is done.
            QMetaObject::invokeMethod(this, &FirstFrameExit::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first_frame_ns %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        // exit(), not quit(): quit() first asks every window to close.
        QApplication::exit(0);
    }

    QWidget& m_window;
    bool m_seen = false;
};

inline bool quitAtFirstFrameAsked() {
    return qEnvironmentVariableIntValue("ZORBIX_QUIT_AT_FIRST_FRAME") == 1;
}

// Installs the benchmark switch on `window` when the environment asks for it.
inline void exitAtFirstFrameIfAsked(QWidget& window) {
    if (quitAtFirstFrameAsked()) new FirstFrameExit(window);
}

}  // namespace zorbix
