// Guards the venue with the real game: two zorbix-slots processes (offscreen, driven by the
// script driver) on two data folders, each with a [Venue] section added by hand and its
// password in a pgpass file, play while they are killed at random moments and the server is
// stopped and started at random moments. At the end every row each machine committed is on
// the server exactly once, every chain verifies, and the venue's books are the sum of the
// machines' own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "game_process.h"
#include "journal/book_sums.h"
#include "journal/journal.h"
#include "journal/row.h"
#include "player_mode/venue_movements.h"
#include "settings/own_files.h"
#include "settings/player_file.h"
#include "venue/accounts.h"
#include "venue/ledger.h"
#include "venue_fixture.h"

namespace zorbix::test {
namespace {

using namespace std::chrono;

// The game with the venue's password file, and where it looks for its modules (else its own).
GameProcess::Environment venueEnvironment(const std::string& pgpass,
                                          const std::string& moduleDir = {}) {
    GameProcess::Environment e{{"PGPASSFILE", pgpass}};
    if (!moduleDir.empty()) e.emplace_back("ZORBIX_MODULE_DIR", moduleDir);
    return e;
}

const char* const kCodes[] = {"AB3X9QZ", "Q7Q7Q7Q", "k2m9p4r"};

std::string randomCommands(std::mt19937& rng) {
    std::string script;
    for (int i = 0, n = std::uniform_int_distribution<int>(3, 12)(rng); i < n; ++i) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        if (roll < 65)
            script += "spin\n";
        else if (roll < 85)
            script += "buy " + std::to_string(std::uniform_int_distribution<int>(1, 40)(rng)) +
                      " " + kCodes[roll % 3] + "\n";
        else if (roll < 95)
            script += "bet " + std::to_string(1 + roll % 3) + "\n";
        else
            script += "cashin print\n";
    }
    return script;
}

// A data folder the game has started in once, with the players' file of the fixtures, and a
// [Venue] section added by hand.
void prepareMachine(const QString& d, const std::string& pgpass, const std::string& venue) {
    ASSERT_TRUE(QFile::copy(ZORBIX_FIXTURE_SETTINGS, QDir(d).filePath(kPlayerFileName)));
    QFile(QDir(d).filePath(kPlayerFileName))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        // A first start writes zorbix.conf; the venue is added to it by hand.
        GameProcess first(ZORBIX_GAME_EXE, d, venueEnvironment(pgpass));
        ASSERT_TRUE(first.until("ready", steady_clock::now() + 30s));
        first.send("exit\n");
        first.until("done exit", steady_clock::now() + 30s);
    }
    QFile conf(QDir(d).filePath(QStringLiteral("zorbix.conf")));
    ASSERT_TRUE(conf.open(QIODevice::Append));
    conf.write(QByteArray::fromStdString("\n[Venue]\n" + venue));
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shipper and libpq come from a module loaded only for a venue: a machine whose module is
// missing or broken says so on its standard error, in one line naming the module, and plays
// on without the venue.
TEST(VenueModule, AMissingOrBrokenModuleIsLoggedAndTheGamePlaysOn) {
    struct Case {
        const char* what;
        QByteArray module;  // the contents of zorbix-venue-link.so, empty: none
        const char* reason;
    };
    const std::vector<Case> cases{
        {"missing", {}, "module not found: "},
        {"not a shared object", "not a shared object\n", "zorbix-venue-link.so"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir data, modules, logs;
        const std::string pgpass = QFile::encodeName(logs.path()).toStdString() + "/pgpass";
        prepareMachine(data.path(), pgpass,
                       "Server=host=127.0.0.1 port=1 dbname=x\nMachine=bar-1\n");
        if (!c.module.isEmpty()) {
            QFile f(modules.filePath(QStringLiteral("zorbix-venue-link.so")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.module);
        }
        const QString errors = logs.filePath(QStringLiteral("stderr"));
        const auto said = [&errors] {
            for (const QByteArray& l : readAll(errors).split('\n'))
                if (l.startsWith("zorbix-slots: no rows are sent to the venue, its module "
                                 "cannot be loaded: "))
                    return l;
            return QByteArray();
        };
        QByteArray line;
        {
            GameProcess game(
                ZORBIX_GAME_EXE, data.path(),
                venueEnvironment(pgpass, QFile::encodeName(modules.path()).toStdString()),
                QFile::encodeName(errors).toStdString());
            ASSERT_TRUE(game.until("ready", steady_clock::now() + 30s)) << readAll(errors).data();
            // The link is loaded shortly after the first frame, off the start-up path.
            for (const auto deadline = steady_clock::now() + 30s;
                 (line = said()).isEmpty() && steady_clock::now() < deadline;)
                std::this_thread::sleep_for(20ms);
            game.send("spin\nstate\nexit\n");
            EXPECT_TRUE(game.until("done state", steady_clock::now() + 30s))
                << readAll(errors).data();
            EXPECT_TRUE(game.until("done exit", steady_clock::now() + 30s))
                << readAll(errors).data();
        }
        ASSERT_FALSE(line.isEmpty()) << readAll(errors).data();
        EXPECT_TRUE(line.contains(c.reason)) << line.data();
        EXPECT_TRUE(line.contains(QFile::encodeName(modules.path()))) << line.data();
    }
}

class VenueGame : public VenueTest {};

TEST_F(VenueGame, KilledMachinesAndAStoppedServerLoseAndDoubleNothing) {
    const std::vector<std::string> names{"bar-1", "bar-2"};
    QTemporaryDir home;
    const std::string pgpass = QFile::encodeName(home.path()).toStdString() + "/pgpass";
    {
        std::string lines;
        for (const std::string& m : names)
            lines += "127.0.0.1:" + std::to_string(server.port()) + ":postgres:" + m + ":" +
                     passwordOf(m) + "\n";
        QFile f(QString::fromStdString(pgpass));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(lines));
    }
    ::chmod(pgpass.c_str(), 0600);

    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    for (const std::string& m : names) {
        addMachine(m);
        auto dir = std::make_unique<QTemporaryDir>();
        prepareMachine(dir->path(), pgpass,
                       "Server=host=127.0.0.1 port=" + std::to_string(server.port()) +
                           " dbname=postgres\nMachine=" + m + "\n");
        if (HasFatalFailure()) return;
        dirs.push_back(std::move(dir));
    }

    std::mt19937 rng(20270104u);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::unique_ptr<GameProcess>> games;
        for (const auto& d : dirs) {
            games.push_back(std::make_unique<GameProcess>(ZORBIX_GAME_EXE, d->path(),
                                                          venueEnvironment(pgpass)));
            ASSERT_TRUE(games.back()->until("ready", steady_clock::now() + 30s));
            games.back()->send(randomCommands(rng));
        }
        const auto killAt =
            steady_clock::now() + milliseconds(std::uniform_int_distribution<int>(50, 600)(rng));
        const bool outage = round % 2 == 1;
        if (outage) {
            std::this_thread::sleep_for(
                milliseconds(std::uniform_int_distribution<int>(0, 300)(rng)));
            server.stop(rng() % 2 == 0);
        }
        std::this_thread::sleep_until(killAt);
        for (auto& g : games) g->kill();
        if (outage) server.start();
    }

    // One more start each with the server there: everything goes out, then a clean Exit.
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        GameProcess game(ZORBIX_GAME_EXE, dirs[i]->path(), venueEnvironment(pgpass));
        ASSERT_TRUE(game.until("ready", steady_clock::now() + 30s));
        game.send("spin\nstate\n");
        ASSERT_TRUE(game.until("done state", steady_clock::now() + 30s));
        auto reader = JournalReader::open(dirs[i]->path());
        ASSERT_TRUE(reader.reader);
        auto tail = reader.reader->rows().tail();
        ASSERT_TRUE(tail.ok());
        const auto deadline = steady_clock::now() + 30s;
        while (serverRows(names[i]).size() < std::size_t(tail.value.first) &&
               steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
        game.send("exit\n");
        game.until("done exit", steady_clock::now() + 30s);
    }

    venue::MachineBooks sum;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        SCOPED_TRACE(names[i]);
        auto log = ShippingLog::open(dirs[i]->path());
        ASSERT_TRUE(log.log);
        auto local = log.log->rowsAfter(0, 1000000);
        ASSERT_TRUE(local.ok());
        const auto remote = serverRows(names[i]);
        // Everything but the last Exit row, which the game may leave before it is sent.
        ASSERT_GE(remote.size() + 1, local.value.size());
        ASSERT_LE(remote.size(), local.value.size());
        EXPECT_GT(remote.size(), 20u) << "the machines should have played";
        for (std::size_t r = 0; r < remote.size(); ++r) {
            EXPECT_EQ(remote[r].first, local.value[r].id());
            EXPECT_EQ(remote[r].second,
                      std::string(reinterpret_cast<const char*>(local.value[r].hash.data()), 32));
        }
        auto reader = JournalReader::open(dirs[i]->path());
        ASSERT_TRUE(reader.reader);
        auto m =
            machineMeters(reader.reader->rows(), {0, std::numeric_limits<std::int64_t>::max()});
        ASSERT_TRUE(m.ok());
        sum.games += m.value.games;
        sum.totalBet += m.value.totalBet;
        sum.totalWon += m.value.totalWon;
    }
    const venue::Verified v = venue::verifyVenue(server.superuser());
    EXPECT_TRUE(v.intact()) << v.error
                            << (v.machines.empty() ? ""
                                                   : " " + v.machines[0].detail + " / " +
                                                         v.machines.back().detail);
    const venue::VenueBooks books =
        venue::venueBooks(server.superuser(), 0, std::numeric_limits<std::int64_t>::max());
    ASSERT_TRUE(books.error.empty()) << books.error;
    EXPECT_EQ(books.total.games, sum.games);
    EXPECT_EQ(books.total.totalBet, sum.totalBet);
    EXPECT_EQ(books.total.totalWon, sum.totalWon);
}

