// Guards the players' accounts on the venue server, tried for real: each money movement done
// once under its id, a player active on one machine at a time, the cash-in's settlement the
// same as the machine's own, wrong codes slowed down across machines, what a machine may not
// touch, and a server that stops in the middle.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <tuple>

#include "player_mode/cash_in.h"
#include "venue/accounts.h"
#include "venue/link.h"
#include "venue_fixture.h"

namespace zorbix::test {
namespace {

using venue::AccountLink;
using venue::AccountReply;
using venue::AccountStatus;
using venue::newMovementId;

Money usd(std::int64_t d) { return Money::dollars(d); }

class VenueAccounts : public VenueTest {
protected:
    void SetUp() override {
        VenueTest::SetUp();
        addMachine("bar-1");
        addMachine("bar-2");
    }
    AccountLink link(const std::string& machine) {
        AccountLink l(pq::Connection::open(machineConninfo(machine), "venue-accounts-test"));
        EXPECT_TRUE(l.ok()) << l.error();
        return l;
    }
    // A player with a code of their own, added by `by`.
    void addPlayer(AccountLink& by, int position, const char* name, const char* code, Money limit,
                   Money debt = Money()) {
        const AccountReply r =
            by.add(newMovementId(), position, QString::fromUtf8(name), QString::fromUtf8(code),
                   limit, debt, PasswordCost::minimum());
        ASSERT_TRUE(r.done()) << int(r.status) << r.message;
    }
    venue::Account account(int position) {
        std::string error;
        auto all = link("bar-1").accounts(error);
        EXPECT_TRUE(all) << error;
        for (const auto& a : *all)
            if (a.position == position) return a;
        ADD_FAILURE() << "no account " << position;
        return {};
    }
    // The account's movements chain (each starts at the debt the one before left) and end at
    // the debt the account holds: no movement lost, doubled or applied to a stale debt.
    void expectMovementsAddUp(int position) {
        std::string error;
        auto lines = link("bar-1").statement(position, error);
        ASSERT_TRUE(lines) << error;
        Money debt;
        for (const auto& l : *lines) {
            EXPECT_EQ(l.debtBefore, debt) << l.kind << " " << l.id;
            debt = l.debtAfter;
        }
        EXPECT_EQ(debt, account(position).debt);
    }
};

TEST_F(VenueAccounts, AVersion1DatabaseIsUpgradedInPlaceAndKeepsItsRows) {
    server.sql("DROP SCHEMA zorbix CASCADE");
    pq::Connection super = server.superuser();
    ASSERT_TRUE(venue::initVenue(super, 1).ok);
    // What version 1 holds: a machine's head and an alarm.
    server.sql("INSERT INTO zorbix.machines (machine, last_id) VALUES ('bar-1', 7)");
    server.sql("SELECT zorbix.raise_alarm('bar-1', 'unlinked', 8, 'kept')");
    const venue::Outcome up = venue::initVenue(super);
    ASSERT_TRUE(up.ok) << up.message;
    EXPECT_EQ(up.message, "The venue database was upgraded from schema version 1 to 2.");
    std::string message;
    EXPECT_EQ(venue::schemaVersion(super, message), 2);
    EXPECT_EQ(super.exec("SELECT last_id FROM zorbix.machines").integer(0, 0), 7);
    EXPECT_EQ(super.exec("SELECT detail FROM zorbix.alarms").text(0, 0), "kept");
    AccountLink l = link("bar-1");
    addPlayer(l, 1, "Ann", "ABCDEFG", usd(100));
}

// The cash-in's settlement on the server is the machine's own rule (player_mode/cash_in.h).
TEST_F(VenueAccounts, ACashInSettlesOnTheServerAsOnTheMachine) {
    struct Case {
        std::int64_t bank, debt;
        bool printed;
    };
    const Case cases[] = {{100, 30, true},  {30, 100, true},  {50, -20, true},  {40, 40, true},
                          {100, 30, false}, {30, 100, false}, {50, -20, false}, {1, 0, true}};
    AccountLink one = link("bar-1");
    int position = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bank << " " << c.debt << " " << c.printed);
        ++position;
        addPlayer(one, position, "P", ("CODE" + std::to_string(position)).c_str(), usd(1000),
                  usd(c.debt));
        ASSERT_TRUE(one.buy(newMovementId(), position, usd(1)).done());
        // What the machine holds now: the bank after play, the debt before the buy.
        const Money debtNow = usd(c.debt) + usd(1);
        const AccountReply r = one.cashIn(newMovementId(), position, usd(c.bank), c.printed);
        ASSERT_TRUE(r.done()) << r.message;
        if (c.printed) {
            const Settlement s = settle(usd(c.bank), debtNow);
            EXPECT_EQ(r.paid, s.funds);
            EXPECT_EQ(r.debt, s.debt);
        } else {
            EXPECT_EQ(r.paid, Money());
            EXPECT_EQ(r.debt, debtNow - usd(c.bank));
        }
        EXPECT_EQ(account(position).funds, Money());
        EXPECT_EQ(account(position).leasedTo, "");
        expectMovementsAddUp(position);
    }
}

