// Guards the sums the journal keeps as rows are written (the statistics window's play since
// the last reset, the history's count per player, the pulls per day the reports read): they
// must say what the rows say, after a reset, across a restart, over any period and on a
// journal written before they were kept, which its first write upgrades in place.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "journal/book_sums.h"
#include "journal/history.h"
#include "journal/journal_file.h"
#include "journal/verify.h"
#include "journal_fixture.h"

namespace zorbix::test {
namespace {

class KeptSums : public JournalTest {
protected:
    // The play since the last reset as the rows themselves add up.
    PlaySinceReset fromRows() {
        PlaySinceReset p;
        auto all = journal().rows().range(1, std::numeric_limits<std::int64_t>::max());
        EXPECT_TRUE(all.ok());
        std::int64_t after = 0;
        for (const Event& e : all.value)
            if (e.kind == EventKind::CountersReset) after = e.id;
        p.sinceReset = after > 0;
        auto meters = machineMetersAfter(journal().rows(), after);
        EXPECT_TRUE(meters.ok());
        p.meters = meters.value;
        for (const Event& e : all.value)
            if (e.kind == EventKind::Pull && e.id > after && e.bankAfter > e.bankBefore) ++p.hits;
        return p;
    }

    void expectKeptAsRows(const char* when) {
        SCOPED_TRACE(when);
        auto kept = playSinceReset(journal().rows());
        ASSERT_TRUE(kept.ok()) << kept.status.error.toStdString();
        const PlaySinceReset rows = fromRows();
        EXPECT_EQ(kept.value.sinceReset, rows.sinceReset);
        EXPECT_EQ(kept.value.meters, rows.meters);
        EXPECT_EQ(kept.value.hits, rows.hits);
        auto all = journal().rows().range(1, std::numeric_limits<std::int64_t>::max());
        ASSERT_TRUE(all.ok());
        for (int player : {kAnyPlayer, 0, 1, 2}) {
            std::int64_t games = 0;
            for (const Event& e : all.value)
                if (e.kind == EventKind::Pull && (player == kAnyPlayer || e.player == player))
                    ++games;
            auto count = countGames(journal().rows(), player);
            ASSERT_TRUE(count.ok());
            EXPECT_EQ(count.value, games) << "player " << player;
        }
    }

