#pragma once
// Choices about the window system, made before the application object exists.

#include <QtGlobal>

namespace zorbix {

inline void prepareWindowSystem() {
    // The window's updates are small: the clock once a second, the strips during a spin. Sent
    // through X11 shared memory, each one waits for a round trip to the X server, which wakes
    // the idle game three times a second instead of once; sent as plain requests, none waits.
    // Whoever sets the variable themselves keeps their choice.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace zorbix
