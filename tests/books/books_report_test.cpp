// Guards the operator's books as printed and exported: the meters, a statement and the cash-in
// list of a scripted session with known totals, statements that balance over a random session,
// a cash-in reprinted exactly as printed, a journal edited outside the game reported at the row
// it was altered from, empty periods, and the periods themselves.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <random>

#include "books/cash_in_reprint.h"
#include "books/meters_report.h"
#include "books/operator_books.h"
#include "books/report_parts.h"
#include "books/statement_report.h"
#include "journal/anchor.h"
#include "journal/csv.h"
#include "odds/shared_table.h"
#include "player_mode/report_text.h"
#include "player_mode/reports.h"
#include "scripted_session.h"

namespace zorbix::test {
namespace {

// Every report row with a time from 0 up to, but not including, the largest 64-bit value falls
// inside; the periods in these tests are half open, so `toMs` itself is outside.
const Period kAllTime{0, std::numeric_limits<std::int64_t>::max(), "all time"};
const QDateTime kPrinted = QDateTime::fromMSecsSinceEpoch(1709337600000);  // 2024-03-02 00:00 UTC

// The texts on the line that holds `caption`, left to right, joined by " | "; empty when no
// item says `caption`.
QString lineOf(const Report& r, const QString& caption) {
    // The match is on the whole text of an item, not a part of it, and the first hit in page order
    // wins. The caption may stand anywhere on its line, so a row number in the middle of a table
    // line finds that line as well.
    for (const ReportPage& page : r.pages)
        for (const TextItem& item : page.items) {
            if (item.text != caption) continue;
            std::vector<TextItem> line;
            // Items belong to one line when their y is exactly equal, with no tolerance, and the
            // search stays on the page of the hit, so equal heights on other pages don't mix in.
            for (const TextItem& i : page.items)
                if (i.y == item.y) line.push_back(i);
            std::sort(line.begin(), line.end(),
                      [](const TextItem& a, const TextItem& b) { return a.x < b.x; });
            QStringList texts;
            for (const TextItem& i : line) texts << i.text;
            return texts.join(QStringLiteral(" | "));
        }
    // A caption that is not found gives a null string, which compares equal to "". Tests use that
    // to assert that a line is absent.
    return {};
}

// Every line of every page, its texts left to right joined by " | ".
QStringList allLines(const Report& r) {
    QStringList out;
    for (const ReportPage& page : r.pages) {
        std::vector<TextItem> items = page.items;
        // Items are stored in the order they were added, so they are put in reading order first:
        // top to bottom, then left to right. The sort is stable, so two items at the same spot
        // keep their stored order.
        std::stable_sort(items.begin(), items.end(), [](const TextItem& a, const TextItem& b) {
            return a.y != b.y ? a.y < b.y : a.x < b.x;
        });
        for (std::size_t i = 0; i < items.size(); ++i) {
            // A change of y starts a new line, otherwise the text is appended to the last one. The
            // test for i == 0 comes first because there is neither a previous item nor an entry in
            // `out` to append to.
            if (i == 0 || items[i].y != items[i - 1].y)
                out << items[i].text;
            else
                out.back() += " | " + items[i].text;
        }
    }
    return out;
}

// The texts as running prose, for sentences broken over lines.
QString prose(const Report& r) {
    // Texts are taken in stored order and joined by single spaces, so a sentence the report wraps
    // over several items can be searched for whole.
    QStringList texts;
    for (const ReportPage& page : r.pages)
        for (const TextItem& item : page.items) texts << item.text;
    return texts.join(QLatin1Char(' '));
}

// Unlike `prose`, this keeps each item apart with a newline, so a search can't match a phrase that
// only arises from two neighbouring items.
QString allText(const Report& r) {
    QStringList texts;
    for (const ReportPage& page : r.pages)
        for (const TextItem& item : page.items) texts << item.text;
    return texts.join(QLatin1Char('\n'));
}

// The second field of the CSV record whose first field is `key`.
std::string csvValue(const std::string& csv, const std::string& key) {
    const CsvParse parsed = parseCsv(csv);
    EXPECT_TRUE(parsed.problem.empty()) << parsed.problem;
    // Records with a single field are skipped, since they have no value to return, and the first
    // match wins when a key occurs twice.
    for (const CsvRecord& r : parsed.records)
        if (r.size() >= 2 && r[0] == key) return r[1];
    // A missing key fails the test here and shows the whole CSV, so it can't pass for a key with
    // an empty value.
    ADD_FAILURE() << "no " << key << " in\n" << csv;
    return {};
}

// Returns the records below the first one whose first field is `header`, down to the end of the
// file. The table therefore has to be the last thing in the CSV for the result to be its rows
// alone.
std::vector<CsvRecord> csvRowsAfter(const std::string& csv, const std::string& header) {
    const CsvParse parsed = parseCsv(csv);
    std::vector<CsvRecord> out;
    bool after = false;
    for (const CsvRecord& r : parsed.records) {
        // The push comes before the header check, so the header record itself is left out.
        if (after) out.push_back(r);
        if (!r.empty() && r[0] == header) after = true;
    }
    return out;
}

// Changes the database file through plain SQLite, past the `Journal` class, so nothing recomputes
// the hash chain: this is how the tests play an edit from outside the game. A failed ASSERT leaves
// only this helper, not the test that called it.
void rawSql(const QString& path, const std::string& sql) {
    sql::Connection db;
    // Opened for writing but without the create flag, so a wrong path fails here and doesn't leave
    // a new, empty database behind.
    ASSERT_EQ(db.open(QFile::encodeName(path).toStdString(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    ASSERT_EQ(db.exec(sql.c_str()), SQLITE_OK) << db.cause() << "\n" << sql;
}

Money usd(std::int64_t d) { return Money::dollars(d); }

// Each test gets an empty journal in its own temporary directory. A test first writes through
// `journal`, then calls `reader()` and builds `OperatorBooks` on the rows it returns; after that
// call `journal` is null and must not be written to.
class Books : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        auto opened = Journal::open(dir.path(), clock);
        ASSERT_TRUE(opened.status.ok()) << opened.status.error.toStdString();
        journal = std::move(opened.journal);
    }
    // The game's connection closes; the reports read on their own, read-only one.
    const JournalRows& reader() {
        // Each call opens a new reader and destroys the one before, so rows from an earlier call,
        // and any `OperatorBooks` built on them, must not be used afterwards.
        journal.reset();
        auto opened = JournalReader::open(dir.path());
        EXPECT_TRUE(opened.status.ok()) << opened.status.error.toStdString();
        m_reader = std::move(opened.reader);
        return m_reader->rows();
    }
    // Unwraps a result. The check is an EXPECT, so on an error the test records the message and
    // goes on with whatever value the result holds.
    template <typename T>
    static T ok(Result<T> r) {
        EXPECT_TRUE(r.ok()) << r.status.error.toStdString();
        return std::move(r.value);
    }

    // Declaration order matters: members are destroyed in reverse, so the reader and the journal
    // close their database before the directory holding it is deleted, and the clock outlives the
    // journal opened with it.
    QTemporaryDir dir;
    StepClock clock;
    std::unique_ptr<Journal> journal;

private:
    std::unique_ptr<JournalReader> m_reader;
};

// The session has five settled games: three at $1 winning $0.3, one at $2 winning $20 and one at
// $8 winning $5320. That makes $13 bet and $5340.3 won, a hold of 13 - 5340.3 = -5327.3 and a
// return of 5340.3 / 13 = 410.7923, or 41079.23%.
TEST_F(Books, TheMetersOfTheKnownSession) {
    const KnownSession known = writeKnownSession(*journal);
    OperatorBooks books(reader(), {kAllTime, kPrinted});
    const std::vector<LevelOdds>& table = sharedExactTable();
    const BookReport r = ok(books.meters(table));
    EXPECT_FALSE(r.empty);
    EXPECT_TRUE(r.intact);
    const Report& p = r.pages;
    EXPECT_EQ(lineOf(p, "Machine Meters"), "Machine Meters");
    EXPECT_EQ(lineOf(p, "Books"), QStringLiteral("Books | Intact: all %1 journal rows of this "
                                                 "period fit their hash chain.")
                                      .arg(known.lastRow));
    EXPECT_EQ(lineOf(p, "Printed"), "Printed | " + reportDateTime(kPrinted));
    // The recalled game and the mode change move the bank, not the meters.
    EXPECT_EQ(lineOf(p, "Games played"), "Games played | 5");
    EXPECT_EQ(lineOf(p, "Total bet (coin in)"), "Total bet (coin in) | $13");
    EXPECT_EQ(lineOf(p, "Total won (coin out)"), "Total won (coin out) | $5340.3");
    EXPECT_EQ(lineOf(p, "Jackpots won"), "Jackpots won | 1 for $5000");
    EXPECT_EQ(lineOf(p, "Hold (bet - won)"), "Hold (bet - won) | $-5327.3");
    EXPECT_EQ(lineOf(p, "Return (won / bet)"), "Return (won / bet) | 41079.23%");

    // The exact return is the mix of the bets weighted by what each staked: $1 three times,
    // $2 and $8 once.
    const double exactLines =
        (3 * table[0].lineReturn() + 2 * table[1].lineReturn() + 8 * table[7].lineReturn()) / 13;
    // Lines alone leaves out the $5000 jackpot: 5340.3 - 5000 = 340.3 back on $13.
    const QString lines = lineOf(p, "Lines alone");
    EXPECT_TRUE(lines.startsWith(QStringLiteral("Lines alone | %1 | %2 | ")
                                     .arg(reportPercent(340.3 / 13), reportPercent(exactLines))))
        << lines.toStdString();
    EXPECT_TRUE(lines.endsWith(": OUTSIDE")) << "$340.3 back on $13 is no chance deviation";
    // The CSV carries four decimals and no percent sign, where the page shows the text of
    // `reportPercent`.
    EXPECT_EQ(csvValue(r.csv, "Lines alone exact (%)"),
              QString::number(exactLines * 100, 'f', 4).toStdString());

    // The table index is the bet minus one. These rows are set against `totalReturn`, not
    // `lineReturn`, because the won column includes jackpots: the $8 row holds $5320, of which
    // $5000 is the jackpot, and 5320 / 8 = 665 gives 66500.00%.
    EXPECT_EQ(lineOf(p, "$1"), QStringLiteral("$1 | 3 | $3 | $0.3 | 10.00% | %1")
                                   .arg(reportPercent(table[0].totalReturn())));
    EXPECT_EQ(lineOf(p, "$2"), QStringLiteral("$2 | 1 | $2 | $20 | 1000.00% | %1")
                                   .arg(reportPercent(table[1].totalReturn())));
    EXPECT_EQ(lineOf(p, "$8"), QStringLiteral("$8 | 1 | $8 | $5320 | 66500.00% | %1")
                                   .arg(reportPercent(table[7].totalReturn())));

    EXPECT_EQ(csvValue(r.csv, "Report"), "Machine Meters");
    EXPECT_EQ(csvValue(r.csv, "Books"), "intact");
    EXPECT_EQ(csvValue(r.csv, "Games played"), "5");
    EXPECT_EQ(csvValue(r.csv, "Total bet"), "13");
    EXPECT_EQ(csvValue(r.csv, "Total won"), "5340.3");
    EXPECT_EQ(csvValue(r.csv, "Jackpots won"), "1");
    EXPECT_EQ(csvValue(r.csv, "Jackpot amount"), "5000");
    EXPECT_EQ(csvValue(r.csv, "Hold"), "-5327.3");
    EXPECT_EQ(csvRowsAfter(r.csv, "Bet"),
              (std::vector<CsvRecord>{
                  {"1", "3", "3", "0.3", "10.0000", csvPercent(table[0].totalReturn())},
                  {"2", "1", "2", "20", "1000.0000", csvPercent(table[1].totalReturn())},
                  {"8", "1", "8", "5320", "66500.0000", csvPercent(table[7].totalReturn())}}));
}

// A machine of a venue prints the link's state at the head of every report, so a report says
// how much of it the server holds; a machine without one prints no such line.
TEST_F(Books, TheVenueLineIsAtTheHeadWhenThereIsAVenue) {
    writeKnownSession(*journal);
    const QString venue = QStringLiteral("Venue: machine bar-3 on service=venue; online; row 9");
    for (const QString& line : {QString(), venue}) {
        SCOPED_TRACE(line.toStdString());
        // The page height is passed as it stands only to reach the field after it, the venue line.
        // `books` lives for one turn of the loop, so it is gone before the next `reader()` call
        // replaces the rows it reads.
        OperatorBooks books(reader(), {kAllTime, kPrinted, kReportPageHeight, line});
        const BookReport r = ok(books.meters(sharedExactTable()));
        const QString shown = lineOf(r.pages, "Venue");
        if (line.isEmpty()) {
            EXPECT_EQ(shown, QString()) << shown.toStdString();
            // The newline before and the comma after pin the search to a record whose first field
            // is Venue, so the word elsewhere in the CSV doesn't count.
            EXPECT_EQ(r.csv.find("\nVenue,"), std::string::npos);
        } else {
            EXPECT_EQ(shown, "Venue | " + venue);
            EXPECT_EQ(csvValue(r.csv, "Venue"), venue.toStdString());
        }
    }
}

// The $100 purchase, $9 of bets and $5320.3 of wins leave a bank of $5411.3: $100 clears the dept
// and $5311.3 is paid out. Of the next $50, $1 is bet and $49 applied, which leaves the $1 the
// payment settles. So 0 + 150 - 1 - (100 + 49) = 0.
TEST_F(Books, TheStatementOfTheKnownSession) {
    writeKnownSession(*journal);
    OperatorBooks books(reader(), {kAllTime, kPrinted});
    const BookReport r = ok(books.statement(1, QStringLiteral("Ann Lee")));
    EXPECT_FALSE(r.empty);
    const Report& p = r.pages;
    EXPECT_EQ(lineOf(p, "Player Statement"), "Player Statement");
    EXPECT_EQ(lineOf(p, "Position"), "Position | 1   Ann Lee");
    // Every movement of position 1, with the dept it found and left.
    const QStringList movements = {
        "Purchase | $100 | $0 | $100", "Cash-in, printed | $5311.3 | $100 | $0",
        "Purchase | $50 | $0 | $50", "Cash-in, applied | $0 | $50 | $1", "Payment | $1 | $1 | $0"};
    // The movement rows are picked out by shape: six texts, hence five separators. The table's
    // heading has the same shape and is excluded by its first words.
    QStringList shown;
    for (const QString& line : allLines(p))
        // The time and the row lead each line of the table; the movement follows.
        if (line.count(QStringLiteral(" | ")) == 5 && !line.startsWith("Date and time"))
            shown << line.section(QStringLiteral(" | "), 2);
    EXPECT_EQ(shown, movements);

    EXPECT_EQ(lineOf(p, "Games played"), "Games played | 3");
    EXPECT_EQ(lineOf(p, "Total bet"), "Total bet | $10");
    EXPECT_EQ(lineOf(p, "Total won"), "Total won | $5320.3");
    EXPECT_EQ(lineOf(p, "Dept at start of period"), "Dept at start of period | $0");
    EXPECT_EQ(lineOf(p, "+ Purchases"), "+ Purchases | $150");
    EXPECT_EQ(lineOf(p, "- Payments"), "- Payments | $1");
    EXPECT_EQ(lineOf(p, "- Cash-in applied to the dept"), "- Cash-in applied to the dept | $149");
    EXPECT_EQ(lineOf(p, "= Dept at end, from the movements"),
              "= Dept at end, from the movements | $0");
    EXPECT_EQ(lineOf(p, "Dept at end of period"), "Dept at end of period | $0");
    EXPECT_EQ(lineOf(p, "Paid out to the player"), "Paid out to the player | $5311.3");
    EXPECT_EQ(lineOf(p, "The statement balances."), "The statement balances.");
    EXPECT_EQ(lineOf(p, "- Dept dropped with the position"), "") << "nothing was dropped";

    EXPECT_EQ(csvValue(r.csv, "Name"), "Ann Lee");
    EXPECT_EQ(csvValue(r.csv, "Purchases"), "150");
    EXPECT_EQ(csvValue(r.csv, "Paid out"), "5311.3");
    EXPECT_EQ(csvValue(r.csv, "Balances"), "yes");
    EXPECT_EQ(csvValue(r.csv, "Difference"), "0");
    const auto rows = csvRowsAfter(r.csv, "Row");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1][2], "Cash-in, printed");
    // From the fourth field on, a row holds the amount, the dept found and the dept left, as bare
    // numbers without a dollar sign.
    EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 3, rows[1].end()),
              (std::vector<std::string>{"5311.3", "100", "0"}));

    // Without a name in the table the newest name in the journal stands.
    const BookReport unnamed = ok(books.statement(1));
    EXPECT_EQ(lineOf(unnamed.pages, "Position"), "Position | 1   Player 1");
}