// What the game's "venue" command reports: the administration's venue line and, while the
// venue refuses the journal, the warning told when the administration window opens.
struct VenueReport {
    std::string line, warning;
};
VenueReport askVenue(GameProcess& game) {
    game.send("venue\n");
    VenueReport out;
    const auto deadline = steady_clock::now() + 30s;
    while (const auto l = game.line(deadline)) {
        if (l->rfind("venue-warning ", 0) == 0)
            out.warning = l->substr(14);
        else if (l->rfind("venue ", 0) == 0)
            out.line = l->substr(6);
        else if (l->rfind("done venue", 0) == 0)
            return out;
    }
    ADD_FAILURE() << "no answer to venue";
    return out;
}

// A journal deleted together with journal.anchor fits its own chain and anchor, so the game
// alone cannot tell; the server's head can. The machine plays on, its operator is told, the
// server raises an alarm, and verify finds it.
TEST_F(VenueGame, AJournalCutWithItsAnchorIsToldToTheOperator) {
    const std::string m = "bar-1";
    QTemporaryDir home, dir;
    const std::string pgpass = QFile::encodeName(home.path()).toStdString() + "/pgpass";
    {
        QFile f(QString::fromStdString(pgpass));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString("127.0.0.1:" + std::to_string(server.port()) +
                                          ":postgres:" + m + ":" + passwordOf(m) + "\n"));
    }
    ::chmod(pgpass.c_str(), 0600);
    addMachine(m);
    prepareMachine(dir.path(), pgpass,
                   "Server=host=127.0.0.1 port=" + std::to_string(server.port()) +
                       " dbname=postgres\nMachine=" + m + "\n");
    if (HasFatalFailure()) return;

    {
        GameProcess game(ZORBIX_GAME_EXE, dir.path(), venueEnvironment(pgpass));
        ASSERT_TRUE(game.until("ready", steady_clock::now() + 30s));
        game.send("buy 20 AB3X9QZ\nspin\nspin\nspin\nstate\n");
        ASSERT_TRUE(game.until("done state", steady_clock::now() + 30s));
        auto reader = JournalReader::open(dir.path());
        ASSERT_TRUE(reader.reader);
        const std::int64_t last = reader.reader->rows().tail().value.first;
        VenueReport r;
        for (const auto deadline = steady_clock::now() + 30s;
             serverRows(m).size() < std::size_t(last) && steady_clock::now() < deadline;)
            std::this_thread::sleep_for(50ms);
        // The shipper marks a batch confirmed just after the server's commit: ask until it has.
        const std::string confirmed =
            "online; row " + std::to_string(last) + " confirmed, backlog 0";
        for (const auto deadline = steady_clock::now() + 30s;;) {
            r = askVenue(game);
            if (r.line.find(confirmed) != std::string::npos || steady_clock::now() > deadline)
                break;
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_NE(r.line.find(confirmed), std::string::npos) << r.line;
        EXPECT_EQ(r.warning, "");
        game.send("exit\n");
        game.until("done exit", steady_clock::now() + 30s);
    }
    for (const char* f : {"journal.db", "journal.db-wal", "journal.db-shm", "journal.anchor"})
        QFile::remove(QDir(dir.path()).filePath(QString::fromLatin1(f)));

    GameProcess game(ZORBIX_GAME_EXE, dir.path(), venueEnvironment(pgpass));
    ASSERT_TRUE(game.until("ready", steady_clock::now() + 30s));
    game.send("spin\nstate\n");
    ASSERT_TRUE(game.until("done state", steady_clock::now() + 30s));
    VenueReport r;
    for (const auto deadline = steady_clock::now() + 30s;
         r.warning.empty() && steady_clock::now() < deadline; std::this_thread::sleep_for(100ms))
        r = askVenue(game);
    EXPECT_NE(r.line.find("refused"), std::string::npos) << r.line;
    EXPECT_NE(r.warning.find("rows were cut off this journal"), std::string::npos) << r.warning;
    // Play goes on.
    game.send("spin\nstate\n");
    EXPECT_TRUE(game.until("done state", steady_clock::now() + 30s));
    const venue::Verified v = venue::verifyVenue(server.superuser());
    ASSERT_EQ(v.machines.size(), 1u) << v.error;
    EXPECT_FALSE(v.machines[0].intact);
    EXPECT_NE(v.machines[0].detail.find("cut off"), std::string::npos) << v.machines[0].detail;
    game.send("exit\n");
    game.until("done exit", steady_clock::now() + 30s);
}