    // Play at three bets, two players, a jackpot and a lone cherry, then a reset and more.
    void play(JournaledGame& game) {
        game.sessionStart();
        game.spin("123 456 781");  // $1, nothing
        game.bet(2);
        game.spin("333 124 567");  // $2, three cherries: $20
        game.buy(1, dollars(100));
        game.bet(8);
        game.spin("444 444 444");  // $8, lines and the jackpot
        expectKeptAsRows("before a reset");
        game.resetCounters();
        expectKeptAsRows("right after a reset");
        game.bet(1);
        game.spin("111 356 222");  // $1, a lone cherry
        game.buy(2, dollars(20));
        game.spin("123 456 781");
        game.pull("333 124 567");  // still turning: counted at the pull
        expectKeptAsRows("after a reset");
    }
};

TEST_F(KeptSums, SayWhatTheRowsSayThroughPlayResetsAndARestart) {
    open();
    JournaledGame game(*this);
    play(game);
    kill();
    open();
    expectKeptAsRows("after a restart");
    auto kept = playSinceReset(journal().rows());
    ASSERT_TRUE(kept.ok());
    EXPECT_TRUE(kept.value.sinceReset);
    EXPECT_EQ(kept.value.meters.games, 3);
    EXPECT_EQ(kept.value.hits, 1);  // the top row's cherries pay nothing at one line
}

// The journal as an older version of the game left it: no kept sums, format 1.
void toFormatOne(const QString& path) {
    rawSql(path,
           "DROP TRIGGER pull_summed; DROP TRIGGER counters_reset_summed; "
           "DROP TRIGGER pull_summed_by_day; DROP TABLE play_since_reset; "
           "DROP TABLE games_by_player; DROP TABLE day_sums; DROP TABLE chain_checked; "
           "DROP TRIGGER row_dated; DROP TABLE day_rows; DROP INDEX debts_by_position; "
           "PRAGMA user_version = 1");
}

TEST_F(KeptSums, AnOlderJournalIsUpgradedInPlaceByItsFirstWrite) {
    open();
    JournaledGame game(*this);
    play(game);
    (void)journal().foldLog();
    kill();
    toFormatOne(path());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // Opened and read, it is left as it was, and read from its rows.
    open();
    auto format = journalFormat(journal().rows().db());
    ASSERT_TRUE(format.ok());
    EXPECT_EQ(format.value, 1);
    expectKeptAsRows("read before the first write");
    kill();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();

    // Its first write brings the sums, counted from the rows already there.
    open();
    game.settle();
    format = journalFormat(journal().rows().db());
    ASSERT_TRUE(format.ok());
    EXPECT_EQ(format.value, kJournalFormat);
    expectKeptAsRows("after the upgrade");
    game.spin("444 444 444");
    game.resetCounters();
    game.spin("333 124 567");
    expectKeptAsRows("kept from then on");
    auto meters = machineMeters(journal().rows(), {0, std::numeric_limits<std::int64_t>::max()});
    ASSERT_TRUE(meters.ok());
    EXPECT_EQ(meters.value.games, 8);
}

// A report's sums and the rows its chain check covers, from the days the journal keeps and the
// rows at either end, must be the rows' own, for any period and player.
TEST_F(KeptSums, AReportOverDaysAddsUpAsItsRows) {
    constexpr std::int64_t kDay = 86400000;
    open();
    JournaledGame game(*this);
    game.sessionStart();
    const char* draws[] = {"123 456 781", "333 124 567", "444 444 444", "111 356 222"};
    std::vector<Event> pulls;
    for (int i = 0; i < 24; ++i) {
        if (i % 6 == 0) game.buy(1 + i % 2, dollars(50));
        game.bet(1 + i % 3);
        pulls.push_back(game.pull(draws[i % 4]));
        game.settle();
        clock.skip(5 * 3600);  // some 4.8 spins a day, over five days
    }
    const std::int64_t t0 = pulls.front().timeMs, day0 = t0 / kDay * kDay;
    const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const Period periods[] = {
        {0, kMax},                                         // everything: whole days only
        {day0 + kDay, day0 + 3 * kDay},                    // two whole days
        {t0 + 1, day0 + 2 * kDay + 7200000},               // parts of days at both ends
        {day0 + kDay + 60000, day0 + kDay + 9 * 3600000},  // within one day
        {pulls[5].timeMs, pulls[5].timeMs + 1},            // one pull exactly
        {pulls[5].timeMs + 1, pulls[6].timeMs},            // none, between two pulls
        {-5 * kDay, t0},                                   // before the first pull
    };
    for (const Period& p : periods) {
        for (int player : {kAnyPlayer, 0, 1, 2}) {
            SCOPED_TRACE(std::to_string(p.fromMs) + " to " + std::to_string(p.toMs) + ", player " +
                         std::to_string(player));
            std::int64_t games = 0;
            Money bet, won;
            for (const Event& e : pulls)
                if (e.timeMs >= p.fromMs && e.timeMs < p.toMs &&
                    (player == kAnyPlayer || e.player == player)) {
                    ++games;
                    bet += e.bet;
                    won += e.bankAfter - e.bankBefore;
                }
            if (player == kAnyPlayer) {
                // The rows the period's chain check covers.
                std::optional<std::pair<std::int64_t, std::int64_t>> ids;
                auto all = journal().rows().range(1, kMax);
                ASSERT_TRUE(all.ok());
                for (const Event& e : all.value)
                    if (e.timeMs >= p.fromMs && e.timeMs < p.toMs)
                        ids =
                            ids ? std::pair{std::min(ids->first, e.id), std::max(ids->second, e.id)}
                                : std::pair{e.id, e.id};
                auto found = periodIds(journal().rows(), p);
                ASSERT_TRUE(found.ok());
                EXPECT_EQ(found.value, ids);
                auto m = machineMeters(journal().rows(), p);
                ASSERT_TRUE(m.ok());
                EXPECT_EQ(m.value.games, games);
                EXPECT_EQ(m.value.totalBet, bet);
                EXPECT_EQ(m.value.totalWon, won);
            } else {
                auto s = playerStatement(journal().rows(), player, p);
                ASSERT_TRUE(s.ok());
                EXPECT_EQ(s.value.games, games);
                EXPECT_EQ(s.value.totalBet, bet);
                EXPECT_EQ(s.value.totalWon, won);
            }
        }
    }
}

TEST_F(KeptSums, ASumBeyondTheRangeOfAmountsIsReportedNotWrapped) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.bet(2);
    game.spin("333 124 567");
    // Grown past 64 bits, SQLite keeps the sum as a real number.
    rawSql(path(), "UPDATE play_since_reset SET won = won + 9223372036854775807");
    auto kept = playSinceReset(journal().rows());
    ASSERT_FALSE(kept.ok());
    EXPECT_NE(kept.status.error.indexOf("beyond the range of amounts"), -1)
        << kept.status.error.toStdString();
}

// The full check compares every kept sum with the rows: a sum changed outside the game, or a
// row changed under its sums, is named.
TEST_F(KeptSums, TheFullCheckNamesASumThatDiffersFromTheRows) {
    const struct {
        const char* name;
        const char* sql;
        const char* says;  // empty: they agree
    } cases[] = {
        {"untouched", "SELECT 1", ""},
        {"a game more since the reset", "UPDATE play_since_reset SET games = games + 1",
         "the play since the reset at the bet of"},
        {"a player's game gone", "UPDATE games_by_player SET games = games - 1 WHERE player = 1",
         "the games of player 1 differ"},
        {"a day's sums gone", "DELETE FROM day_sums WHERE day = (SELECT min(day) FROM day_sums)",
         "the sums of day"},
        {"a day's last row moved", "UPDATE day_rows SET last_id = last_id - 1", "the rows of day"},
        {"a pull's win changed under its sums",
         "UPDATE events SET bank_after = bank_after + 10000 WHERE id = "
         "(SELECT max(id) FROM events WHERE kind = 2)",
         "differ from the rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JournalHarness h;
        h.open();
        JournaledGame game(h);
        game.sessionStart();
        game.buy(1, dollars(20));
        game.spin("333 124 567");
        game.resetCounters();
        game.spin("123 456 781");
        rawSql(h.path(), c.sql);
        auto differs = verifyKeptSums(h.journal().rows());
        ASSERT_TRUE(differs.ok()) << differs.status.error.toStdString();
        if (*c.says == 0) {
            EXPECT_EQ(differs.value, "");
        } else {
            EXPECT_NE(differs.value.find(c.says), std::string::npos) << differs.value;
        }
        auto full = h.journal().checkWholeJournal();
        ASSERT_TRUE(full.ok());
        EXPECT_EQ(full.value.keptSums, differs.value);
        const FullCheckWords words = fullCheckWords(full, h.path());
        EXPECT_EQ(words.intact, differs.value.empty()) << words.text.toStdString();
        EXPECT_EQ(words.text.contains(QStringLiteral("kept sums")) &&
                      words.text.contains(QStringLiteral("do not agree")),
                  !differs.value.empty())
            << words.text.toStdString();
    }
}

// The administrator's check reads on a connection of its own while the game goes on writing:
// the rows and the sums it compares are those of one commit, never a spin's sums without its
// rows (a false alarm of altered books) nor the reverse.
TEST_F(KeptSums, TheFullCheckOnAReaderHoldsWhileSpinsAreWritten) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.buy(1, dollars(4000));
    for (int i = 0; i < 200; ++i) game.spin(i % 3 ? "123 456 781" : "333 124 567");
    auto opened = JournalReader::open(dir());
    ASSERT_TRUE(opened.reader) << opened.status.error.toStdString();

    std::atomic<bool> stop = false;
    std::thread writer([&] {
        for (int i = 0; i < 3000 && !stop; ++i) game.spin(i % 3 ? "123 456 781" : "333 124 567");
    });
    std::int64_t lastChecked = 0;
    for (int i = 0; i < 25; ++i) {
        auto full = opened.reader->checkWholeJournal();
        ASSERT_TRUE(full.ok()) << full.status.error.toStdString();
        EXPECT_TRUE(full.value.intact()) << full.value.chain.detail << full.value.keptSums;
        EXPECT_GE(full.value.chain.checked, lastChecked);
        lastChecked = full.value.chain.checked;
    }
    stop = true;
    writer.join();
    EXPECT_TRUE(fullCheckWords(opened.reader->checkWholeJournal(), path()).intact);
}

}  // namespace
}  // namespace zorbix::test
