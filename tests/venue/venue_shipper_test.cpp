// Guards the shipper against a real server that is down, restarts mid-batch, refuses a
// password, holds another journal under the same name, or holds a row the local journal no
// longer has as it was sent. In every case nothing is lost or sent twice, and a refusal is an
// alarm on the server.

#include <gtest/gtest.h>

#include <thread>

#include "journal/chain.h"
#include "venue/ledger.h"
#include "venue/link.h"
#include "venue_fixture.h"

namespace zorbix::test {
namespace {

using namespace std::chrono_literals;
using venue::LinkState;
using venue::Shipper;

class VenueShipper : public VenueTest {
protected:
    void SetUp() override {
        VenueTest::SetUp();
        addMachine("bar-1");
    }

    // The server holds exactly the local journal, row for row.
    void expectOnServer(MachineJournal& j, const std::string& machine) {
        expectOnServer(j.stored(), machine);
    }
    // With `alarmed`, the machine has alarms, so the venue is not intact, but its chain is.
    void expectOnServer(const std::vector<StoredRow>& local, const std::string& machine,
                        bool alarmed = false) {
        const auto remote = serverRows(machine);
        ASSERT_EQ(remote.size(), local.size());
        for (std::size_t i = 0; i < local.size(); ++i) {
            EXPECT_EQ(remote[i].first, local[i].id());
            EXPECT_EQ(remote[i].second,
                      std::string(reinterpret_cast<const char*>(local[i].hash.data()),
                                  local[i].hash.size()));
        }
        const venue::Verified v = venue::verifyVenue(server.superuser());
        ASSERT_EQ(v.machines.size(), 1u) << v.error;
        EXPECT_EQ(v.machines[0].rows, std::int64_t(local.size()));
        EXPECT_EQ(v.intact(), !alarmed) << v.machines[0].detail;
        if (alarmed) {
            EXPECT_EQ(v.machines[0].detail.rfind("alarm at row", 0), 0u);
        }
    }

