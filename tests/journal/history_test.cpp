// Guards game recall: what each game's record holds for a scripted run of outcomes, paging
// back newest first, the filter by player, and the CSV export with its reader.

#include "journal/history.h"

#include <gtest/gtest.h>

#include "journal/csv.h"
#include "journal/games_csv.h"
#include "journal_fixture.h"

namespace zorbix::test {
namespace {

// Plays scripted spins on a real machine through JournaledGame, then checks what the history
// queries and the CSV code make of the rows. Each game is a pull row joined with its settlement,
// and is known by the id of the pull; that id is also the paging key, so the tests collect ids as
// they play and compare pages with slices of that list. The last two tests need no journal: they
// give the CSV readers fixed text, both good and bad.
class History : public JournalTest {};

TEST_F(History, EachGameHoldsWhatTheMachineShowed) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    struct Shown {
        Money bankBefore, bankAfter, jackpotAfter;
    };
    std::vector<Shown> shown;
    // The bank is read before the lever is pulled, since the pull already takes the bet; the other
    // two amounts are read once the reels have settled.
    auto play = [&](std::string_view windows) {
        const Money before = game.machine.bank();
        game.spin(windows);
        shown.push_back({before, game.machine.bank(), game.machine.jackpot()});
    };
    game.bet(2);
    play("333 124 567");  // top row: three cherries
    game.bet(1);
    play("111 356 222");  // middle row: a lone cherry in the lead window
    game.bet(8);
    play("444 444 444");  // every line and the jackpot

    auto page = lastGames(journal().rows(), {});
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.value.games.size(), 3u);
    const auto& g = page.value.games;  // newest first
    EXPECT_EQ(g[2].pull.bet, dollars(2));
    EXPECT_EQ(g[2].pull.lines, 2);
    EXPECT_EQ(g[2].pull.positions, test::outcome("333 124 567"));
    EXPECT_EQ(g[2].pull.wins, (std::vector<LineWinRecord>{{2, 3, dollars(20)}}));
    EXPECT_EQ(g[2].won(), dollars(20));
    EXPECT_EQ(g[1].pull.wins, (std::vector<LineWinRecord>{{1, 11, cents(30)}}));
    EXPECT_EQ(g[0].pull.wins.size(), 8u);
    EXPECT_TRUE(g[0].pull.jackpotWon);
    // The $2 pull raised the jackpot by 11 cents and the $1 pull by 10. The amount won is what
    // stood there before the third pull, without that pull's own contribution.
    EXPECT_EQ(g[0].jackpotWonAmount(), kJackpotFloor + cents(11) + cents(10));
    EXPECT_EQ(g[0].won(), dollars(8 * 40) + g[0].jackpotWonAmount());
    for (std::size_t i = 0; i < 3; ++i) {
        // Records come newest first but `shown` was filled in playing order, so i = 0 pairs with
        // g[2].
        const GameRecord& r = g[2 - i];
        EXPECT_EQ(r.bankBefore(), shown[i].bankBefore) << i;
        EXPECT_EQ(r.bankAfter(), shown[i].bankAfter) << i;
        EXPECT_EQ(r.jackpotAfter(), shown[i].jackpotAfter) << i;
        EXPECT_EQ(r.pull.design, 1);
        ASSERT_TRUE(r.settlement);
        EXPECT_FALSE(r.settledByRecovery());
    }
}

