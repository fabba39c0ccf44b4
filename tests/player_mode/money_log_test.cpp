// Guards what the player mode hands the game's journal: every money movement of a purchase,
// a cash-in and a mode change, with the administration's payments and deletions waiting in
// memory before them, recorded between the new settings.ini's last sync and its rename, and
// nothing recorded when the file could not be written.

#include "player_mode/money_log.h"

#include <vector>

#include "player_mode/admin_commands.h"
#include "player_mode/buy_credit.h"
#include "player_mode/cash_in.h"
#include "player_mode/report_text.h"
#include "player_mode/reports.h"
#include "player_mode_fixture.h"

namespace zorbix::test {
namespace {

using Kind = MoneyMovementKind;

// Records each movement with what settings.ini held at that moment.
class RecordingLog : public MoneyLog {
public:
    explicit RecordingLog(QString settingsPath) : m_path(std::move(settingsPath)) {}
    void record(const MoneyMovement& m) override {
        movements.push_back(m);
        fileWhenRecorded.push_back(readBytes(m_path));
    }
    // Numbered from 100 on, as a journal with rows before would be.
    std::int64_t nextNumber() const override { return 100 + std::int64_t(movements.size()); }
    std::vector<MoneyMovement> movements;
    std::vector<QByteArray> fileWhenRecorded;

private:
    QString m_path;
};

class MoneyLogTest : public PlayerModeTest {
protected:
    MoneyLogTest() : log(playerFilePath()) {
        addPlayer(1, "Ann Lee", "AB3X9QZ", usd(500), Money::cents(-1250));
        addPlayer(7, "Bo Park", "K7K7K7K", usd(100), usd(40));
        addPlayer(9, "Cy Ray", "M2M2M2M", usd(100), usd(10));
    }
    void SetUp() override {
        PlayerModeTest::SetUp();
        saveNow();
        ctx.setMoneyLog(&log);
    }
    RecordingLog log;
    test::FakeClock clock{QDateTime(QDate(2027, 1, 4), QTime(1, 40, 5))};
};

TEST_F(MoneyLogTest, APurchaseIsRecordedWhileTheOldFileStillStands) {
    const QByteArray before = fileBytes();
    const BuyResult r = buyCredit(ctx, "AB3X9QZ", "100", dialogs);
    ASSERT_TRUE(r.bought);
    ASSERT_EQ(log.movements.size(), 1u);
    EXPECT_EQ(
        log.movements[0],
        (MoneyMovement{
            Kind::Buy, 1, "Ann Lee", usd(100), Money::cents(-1250), Money::cents(8750), 0, {}}));
    // Recorded before the rename: a stop in between leaves the journal ahead, never behind.
    EXPECT_EQ(log.fileWhenRecorded[0], before);
    EXPECT_NE(fileBytes(), before);
}

TEST_F(MoneyLogTest, AFailedWriteRecordsNothingAndARenameThatFailsComesTooLate) {
    for (const Step step : {Step::Open, Step::Write, Step::SyncFile}) {
        SCOPED_TRACE(stepName(step));
        ops.failAt(step, 1);
        EXPECT_FALSE(buyCredit(ctx, "AB3X9QZ", "100", dialogs).bought);
        EXPECT_TRUE(log.movements.empty());
    }
    // The rename is the one step after the record: its failure is reported, the purchase is
    // refused, and the journal then holds a purchase settings.ini does not (the next start
    // after a stop brings the file in line with it).
    ops.failAt(Step::Commit, 1);
    EXPECT_FALSE(buyCredit(ctx, "AB3X9QZ", "100", dialogs).bought);
    EXPECT_EQ(log.movements.size(), 1u);
}

TEST_F(MoneyLogTest, CashInsCarryWhatWasPaidOutAndThePrintedReport) {
    state.activePlayer = 7;
    bank.setBalance(usd(70));
    FakePrinter printer;
    ASSERT_EQ(printWinnings(ctx, printer, dialogs, clock).outcome, CashInOutcome::Done);
    ASSERT_EQ(log.movements.size(), 1u);
    const MoneyMovement& printed = log.movements[0];
    EXPECT_EQ(printed.kind, Kind::CashInPrinted);
    EXPECT_EQ(printed.position, 7);
    EXPECT_EQ(printed.amount, usd(30));
    EXPECT_EQ(printed.debtBefore, usd(40));
    EXPECT_EQ(printed.debtAfter, Money());
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printed.report, reportText(printer.printed[0]));

