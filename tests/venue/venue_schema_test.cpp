// Guards the venue server's schema: init and its version, the events table's columns against
// the journal's, and who may do what (row-level security, the append-only trigger, the
// report role), each tried for real on the server.

#include <gtest/gtest.h>

#include "journal/row.h"
#include "venue/link.h"
#include "venue_fixture.h"

namespace zorbix::test {
namespace {

using venue::MachineLink;

// Adds nothing to VenueTest but a suite name. The tests rely on the fixture having put the schema
// in place already: the first one reads its version before calling initVenue itself. State is set
// up or altered over superuser connections, then tried through the logins of machines and other
// roles.
class VenueSchema : public VenueTest {};

TEST_F(VenueSchema, InitCreatesOnceAndThenFindsItUpToDate) {
    pq::Connection c = server.superuser();
    std::string message;
    EXPECT_EQ(venue::schemaVersion(c, message), venue::kSchemaVersion);
    // The fixture's set-up came first, so this call has to take the path that finds the schema
    // present and changes nothing.
    const venue::Outcome again = venue::initVenue(c);
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.message, "The venue database is up to date (schema version 2).");
    EXPECT_TRUE(venue::checkSchema(c).ok);
}

TEST_F(VenueSchema, ADatabaseWithoutTheSchemaAsksForInit) {
    // CASCADE takes the tables and functions along, leaving a database that still answers but
    // holds no venue.
    server.sql("DROP SCHEMA zorbix CASCADE");
    const venue::Outcome o = venue::checkSchema(server.superuser());
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message,
              "The venue database holds no Zorbix venue yet: run \"zorbix-venue init\".");
}

TEST_F(VenueSchema, ANewerSchemaIsRefusedAndLeftAsItWas) {
    // One above the version 2 this program knows, the smallest step that counts as newer. The
    // messages below spell both numbers out, so a change of kSchemaVersion has to be carried into
    // them.
    server.sql("UPDATE zorbix.schema_info SET version = 3");
    pq::Connection c = server.superuser();
    const venue::Outcome init = venue::initVenue(c);
    EXPECT_FALSE(init.ok);
    EXPECT_EQ(init.message,
              "The venue database has schema version 3, newer than this zorbix-venue "
              "understands (up to 2). Nothing was changed; use the newer zorbix-venue.");
    std::string message;
    EXPECT_EQ(venue::schemaVersion(c, message), 3);

    // A machine sends nothing to it.
    addMachine("bar-1");
    // The role and password are valid, so the text of the error matters: it shows that the
    // schema's version stopped the link, not a failed login.
    MachineLink link = MachineLink::connect(machineConninfo("bar-1"), "bar-1");
    EXPECT_FALSE(link.ok());
    EXPECT_NE(link.error().find("newer than this program understands"), std::string::npos)
        << link.error();
}

TEST_F(VenueSchema, TheEventsTableMirrorsTheJournalColumnForColumn) {
    // Sorted by position, so the comparison below checks the order of the columns as well as their
    // names. A column added to kEventColumns but not to the schema fails here.
    pq::Result r = server.superuser().exec(
        "SELECT column_name FROM information_schema.columns WHERE table_schema = 'zorbix' AND "
        "table_name = 'events' ORDER BY ordinal_position");
    ASSERT_TRUE(r.ok()) << r.message();
    std::vector<std::string> expected{"machine"};
    for (const Column& c : kEventColumns) expected.emplace_back(c.name);
    expected.insert(expected.end(), {kHashColumn, "prev_hash", "received"});
    std::vector<std::string> found;
    for (int i = 0; i < r.rows(); ++i) found.push_back(r.text(i, 0));
    EXPECT_EQ(found, expected);
}

