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
#include "settings/own_files.h"
#include "settings/player_file.h"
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

}  // namespace
}  // namespace zorbix::test