// The period holds the second purchase, the second spin and the cash-in. Two $1 bets without a win
// bring 30 + 20 down to a bank of 48, so the statement reads 30 + 20 - 48 = 2.
TEST_F(Books, AStatementFromTheMiddleStartsFromTheDeptLeftBeforeIt) {
    ScriptedSession s(*journal);
    s.start();
    s.buy(4, usd(30));
    s.spin("123 456 781");
    clock.skip(60);
    // The limits come from the same clock that the journal was opened with, and the skips of 60
    // put clear distance between them and the events on the outer side.
    const std::int64_t from = clock.next();
    s.buy(4, usd(20));
    s.spin("123 456 781");
    s.applyTowardDebt();  // the bank of 48 against a dept of 50
    clock.skip(60);
    const std::int64_t to = clock.next();
    // This payment lies past the end of the period. If it were counted, the dept at end would read
    // $0 and not $2.
    s.payment(4, usd(2));
    OperatorBooks books(reader(), {{from, to, "the middle"}, kPrinted});
    const BookReport r = ok(books.statement(4));
    EXPECT_EQ(lineOf(r.pages, "Dept at start of period"), "Dept at start of period | $30");
    EXPECT_EQ(lineOf(r.pages, "+ Purchases"), "+ Purchases | $20");
    EXPECT_EQ(lineOf(r.pages, "- Cash-in applied to the dept"),
              "- Cash-in applied to the dept | $48");
    EXPECT_EQ(lineOf(r.pages, "Dept at end of period"), "Dept at end of period | $2");
    EXPECT_EQ(lineOf(r.pages, "Games played"), "Games played | 1");
    EXPECT_EQ(lineOf(r.pages, "Total bet"), "Total bet | $1");
    EXPECT_EQ(lineOf(r.pages, "The statement balances."), "The statement balances.");
}