// A [Venue] section the game cannot use is the operator's business: the administration's line
// says why (the player is told nothing), and a password in Server= is never used.
TEST(VenueModule, AnUnusableSectionIsToldInTheOperatorsLine) {
    struct Case {
        const char* what;
        std::string section;
        const char* line;  // the start of the administration's venue line
    };
    const std::vector<Case> cases{
        {"a server but no machine", "Server=service=venue\n", "Venue: none. "},
        {"a password in Server=", "Server=host=127.0.0.1 port=1 password=x\nMachine=bar-1\n",
         "Venue: machine bar-1 on host=127.0.0.1 port=1 password=x; not running: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir data, home;
        prepareMachine(data.path(), QFile::encodeName(home.path()).toStdString() + "/pgpass",
                       c.section);
        if (HasFatalFailure()) return;
        GameProcess game(ZORBIX_GAME_EXE, data.path(), venueEnvironment({}));
        ASSERT_TRUE(game.until("ready", steady_clock::now() + 30s));
        // The section is read shortly after the first frame.
        VenueReport r;
        for (const auto deadline = steady_clock::now() + 20s;
             r.line.rfind(c.line, 0) != 0 && steady_clock::now() < deadline;
             std::this_thread::sleep_for(50ms))
            r = askVenue(game);
        EXPECT_EQ(r.line.rfind(c.line, 0), 0u) << r.line;
        EXPECT_EQ(r.warning, "");
        game.send("spin\nstate\nexit\n");
        EXPECT_TRUE(game.until("done state", steady_clock::now() + 30s));
        game.until("done exit", steady_clock::now() + 30s);
    }
}

}  // namespace
}  // namespace zorbix::test

