#pragma once
// The kernel starts a new thread on the core of the thread that created it. With other cores
// idle, the two then take turns on that one core until the scheduler next balances its load, a
// few milliseconds later: at start-up the window's thread waited that long, every time, for the
// workers it had just started. While a StartUpPlacement lives, threads started with the
// default attributes (std::thread, std::async) begin on the other cores of those the program
// may use. A start-up worker takes every core back as it begins (useEveryCore, in
// ui/platform/background_work.h): on two cores, kept to the other one, the workers would have
// a single core between them while the window waits for the first of them. end() gives every
// thread still kept away all the cores again. Given one core nothing changes.

#include <sched.h>

namespace zorbix {

class StartUpPlacement {
public:
    StartUpPlacement();
    ~StartUpPlacement() { end(); }
    StartUpPlacement(const StartUpPlacement&) = delete;
    StartUpPlacement& operator=(const StartUpPlacement&) = delete;

    // New threads start as before, and those started meanwhile may use every core again.
    void end();
    // Whether new threads are being kept off the creator's core.
    bool active() const { return m_active; }
    // The core they are kept off: where the creator ran when this was made; -1 when inactive.
    int creatorCore() const { return m_active ? m_core : -1; }

private:
    cpu_set_t m_allowed{};
    cpu_set_t m_away{};
    int m_core = -1;
    bool m_active = false;
};

}  // namespace zorbix