    state.activePlayer = 9;
    bank.setBalance(usd(25));
    ASSERT_EQ(applyTowardDebt(ctx, dialogs).outcome, CashInOutcome::Done);
    EXPECT_EQ(log.movements[1],
              (MoneyMovement{Kind::CashInApplied, 9, "Cy Ray", Money(), usd(10), usd(-15), 0, {}}));
}

TEST_F(MoneyLogTest, TheAdministrationsChangesComeFirstAsPaymentsAndDeletions) {
    // In memory only, as the add/modify window and Delete leave them.
    file.players.entry(7).debt = usd(15);                  // a payment of $25
    file.players.clear(9);                                 // deleted with a debt of $10
    addPlayer(9, "Di Lu", "N3N3N3N", usd(50), usd(0));     // and filled again
    addPlayer(12, "Ed Fox", "P4P4P4P", usd(50), usd(-5));  // new, then paid $5 in advance
    file.players.entry(1).limit = usd(900);                // no money moves
    ASSERT_TRUE(buyCredit(ctx, "AB3X9QZ", "20", dialogs).bought);
    const std::vector<MoneyMovement> want{
        {Kind::Payment, 7, "Bo Park", usd(25), usd(40), usd(15), 0, {}},
        {Kind::PlayerDeleted, 9, "Cy Ray", {}, usd(10), {}, 0, {}},
        {Kind::Payment, 12, "Ed Fox", usd(5), Money(), usd(-5), 0, {}},
        {Kind::Buy, 1, "Ann Lee", usd(20), Money::cents(-1250), Money::cents(750), 0, {}},
    };
    EXPECT_EQ(log.movements, want);
    // Stored now: the next write records only its own change.
    log.movements.clear();
    bank.setBalance(Money());  // Ann's credit cashed in, so another player may buy
    ASSERT_TRUE(buyCredit(ctx, "K7K7K7K", "5", dialogs).bought);
    ASSERT_EQ(log.movements.size(), 1u);
    EXPECT_EQ(log.movements[0].debtBefore, usd(15));
}

TEST_F(MoneyLogTest, AModeChangeIsRecordedWithItsNewFlag) {
    bank.setBalance(usd(12));
    // The bank-reset question is answered OK.
    ASSERT_TRUE(acceptAdministration(ctx, {}, true, dialogs).accepted);
    ASSERT_EQ(log.movements.size(), 1u);
    EXPECT_EQ(log.movements[0].kind, Kind::ModeChange);
    EXPECT_EQ(log.movements[0].mode, 1);
    // Accept without a change of mode moves no money.
    log.movements.clear();
    ASSERT_TRUE(acceptAdministration(ctx, {}, true, dialogs).accepted);
    EXPECT_TRUE(log.movements.empty());
}

// The paper names the movement the books hold it as, counting the administration's changes
// that are recorded before it, with the date and what went where.
TEST_F(MoneyLogTest, TheCashInReportCanBeMatchedToTheBooks) {
    file.players.entry(9).debt = usd(5);  // a payment in the administration, not yet stored
    state.activePlayer = 7;
    bank.setBalance(usd(70));
    FakePrinter printer;
    ASSERT_EQ(printWinnings(ctx, printer, dialogs, clock).outcome, CashInOutcome::Done);
    ASSERT_EQ(log.movements.size(), 2u);
    EXPECT_EQ(log.movements[0].kind, Kind::Payment);
    EXPECT_EQ(log.movements[1].kind, Kind::CashInPrinted);
    ASSERT_EQ(printer.printed.size(), 1u);
    QStringList lines;
    for (const TextItem& i : printer.printed[0].pages.at(0).items) lines << i.text;
    // The design's lines first, as they were; the new ones below them.
    EXPECT_EQ(lines.mid(0, 10),
              QStringList({"Zorbix Slots - PRO", "Cash-In Report", "Position", "Name", "Funds",
                           "Dept", " 7 ", "Bo Park", "$30", "$0"}));
    EXPECT_EQ(lines.mid(10),
              QStringList({"Date and time", "2027-01-04 01:40:05", "Paid out", "$30.00",
                           "Applied to debt", "$40.00", "Journal movement", "101"}));
    // Below the design's last line.
    EXPECT_GT(printer.printed[0].pages[0].items[10].y, printer.printed[0].pages[0].items[9].y);
}

}  // namespace
}  // namespace zorbix::test
