#pragma once
// A window narrower than its title gets the title cut by the window manager ("Zorbix ...s -
// PRO"). These widen a window or message box until the title fits beside the frame's buttons.

#include <QString>

class QMessageBox;
class QWidget;

namespace zorbix {

// The width a frame needs for `title`: the text in a bold title font a little larger than the
// application's, plus room for the icon and the close, minimise and maximise buttons.
int widthForTitle(const QString& title);
// A fixed-size window keeps its height and widens (to the right, its widgets where they were).
void fitTitle(QWidget* window);
// A message box: its layout gets a minimum width.
void fitTitle(QMessageBox* box);

}  // namespace zorbix
