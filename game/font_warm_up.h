#pragma once
// Reading the font configuration is the largest single step of a Qt start-up, so the game does
// it on a worker from the very start of main(). Fontconfig is read by whichever thread asks
// first, hence the window waits for the worker before its first text (waitUntilConfigured;
// the game takes its lock and reads its files meanwhile).
// Qt's own font list then fills on the worker as soon as the application object exists, and
// the fallback fonts of the window's faces are found there too (fillDatabase): Qt keeps both
// for all threads and locks them while they fill, so the window's first text waits for them
// rather than finding them a second time.

#include <QFont>
#include <future>
#include <optional>
#include <vector>

namespace zorbix {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();

    // Call once the application object exists, with the faces the first frame shows. (Font
    // objects may be shared with another thread: Qt keeps each thread's font engines apart and
    // drops another thread's when it meets them.)
    void fillDatabase(std::vector<QFont> faces);
    void waitUntilConfigured() { m_configured.wait(); }
    // The worker is done; call before the application object goes.
    void wait();

private:
    void release(std::optional<std::vector<QFont>> faces);

    std::promise<void> m_configuredSet;
    std::shared_future<void> m_configured;
    std::promise<std::optional<std::vector<QFont>>> m_appReady;
    bool m_released = false;
    std::future<void> m_worker;
};

}  // namespace zorbix