namespace zorbix::test {
namespace {

// What a game answered to one command: its messages and the bank of its state line.
struct Answer {
    std::vector<std::string> messages;
    std::string bank;  // "bank=UNITS"
};
Answer command(GameProcess& game, const std::string& line) {
    game.send(line + "\n");
    Answer a;
    bool done = false;
    const auto deadline = steady_clock::now() + 30s;
    while (auto l = game.line(deadline)) {
        if (l->rfind("message ", 0) == 0) a.messages.push_back(*l);
        if (*l == "done " + line) done = true;
        if (done && l->rfind("state ", 0) == 0) {
            a.bank = l->substr(6, l->find(' ', 6) - 6);
            break;
        }
    }
    return a;
}

// Two real games whose players are the venue's: credit bought on one is held there, refused
// on the other, cashed in where it was bought, and then bought and cashed in on the other.
TEST_F(VenueGame, APlayerBuysOnOneGameAndCashesInOnTheOther) {
    const std::vector<std::string> names{"bar-1", "bar-2"};
    QTemporaryDir home;
    const std::string pgpass = QFile::encodeName(home.path()).toStdString() + "/pgpass";
    {
        std::string lines;
        for (const std::string& m : names)
            lines += "127.0.0.1:" + std::to_string(server.port()) + ":postgres:" + m + ":" +
                     passwordOf(m) + "\n";
        QFile f(QString::fromStdString(pgpass));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(lines));
    }
    ::chmod(pgpass.c_str(), 0600);
    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    for (const std::string& m : names) {
        addMachine(m);
        auto dir = std::make_unique<QTemporaryDir>();
        prepareMachine(dir->path(), pgpass,
                       "Server=host=127.0.0.1 port=" + std::to_string(server.port()) +
                           " dbname=postgres\nMachine=" + m + "\nAccounts=venue\n");
        if (HasFatalFailure()) return;
        dirs.push_back(std::move(dir));
    }
    {
        venue::AccountLink admin(pq::Connection::open(machineConninfo("bar-1"), "venue-game-test"));
        ASSERT_TRUE(admin.ok()) << admin.error();
        // A code none of the machines' own settings.ini holds: only the server knows it.
        ASSERT_TRUE(admin
                        .add(newMovementId(), 42, "Dee", "DEE4242", Money::dollars(100), Money(),
                             PasswordCost::minimum())
                        .done());
    }
    std::vector<std::unique_ptr<GameProcess>> games;
    for (const auto& d : dirs) {
        games.push_back(
            std::make_unique<GameProcess>(ZORBIX_GAME_EXE, d->path(), venueEnvironment(pgpass)));
        ASSERT_TRUE(games.back()->until("ready", steady_clock::now() + 30s));
    }
    GameProcess& one = *games[0];
    GameProcess& two = *games[1];