// A reply lost on the way (the call is made again with the same id) changes nothing more;
// the id of one movement cannot stand for another.
TEST_F(VenueAccounts, AMovementIsDoneOnceUnderItsId) {
    AccountLink one = link("bar-1");
    addPlayer(one, 1, "Ann", "ABCDEFG", usd(100));
    const std::string id = newMovementId();
    for (int i = 0; i < 3; ++i) {
        const AccountReply r = one.buy(id, 1, usd(30));
        ASSERT_TRUE(r.done()) << r.message;
        EXPECT_EQ(r.debt, usd(30));
    }
    EXPECT_EQ(account(1).debt, usd(30));
    EXPECT_EQ(one.cashIn(id, 1, usd(30), true).status, AccountStatus::Clash);
    EXPECT_EQ(link("bar-2").buy(id, 1, usd(30)).status, AccountStatus::Clash);
    const std::string cash = newMovementId();
    EXPECT_TRUE(one.cashIn(cash, 1, usd(50), true).done());
    const AccountReply again = one.cashIn(cash, 1, usd(50), true);
    EXPECT_TRUE(again.done());
    EXPECT_EQ(again.paid, usd(20));
    EXPECT_EQ(account(1).debt, Money());
    expectMovementsAddUp(1);
}

TEST_F(VenueAccounts, APlayerIsActiveOnOneMachineAtATime) {
    AccountLink one = link("bar-1");
    AccountLink two = link("bar-2");
    addPlayer(one, 1, "Ann", "ABCDEFG", usd(100));
    addPlayer(one, 2, "Bob", "HIJKLMN", usd(100));
    ASSERT_TRUE(one.buy(newMovementId(), 1, usd(20)).done());
    EXPECT_EQ(account(1).leasedTo, "bar-1");

    const AccountReply held = two.buy(newMovementId(), 1, usd(5));
    EXPECT_EQ(held.status, AccountStatus::Held);
    EXPECT_EQ(held.holder, "bar-1");
    EXPECT_FALSE(held.since.empty());
    EXPECT_EQ(two.cashIn(newMovementId(), 1, usd(20), true).status, AccountStatus::Held);
    EXPECT_EQ(two.pay(newMovementId(), 1, Money()).status, AccountStatus::Held);
    EXPECT_EQ(two.remove(newMovementId(), 1).status, AccountStatus::Held);
    EXPECT_EQ(two.releaseLease(newMovementId(), 1).status, AccountStatus::Held);
    // This machine's bank holds Ann's credit: Bob cannot buy here until it is cashed in.
    EXPECT_EQ(one.buy(newMovementId(), 2, usd(5)).status, AccountStatus::Busy);
    EXPECT_EQ(two.renewLease(1), false);
    EXPECT_EQ(one.renewLease(1), true);

    // The machine goes silent: the lease is released only once it has been for long enough,
    // by the server's clock (a machine's clock that jumps moves nothing here).
    EXPECT_EQ(two.releaseLease(newMovementId(), 1, 60).status, AccountStatus::NotSilent);
    server.sql("UPDATE zorbix.leases SET renewed = renewed - interval '61 seconds'");
    const AccountReply released = two.releaseLease(newMovementId(), 1, 60);
    ASSERT_TRUE(released.done()) << released.message;
    EXPECT_EQ(released.holder, "bar-1");
    EXPECT_EQ(released.paid, usd(20));  // the funds that machine held, given up
    EXPECT_EQ(account(1).funds, Money());
    EXPECT_EQ(account(1).debt, usd(20));  // still charged, as when a player leaves

    // The silent machine comes back: its player is no longer its own.
    EXPECT_EQ(one.renewLease(1), false);
    EXPECT_EQ(one.cashIn(newMovementId(), 1, usd(20), true).status, AccountStatus::NotActive);
    ASSERT_TRUE(two.buy(newMovementId(), 1, usd(5)).done());
    EXPECT_EQ(account(1).leasedTo, "bar-2");
    expectMovementsAddUp(1);
}

