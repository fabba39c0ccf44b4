#pragma once
// The main window's keys, written once for the window that answers them and for the help text
// that names them. None is a menu shortcut: they act on the machine itself.

#include <QKeySequence>
#include <QString>
#include <array>

namespace zorbix::slots_keys {

// Pulls the lever while the knob is usable; a held key pulls once.
inline constexpr Qt::Key kPull = Qt::Key_Space;

struct BetKey {
    int dollars;
    Qt::Key key;
};
// 1..8 stand over the printed amounts $1..$8; 9 and 0 follow on the keyboard for $16 and $24.
inline constexpr std::array<BetKey, 10> kBets{{
    {1, Qt::Key_1},
    {2, Qt::Key_2},
    {3, Qt::Key_3},
    {4, Qt::Key_4},
    {5, Qt::Key_5},
    {6, Qt::Key_6},
    {7, Qt::Key_7},
    {8, Qt::Key_8},
    {16, Qt::Key_9},
    {24, Qt::Key_0},
}};

// The two buttons of the Buy / Cash-In panel, while the panel is shown (player mode).
inline constexpr Qt::Key kBuy = Qt::Key_B;
inline constexpr Qt::Key kCashIn = Qt::Key_C;

// The key as the help text names it ("Space", "B").
inline QString keyName(Qt::Key key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

}  // namespace zorbix::slots_keys
