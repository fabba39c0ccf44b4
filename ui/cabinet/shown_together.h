#pragma once
// A layer for widgets that show and hide together. Whenever a widget shows in a window that has
// the pointer, Qt asks the X server where the pointer is (to send enter and leave events): a
// round trip for every widget shown, the largest cost of a tick that swaps the lever's
// pictures. Children of this layer change their visibility while the layer is hidden, which
// asks nothing, and the layer's own show asks once for all of them.
//
// The layer stands at its parent's origin, so its children keep their parent's coordinates, and
// it covers only where its children stand: it paints nothing and takes the mouse only there
// (nowhere, if it is made transparent for mouse events).

#include <QWidget>
#include <functional>

namespace zorbix {

class ShownTogether : public QWidget {
public:
    ShownTogether(const QString& name, QWidget* parent);

    // Once the children are placed: the layer's area becomes theirs.
    void fitChildren();
    // Runs `change`, which shows and hides children, as one step.
    void apply(const std::function<void()>& change);
};

}  // namespace zorbix
