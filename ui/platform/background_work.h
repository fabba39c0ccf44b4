#pragma once
// Where worker threads run. Those whose work can wait (what the start-up does after the first
// frame) give way to the window's thread and the window system whenever they need the
// processor, so a spin started meanwhile is not slowed down on a machine with few cores.

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zorbix {

// Call on the worker thread itself.
inline void giveWayToTheWindow() { (void)setpriority(PRIO_PROCESS, gettid(), 19); }

// For the workers the start-up needs before its first frame, which begin off the window
// thread's core (game/start_up_placement.h): called first thing on the worker. The worker may
// then run on every core the program may use, the window thread's (and so the program's) own,
// and a worker already running where it began goes on first: a new thread would take that core
// for a whole scheduler slice, and the font worker the window waits for lost 1.5 ms that way.
inline void useEveryCore() {
    cpu_set_t every;
    if (sched_getaffinity(getpid(), sizeof every, &every) == 0)
        (void)sched_setaffinity(0, sizeof every, &every);
    (void)sched_yield();
}

}  // namespace zorbix
