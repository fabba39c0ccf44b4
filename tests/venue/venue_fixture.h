#pragma once
// A venue for one test: a real server with the schema made by `init`, machines with their own
// roles and passwords, and machine journals in temporary data folders played by the real
// SlotMachine (tests/journal/journal_fixture.h).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "journal/shipping.h"
#include "journal_fixture.h"
#include "pg_server.h"
#include "venue/schema.h"
#include "venue/shipper.h"

namespace zorbix::test {

inline std::string passwordOf(const std::string& machine) { return machine + "-secret"; }

class VenueTest : public ::testing::Test {
protected:
    void SetUp() override {
        pq::Connection c = server.superuser();
        ASSERT_TRUE(c.ok());
        const venue::Outcome o = venue::initVenue(c);
        ASSERT_TRUE(o.ok) << o.message;
    }

    void addMachine(const std::string& machine) {
        const venue::Outcome o =
            venue::addMachine(server.superuser(), machine, passwordOf(machine));
        ASSERT_TRUE(o.ok) << o.message;
    }
    std::string machineConninfo(const std::string& machine) const {
        return server.conninfo(machine, passwordOf(machine));
    }

    // Quick retries: the tests stop and start the server.
    venue::ShipperSettings settings(const QString& dataDir, const std::string& machine) const {
        venue::ShipperSettings s;
        s.dataDir = dataDir;
        s.server = machineConninfo(machine);
        s.machine = machine;
        s.idlePoll = std::chrono::milliseconds(50);
        s.retryFirst = std::chrono::milliseconds(50);
        s.retryMost = std::chrono::milliseconds(300);
        s.refusedRetry = std::chrono::milliseconds(300);
        return s;
    }

    // What the server holds of `machine`: ids and hashes, oldest first.
    std::vector<std::pair<std::int64_t, std::string>> serverRows(const std::string& machine) {
        pq::Result r = server.superuser().exec(
            "SELECT id, hash FROM zorbix.events WHERE machine = $1 ORDER BY id",
            pq::Params().text(machine));
        EXPECT_TRUE(r.ok()) << r.message();
        std::vector<std::pair<std::int64_t, std::string>> out;
        for (int i = 0; i < r.rows(); ++i) out.emplace_back(r.integer(i, 0), r.bytes(i, 1));
        return out;
    }

    PgServer server;
};

// A machine's data folder and its journal, played `spins` spins after a purchase.
class MachineJournal : public JournalHarness {
public:
    explicit MachineJournal(int spins = 4, int seed = 1) {
        open();
        game = std::make_unique<JournaledGame>(*this);
        game->sessionStart();
        game->buy(1, dollars(100));
        play(spins, seed);
    }
    void play(int spins, int seed = 7) {
        static const char* kDraws[] = {"123 456 781", "333 124 567", "111 356 222",
                                       "222 222 222", "456 123 781", "444 444 444"};
        for (int i = 0; i < spins; ++i) game->spin(kDraws[(i * 5 + seed) % 6]);
    }
    std::int64_t lastId() {
        auto t = journal().rows().tail();
        EXPECT_TRUE(t.ok());
        return t.value.first;
    }
    // Every row as stored, with its hash.
    std::vector<StoredRow> stored() {
        auto log = ShippingLog::open(dir());
        EXPECT_TRUE(log.log) << log.status.error.toStdString();
        auto rows = log.log->rowsAfter(0, 1000000);
        EXPECT_TRUE(rows.ok());
        return rows.value;
    }

    std::unique_ptr<JournaledGame> game;
};

}  // namespace zorbix::test
