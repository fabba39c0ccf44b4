// Guards zorbix-venue as the operator runs it, a real process against a real server: set-up,
// a machine added with its password, the machines list, the venue's books against the
// machines' own books, and verify catching a journal cut together with its anchor.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "engine/bet_levels.h"
#include "journal/book_sums.h"
#include "odds/exact_odds.h"
#include "odds/observed_return.h"
#include "venue_fixture.h"

namespace zorbix::test {
namespace {

using namespace std::chrono_literals;

// The tests expect exit code 0 for success, 1 when the venue's state stops or fails the command,
// and 2 for bad usage. The default of -1 matches none of them.
struct ToolRun {
    int exitCode = -1;
    std::string out, err;
};

// Runs the real program against a server of the test's own. Unlike VenueTest this fixture sets up
// no schema, so a test runs init through the tool first, then adds machines, ships their journals
// and reads what the tool prints. ship() logs in with passwordOf(), so a machine must have been
// added with that same password.
class VenueTool : public ::testing::Test {
protected:
    // Hands input to the tool's standard input, waits up to 60 seconds for it to end, and returns
    // both output streams separately.
    ToolRun tool(QStringList args, const QByteArray& input = {}) {
        QProcess p;
        // Prepended back to front: the connection string goes in first and the flag then lands
        // before it, giving --server, the string, and the command.
        args.prepend(QString::fromStdString(server.superConninfo()));
        args.prepend(QStringLiteral("--server"));
        p.start(QStringLiteral(ZORBIX_VENUE_TOOL), args);
        EXPECT_TRUE(p.waitForStarted());
        p.write(input);
        // Without this a tool that reads its input to the end would go on waiting.
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), p.readAllStandardOutput().toStdString(),
                p.readAllStandardError().toStdString()};
    }

    // Returns once the server has confirmed the journal's last row. The shipper lives only inside
    // this call, so none is left running when a test later alters the journal. A failed ASSERT
    // here leaves ship() but not the test that called it.
    void ship(MachineJournal& j, const std::string& machine) {
        venue::ShipperSettings s;
        s.dataDir = j.dir();
        s.server = server.conninfo(machine, passwordOf(machine));
        s.machine = machine;
        s.idlePoll = 50ms;
        venue::Shipper shipper(s);
        ASSERT_TRUE(shipper.waitConfirmed(j.lastId(), 20s)) << shipper.status().message;
    }

    PgServer server;
};

