#pragma once
// Routines every window's start-up uses: centring on the screen and the stay-on-top class.

#include <QWidget>

namespace zorbix {

inline constexpr int kTopmost = -1;     // above ordinary windows, and kept there
inline constexpr int kNotTopmost = -2;  // back among ordinary windows

// Centres the window's outer frame on its screen. A window larger than the screen gets a
// negative position and stays partly off screen, as asked.
void CenterWindow(QWidget* window);

// Changes only the window's stay-on-top class: position, size and activation stay as they
// were. Any placement other than kTopmost / kNotTopmost is ignored.
void SetTopmost(QWidget* window, int placement);
inline void MakeTopmost(QWidget* window) { SetTopmost(window, kTopmost); }

}  // namespace zorbix