// Four players buy, play, cash in both ways, pay and get deleted at random; over the whole
// journal and over random periods every statement states the identity and balances.
TEST_F(Books, EveryStatementBalancesOverARandomSession) {
    ScriptedSession s(*journal);
    s.start();
    // A fixed seed lets a failing run be repeated. `pick(n)` gives 0 to n - 1, so n must be above
    // zero.
    std::mt19937 rng(20261222);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    // One moment is kept from before the first step and one after each step, 151 in all, so the
    // random periods below start and end between steps.
    std::vector<std::int64_t> times{clock.next()};
    for (int step = 0; step < 150; ++step) {
        switch (pick(8)) {
            case 0:
            case 1:
                s.buy(1 + pick(4), Money::fromUnits(100 * (1 + pick(50000))));
                break;
            case 2:
            case 3:
            case 4: {
                std::string windows;
                // A spin is given as nine symbols, one per window, each a digit from 1 to 8.
                for (int w = 0; w < 9; ++w) windows += char('1' + pick(8));
                // The spin is skipped when the bank can't cover the selected bet, so such a step
                // does nothing but move the clock. Cashing in below is guarded the same way
                // against an empty bank.
                if (s.machine.bank() >= s.machine.selectedBet().bet()) s.spin(windows);
                break;
            }
            case 5:
                if (s.machine.bank() > Money()) {
                    if (pick(2))
                        s.cashInPrinted();
                    else
                        s.applyTowardDebt();
                }
                break;
            case 6:
                // Payments run from $0 to $9.75 in quarters, so a payment of nothing is covered
                // too.
                s.payment(1 + pick(4), Money::cents(25 * pick(40)));
                break;
            case 7:
                // Deleting needs a second draw, so it comes up in about one step in 40, or roughly
                // four times in 150. More would leave the players little history to balance.
                if (pick(5) == 0) s.deletePlayer(1 + pick(4));
                break;
        }
        times.push_back(clock.next());
    }
    // This closes the journal that `s` writes to. From here on `s` is used only for the depts it
    // kept, which give the reports a figure to meet that was not read back through them.
    const JournalRows& rows = reader();
    for (int position = 1; position <= 4; ++position) {
        SCOPED_TRACE(position);
        OperatorBooks whole(rows, {kAllTime, kPrinted});
        const BookReport r = ok(whole.statement(position));
        EXPECT_EQ(lineOf(r.pages, "The statement balances."), "The statement balances.");
        EXPECT_EQ(lineOf(r.pages, "Dept at end of period"),
                  "Dept at end of period | " + reportMoney(s.debts[position]));
        for (int cut = 0; cut < 12; ++cut) {
            std::int64_t a = times[std::size_t(pick(int(times.size())))];
            std::int64_t b = times[std::size_t(pick(int(times.size())))];
            // The two moments are drawn independently and may come out of order, or equal, which
            // gives a period with no length.
            if (b < a) std::swap(a, b);
            OperatorBooks part(rows, {{a, b, "a slice"}, kPrinted});
            const BookReport sr = ok(part.statement(position));
            // The statement is also computed directly, so the identity is checked on the amounts
            // themselves and not only on what the report says about itself.
            const PlayerStatement st = ok(playerStatement(rows, position, {a, b}));
            const StatementBalance balance = statementBalance(st);
            EXPECT_TRUE(balance.balances) << a << " to " << b;
            // The dept at either end may be absent, as for a position with no record yet, so the
            // two dereferences below are made only when the balance is known.
            if (balance.known) {
                EXPECT_EQ(
                    *st.debtAtStart + st.purchases - st.payments - st.cashInApplied - st.dropped,
                    *st.debtAtEnd);
            }
            EXPECT_EQ(csvValue(sr.csv, "Balances"), "yes");
            EXPECT_EQ(csvValue(sr.csv, "Difference"), "0");
        }
    }
}