    // The accounts are reached a moment after the first frame; until then Buy waits.
    Answer bought;
    for (int i = 0; i < 100 && bought.bank != "bank=300000"; ++i) {
        bought = command(one, "buy 30 DEE4242");
        if (bought.bank != "bank=300000") {
            ASSERT_EQ(bought.messages.size(), 1u);
            EXPECT_NE(bought.messages[0].find(kServerUnreachableText), std::string::npos)
                << bought.messages[0];
            std::this_thread::sleep_for(100ms);
        }
    }
    ASSERT_EQ(bought.bank, "bank=300000");

    Answer refused;
    for (int i = 0; i < 100; ++i) {
        refused = command(two, "buy 10 DEE4242");
        if (refused.messages.empty() ||
            refused.messages[0].find(kServerUnreachableText) == std::string::npos)
            break;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_NE(refused.messages[0].find("Dee is playing on machine bar-1."), std::string::npos)
        << refused.messages[0];
    EXPECT_EQ(refused.bank, "bank=0");

    EXPECT_EQ(command(one, "cashin print").bank, "bank=0");
    EXPECT_EQ(command(two, "buy 10 DEE4242").bank, "bank=100000");
    EXPECT_EQ(command(two, "cashin apply").bank, "bank=0");
    for (auto& g : games) {
        g->send("exit\n");
        g->until("done exit", steady_clock::now() + 30s);
    }

    pq::Result moves = server.superuser().exec(
        "SELECT machine, kind, amount, debt_after FROM zorbix.movements WHERE kind <> 'imported' "
        "ORDER BY seq");
    ASSERT_TRUE(moves.ok()) << moves.message();
    std::vector<std::string> seen;
    for (int i = 0; i < moves.rows(); ++i)
        seen.push_back(moves.text(i, 0) + " " + moves.text(i, 1) + " " + moves.text(i, 2) + " " +
                       moves.text(i, 3));
    const std::vector<std::string> expected{"bar-1 buy 300000 300000", "bar-1 cash_in_printed 0 0",
                                            "bar-2 buy 100000 100000", "bar-2 cash_in_applied 0 0"};
    EXPECT_EQ(seen, expected);
}

// A machine's money rows in its journal (Buy and both cash-ins) and the same machine's
// movements on the server, each as "kind amount debt_before debt_after", oldest first.
std::vector<std::string> localMoney(const QString& dir) {
    std::vector<std::string> out;
    auto log = ShippingLog::open(dir);
    EXPECT_TRUE(log.log);
    if (!log.log) return out;
    auto rows = log.log->rowsAfter(0, 1000000);
    EXPECT_TRUE(rows.ok());
    auto column = [](const char* name) {
        for (std::size_t c = 0; c < kEventColumns.size(); ++c)
            if (std::string_view(kEventColumns[c].name) == name) return c;
        return kEventColumns.size();
    };
    static const std::size_t kind = column("kind"), amount = column("amount"),
                             before = column("debt_before"), after = column("debt_after");
    for (const StoredRow& r : rows.value) {
        const auto k = std::get<std::int64_t>(r.row[kind]);
        const char* name = k == int(EventKind::Buy)             ? "buy"
                           : k == int(EventKind::CashInPrinted) ? "cash_in_printed"
                           : k == int(EventKind::CashInApplied) ? "cash_in_applied"
                                                                : nullptr;
        if (!name) continue;
        out.push_back(std::string(name) + " " +
                      std::to_string(std::get<std::int64_t>(r.row[amount])) + " " +
                      std::to_string(std::get<std::int64_t>(r.row[before])) + " " +
                      std::to_string(std::get<std::int64_t>(r.row[after])));
    }
    return out;
}

// Two real games buy and cash in for one player of the venue while they are killed at random
// moments and the server is stopped at once at random moments: a killed machine's player
// stays held (the other machine is refused) until it starts again. At the end both sides
// agree: each machine's journal holds exactly the movements the server holds for it, every
// account's movements add up to its debt, and no funds or leases are left.
TEST_F(VenueGame, KilledGamesAndAStoppedServerLeaveBothSidesAgreeing) {
    const std::vector<std::string> names{"bar-1", "bar-2"};
    QTemporaryDir home;
    const std::string pgpass = QFile::encodeName(home.path()).toStdString() + "/pgpass";
    {
        std::string lines;
        for (const std::string& m : names)
            lines += "127.0.0.1:" + std::to_string(server.port()) + ":postgres:" + m + ":" +
                     passwordOf(m) + "\n";
        QFile f(QString::fromStdString(pgpass));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(lines));
    }
    ::chmod(pgpass.c_str(), 0600);
    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    for (const std::string& m : names) {
        addMachine(m);
        auto dir = std::make_unique<QTemporaryDir>();
        prepareMachine(dir->path(), pgpass,
                       "Server=host=127.0.0.1 port=" + std::to_string(server.port()) +
                           " dbname=postgres\nMachine=" + m + "\nAccounts=venue\n");
        if (HasFatalFailure()) return;
        dirs.push_back(std::move(dir));
    }
    {
        venue::AccountLink admin(pq::Connection::open(machineConninfo("bar-1"), "venue-game-test"));
        ASSERT_TRUE(admin.ok()) << admin.error();
        ASSERT_TRUE(admin
                        .add(newMovementId(), 42, "Dee", "DEE4242", Money::dollars(100000), Money(),
                             PasswordCost::minimum())
                        .done());
    }

