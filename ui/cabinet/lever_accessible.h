#pragma once
// The lever for screen readers: two pictures that pull on a click read as one button "Lever"
// whose press action pulls, as a click does.

class QWidget;

namespace zorbix {

// Marks `picture` (a ClickLabel) as the lever and registers, once, the accessible interface
// that presents every such picture as a button.
void makeLeverButton(QWidget* picture);

}  // namespace zorbix