TEST_F(VenueAccounts, PaymentsAndDeletionsMoveTheDebt) {
    AccountLink one = link("bar-1");
    addPlayer(one, 1, "Ann", "ABCDEFG", usd(100), usd(40));
    const AccountReply paid = one.pay(newMovementId(), 1, usd(15));
    ASSERT_TRUE(paid.done());
    EXPECT_EQ(paid.paid, usd(25));
    EXPECT_EQ(account(1).debt, usd(15));
    expectMovementsAddUp(1);
    const AccountReply gone = one.remove(newMovementId(), 1);
    ASSERT_TRUE(gone.done());
    EXPECT_EQ(gone.paid, usd(15));
    std::string error;
    EXPECT_TRUE(one.accounts(error)->empty());
    EXPECT_EQ(one.buy(newMovementId(), 1, usd(1)).status, AccountStatus::Unknown);
    // The position and the code are free again.
    addPlayer(one, 1, "Cy", "ABCDEFG", usd(10));
}

TEST_F(VenueAccounts, APlayerMovedInMustNotClash) {
    AccountLink one = link("bar-1");
    AccountLink two = link("bar-2");
    addPlayer(one, 7, "Ann", "ABCDEFG", usd(100), usd(12));
    struct Case {
        int position;
        const char* code;
        const char* holder;
    };
    for (const Case& c : {Case{7, "ZZZZZZZ", "position:Ann"}, Case{8, "ABCDEFG", "code:Ann"}}) {
        const AccountReply r = two.add(newMovementId(), c.position, "Bea", c.code, usd(5), Money(),
                                       PasswordCost::minimum());
        EXPECT_EQ(r.status, AccountStatus::Taken);
        EXPECT_EQ(r.holder, c.holder);
    }
    EXPECT_EQ(account(7).name, "Ann");
    EXPECT_EQ(account(7).debt, usd(12));
}

