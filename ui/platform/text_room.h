#pragma once
// Room for translated texts in windows laid out at fixed places. A caption that a translation
// makes longer than the box the English one was measured for takes the room around it: the
// box widens into free space beside it, a label wraps onto free lines below it, and only when
// neither is free does the font step down, no further than three quarters of its size. Boxes
// whose texts fit are left exactly where they are, so English never moves.

#include <QSize>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

namespace zorbix {

// What a label's or button's text needs beyond the room it has: zero when it fits.
QSize textShortfall(const QLabel* label);
QSize textShortfall(const QAbstractButton* button);

// Makes room for every text of `window`: the ones placed without a layout as above; a label
// in a layout that cannot give it the width wraps, and the layout takes the lines.
void makeRoomForTexts(QWidget* window);
// The same for the widgets placed straight on `parent`, after one of them changed its text.
void makeRoomForChildren(QWidget* parent);

}  // namespace zorbix