TEST_F(Books, ACashInIsReprintedExactlyAsPrinted) {
    const KnownSession known = writeKnownSession(*journal);
    // The expected text is built here from the session's known figures, not read from the journal.
    // That way the stored report and the reprint are both held against an outside copy.
    const std::string printed = reportText(cashInReport({1,
                                                         QStringLiteral("Player 1"),
                                                         Money::cents(531130),
                                                         Money(),
                                                         Money::dollars(100),
                                                         {},
                                                         0}));
    OperatorBooks books(reader(), {kAllTime, kPrinted});
    const std::vector<Event> list = ok(books.cashIns());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, known.printedCashIn.id);
    EXPECT_EQ(list[0].report, printed) << "the journal keeps the report byte for byte";

    const BookReport r = ok(books.reprint(list[0].id));
    EXPECT_EQ(r.title, "Cash-In Report (reprint)");
    ASSERT_EQ(r.pages.pages.size(), 1u);
    // The original items first, unchanged; then the mark, and nothing else.
    const std::vector<QString> mark = reprintMark(list[0], true, kPrinted);
    std::vector<TextItem> items = r.pages.pages[0].items;
    const std::size_t original = 14;  // the design's ten, paid out and applied with captions
    ASSERT_EQ(items.size(), original + mark.size());
    for (std::size_t i = 0; i < mark.size(); ++i) EXPECT_EQ(items[original + i].text, mark[i]);
    // Cutting the copy back to the first 14 items drops the mark, so the comparison covers exactly
    // what was printed the first time.
    items.resize(original);
    EXPECT_EQ(reportText(Report{{ReportPage{items}}}), printed);
    EXPECT_EQ(mark[0], QStringLiteral("*** REPRINT *** of the cash-in report printed %1 (journal "
                                      "row %2)")
                           .arg(reportDateTime(QDateTime::fromMSecsSinceEpoch(list[0].timeMs)))
                           .arg(list[0].id));
    EXPECT_GE(r.pages.pages[0].items[10].y, 1.2 + 2 * kReportLineHeight - 1e-9)
        << "the mark stays clear of the report";

    // Apply Toward Dept printed nothing: nothing to reprint, and it says so.
    auto applied = books.reprint(list[1].id);
    EXPECT_FALSE(applied.ok());
    EXPECT_EQ(applied.status.error,
              QStringLiteral("Nothing was printed for the cash-in of journal row %1 (Apply "
                             "Toward Dept): there is no report to reprint.")
                  .arg(list[1].id));

    // The list of the period names both.
    const BookReport listed = ok(books.cashInList());
    // The line is found by its row number, 13. `section` from field 1 drops the text to the left
    // of it, so the number still leads what is compared.
    EXPECT_EQ(lineOf(listed.pages, QString::number(list[0].id)).section(" | ", 1),
              "13 | 1 | Player 1 | Print Winnings | $5311.3");
    const auto rows = csvRowsAfter(listed.csv, "Row");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][4], "Apply Toward Dept");
}