TEST_F(History, PagesBackNewestFirstForEveryoneOrOnePlayer) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    std::vector<std::int64_t> all, second;
    for (int i = 0; i < 25; ++i) {
        // A purchase also makes its buyer the active player. Player 1 buys at games 0, 10 and 20
        // and player 2 at 5 and 15, so of the 25 games player 1 has 15 and player 2 has 10. Both
        // lists are filled at the front to match the newest-first pages.
        if (i % 5 == 0) game.buy(i % 10 == 0 ? 1 : 2, dollars(10));
        const Event pull = game.pull("123 456 781");
        game.settle();
        all.insert(all.begin(), pull.id);
        if (game.player == 2) second.insert(second.begin(), pull.id);
    }
    auto ids = [](const HistoryPage& p) {
        std::vector<std::int64_t> out;
        for (const GameRecord& g : p.games) out.push_back(g.pull.id);
        return out;
    };
    auto first = lastGames(journal().rows(), {});
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(ids(first.value), std::vector<std::int64_t>(all.begin(), all.begin() + 10));
    EXPECT_TRUE(first.value.more);

    // The id of the last game shown is an exclusive upper bound, so that game is not repeated. The
    // 25 games come as pages of 10, 10 and 5, and only the last has nothing more behind it.
    auto next = lastGames(journal().rows(), {10, first.value.games.back().pull.id});
    ASSERT_TRUE(next.ok());
    EXPECT_EQ(ids(next.value), std::vector<std::int64_t>(all.begin() + 10, all.begin() + 20));

    auto end = lastGames(journal().rows(), {10, next.value.games.back().pull.id});
    ASSERT_TRUE(end.ok());
    EXPECT_EQ(ids(end.value), std::vector<std::int64_t>(all.begin() + 20, all.end()));
    EXPECT_FALSE(end.value.more);

    // Back towards the newest by the first game shown, newest first again; `more` says
    // whether newer games (below the first query's newest) follow.
    HistoryQuery back;
    // beforeId is exclusive, so 1 is added to keep the newest game inside the window. With afterId
    // at all[20] the page is all[10] to all[19], the ten games closest to afterId rather than the
    // ten newest, and all[0] to all[9] are still to follow.
    back.beforeId = all.front() + 1;
    back.afterId = end.value.games.front().pull.id;
    auto backToNext = lastGames(journal().rows(), back);
    ASSERT_TRUE(backToNext.ok());
    EXPECT_EQ(ids(backToNext.value), ids(next.value));
    EXPECT_TRUE(backToNext.value.more);
    back.afterId = next.value.games.front().pull.id;
    auto backToFirst = lastGames(journal().rows(), back);
    ASSERT_TRUE(backToFirst.ok());
    EXPECT_EQ(ids(backToFirst.value), ids(first.value));
    EXPECT_FALSE(backToFirst.value.more);
    // Games newer than the window's newest row stay out of the way.
    back.beforeId = all[3];
    back.afterId = all[8];
    // Both bounds are exclusive, which leaves all[4] to all[7]. `more` is false even though all[0]
    // to all[3] exist, because they lie outside the window.
    auto bounded = lastGames(journal().rows(), back);
    ASSERT_TRUE(bounded.ok());
    EXPECT_EQ(ids(bounded.value), std::vector<std::int64_t>(all.begin() + 4, all.begin() + 8));
    EXPECT_FALSE(bounded.value.more);

    HistoryQuery byPlayer;
    byPlayer.player = 2;
    byPlayer.limit = 100;
    auto mine = lastGames(journal().rows(), byPlayer);
    ASSERT_TRUE(mine.ok());
    EXPECT_EQ(ids(mine.value), second);
    byPlayer.limit = 2;
    // Player 2 has four games newer than second[4]. A limit of 2 takes the nearest, second[2] and
    // second[3], and `more` stands for second[0] and second[1].
    byPlayer.afterId = second[4];
    auto mineNewer = lastGames(journal().rows(), byPlayer);
    ASSERT_TRUE(mineNewer.ok());
    EXPECT_EQ(ids(mineNewer.value),
              std::vector<std::int64_t>(second.begin() + 2, second.begin() + 4));
    EXPECT_TRUE(mineNewer.value.more);
    for (auto [player, games] : {std::pair{kAnyPlayer, all.size()},
                                 {2, second.size()},
                                 {1, all.size() - second.size()},
                                 {7, std::size_t(0)}}) {
        auto count = countGames(journal().rows(), player);
        ASSERT_TRUE(count.ok());
        EXPECT_EQ(count.value, std::int64_t(games)) << player;
    }

    // Unlike the paging bounds, both ends are included here, and the result runs oldest first:
    // all[4], all[3], all[2].
    auto range = gamesBetween(journal().rows(), all[4], all[2]);
    ASSERT_TRUE(range.ok());
    ASSERT_EQ(range.value.size(), 3u);
    EXPECT_EQ(range.value.front().pull.id, all[4]);
}