TEST_F(VenueAccounts, TheStatementNamesTheMachineOfEachMovement) {
    AccountLink one = link("bar-1");
    AccountLink two = link("bar-2");
    addPlayer(one, 1, "Ann", "ABCDEFG", usd(100));
    ASSERT_TRUE(one.buy(newMovementId(), 1, usd(30)).done());
    ASSERT_TRUE(one.cashIn(newMovementId(), 1, usd(10), false).done());
    ASSERT_TRUE(two.buy(newMovementId(), 1, usd(20)).done());
    ASSERT_TRUE(two.cashIn(newMovementId(), 1, usd(50), true).done());
    std::string error;
    auto lines = two.statement(1, error);
    ASSERT_TRUE(lines) << error;
    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& l : *lines) seen.emplace_back(l.machine, l.kind);
    const std::vector<std::pair<std::string, std::string>> expected{{"bar-1", "imported"},
                                                                    {"bar-1", "buy"},
                                                                    {"bar-1", "cash_in_applied"},
                                                                    {"bar-2", "buy"},
                                                                    {"bar-2", "cash_in_printed"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(lines->back().amount, usd(10));  // 50 paid 40 of the debt of 40
}

// Wrong codes count for the venue: after a few, every machine waits, even with a right code,
// and the wait passes by the server's clock.
TEST_F(VenueAccounts, WrongCodesSlowDownEveryMachine) {
    AccountLink one = link("bar-1");
    AccountLink two = link("bar-2");
    addPlayer(one, 3, "Ann", "ABCDEFG", usd(100));
    const AccountReply found = two.findByCode("ABCDEFG");
    ASSERT_TRUE(found.done()) << found.message;
    EXPECT_EQ(found.position, 3);
    EXPECT_EQ(one.findByCode("ABCDEFH").status, AccountStatus::WrongCode);
    EXPECT_EQ(one.findByCode("").status, AccountStatus::WrongCode);
    const AccountReply third = one.findByCode("abcdefg");  // codes are case-sensitive
    EXPECT_EQ(third.status, AccountStatus::WrongCode);
    EXPECT_GT(third.waitMs, 0);
    EXPECT_LE(third.waitMs, 1000);
    const AccountReply waiting = two.findByCode("ABCDEFG");
    EXPECT_EQ(waiting.status, AccountStatus::Wait);
    EXPECT_EQ(waiting.position, 0);
    EXPECT_GT(waiting.waitMs, 0);

    // Many more guesses: the wait grows, to at most five minutes.
    server.sql(
        "INSERT INTO zorbix.code_failures (machine) SELECT 'bar-1' FROM "
        "generate_series(1, 50)");
    const AccountReply longWait = two.findByCode("ABCDEFG");
    EXPECT_EQ(longWait.status, AccountStatus::Wait);
    EXPECT_GT(longWait.waitMs, 290000);
    EXPECT_LE(longWait.waitMs, 300000);

    server.sql("UPDATE zorbix.code_failures SET at = at - interval '16 minutes'");
    EXPECT_TRUE(two.findByCode("ABCDEFG").done());
}

TEST_F(VenueAccounts, AMachineChangesAccountsOnlyThroughTheirFunctions) {
    AccountLink one = link("bar-1");
    addPlayer(one, 1, "Ann", "ABCDEFG", usd(100));
    ASSERT_TRUE(one.buy(newMovementId(), 1, usd(10)).done());
    const pq::Connection& c = one.connection();
    const char* refused[] = {
        "UPDATE zorbix.accounts SET debt = 0",
        "DELETE FROM zorbix.accounts",
        "SELECT code_hash FROM zorbix.accounts",
        "SELECT code_key FROM zorbix.accounts",
        "SELECT key FROM zorbix.account_key",
        "UPDATE zorbix.movements SET amount = 0",
        "DELETE FROM zorbix.movements",
        "INSERT INTO zorbix.leases (position, machine) VALUES (1, 'bar-1')",
        "DELETE FROM zorbix.leases",
        "DELETE FROM zorbix.code_failures",
        "SELECT zorbix.raise_alarm('bar-1', 'x', 1, 'x')",
    };
    for (const char* sql : refused) {
        pq::Result r = c.exec(sql);
        EXPECT_FALSE(r.ok()) << sql;
        EXPECT_EQ(r.sqlState(), "42501") << sql << ": " << r.message();
    }
    EXPECT_EQ(account(1).debt, usd(10));
}

// Two machines buy and cash in for one player as fast as they can: exactly one holds the
// player at a time, every movement starts from the debt the one before left, and the debt
// is what the movements say.
TEST_F(VenueAccounts, TwoMachinesRacingForOnePlayerNeverBothHoldIt) {
    {
        AccountLink one = link("bar-1");
        addPlayer(one, 1, "Ann", "ABCDEFG", usd(1000));
    }
    constexpr int kRounds = 60;
    std::atomic<int> bought[2]{0, 0};
    auto machine = [&](int m) {
        AccountLink l = link(m == 0 ? "bar-1" : "bar-2");
        for (int i = 0; i < kRounds; ++i) {
            const AccountReply b = l.buy(newMovementId(), 1, Money::cents(1000 + i));
            if (b.status == AccountStatus::Held) continue;
            ASSERT_TRUE(b.done()) << int(b.status) << b.message;
            ++bought[m];
            const AccountReply c = l.cashIn(newMovementId(), 1, Money::cents(700 + 3 * i), i % 2);
            ASSERT_TRUE(c.done()) << int(c.status) << c.message;
        }
    };
    std::thread a(machine, 0), b(machine, 1);
    a.join();
    b.join();
    EXPECT_GT(bought[0] + bought[1], 0);
    std::string error;
    auto lines = link("bar-1").statement(1, error);
    ASSERT_TRUE(lines) << error;
    std::string holder;
    for (const auto& l : *lines) {
        if (l.kind == "buy") {
            EXPECT_EQ(holder, "") << "bought on " << l.machine << " while " << holder
                                  << " held the player";
            holder = l.machine;
        } else if (l.kind.rfind("cash_in", 0) == 0) {
            EXPECT_EQ(holder, l.machine);
            holder.clear();
        }
    }
    EXPECT_EQ(int(lines->size()), 1 + 2 * (bought[0] + bought[1]));
    expectMovementsAddUp(1);
}

// The server stops at once in the middle of a buy: before its commit nothing is done, and
// the same call made again once it is back does the buy once, whether or not the first one
// had committed.
TEST_F(VenueAccounts, AServerStoppedMidBuyLeavesItDoneOnceAfterTheRetry) {
    {
        AccountLink one = link("bar-1");
        addPlayer(one, 1, "Ann", "ABCDEFG", usd(100));
    }
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "committed" : "not committed");
        AccountLink one = link("bar-1");
        const std::string id = newMovementId();
        const Money before = account(1).debt;
        ASSERT_TRUE(one.connection().exec("BEGIN").ok());
        ASSERT_TRUE(one.buy(id, 1, usd(5)).done());
        if (committed) {
            ASSERT_TRUE(one.connection().exec("COMMIT").ok());
        }
        server.stop(true);
        const AccountReply lost = one.buy(newMovementId(), 1, usd(5));
        EXPECT_EQ(lost.status, AccountStatus::Unreachable);
        EXPECT_FALSE(lost.message.empty());
        server.start();
        AccountLink back = link("bar-1");
        EXPECT_EQ(account(1).debt, committed ? before + usd(5) : before);
        const AccountReply again = back.buy(id, 1, usd(5));
        ASSERT_TRUE(again.done()) << again.message;
        EXPECT_EQ(account(1).debt, before + usd(5));
        ASSERT_TRUE(back.cashIn(newMovementId(), 1, Money(), false).done());
    }
    expectMovementsAddUp(1);
}