    std::vector<std::string> alarms(const std::string& machine) {
        pq::Result r = server.superuser().exec(
            "SELECT cause || ' ' || row_id FROM zorbix.alarms WHERE machine = $1 ORDER BY 1",
            pq::Params().text(machine));
        EXPECT_TRUE(r.ok()) << r.message();
        std::vector<std::string> out;
        for (int i = 0; i < r.rows(); ++i) out.push_back(r.text(i, 0));
        return out;
    }
};

TEST_F(VenueShipper, RowsQueuedWhileTheServerIsDownGoOutWhenItReturns) {
    MachineJournal j(4);
    server.stop();
    Shipper shipper(settings(j.dir(), "bar-1"));
    ASSERT_TRUE(shipper.waitState(LinkState::Offline, 10s));
    EXPECT_NE(
        shipper.status().message.find("No rows go to the venue for now; they wait in the journal."),
        std::string::npos);
    j.play(5);  // play goes on meanwhile
    server.start();
    ASSERT_TRUE(shipper.waitConfirmed(j.lastId(), 20s)) << shipper.status().message;
    EXPECT_EQ(shipper.status().state, LinkState::Online);
    EXPECT_EQ(shipper.status().duplicates, 0);
    expectOnServer(j, "bar-1");

    // New rows follow as they are committed.
    j.play(3);
    shipper.nudge();
    ASSERT_TRUE(shipper.waitConfirmed(j.lastId(), 20s));
    expectOnServer(j, "bar-1");
    shipper.stop();

    // The mark in the journal says how far the server confirmed.
    auto log = ShippingLog::open(j.dir());
    ASSERT_TRUE(log.log);
    std::string error;
    const std::string venueId = venue::venueId(server.superuser(), error);
    auto mark = log.log->mark(venueId, "bar-1");
    ASSERT_TRUE(mark.ok());
    ASSERT_TRUE(mark.value);
    EXPECT_EQ(mark.value->rowId, j.lastId());
}

// A backlog larger than one statement may carry (the protocol's 65535 values) goes in several
// statements of one transaction, each row linked to the one before across their seams; sent
// again, every row is a duplicate and nothing is refused.
TEST_F(VenueShipper, ABatchLargerThanOneStatementIsStoredWholeAndOnce) {
    MachineJournal j(1400);  // some 2,800 rows: more than one statement's worth
    const auto rows = j.stored();
    ASSERT_GT(rows.size(), 65535u / (kEventColumns.size() + 3));
    venue::MachineLink link = venue::MachineLink::connect(machineConninfo("bar-1"), "bar-1");
    ASSERT_TRUE(link.ok()) << link.error();
    struct Case {
        const char* what;
        int accepted, duplicates;
    };
    for (const Case& c :
         {Case{"first time", int(rows.size()), 0}, Case{"sent again", 0, int(rows.size())}}) {
        const venue::Sent sent = link.send(rows, kChainStart);
        ASSERT_TRUE(sent.ok) << c.what << ": " << sent.error;
        EXPECT_EQ(sent.accepted, c.accepted) << c.what;
        EXPECT_EQ(sent.duplicates, c.duplicates) << c.what;
        EXPECT_FALSE(sent.refused) << c.what << ": " << sent.refused->detail;
        ASSERT_TRUE(sent.head) << c.what;
        EXPECT_EQ(sent.head->lastId, rows.back().id()) << c.what;
    }
    expectOnServer(rows, "bar-1");
    EXPECT_EQ(alarms("bar-1"), std::vector<std::string>{});
}

TEST_F(VenueShipper, AServerStoppedImmediatelyMidBatchLosesAndDoublesNothing) {
    MachineJournal j(600);  // about 1200 rows
    auto s = settings(j.dir(), "bar-1");
    s.batchSize = 50;
    Shipper shipper(s);
    // Stopped as soon as part of the journal is there, then again while it catches up.
    for (int round = 0; round < 2; ++round) {
        const std::int64_t part = shipper.status().confirmedId + 60;
        ASSERT_TRUE(shipper.waitConfirmed(part, 20s)) << shipper.status().message;
        server.stop(true);
        j.play(10);
        server.start();
    }
    ASSERT_TRUE(shipper.waitConfirmed(j.lastId(), 30s)) << shipper.status().message;
    expectOnServer(j, "bar-1");
    EXPECT_TRUE(alarms("bar-1").empty());
    // A batch cut off is rolled back on the server; only one whose commit arrived but whose
    // reply was lost is offered again.
    EXPECT_LE(shipper.status().duplicates, 2 * s.batchSize);
}

TEST_F(VenueShipper, AWrongPasswordIsToldAndNothingIsSent) {
    MachineJournal j(2);
    auto s = settings(j.dir(), "bar-1");
    s.server = server.conninfo("bar-1", "not-the-password");
    Shipper shipper(s);
    ASSERT_TRUE(shipper.waitState(LinkState::Offline, 10s));
    EXPECT_NE(shipper.status().message.find("password authentication failed"), std::string::npos)
        << shipper.status().message;
    EXPECT_TRUE(serverRows("bar-1").empty());
}

TEST_F(VenueShipper, AConnectionAsAnotherRoleIsRefused) {
    addMachine("bar-2");
    MachineJournal j(2);
    auto s = settings(j.dir(), "bar-1");
    s.server = machineConninfo("bar-2");  // names its own user
    Shipper shipper(s);
    ASSERT_TRUE(shipper.waitState(LinkState::Offline, 10s));
    EXPECT_NE(shipper.status().message.find("not this machine's role \"bar-1\""), std::string::npos)
        << shipper.status().message;
    EXPECT_TRUE(serverRows("bar-1").empty());
    EXPECT_TRUE(serverRows("bar-2").empty());
}

TEST_F(VenueShipper, ASecondMachineUnderTheSameNameIsRefused) {
    MachineJournal first(4, 1);
    {
        Shipper shipper(settings(first.dir(), "bar-1"));
        ASSERT_TRUE(shipper.waitConfirmed(first.lastId(), 20s)) << shipper.status().message;
    }
    MachineJournal second(6, 2);  // another journal, longer
    Shipper shipper(settings(second.dir(), "bar-1"));
    ASSERT_TRUE(shipper.waitState(LinkState::Refused, 20s)) << shipper.status().message;
    EXPECT_NE(shipper.status().message.find("another machine uses the name \"bar-1\""),
              std::string::npos)
        << shipper.status().message;
    shipper.stop();
    expectOnServer(first.stored(), "bar-1", true);
    EXPECT_EQ(alarms("bar-1"),
              std::vector<std::string>{"machine " + std::to_string(first.lastId())});
}

// Rows the server holds arrive again with other values: sent as they are (the mark was lost)
// they are refused by the server; a journal rewritten with fresh hashes is refused by the
// machine itself when it compares its journal with the server's head.
TEST_F(VenueShipper, ARowEditedAfterItWasSentIsRefusedWithAnAlarm) {
    MachineJournal j(4);
    {
        Shipper shipper(settings(j.dir(), "bar-1"));
        ASSERT_TRUE(shipper.waitConfirmed(j.lastId(), 20s)) << shipper.status().message;
    }
    const auto original = j.stored();

    // The same rows with row 5's amount changed and every hash from there recomputed.
    std::vector<StoredRow> edited = original;
    std::size_t amount = 0;
    while (std::string(kEventColumns[amount].name) != "bank_after") ++amount;
    edited[4].row[amount] = std::get<std::int64_t>(edited[4].row[amount]) + 10000;
    RowHash previous = edited[3].hash;
    for (std::size_t i = 4; i < edited.size(); ++i) {
        edited[i].hash = chainHash(edited[i].row, previous);
        previous = edited[i].hash;
    }

    venue::MachineLink link = venue::MachineLink::connect(machineConninfo("bar-1"), "bar-1");
    ASSERT_TRUE(link.ok()) << link.error();
    const venue::Sent sent =
        link.send(std::span(edited).subspan(2), original[1].hash);  // from row 3 on
    ASSERT_TRUE(sent.ok) << sent.error;
    EXPECT_EQ(sent.duplicates, 2);  // rows 3 and 4 are as sent
    ASSERT_TRUE(sent.refused);
    EXPECT_EQ(sent.refused->rowId, 5);
    EXPECT_EQ(sent.refused->cause, "differs");
    EXPECT_EQ(alarms("bar-1"), std::vector<std::string>{"differs 5"});

    // The local journal rewritten the same way, anchor and all: the machine stops sending.
    for (std::size_t i = 4; i < edited.size(); ++i)
        rawSql(j.path(), "UPDATE events SET bank_after = " +
                             std::to_string(std::get<std::int64_t>(edited[i].row[amount])) +
                             ", hash = X'" +
                             pq::hex({reinterpret_cast<const char*>(edited[i].hash.data()),
                                      edited[i].hash.size()}) +
                             "' WHERE id = " + std::to_string(edited[i].id()));
    Shipper shipper(settings(j.dir(), "bar-1"));
    ASSERT_TRUE(shipper.waitState(LinkState::Refused, 20s)) << shipper.status().message;
    EXPECT_NE(shipper.status().message.find("differs from the row the venue server holds"),
              std::string::npos)
        << shipper.status().message;
    shipper.stop();
    expectOnServer(original, "bar-1", true);  // the server kept what was sent
}

}  // namespace
}  // namespace zorbix::test
