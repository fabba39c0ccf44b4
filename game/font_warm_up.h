#pragma once
// Reading the font configuration is the largest single step of a Qt start-up, so the game does
// it on a worker from the very start of main(). Fontconfig is read by whichever thread asks
// first, hence the window waits for the worker before its first text (waitUntilConfigured;
// the game takes its lock and reads its files meanwhile). Qt's own font list is left to the
// window's thread: filled on the worker, it kept the window waiting on Qt's font lock for
// fallback fonts the first frame never uses.

#include <future>

namespace zorbix {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { wait(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void waitUntilConfigured() { m_configured.wait(); }
    // The worker is done.
    void wait() {
        if (m_worker.valid()) m_worker.wait();
    }

private:
    std::promise<void> m_configuredSet;
    std::shared_future<void> m_configured;
    std::future<void> m_worker;
};

}  // namespace zorbix