TEST_F(History, TheCsvExportReadsBackAsWritten) {
    open();
    JournaledGame game(*this);
    game.sessionStart();
    game.buy(1, dollars(50));
    game.bet(2);
    game.spin("333 124 567");
    game.buy(2, cents(1234));
    game.bet(16);
    game.spin("777 777 777");
    game.pull("312 312 312");  // still turning
    auto page = lastGames(journal().rows(), {});
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.value.games.size(), 3u);

    // Names with every character CSV has to quote, and one a spreadsheet would run.
    auto nameOf = [](int position) -> std::string {
        return position == 1 ? "Lee, \"Ace\"\nAnn" : "=HYPERLINK(\"x\")";
    };
    const std::string csv = gamesCsv(page.value.games, nameOf);
    auto back = readGamesCsv(csv);
    ASSERT_TRUE(back.ok()) << back.status.error.toStdString();
    ASSERT_EQ(back.value.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        GameLine expected = gameLine(page.value.games[i], nameOf(page.value.games[i].pull.player));
        expected.number = std::int64_t(i) + 1;  // the newest is game 1, as the window counts
        EXPECT_EQ(back.value[i], expected);
    }
    EXPECT_EQ(back.value[0].settled, Settled::Open);
    EXPECT_EQ(back.value[1].settled, Settled::AtEndOfSpin);
    // The name beginning with = gets an apostrophe in front, inside the quotes, so a spreadsheet
    // takes it as text; its own quotes are doubled.
    EXPECT_NE(csv.find(",\"'=HYPERLINK(\"\"x\"\")\","), std::string::npos) << csv;

    // The line of the $2 game as a spreadsheet sees it: what the window shows, in words.
    const GameRecord& first = page.value.games[2];
    // Qt prints a local time in ISO form without its offset. Converting to a fixed offset adds it,
    // which the expected text needs.
    QDateTime time = QDateTime::fromMSecsSinceEpoch(first.pull.timeMs);
    time = time.toOffsetFromUtc(time.offsetFromUtc());
    // Player 1 bought $50, bet $2 and won $20, so the bank goes from 50 to 50 - 2 + 20 = 68. The
    // jackpot goes from 4000 to 4000.11. Being the oldest of three games, this one is number 3.
    const std::string expected =
        "3," + time.toString(Qt::ISODateWithMs).toStdString() +
        ",1,\"Lee, \"\"Ace\"\"\nAnn\",Zorbix,2,2,\"cherry, cherry, cherry / 8-ball, banana, "
        "strawberry / lemon, palm tree, peach\",Line 2: 20,no,20,50,68,4000,4000.11,settled," +
        std::to_string(first.pull.id) + "\r\n";
    EXPECT_NE(csv.find(expected), std::string::npos) << csv;
    // Searching for CR LF finds the end of the header; the line break inside the quoted name is a
    // bare LF.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "Game,Time,Player,Name,Design,Bet,Lines,Windows,Line wins,Jackpot won,Won,Bank "
              "before,Bank after,Jackpot before,Jackpot after,Settled,Journal row");
}

