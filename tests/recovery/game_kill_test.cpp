// Guards the running game against SIGKILL at any moment: the real zorbix-slots on the
// offscreen platform, driven through its script driver (game/test_driver.h) in player mode by
// random spins, bet changes, purchases, cash-ins and exits, and killed at random moments.
// After every kill:
//  - no row the game reported committed is lost;
//  - the next start shows exactly the bank, jackpot, counters and active player of the last
//    committed event (or, after a clean Exit, bank 0 and what Slots.ini holds), and says
//    whether it restored anything;
//  - settings.ini holds the debts the journal last recorded, the journal's chain is intact,
//    its audit balances, and all money balances against it: the bank less every debt, with
//    what was paid out and discarded added back, is the wins less the bets less the debts
//    the players started with.
// ZORBIX_KILL_SHARD / ZORBIX_KILL_SHARDS split the rounds into parallel ctest runs;
// ZORBIX_RECOVERY_KILLS sets the rounds of all shards together (tools/check-recovery.sh).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game_process.h"
#include "journal/audit.h"
#include "journal/journal.h"
#include "journal/recovery.h"
#include "journal/verify.h"
#include "settings/machine_file.h"
#include "settings/player_file.h"

namespace zorbix {
namespace {

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

// The state line of the script driver, parsed.
struct Shown {
    std::int64_t bank = 0, jackpot = 0, won = 0, lost = 0, journal = 0;
    int spins = 0, player = 0;
};

std::optional<Shown> parseState(const std::string& line) {
    if (line.rfind("state ", 0) != 0) return std::nullopt;
    Shown s;
    auto field = [&line](const char* key) -> std::int64_t {
        const std::string k = std::string(" ") + key + "=";
        const std::size_t at = line.find(k);
        return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + k.size());
    };
    s.bank = field("bank");
    s.jackpot = field("jackpot");
    s.spins = int(field("spins"));
    s.won = field("won");
    s.lost = field("lost");
    s.player = int(field("player"));
    s.journal = field("journal");
    return s;
}

// What the next start must show, from the files as the kill left them.
struct Expected {
    GameState state;
    bool restored = false;
    std::int64_t lastRow = 0;
    EventKind last = EventKind::Exit;  // the kind of the last row
};

Expected expectedStart(const QString& dir) {
    Expected e;
    MachineSettings stored = firstStartMachineSettings();
    QFile machineFile(QDir(dir).filePath(kMachineFileName));
    if (machineFile.open(QIODevice::ReadOnly)) stored = decodeMachineFile(machineFile.readAll());
    e.state.jackpot = std::max(stored.jackpot, kJackpotFloor);
    e.state.counters = stored.counters;
    if (!QFile::exists(journalPath(dir))) return e;
    auto reader = JournalReader::open(dir);
    EXPECT_TRUE(reader.reader) << reader.status.error.toStdString();
    if (!reader.reader) return e;
    auto tail = reader.reader->rows().tail();
    EXPECT_TRUE(tail.ok());
    e.lastRow = tail.value.first;
    if (auto last = reader.reader->rows().last(); last.ok() && last.value)
        e.last = last.value->kind;
    auto plan = planRecovery(reader.reader->rows());
    EXPECT_TRUE(plan.ok()) << plan.status.error.toStdString();
    if (plan.ok() && plan.value) {
        e.restored = true;
        e.state = plan.value->state;
        e.state.jackpot = std::max(e.state.jackpot, kJackpotFloor);
    }
    return e;
}

Money debtsOf(const PlayerFile& file) {
    Money sum;
    for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition; ++p)
        sum += file.players.entry(p).debt;
    return sum;
}

PlayerFile readPlayers(const QString& dir) {
    PlayerFile file;
    const Status read = ReadPlayerFile(QDir(dir), QStringLiteral("brix"), file);
    EXPECT_TRUE(read.ok()) << read.error.toStdString();
    return file;
}

// The fixture's players and their access codes; the last one may only buy its credit of $3.
const char* const kCodes[] = {"AB3X9QZ", "Q7Q7Q7Q", "k2m9p4r", "ZZZZZZZ"};
const int kBets[] = {1, 2, 5, 8, 16};

std::string randomCommands(std::mt19937& rng) {
    std::string script;
    const int n = std::uniform_int_distribution<int>(1, 10)(rng);
    for (int i = 0; i < n; ++i) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        if (roll < 55) {
            script += "spin\n";
        } else if (roll < 75) {
            script += "buy " + std::to_string(std::uniform_int_distribution<int>(1, 60)(rng)) +
                      " " + kCodes[std::uniform_int_distribution<int>(0, 3)(rng)] + "\n";
        } else if (roll < 88) {
            script += roll % 2 ? "cashin print\n" : "cashin apply\n";
        } else if (roll < 96) {
            script += "bet " +
                      std::to_string(kBets[std::uniform_int_distribution<int>(0, 4)(rng)]) + "\n";
        } else {
            script += "exit\n";
        }
    }
    return script;
}