TEST_F(VenueTool, SetUpMachinesBooksAndACutJournal) {
    ToolRun init = tool({"init"});
    ASSERT_EQ(init.exitCode, 0) << init.err;
    EXPECT_EQ(init.out, "The venue database was set up (schema version 2).\n");
    for (const char* m : {"bar-1", "bar-2"}) {
        ToolRun added = tool({"add-machine", m}, QByteArray::fromStdString(passwordOf(m) + "\n"));
        ASSERT_EQ(added.exitCode, 0) << added.err;
    }

    MachineJournal one(6, 1), two(9, 4);
    ship(one, "bar-1");
    ship(two, "bar-2");

    ToolRun machines = tool({"machines", "--csv"});
    ASSERT_EQ(machines.exitCode, 0) << machines.err;
    const std::string lines = machines.out;
    EXPECT_EQ(lines.substr(0, lines.find('\n')), "machine,last_row,last_contact,backlog,alarms");
    // The newline ties the name to the start of a line and the comma closes the number, so a last
    // row of 12 is not found in 120.
    EXPECT_NE(lines.find("\nbar-1," + std::to_string(one.lastId()) + ","), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("\nbar-2," + std::to_string(two.lastId()) + ","), std::string::npos)
        << lines;

    // The venue's books are the sum of the machines' own.
    const Period all{0, std::numeric_limits<std::int64_t>::max()};
    // Worked out from the local journals, not from the server, so the report is compared with
    // figures that never passed through it.
    auto a = machineMeters(one.journal().rows(), all);
    auto b = machineMeters(two.journal().rows(), all);
    ASSERT_TRUE(a.ok() && b.ok());
    // Builds only the first eight fields of a report line. The closing comma ends the last of
    // them, and the columns after it are left to the next test.
    auto csvLine = [](const std::string& name, const MachineMeters& m, Money bought) {
        return name + "," + std::to_string(m.games) + "," + formatPlain(m.totalBet) + "," +
               formatPlain(m.totalWon) + "," + formatPlain(m.hold()) + "," +
               std::to_string(m.jackpots) + "," + formatPlain(m.jackpotAmount) + "," +
               formatPlain(bought) + ",";
    };
    // Starts as a copy of bar-1's meters and adds just the fields csvLine reads. The others,
    // perBet among them, still describe bar-1 alone; hold() is called on the sum and needs no
    // adding.
    MachineMeters sum = a.value;
    sum.games += b.value.games;
    sum.totalBet += b.value.totalBet;
    sum.totalWon += b.value.totalWon;
    sum.jackpots += b.value.jackpots;
    sum.jackpotAmount += b.value.jackpotAmount;
    ToolRun report = tool({"report", "--csv"});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    // Each machine is expected to have 100 dollars bought, so the venue's line has 200.
    for (const std::string& expected :
         {csvLine("bar-1", a.value, dollars(100)), csvLine("bar-2", b.value, dollars(100)),
          csvLine("(venue)", sum, dollars(200))})
        EXPECT_NE(report.out.find("\n" + expected), std::string::npos) << expected << "\n"
                                                                       << report.out;
    ToolRun text = tool({"report", "--from", "1970-01-01", "--to", "2999-12-31"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Venue books, 1970-01-01 to 2999-12-31"), std::string::npos);

    // Run before the journal is cut, so that the exit code 1 further down can only stem from the
    // cut.
    ToolRun verified = tool({"verify"});
    EXPECT_EQ(verified.exitCode, 0) << verified.out << verified.err;
    EXPECT_NE(verified.out.find("Every chain is intact."), std::string::npos);

    // bar-2's last rows cut off its journal, its anchor with them: the game's own check has
    // nothing to compare with, the venue has.
    const std::int64_t sent = two.lastId();
    two.kill();
    // Removes the last three rows: of 20 sent, 1 to 17 remain. What is left is still an unbroken
    // chain from the start, so only the server's head shows that rows are gone.
    rawSql(two.path(), "DELETE FROM events WHERE id > " + std::to_string(sent - 3));
    QFile::remove(two.dir() + QStringLiteral("/journal.anchor"));
    {
        // ship() would wait for a confirmation that cannot come; this shipper is expected to end
        // up Refused. It has to run before verify, because the server learns where the machine's
        // journal now ends only from the machine.
        venue::ShipperSettings s;
        s.dataDir = two.dir();
        s.server = server.conninfo("bar-2", passwordOf("bar-2"));
        s.machine = "bar-2";
        venue::Shipper shipper(s);
        ASSERT_TRUE(shipper.waitState(venue::LinkState::Refused, 20s));
        EXPECT_NE(shipper.status().message.find("rows were cut off this journal"),
                  std::string::npos)
            << shipper.status().message;
    }
    ToolRun cut = tool({"verify"});
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_NE(cut.out.find("bar-1: " + std::to_string(one.lastId()) + " rows, intact"),
              std::string::npos)
        << cut.out;
    // The server still counts every row it was sent; only the journal's end is three lower.
    EXPECT_NE(cut.out.find("bar-2: " + std::to_string(sent) +
                           " rows, NOT INTACT: the machine's "
                           "own journal ends at row " +
                           std::to_string(sent - 3)),
              std::string::npos)
        << cut.out;
}

// The venue view: each machine's return beside the exact return of the bets it played (the
// server's games per bet against the machine's own), the link of every machine, and the alarms
// the operator must look at: a row refused by the server, a machine never heard from (unless the
// report is told not to count silence). The PDF form is a real PDF.
TEST_F(VenueTool, TheReportHasTheExactReturnTheLinkAndTheAlarms) {
    ASSERT_EQ(tool({"init"}).exitCode, 0);
    for (const char* m : {"bar-1", "bar-2"})
        ASSERT_EQ(
            tool({"add-machine", m}, QByteArray::fromStdString(passwordOf(m) + "\n")).exitCode, 0);
    MachineJournal one(12, 3);
    ship(one, "bar-1");
    // Raised by hand as superuser, so bar-1's rows stay as sent. The arguments return in the same
    // order in the CSV's alarm line below.
    server.sql(
        "SELECT zorbix.raise_alarm('bar-1', 'differs', 3, 'row 3 differs from the one held')");

    const Period all{0, std::numeric_limits<std::int64_t>::max()};
    auto meters = machineMeters(one.journal().rows(), all);
    ASSERT_TRUE(meters.ok());
    ObservedPlay play;
    for (const BetLevelGames& b : meters.value.perBet) {
        const auto levels = BetLevels();
        // spins is indexed by bet level while the meters go by amount, so each amount is looked up
        // among the levels; one that matches no level adds nothing.
        for (std::size_t l = 0; l < levels.size(); ++l)
            if (levels[l].bet() == b.bet) play.spins[l] += std::uint64_t(b.games);
    }
    play.totalBet = meters.value.totalBet;
    play.totalWon = meters.value.totalWon;
    play.jackpotsWon = meters.value.jackpotAmount;
    const auto exact = compareWithExact(exactTable(), play);
    ASSERT_TRUE(exact);
    char expected[32];
    // Turns the fraction into a percentage with four decimals, 0.95 becoming 95.0000. The
    // comparison is between texts, so the tool must print the same precision.
    std::snprintf(expected, sizeof expected, "%.4f", 100.0 * exact->totalReturn.exact);

    ToolRun csv = tool({"report", "--csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // Alarm lines begin with the machine's name too, so this relies on the books coming first in
    // the output. The + 1 skips the newline that was part of the search.
    const std::string bar1 = csv.out.substr(csv.out.find("\nbar-1,") + 1);
    QStringList fields = QString::fromStdString(bar1.substr(0, bar1.find('\n'))).split(',');
    ASSERT_EQ(fields.size(), 17) << bar1;
    EXPECT_EQ(fields[10].toStdString(), expected);
    EXPECT_EQ(fields[14].toStdString(), std::to_string(one.lastId())) << "last row";
    EXPECT_EQ(fields[15].toStdString(), "0") << "backlog";
    EXPECT_NE(csv.out.find("\nbar-1,differs,3,row 3 differs from the one held,1,"),
              std::string::npos)
        << csv.out;
    // bar-2 was added but never shipped anything, so its alarm carries row 0.
    EXPECT_NE(csv.out.find("\nbar-2,silent,0,never in contact,1,"), std::string::npos) << csv.out;

    // A limit of 0 turns the silence alarm off: bar-2 drops out of the alarms while the one raised
    // for bar-1 stays.
    ToolRun text = tool({"report", "--silent", "0"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("bar-1: differs at row 3: row 3 differs from the one held"),
              std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("silent"), std::string::npos) << text.out;

    // The directory is deleted with its contents when out goes out of scope, so the PDF has to be
    // read within this test.
    QTemporaryDir out;
    const QString pdf = out.filePath("venue.pdf");
    ToolRun printed = tool({"report", "--pdf", pdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    // The two output forms exclude each other, and --silent takes a number; both mistakes count as
    // bad usage.
    EXPECT_EQ(tool({"report", "--csv", "--pdf", pdf}).exitCode, 2);
    EXPECT_EQ(tool({"report", "--silent", "soon"}).exitCode, 2);
}

TEST_F(VenueTool, BadCommandLinesAndANewerSchema) {
    struct Case {
        QStringList args;
        int exitCode;
        std::string err;
    };
    // The first four fail on the command line itself and give 2. The last is well formed and gives
    // 1 because the server has no schema yet, so the loop must run before the init below.
    const std::vector<Case> cases{
        {{"frobnicate"}, 2, "zorbix-venue: unknown command \"frobnicate\""},
        {{"report", "--from", "2024-13-01"}, 2, "--from: \"2024-13-01\" is not a date"},
        {{"report", "--from", "2024-03-02", "--to", "2024-03-01"},
         2,
         "the end of the period lies before its start"},
        {{"add-machine"}, 2, "add-machine needs a name"},
        {{"machines"}, 1, "run \"zorbix-venue init\""},
    };
    for (const Case& c : cases) {
        ToolRun r = tool(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    ASSERT_EQ(tool({"init"}).exitCode, 0);
    server.sql("UPDATE zorbix.schema_info SET version = 7");
    ToolRun newer = tool({"init"});
    EXPECT_EQ(newer.exitCode, 1);
    EXPECT_NE(newer.err.find("schema version 7, newer than this zorbix-venue"), std::string::npos)
        << newer.err;

    // Started without tool(), which would put --server in front: help has to work with no server
    // named, and print to standard output.
    QProcess help;
    help.start(QStringLiteral(ZORBIX_VENUE_TOOL), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(10000));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().startsWith("Usage: zorbix-venue"));
}

}  // namespace
}  // namespace zorbix::test