TEST(GamesCsv, RefusesAFileItDidNotWriteNamingTheLine) {
    const std::string header =
        "Game,Time,Player,Name,Design,Bet,Lines,Windows,Line wins,Jackpot won,Won,Bank "
        "before,Bank after,Jackpot before,Jackpot after,Settled,Journal row\r\n";
    const std::string windows =
        "\"8-ball, banana, cherry / strawberry, lemon, palm tree / peach, apple, 8-ball\"";
    // This line must be accepted by itself, or the refusals below would not show that the one
    // changed detail caused them.
    const std::string good = "3,2024-03-01T13:00:05.000+01:00,0,,Zorbix,1,1," + windows +
                             ",,no,0,0,-1,4000,4000.1,settled,17\r\n";
    ASSERT_TRUE(readGamesCsv(header + good).ok());
    // A line win is read with the pattern its windows show.
    const auto won = readGamesCsv(header +
                                  "1,2024-03-01T13:00:05.000+01:00,0,,Zorbix,1,1,\"cherry, apple, "
                                  "apple / 8-ball, 8-ball, 8-ball / 8-ball, 8-ball, 8-ball\","
                                  "Line 1: 60,no,60,0,59,4000,4000.1,settled,18\r\n");
    ASSERT_TRUE(won.ok()) << won.status.error.toStdString();
    EXPECT_EQ(won.value.at(0).wins,
              (std::vector<LineWinRecord>{{1, matchPattern(1, 1, 1), Money::dollars(60)}}));
    ASSERT_TRUE(readGamesCsv(header + good).ok());
    struct Bad {
        const char* name;
        std::string text;
        const char* says;
    };
    const Bad cases[] = {
        {"no header", good, "Line 1"},
        {"a bet with a blank",
         header + good + "4,2024-03-01T13:00:05.000+01:00,0,,Zorbix, 1,1," + windows +
             ",,no,0,0,-1,4000,4000.1,settled,17\r\n",
         "Line 3"},
        {"a tenth window",
         header + "3,2024-03-01T13:00:05.000+01:00,0,,Zorbix,1,1,\"8-ball, banana, cherry / "
                  "strawberry, lemon, palm tree / peach, apple, 8-ball, apple\",,no,0,0,-1,4000,"
                  "4000.1,settled,17\r\n",
         "Line 2"},
        {"a symbol of another design",
         header + "3,2024-03-01T13:00:05.000+01:00,0,,Critters,1,1," + windows +
             ",,no,0,0,-1,4000,4000.1,settled,17\r\n",
         "Line 2"},
        {"a win on a line that shows no pattern",
         header + "3,2024-03-01T13:00:05.000+01:00,0,,Zorbix,1,1," + windows +
             ",Line 1: 5,no,0,0,-1,4000,4000.1,settled,17\r\n",
         "Line 2"},
        {"a missing field", header + "3,2024-03-01T13:00:05.000+01:00,0,,Zorbix,1,1\r\n",
         "17 fields"},
        {"an unclosed quote", header + good + "\"3,", "Line 3"},
    };
    for (const Bad& c : cases) {
        auto r = readGamesCsv(c.text);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_TRUE(r.status.error.contains(QLatin1String(c.says)))
            << c.name << ": " << r.status.error.toStdString();
    }
}

TEST(Csv, QuotesWhatItMustAndReadsWhatSpreadsheetsSave) {
    const CsvRecord tricky{"plain", "", "a,b", "say \"hi\"", "two\r\nlines", " padded "};
    const std::string line = csvLine(tricky);
    EXPECT_EQ(line, "plain,,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\", padded \r\n");
    // A second record follows so that the line break inside the quoted field is shown not to end
    // the first one. Outer blanks must survive too, although that field is written without quotes.
    auto back = parseCsv(line + csvLine({"x"}));
    ASSERT_TRUE(back.problem.empty()) << back.problem;
    EXPECT_EQ(back.records, (std::vector<CsvRecord>{tricky, {"x"}}));

    struct ParseCase {
        const char* name;
        const char* text;
        std::vector<CsvRecord> records;
        const char* problem;
    };
    const ParseCase cases[] = {
        {"LF line ends", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, ""},
        {"no final line end", "a,b\r\nc", {{"a", "b"}, {"c"}}, ""},
        {"a quoted empty field at the end", "a,\"\"", {{"a", ""}}, ""},
        {"an empty file", "", {}, ""},
        {"an unclosed quote", "a,\"b\r\n", {}, "a quoted field is not closed"},
        {"text after a closing quote", "\"a\"b,c\r\n", {}, "text follows a closing quote"},
    };
    for (const ParseCase& c : cases) {
        const CsvParse p = parseCsv(c.text);
        EXPECT_EQ(p.problem, c.problem) << c.name;
        // Records are compared only when parsing succeeds, so the empty lists in the failing cases
        // say nothing about what is returned next to a problem.
        if (p.problem.empty()) {
            EXPECT_EQ(p.records, c.records) << c.name;
        }
    }
    // The apostrophe is taken off only where guardFormula would have put one. A name that itself
    // starts with an apostrophe followed by ordinary text, such as 'plain, keeps it.
    EXPECT_EQ(unguardFormula(guardFormula("-5 dollars")), "-5 dollars");
    EXPECT_EQ(guardFormula("@SUM(A1)"), "'@SUM(A1)");
    EXPECT_EQ(unguardFormula("'plain"), "'plain");
}

}  // namespace
}  // namespace zorbix::test