TEST(Reprint, AReportKeptAsPlainTextIsReprintedLineByLine) {
    // The event is built by hand, without a journal. Its report has both kinds of line ending and
    // an empty line, which must survive as an item: four lines of text plus two of mark make the
    // six items below.
    Event e;
    e.id = 44;
    e.kind = EventKind::CashInPrinted;
    e.report = "Zorbix Slots - PRO\r\n\r\nCash-In Report\nAnn\t$5";
    const BookReport r = reprintReport(e, false, kPrinted).value;
    ASSERT_EQ(r.pages.pages.size(), 1u);
    const auto& items = r.pages.pages[0].items;
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].text, "Zorbix Slots - PRO");
    EXPECT_EQ(items[2].text, "Cash-In Report");
    EXPECT_EQ(items[2].y, 2 * kReportLineHeight);
    EXPECT_EQ(items[3].text, "Ann\t$5");
    // The `false` passed above says that the row no longer fits the chain, and the last item of
    // the mark has to state it.
    EXPECT_TRUE(items[5].text.contains("THE ROW WAS ALTERED")) << items[5].text.toStdString();
}

struct Tamper {
    const char* name;
    std::string sql;
    // The first row the reports must name. For a deleted row that is the missing number itself,
    // 10, though the next row kept is 11.
    std::int64_t alteredFrom;
};

