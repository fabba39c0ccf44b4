#include "game/start_up_placement.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "ui/platform/background_work.h"

namespace zorbix {
namespace {

cpu_set_t coresOf(pthread_t thread) {
    cpu_set_t set;
    CPU_ZERO(&set);
    EXPECT_EQ(pthread_getaffinity_np(thread, sizeof set, &set), 0);
    return set;
}

cpu_set_t coresOfANewThread() {
    cpu_set_t set;
    std::thread([&] { set = coresOf(pthread_self()); }).join();
    return set;
}

cpu_set_t allowed() { return coresOf(pthread_self()); }

// A thread that waits until it is let go, so its cores can be read before and after end().
class Parked {
public:
    Parked()
        : m_thread([this] {
              std::unique_lock lock(m_mutex);
              m_wake.wait(lock, [this] { return m_go; });
          }) {}
    ~Parked() {
        {
            std::lock_guard lock(m_mutex);
            m_go = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    pthread_t handle() { return m_thread.native_handle(); }
    cpu_set_t cores() { return coresOf(handle()); }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_go = false;
    std::thread m_thread;
};

// Runs the test body with the calling thread limited to `cores`, as `taskset` would start it.
class Limited {
public:
    explicit Limited(const cpu_set_t& cores) : m_before(allowed()) {
        EXPECT_EQ(sched_setaffinity(0, sizeof cores, &cores), 0);
    }
    ~Limited() { sched_setaffinity(0, sizeof m_before, &m_before); }

private:
    cpu_set_t m_before;
};

cpu_set_t without(cpu_set_t cores, int core) {
    CPU_CLR(core, &cores);
    return cores;
}

// The core the caller is on and, when there is one, another it may use.
cpu_set_t thisCoreAndOneMore() {
    const cpu_set_t every = allowed();
    cpu_set_t few;
    CPU_ZERO(&few);
    CPU_SET(sched_getcpu(), &few);
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &every) && !CPU_ISSET(core, &few)) {
            CPU_SET(core, &few);
            break;
        }
    return few;
}

// On two cores as on all of them: the creator's own core is the one kept free.
TEST(StartUpPlacement, ThreadsStartOffTheCreatorsCoreUntilTheEndThenHaveEveryCore) {
    const cpu_set_t all = allowed();
    if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "placement needs two cores";
    for (const cpu_set_t& every : {thisCoreAndOneMore(), all}) {
        SCOPED_TRACE(CPU_COUNT(&every));
        Limited limited(every);
        StartUpPlacement placement;
        ASSERT_TRUE(placement.active());
        const int creator = placement.creatorCore();
        ASSERT_TRUE(CPU_ISSET(creator, &every));
        const cpu_set_t away = without(every, creator);

        Parked worker;
        const cpu_set_t started = worker.cores();
        EXPECT_TRUE(CPU_EQUAL(&started, &away));
        const cpu_set_t another = coresOfANewThread();
        EXPECT_TRUE(CPU_EQUAL(&another, &away));
        // The creator itself keeps every core.
        const cpu_set_t creatorNow = allowed();
        EXPECT_TRUE(CPU_EQUAL(&creatorNow, &every));

        placement.end();
        EXPECT_FALSE(placement.active());
        const cpu_set_t widened = worker.cores();
        EXPECT_TRUE(CPU_EQUAL(&widened, &every));
        const cpu_set_t after = coresOfANewThread();
        EXPECT_TRUE(CPU_EQUAL(&after, &every));
    }
}

// A start-up worker begins off the creator's core and takes every core as it starts, the
// creator's included, while the others started meanwhile stay where they began.
TEST(StartUpPlacement, AWorkerThatAsksForEveryCoreHasThemAtOnce) {
    const cpu_set_t every = thisCoreAndOneMore();
    if (CPU_COUNT(&every) < 2) GTEST_SKIP() << "placement needs two cores";
    Limited limited(every);
    StartUpPlacement placement;
    ASSERT_TRUE(placement.active());
    const cpu_set_t away = without(every, placement.creatorCore());

    Parked other;
    cpu_set_t began;
    cpu_set_t asked;
    std::thread([&] {
        began = coresOf(pthread_self());
        useEveryCore();
        asked = coresOf(pthread_self());
    }).join();
    EXPECT_TRUE(CPU_EQUAL(&began, &away));
    EXPECT_TRUE(CPU_EQUAL(&asked, &every));
    const cpu_set_t otherNow = other.cores();
    EXPECT_TRUE(CPU_EQUAL(&otherNow, &away));
    const cpu_set_t creatorNow = allowed();
    EXPECT_TRUE(CPU_EQUAL(&creatorNow, &every));
}

TEST(StartUpPlacement, EndLeavesAThreadPlacedByItsOwnerAsItIs) {
    const cpu_set_t every = allowed();
    if (CPU_COUNT(&every) < 3) GTEST_SKIP() << "needs three cores to place one thread by hand";
    StartUpPlacement placement;
    ASSERT_TRUE(placement.active());
    Parked worker;
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &every) && core != placement.creatorCore()) {
            CPU_SET(core, &one);
            break;
        }
    // Another, which its owner puts on one core of its own choosing.
    Parked owned;
    ASSERT_EQ(pthread_setaffinity_np(owned.handle(), sizeof one, &one), 0);

    placement.end();
    const cpu_set_t kept = owned.cores();
    EXPECT_TRUE(CPU_EQUAL(&kept, &one));
    const cpu_set_t widened = worker.cores();
    EXPECT_TRUE(CPU_EQUAL(&widened, &every));
}

TEST(StartUpPlacement, OnOneCoreAndOnceEndedNothingChanges) {
    const cpu_set_t every = allowed();
    {
        // Limited to the core it is on.
        cpu_set_t few;
        CPU_ZERO(&few);
        CPU_SET(sched_getcpu(), &few);
        Limited limited(few);
        StartUpPlacement placement;
        EXPECT_FALSE(placement.active());
        EXPECT_EQ(placement.creatorCore(), -1);
        const cpu_set_t started = coresOfANewThread();
        EXPECT_TRUE(CPU_EQUAL(&started, &few));
        placement.end();
    }
    {
        // Going out of scope ends it.
        StartUpPlacement placement;
    }
    const cpu_set_t after = coresOfANewThread();
    EXPECT_TRUE(CPU_EQUAL(&after, &every));
}

}  // namespace
}  // namespace zorbix