// A machine's players moved to the venue by the operator's tool, logged in as the machine:
// positions and codes the venue has already are refused with whose they are, the others
// arrive with name, limit and debt to the unit, and their codes work.
TEST_F(VenueAccounts, AMachinesPlayersAreMovedToTheVenueExceptThoseThatClash) {
    AccountLink two = link("bar-2");
    addPlayer(two, 1, "Bob", "BOB0001", usd(10));
    addPlayer(two, 5, "Eve", "Q7Q7Q7Q", usd(10));

    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(ZORBIX_FIXTURE_SETTINGS, dir.filePath("settings.ini")));
    {
        QFile conf(dir.filePath("zorbix.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QByteArray::fromStdString(
            "[Venue]\nServer=host=127.0.0.1 port=" + std::to_string(server.port()) +
            " dbname=postgres\nMachine=bar-1\n"));
        QFile pgpass(dir.filePath("pgpass"));
        ASSERT_TRUE(pgpass.open(QIODevice::WriteOnly));
        pgpass.write(QByteArray::fromStdString("127.0.0.1:" + std::to_string(server.port()) +
                                               ":postgres:bar-1:" + passwordOf("bar-1") + "\n"));
        pgpass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PGPASSFILE", dir.filePath("pgpass"));
    tool.setProcessEnvironment(env);
    tool.start(ZORBIX_VENUE_TOOL, {"move-players", dir.path()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 1) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()),
              "position 1 (Ann Lee): not moved, the venue's position 1 is Bob's\n"
              "position 37 (Zoë Brandt): not moved, its access code is the venue's player "
              "Eve's (position 5)\n"
              "position 64 (O'Neil, Pat): moved\n"
              "position 100 (Last Seat): moved\n"
              "2 moved, 2 not moved.\n");

    std::string error;
    auto all = two.accounts(error);
    ASSERT_TRUE(all) << error;
    std::vector<venue::Account> expected{
        {1, "Bob", usd(10), Money(), Money(), ""},
        {5, "Eve", usd(10), Money(), Money(), ""},
        {64, "O'Neil, Pat", Money::fromUnits(2507500), Money::fromUnits(-1), Money(), ""},
        {100, "Last Seat", Money(), usd(-3), Money(), ""}};
    EXPECT_EQ(*all, expected);
    EXPECT_EQ(two.findByCode("k2m9p4r").position, 64);
    expectMovementsAddUp(64);
}

// The administrator releases a player from a machine that went silent, with the operator's
// tool: refused while the machine still renews the lease, done once it has been silent long
// enough, and then the player can buy on another machine.
TEST_F(VenueAccounts, TheAdministratorReleasesAPlayerFromASilentMachine) {
    AccountLink one = link("bar-1");
    addPlayer(one, 1, "Ann", "ABCDEFG", usd(100));
    ASSERT_TRUE(one.buy(newMovementId(), 1, usd(20)).done());
    auto release = [this](QStringList args) {
        QProcess tool;
        args.prepend(QString::fromStdString(server.superConninfo()));
        args.prepend("--server");
        tool.start(ZORBIX_VENUE_TOOL, args);
        EXPECT_TRUE(tool.waitForFinished(60000));
        return std::tuple{tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
                          QString::fromUtf8(tool.readAllStandardError())};
    };
    const auto [code, out, err] = release({"release-player", "1"});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(err.contains("machine bar-1 renewed its lease at")) << err.toStdString();
    EXPECT_TRUE(err.contains("it is not silent")) << err.toStdString();

    server.sql("UPDATE zorbix.leases SET renewed = renewed - interval '30 seconds'");
    EXPECT_EQ(std::get<0>(release({"release-player", "1"})), 1) << "60 seconds by default";
    const auto [code2, out2, err2] = release({"release-player", "1", "--silent", "20"});
    EXPECT_EQ(code2, 0) << err2.toStdString();
    EXPECT_EQ(out2,
              "The player at position 1 was released from machine bar-1; the credit it "
              "held there ($20.00) is given up, the debt stays.\n");
    EXPECT_TRUE(link("bar-2").buy(newMovementId(), 1, usd(5)).done());
    EXPECT_EQ(std::get<0>(release({"release-player", "9", "--silent", "20"})), 1);
    expectMovementsAddUp(1);
}

}  // namespace
}  // namespace zorbix::test