// Rows of the known session: 8 the first purchase, 9 and 10 the $8 spin, 13 the printed
// cash-in, 19 the exit.
TEST_F(Books, AJournalEditedOutsideTheGameIsReportedFromTheRowItWasAlteredAt) {
    // The three edits cover a changed field, a missing row and a changed report. The last one
    // casts to BLOB because SQLite's replace() returns text, so the edited report stays a blob and
    // differs in content alone.
    const Tamper cases[] = {
        {"a purchase's amount changed", "UPDATE events SET amount = amount + 10000 WHERE id = 8",
         8},
        {"a settlement deleted", "DELETE FROM events WHERE id = 10", 10},
        {"the printed report changed",
         "UPDATE events SET report = CAST(replace(report, '5311.3', '9311.3') AS BLOB) WHERE id = "
         "13",
         13},
    };
    for (const Tamper& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an undamaged journal, so it makes its own directory, clock and journal
        // and leaves the fixture's alone. The inner block closes the journal before the file is
        // edited.
        QTemporaryDir tmp;
        StepClock tick;
        {
            auto opened = Journal::open(tmp.path(), tick);
            ASSERT_TRUE(opened.status.ok());
            const KnownSession known = writeKnownSession(*opened.journal);
            // The SQL above addresses rows by number. These checks stop the test if the scripted
            // session ever changes its order, before an edit could hit a different kind of row.
            ASSERT_EQ(known.lastRow, 19);
            ASSERT_EQ(opened.journal->rows().byId(8).value->kind, EventKind::Buy);
            ASSERT_EQ(opened.journal->rows().byId(10).value->kind, EventKind::Settle);
        }
        rawSql(journalPath(tmp.path()), c.sql);
        auto [reader, status] = JournalReader::open(tmp.path());
        ASSERT_TRUE(status.ok()) << status.error.toStdString();
        OperatorBooks books(reader->rows(), {kAllTime, kPrinted});
        const QString says = QStringLiteral("Books | ALTERED from row %1 on:").arg(c.alteredFrom);
        const BookReport meters = ok(books.meters(sharedExactTable()));
        const BookReport statement = ok(books.statement(1));
        const BookReport list = ok(books.cashInList());
        for (const BookReport* r : {&meters, &statement, &list}) {
            SCOPED_TRACE(r->title.toStdString());
            EXPECT_FALSE(r->intact);
            EXPECT_TRUE(lineOf(r->pages, "Books").startsWith(says))
                << lineOf(r->pages, "Books").toStdString();
            EXPECT_EQ(csvValue(r->csv, "Books"), "altered");
        }
        const BookReport reprint = ok(books.reprint(13));
        // A reprint answers for its own row. An edit at row 8 or 10 breaks the chain before row 13
        // but leaves row 13 as it was, so only the third case marks the reprint.
        EXPECT_EQ(allText(reprint.pages).contains("THE ROW WAS ALTERED"), c.alteredFrom == 13);

        // A period after the edit reads as intact: each report answers for its own rows.
        OperatorBooks later(reader->rows(),
                            {{StepClock::kStart + 14 * 1000, kAllTime.toMs, "later"}, kPrinted});
        EXPECT_TRUE(ok(later.meters(sharedExactTable())).intact);
    }
}