    std::mt19937 rng(20270104u);
    const int rounds = std::getenv("ZORBIX_LONG_TESTS") ? 40 : 4;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::unique_ptr<GameProcess>> games;
        for (const auto& d : dirs) {
            games.push_back(std::make_unique<GameProcess>(ZORBIX_GAME_EXE, d->path(),
                                                          venueEnvironment(pgpass)));
            ASSERT_TRUE(games.back()->until("ready", steady_clock::now() + 30s));
            // Once the accounts are reached (a first purchase, or the other machine holds Dee).
            for (int i = 0; i < 100; ++i) {
                const Answer a = command(*games.back(), "buy 1 DEE4242");
                if (a.messages.empty() ||
                    a.messages[0].find(kServerUnreachableText) == std::string::npos)
                    break;
                std::this_thread::sleep_for(50ms);
            }
            std::string script;
            for (int i = 0; i < 30; ++i)
                script += "buy " + std::to_string(1 + rng() % 40) + " DEE4242\nspin\ncashin " +
                          (rng() % 2 ? "print" : "apply") + "\n";
            games.back()->send(script);
        }
        const auto killAt =
            steady_clock::now() + milliseconds(std::uniform_int_distribution<int>(100, 900)(rng));
        const bool outage = round % 2 == 1;
        if (outage) {
            std::this_thread::sleep_for(
                milliseconds(std::uniform_int_distribution<int>(50, 500)(rng)));
            server.stop(true);
        }
        std::this_thread::sleep_until(killAt);
        for (auto& g : games) g->kill();
        if (outage) server.start();
    }