TEST(GameKill, EveryCommittedEventComesBackAndTheMoneyBalances) {
    const int shards = envInt("ZORBIX_KILL_SHARDS", 1);
    const int shard = envInt("ZORBIX_KILL_SHARD", 1);
    const int rounds = (envInt("ZORBIX_RECOVERY_KILLS", 200) + shards - 1) / shards;

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path();
    ASSERT_TRUE(QFile::copy(ZORBIX_FIXTURE_SETTINGS, QDir(dir).filePath(kPlayerFileName)));
    QFile(QDir(dir).filePath(kPlayerFileName))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const Money startDebts = debtsOf(readPlayers(dir));

    std::mt19937 rng(20260301u + unsigned(shard));
    int restoredStarts = 0, cleanStarts = 0, settledAtStart = 0;
    std::map<std::string, int> killedAfter;  // the kind of the last row each kill left
    Shown reported;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("shard " + std::to_string(shard) + ", round " + std::to_string(round));
        const Expected expected = expectedStart(dir);
        // Every row the last game reported committed is there.
        ASSERT_GE(expected.lastRow, reported.journal) << "a committed row is lost";

        test::GameProcess game(ZORBIX_GAME_EXE, dir);
        ASSERT_TRUE(game.started());
        const auto startBy = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::vector<std::string> messages;
        std::optional<Shown> start;
        for (std::optional<std::string> l; !start && (l = game.line(startBy));) {
            if (l->rfind("message ", 0) == 0) messages.push_back(*l);
            if (*l == "ready") start = parseState(game.line(startBy).value_or(""));
        }
        ASSERT_TRUE(start) << "the game did not start";

        // The state of the last committed event, and one message saying so.
        const GameState& want = expected.state;
        EXPECT_EQ(start->bank, want.bank.units());
        EXPECT_EQ(start->jackpot, want.jackpot.units());
        EXPECT_EQ(start->spins, want.counters.spinCount);
        EXPECT_EQ(start->won, want.counters.totalWinnings.units());
        EXPECT_EQ(start->lost, want.counters.totalLosses.units());
        EXPECT_EQ(start->player, expected.restored ? want.player : 0);
        int restoredMessages = 0;
        for (const std::string& m : messages) {
            restoredMessages += m.find("The last game ended unexpectedly.") != std::string::npos;
            settledAtStart += m.find("still turning has been finished") != std::string::npos;
            EXPECT_EQ(m.find("journal"), std::string::npos) << m;
        }
        EXPECT_EQ(restoredMessages, expected.restored ? 1 : 0);
        restoredStarts += expected.restored;
        cleanStarts += !expected.restored;
        if (round > 0) ++killedAfter[std::string(eventKindName(expected.last))];
        if (::testing::Test::HasFailure()) return;

        {
            // The books at this start, read beside the running game.
            auto reader = JournalReader::open(dir);
            ASSERT_TRUE(reader.reader) << reader.status.error.toStdString();
            const JournalRows& rows = reader.reader->rows();
            auto tail = rows.tail();
            ASSERT_TRUE(tail.ok());
            auto chain = verifyChain(rows, 1, tail.value.first);
            ASSERT_TRUE(chain.ok() && chain.value.intact()) << chain.value.detail;
            auto audit = auditMoney(rows);
            ASSERT_TRUE(audit.ok());
            ASSERT_TRUE(audit.value.balances) << audit.value.problem;
            EXPECT_EQ(audit.value.bank.units(), start->bank);
            auto debts = lastDebts(rows);
            ASSERT_TRUE(debts.ok());
            const PlayerFile players = readPlayers(dir);
            for (const auto& [p, debt] : debts.value) {
                if (p < PlayerTable::kFirstPosition) continue;
                EXPECT_EQ(players.players.entry(p).debt, debt) << "position " << p;
            }
            const MoneyAudit& a = audit.value;
            EXPECT_EQ(Money::fromUnits(start->bank) - debtsOf(players) + a.paidOut + a.discarded,
                      a.won - a.bet - startDebts)
                << "the money does not balance";
        }

        // Play, and a kill at a random moment of it.
        reported = *start;
        game.send(randomCommands(rng));
        const auto killAt =
            std::chrono::steady_clock::now() +
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 250000)(rng));
        for (std::optional<std::string> l; (l = game.line(killAt));)
            if (auto s = parseState(*l)) reported = *s;
        game.kill();
        for (std::optional<std::string> l;
             (l = game.line(std::chrono::steady_clock::now() + std::chrono::seconds(5)));)
            if (auto s = parseState(*l)) reported = *s;
    }
    std::string after;
    for (const auto& [kind, n] : killedAfter) after += " " + kind + " " + std::to_string(n);
    std::printf(
        "[ figures  ] shard %d: %d kills, %d starts restored a game (%d finished a "
        "spin), %d after a clean Exit; the last row each kill left:%s\n",
        shard, rounds, restoredStarts, settledAtStart, cleanStarts, after.c_str());
    EXPECT_GT(restoredStarts, rounds / 2) << "most kills should land in play";
}

}  // namespace
}  // namespace zorbix