// Rows cut off the end leave a chain that fits; the anchor beside the journal shows them gone
// in every report over a period that reached the end, and in none that ended before.
TEST_F(Books, AJournalCutShortOfItsAnchorIsReportedAlteredWhereItEnded) {
    const KnownSession known = writeKnownSession(*journal);
    ASSERT_EQ(known.lastRow, 19);
    auto last = journal->rows().byId(19);
    ASSERT_TRUE(last.ok() && last.value);
    // The anchor records the last row number and its hash outside the database. Without it the
    // shortened chain would look complete, because rows 1 to 13 still fit each other.
    ASSERT_TRUE(writeAnchor(anchorPath(dir.path()), {19, last.value->hash}).ok());
    auto row13 = journal->rows().byId(13);
    ASSERT_TRUE(row13.ok() && row13.value);
    const std::int64_t timeOf13 = row13.value->timeMs;
    journal.reset();
    {
        // With the anchor in place and no row gone, the books must read as intact. The block ends
        // the life of `untouched` before `reader()` is called again below.
        OperatorBooks untouched(reader(), {kAllTime, kPrinted});
        EXPECT_TRUE(ok(untouched.meters(sharedExactTable())).intact);
    }

    rawSql(journalPath(dir.path()), "DELETE FROM events WHERE id >= 14");
    const JournalRows& rows = reader();
    // The end of a period is exclusive, so ending at row 13's own time leaves that row out, and
    // one millisecond more takes it in. That is the line between a period that ended before the
    // cut and one that reached it.
    const Period untilRow13{0, timeOf13, "until row 13"};
    const Period throughRow13{0, timeOf13 + 1, "through row 13"};
    // No remaining row falls in this period, yet it must be reported as altered: the missing rows
    // 14 to 19 may have belonged to it.
    const Period afterTheEnd{timeOf13 + 60 * 1000, kAllTime.toMs, "after the end"};
    for (const Period* p : {&kAllTime, &throughRow13, &afterTheEnd}) {
        SCOPED_TRACE(p->text.toStdString());
        OperatorBooks books(rows, {*p, kPrinted});
        const BookReport meters = ok(books.meters(sharedExactTable()));
        EXPECT_FALSE(meters.intact);
        EXPECT_TRUE(lineOf(meters.pages, "Books")
                        .startsWith("Books | ALTERED from row 14 on: rows 14 to 19 are missing "
                                    "at the end."))
            << lineOf(meters.pages, "Books").toStdString();
        EXPECT_EQ(csvValue(meters.csv, "Books"), "altered");
    }
    OperatorBooks before(rows, {untilRow13, kPrinted});
    EXPECT_TRUE(ok(before.meters(sharedExactTable())).intact);

    // A file beside the journal that is no anchor: no report claims the books intact.
    QFile garbled(anchorPath(dir.path()));
    ASSERT_TRUE(garbled.open(QIODevice::WriteOnly | QIODevice::Truncate));
    garbled.write("row 19\n");
    garbled.close();
    OperatorBooks unchecked(rows, {kAllTime, kPrinted});
    auto refused = unchecked.meters(sharedExactTable());
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.status.error.contains(shownPath(anchorPath(dir.path()))));
}

TEST_F(Books, AStatementOffByAnAmountSaysByHowMuchAndWhere) {
    ScriptedSession s(*journal);
    s.start();
    s.buy(2, usd(30));
    // The first purchase leaves a dept of 30, but the second one finds 35 and leaves 45. The
    // movements give 30 + 10 = 40, so the end is off by 5, and row 3 is the first whose starting
    // dept differs from what the row before left.
    s.debts[2] += usd(5);  // a dept change the journal never heard of
    s.buy(2, usd(10));
    OperatorBooks books(reader(), {kAllTime, kPrinted});
    const BookReport r = ok(books.statement(2));
    EXPECT_TRUE(prose(r.pages).contains(
        "The statement does NOT balance: the dept at end is off by $5. The first row that does "
        "not follow from the one before is row 3."))
        << prose(r.pages).toStdString();
    EXPECT_EQ(csvValue(r.csv, "Balances"), "no");
    EXPECT_EQ(csvValue(r.csv, "Difference"), "5");
}