// The server takes a row only as the next one of the machine's chain: right id, linked to the
// head's hash. Anything else is dropped and raised as an alarm, and the head stays.
TEST_F(VenueSchema, OnlyTheRowThatContinuesTheChainIsAccepted) {
    addMachine("bar-1");
    MachineJournal j;
    // Ids start at 1 and indexes at 0, so rows[4] is row 5. The cases reach index 5, so the
    // default journal must hold at least six rows.
    const auto rows = j.stored();
    MachineLink link = MachineLink::connect(machineConninfo("bar-1"), "bar-1");
    ASSERT_TRUE(link.ok()) << link.error();
    RowHash wrong = rows[0].hash;
    // One flipped bit keeps the length right but makes the hash differ from that of row 1.
    wrong[0] ^= 1;
    // from and count cut the batch out of rows, and previous is the hash the batch claims to
    // follow. refused is the id of the row the server should turn down, empty if it takes them
    // all; head is the last id it holds afterwards, 0 while it has none.
    struct Case {
        const char* what;
        std::size_t from, count;
        RowHash previous;
        int accepted, duplicates;
        std::optional<std::int64_t> refused;
        const char* cause;
        std::int64_t head;
    };
    // The cases share one server and build on each other, so their order matters. With the head at
    // 2, sending rows 2 to 4 gives one duplicate and two accepted rows and moves the head to 4,
    // which the last two cases then start from.
    const std::vector<Case> cases{
        {"a gap before it", 2, 2, rows[1].hash, 0, 0, 3, "unlinked", 0},
        {"row 1 linked to a hash that is not the start", 0, 1, wrong, 0, 0, 1, "unlinked", 0},
        {"rows 1 and 2 from the start", 0, 2, kChainStart, 2, 0, std::nullopt, "", 2},
        {"rows 2 to 4, one already there", 1, 3, rows[0].hash, 2, 1, std::nullopt, "", 4},
        {"row 6 after row 4", 5, 1, rows[4].hash, 0, 0, 6, "unlinked", 4},
        {"row 5 linked to the wrong row", 4, 1, rows[2].hash, 0, 0, 5, "unlinked", 4},
    };
    for (const Case& c : cases) {
        const venue::Sent sent = link.send(std::span(rows).subspan(c.from, c.count), c.previous);
        // A refused row is not a failed send: ok stays true and the refusal is told in
        // sent.refused.
        ASSERT_TRUE(sent.ok) << c.what << ": " << sent.error;
        EXPECT_EQ(sent.accepted, c.accepted) << c.what;
        EXPECT_EQ(sent.duplicates, c.duplicates) << c.what;
        // Compared as optionals, so a refusal nobody expected fails just like one that is missing.
        EXPECT_EQ(sent.refused ? std::optional(sent.refused->rowId) : std::nullopt, c.refused)
            << c.what;
        if (sent.refused) {
            EXPECT_EQ(sent.refused->cause, c.cause) << c.what;
        }
        ASSERT_TRUE(sent.head) << c.what;
        EXPECT_EQ(sent.head->lastId, c.head) << c.what;
    }
}

TEST_F(VenueSchema, AMachineNameThatIsTakenIsRefused) {
    addMachine("bar-1");
    // A machine's name is also its login role, and PostgreSQL shares roles among all databases of
    // a server, so the clash is reported as one of roles.
    const venue::Outcome again = venue::addMachine(server.superuser(), "bar-1", "other");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.message,
              "A role named \"bar-1\" already exists: each machine needs a name of its own.");
}

