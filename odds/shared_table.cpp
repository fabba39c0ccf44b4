#include "odds/shared_table.h"

#include <chrono>
#include <future>
#include <mutex>

namespace zorbix {

namespace {

struct Shared {
    std::once_flag started;
    std::shared_future<std::vector<LevelOdds>> table;
};

// Never destroyed: a window may still hold the table while the program shuts down, and the
// computation must not be waited for at exit.
Shared& shared() {
    static Shared* s = new Shared;
    return *s;
}

}  // namespace

void startExactTable() {
    Shared& s = shared();
    std::call_once(s.started, [&] {
        s.table = std::async(std::launch::async, [] { return exactTable(); }).share();
    });
}

const std::vector<LevelOdds>* exactTableIfReady() {
    startExactTable();
    const auto& table = shared().table;
    if (table.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    return &table.get();
}

const std::vector<LevelOdds>& sharedExactTable() {
    startExactTable();
    return shared().table.get();
}

}  // namespace zorbix