TEST_F(Books, APeriodWithNothingInItGivesEmptyReportsThatSaySo) {
    writeKnownSession(*journal);
    // The period ends at the clock's start, and the end is exclusive, so no row of the session can
    // fall inside.
    const Period before{0, StepClock::kStart, "before"};
    OperatorBooks books(reader(), {before, kPrinted});
    const BookReport meters = ok(books.meters(sharedExactTable()));
    EXPECT_TRUE(meters.empty);
    EXPECT_EQ(lineOf(meters.pages, kNoGamesText), kNoGamesText);
    EXPECT_EQ(lineOf(meters.pages, "Games played"), "Games played | 0");
    // With nothing bet there is no return to compare, so the line is left out altogether.
    EXPECT_EQ(lineOf(meters.pages, "Lines alone"), "");
    EXPECT_EQ(lineOf(meters.pages, "Books"),
              "Books | Intact: the journal holds no rows in this period.");
    const BookReport statement = ok(books.statement(1));
    EXPECT_TRUE(statement.empty);
    EXPECT_EQ(lineOf(statement.pages, kNoMovementsText), kNoMovementsText);
    const BookReport list = ok(books.cashInList());
    EXPECT_TRUE(list.empty);
    EXPECT_EQ(lineOf(list.pages, kNoCashInsText), kNoCashInsText);

    // After the last purchase the dept carries over: shown at both ends, balanced.
    OperatorBooks after(reader(),
                        {{StepClock::kStart + 3600000, kAllTime.toMs, "later"}, kPrinted});
    const BookReport quiet = ok(after.statement(1));
    EXPECT_TRUE(quiet.empty);
    EXPECT_EQ(lineOf(quiet.pages, "Dept at start of period"), "Dept at start of period | $0");
    EXPECT_EQ(lineOf(quiet.pages, "The statement balances."), "The statement balances.");
    // A position the journal has never seen shows "none on record", which is kept apart from a
    // known dept of $0.
    const BookReport stranger = ok(after.statement(77));
    EXPECT_EQ(lineOf(stranger.pages, "Dept at start of period"),
              "Dept at start of period | none on record");
}

TEST(ReportPeriod, TodayThisWeekAndChosenDays) {
    const QDateTime now(QDate(2026, 12, 23), QTime(17, 5, 9));  // a Wednesday, local time
    // A day starts at local midnight, and a period ends where the day after its last one starts.
    // So the week from Monday 12-21 ends at the start of 12-28, while its text names 12-27, the
    // last day inside.
    auto day = [](int y, int m, int d) { return QDate(y, m, d).startOfDay().toMSecsSinceEpoch(); };
    struct Case {
        PeriodRequest request;
        std::int64_t from, to;
        const char* text;
    } cases[] = {
        {{PeriodChoice::Today, {}, {}, Qt::Monday},
         day(2026, 12, 23),
         day(2026, 12, 24),
         "12-23-2026"},
        {{PeriodChoice::ThisWeek, {}, {}, Qt::Monday},
         day(2026, 12, 21),
         day(2026, 12, 28),
         "12-21-2026 to 12-27-2026"},
        {{PeriodChoice::ThisWeek, {}, {}, Qt::Sunday},
         day(2026, 12, 20),
         day(2026, 12, 27),
         "12-20-2026 to 12-26-2026"},
        {{PeriodChoice::Dates, QDate(2026, 11, 30), QDate(2026, 12, 2), Qt::Monday},
         day(2026, 11, 30),
         day(2026, 12, 3),
         "11-30-2026 to 12-02-2026"},
        {{PeriodChoice::Dates, QDate(2026, 12, 2), QDate(2026, 12, 2), Qt::Monday},
         day(2026, 12, 2),
         day(2026, 12, 3),
         "12-02-2026"},
    };
    // The same Wednesday gives two different weeks depending on the first weekday requested, and a
    // period of a single day is written as one date, not as a range.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto p = bookPeriod(c.request, now);
        ASSERT_TRUE(p.ok()) << p.status.error.toStdString();
        EXPECT_EQ(p.value.fromMs, c.from);
        EXPECT_EQ(p.value.toMs, c.to);
        EXPECT_EQ(p.value.text, c.text);
    }
}

TEST(ReportPeriod, AnEndBeforeTheStartIsRefused) {
    // Both days are given, so the current time passed here has no bearing on the outcome.
    auto p = bookPeriod({PeriodChoice::Dates, QDate(2026, 12, 22), QDate(2026, 12, 1), Qt::Monday},
                        QDateTime::currentDateTime());
    EXPECT_FALSE(p.ok());
    EXPECT_EQ(p.status.error,
              "The last day of the period (12-01-2026) lies before its first day (12-22-2026). "
              "Choose a last day on or after the first.");
}

}  // namespace
}  // namespace zorbix::test