    // One more start each with the server there: what a kill left open is settled.
    {
        std::vector<std::unique_ptr<GameProcess>> games;
        for (const auto& d : dirs) {
            games.push_back(std::make_unique<GameProcess>(ZORBIX_GAME_EXE, d->path(),
                                                          venueEnvironment(pgpass)));
            ASSERT_TRUE(games.back()->until("ready", steady_clock::now() + 30s));
        }
        const auto deadline = steady_clock::now() + 30s;
        auto settled = [&] {
            for (const auto& d : dirs)
                if (!VenueMovements(QDir(d->path())).open().empty()) return false;
            return server.superuser().exec("SELECT count(*) FROM zorbix.leases").integer(0, 0) == 0;
        };
        while (!settled() && steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(settled());
        for (auto& g : games) {
            g->send("exit\n");
            g->until("done exit", steady_clock::now() + 30s);
        }
    }

    std::size_t movements = 0;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        SCOPED_TRACE(names[i]);
        pq::Result r = server.superuser().exec(
            "SELECT kind || ' ' || amount || ' ' || debt_before || ' ' || debt_after FROM "
            "zorbix.movements WHERE machine = $1 AND kind IN ('buy', 'cash_in_printed', "
            "'cash_in_applied') ORDER BY seq",
            pq::Params().text(names[i]));
        ASSERT_TRUE(r.ok()) << r.message();
        std::vector<std::string> remote;
        for (int row = 0; row < r.rows(); ++row) remote.push_back(r.text(row, 0));
        movements += remote.size();
        EXPECT_EQ(localMoney(dirs[i]->path()), remote);
    }
    EXPECT_GT(movements, 4u) << "the machines should have bought and cashed in";
    pq::Result chain = server.superuser().exec(
        "SELECT count(*) FILTER (WHERE debt_before IS DISTINCT FROM prev), "
        "(SELECT debt FROM zorbix.accounts) - (array_agg(debt_after ORDER BY seq DESC))[1], "
        "(SELECT funds FROM zorbix.accounts) "
        "FROM (SELECT seq, debt_before, debt_after, coalesce(lag(debt_after) OVER (ORDER BY seq), "
        "0) AS prev FROM zorbix.movements) m");
    ASSERT_TRUE(chain.ok()) << chain.message();
    EXPECT_EQ(chain.integer(0, 0), 0) << "a movement applied to a debt it did not start from";
    EXPECT_EQ(chain.integer(0, 1), 0) << "the debt is not what the movements say";
    EXPECT_EQ(chain.integer(0, 2), 0) << "funds left on the account";
}
}  // namespace
}  // namespace zorbix::test
