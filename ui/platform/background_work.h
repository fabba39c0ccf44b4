#pragma once
// For worker threads whose work can wait (what the start-up does after the first frame): the
// thread gives way to the window's thread and the window system whenever they need the
// processor, so a spin started meanwhile is not slowed down on a machine with few cores.

#include <sys/resource.h>
#include <unistd.h>

namespace zorbix {

// Call on the worker thread itself.
inline void giveWayToTheWindow() { (void)setpriority(PRIO_PROCESS, gettid(), 19); }

}  // namespace zorbix
