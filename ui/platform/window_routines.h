#pragma once
// Routines every window's start-up uses: centring on the screen and the stay-on-top class.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace zorbix {

inline constexpr int kTopmost = -1;     // above ordinary windows, and kept there
inline constexpr int kNotTopmost = -2;  // back among ordinary windows

// Where the outer frame of a window goes so that the frame (the inner size plus the window
// manager's margins) is centred in `area`. Too large for the area, it gets a negative offset.
constexpr QPoint centredFramePosition(const QRect& area, const QSize& inner,
                                      const QMargins& frame) {
    const int outerWidth = inner.width() + frame.left() + frame.right();
    const int outerHeight = inner.height() + frame.top() + frame.bottom();
    return QPoint(area.left() + (area.width() - outerWidth) / 2,
                  area.top() + (area.height() - outerHeight) / 2);
}

// The window manager's margins round `window` as far as they can be known now: its own once it
// has been framed, before that those of another framed window of the program (the window
// manager decorates them alike), else none.
QMargins expectedFrameMargins(const QWidget* window);

// Centres the window's outer frame on its screen. A window not framed yet is centred with the
// expected margins and centred again once the window manager has framed it, so a first window
// does not end half a title bar low.
void CenterWindow(QWidget* window);

// Changes only the window's stay-on-top class: position, size and activation stay as they
// were. Any placement other than kTopmost / kNotTopmost is ignored.
void SetTopmost(QWidget* window, int placement);
inline void MakeTopmost(QWidget* window) { SetTopmost(window, kTopmost); }

}  // namespace zorbix
