#pragma once
// Runs work once a window's first frame is on screen, for the start-up steps that the first
// frame does not need. "On screen" is after the first paint of any of the window's widgets and
// after everything posted during that same pass (the frame is flushed by then, and a
// benchmark's first-frame report has run).

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <functional>

namespace zorbix {

// Work after the first frame that would stall a pull made the moment the window shows (loading
// libraries maps files, which holds up the window's thread too) waits this long: less than
// anyone takes to reach the lever.
inline constexpr int kShortlyAfterFirstFrameMs = 100;

class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget& window, std::function<void()> work)
        : QObject(&window), m_window(window), m_work(std::move(work)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            qApp->removeEventFilter(this);
            // Twice queued: behind whatever the paint pass itself posts.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            const std::function<void()> work = std::move(m_work);
                            deleteLater();
                            work();
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_work;
};

// `work` runs once, on the window's thread, after its first frame; never when the window is
// gone first.
inline void runAfterFirstFrame(QWidget& window, std::function<void()> work) {
    new AfterFirstFrame(window, std::move(work));
}

}  // namespace zorbix