// Each machine sends and reads only its own rows, and nobody but the schema's owner changes
// a row once it is there.
TEST_F(VenueSchema, MachinesAppendOnlyTheirOwnRowsAndTheReportRoleReads) {
    addMachine("bar-1");
    addMachine("bar-2");
    // The auditor's rights come only through membership in zorbix_report, the stranger can log in
    // but is granted nothing, and dba is a superuser who does not own the schema.
    server.sql(
        "CREATE ROLE auditor LOGIN PASSWORD 'auditor-secret' IN ROLE zorbix_report;"
        "CREATE ROLE stranger LOGIN PASSWORD 'stranger-secret';"
        "CREATE ROLE dba LOGIN SUPERUSER PASSWORD 'dba-secret'");
    // Both machines start at kChainStart, since chains are kept per machine and equal row ids do
    // not clash. Two senders are needed for the counts of 1 and 2 below to tell own rows from all
    // rows.
    for (const char* m : {"bar-1", "bar-2"}) {
        MachineJournal j;
        MachineLink link = MachineLink::connect(machineConninfo(m), m);
        ASSERT_TRUE(link.ok()) << link.error();
        const auto rows = j.stored();
        const venue::Sent sent = link.send(rows, kChainStart);
        ASSERT_TRUE(sent.ok) << sent.error;
        EXPECT_EQ(sent.accepted, int(rows.size()));
    }
    // Copies bar-1's own row 1, which bar-1 may read, to bar-2 as row 101. The SELECT part is
    // allowed, so it is the insert that must fail.
    const std::string otherRow =
        "INSERT INTO zorbix.events SELECT 'bar-2', id + 100, kind, time_ms, player, "
        "bank_before, bank_after, jackpot_before, jackpot_after, pull_id, design, bet, lines, "
        "positions, wins, jackpot_won, counters, position, name, amount, debt_before, "
        "debt_after, mode, report, flags, hash, prev_hash FROM zorbix.events WHERE machine = "
        "'bar-1' AND id = 1";

    struct Case {
        // allowed means that the statement ran without an error. An UPDATE or DELETE that merely
        // matched no visible row would count as allowed, so a refusal has to be an error.
        std::string user, password, sql;
        bool allowed;
        std::string expectRows;  // for a SELECT: the count it sees
    };
    const std::vector<Case> cases{
        {"bar-1", passwordOf("bar-1"), "SELECT count(DISTINCT machine) FROM zorbix.events", true,
         "1"},
        {"bar-1", passwordOf("bar-1"), "UPDATE zorbix.events SET amount = 0 WHERE id = 2", false,
         ""},
        {"bar-1", passwordOf("bar-1"), "DELETE FROM zorbix.events WHERE id = 2", false, ""},
        {"bar-1", passwordOf("bar-1"), "TRUNCATE zorbix.events", false, ""},
        {"bar-1", passwordOf("bar-1"), otherRow, false, ""},
        {"bar-1", passwordOf("bar-1"), "UPDATE zorbix.machines SET last_id = 0", false, ""},
        {"bar-1", passwordOf("bar-1"), "SELECT zorbix.raise_alarm('bar-2', 'x', 1, 'x')", false,
         ""},
        {"auditor", "auditor-secret", "SELECT count(DISTINCT machine) FROM zorbix.events", true,
         "2"},
        {"auditor", "auditor-secret", "DELETE FROM zorbix.events", false, ""},
        {"stranger", "stranger-secret", "SELECT count(*) FROM zorbix.events", false, ""},
        // Privileges are not enough: a superuser who does not own the schema is refused too.
        {"dba", "dba-secret", "UPDATE zorbix.events SET amount = 0 WHERE id = 2", false, ""},
        {"dba", "dba-secret", "DELETE FROM zorbix.events WHERE id = 2", false, ""},
        {"dba", "dba-secret", "TRUNCATE zorbix.events", false, ""},
        // The schema's owner may still repair by hand.
        {PgServer::kSuperuser, PgServer::kPassword,
         "UPDATE zorbix.events SET flags = flags WHERE id = 2", true, ""},
    };
    for (const Case& c : cases) {
        // Each case logs in as its own role, and the login must succeed even for the stranger, so
        // that a refusal comes from the statement and not from the connection.
        pq::Connection conn = pq::Connection::open(server.conninfo(c.user, c.password), "test");
        ASSERT_TRUE(conn.ok()) << conn.error();
        pq::Result r = conn.exec(c.sql);
        EXPECT_EQ(r.ok(), c.allowed) << c.user << ": " << c.sql << "\n" << r.message();
        if (c.allowed && !c.expectRows.empty()) {
            EXPECT_EQ(r.text(0, 0), c.expectRows) << c.sql;
        }
    }
    // Nothing of it changed what bar-1 sent.
    EXPECT_EQ(serverRows("bar-1").size(), MachineJournal().stored().size());
}

}  // namespace
}  // namespace zorbix::test
