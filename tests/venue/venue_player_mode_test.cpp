// Guards Buy and Cash-In on machines in a venue, through the player mode's own operations on
// a real server: credit bought on one machine and cashed in on another, a player held by one
// machine refused on the next, wrong codes slowed down for the whole venue, and a server
// that is gone refusing Buy and Cash-In while the credit on the machine stays.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <thread>
#include <utility>
#include <vector>

#include "books/venue_statement.h"
#include "fake_clock.h"
#include "fake_notice_dialogs.h"
#include "fake_printer.h"
#include "player_mode/buy_credit.h"
#include "player_mode/cash_in.h"
#include "player_mode/new_user_form.h"
#include "player_mode/report_text.h"
#include "player_mode/reports.h"
#include "player_mode/venue_admin.h"
#include "player_mode/venue_movements.h"
#include "venue/accounts.h"
#include "venue/machine_accounts.h"
#include "venue_fixture.h"

namespace zorbix::test {
namespace {

using venue::AccountLink;

Money usd(std::int64_t d) { return Money::dollars(d); }

// Keeps what the player mode records, with the server's movement id.
class KeptLog : public MoneyLog {
public:
    void record(const MoneyMovement& m) override { kept.emplace_back(m, std::string()); }
    void recordDoneByServer(const MoneyMovement& m, const std::string& id) override {
        kept.emplace_back(m, id);
    }
    std::optional<std::pair<Money, Money>> lastDebtMove(int position) const override {
        for (auto it = kept.rbegin(); it != kept.rend(); ++it)
            if (it->first.position == position)
                return std::pair{it->first.debtBefore, it->first.debtAfter};
        return std::nullopt;
    }
    std::vector<std::pair<MoneyMovement, std::string>> kept;
};

// One machine of the venue: its own data folder, bank and player-mode state, on its own
// connection as its own role.
struct Machine {
    Machine(const std::string& conninfo)
        : link(pq::Connection::open(conninfo, "venue-player-mode-test")),
          ctx(file, state, bank, QDir(dir.path()), PasswordCost::minimum()) {
        EXPECT_TRUE(link.ok()) << link.error();
        ctx.setAccountServer(&link);
        ctx.setMoneyLog(&log);
    }
    void keepNotes() { ctx.setVenueMovements(&notes); }
    BuyResult buy(const char* code, const char* amount) {
        return buyCredit(ctx, QString::fromUtf8(code), QString::fromUtf8(amount), dialogs);
    }
    QString lastMessage() const {
        return dialogs.shown.empty() ? QString() : dialogs.shown.back().text;
    }

    QTemporaryDir dir;
    PlayerFile file;
    PlayerModeState state;
    PlainBank bank;
    AccountLink link;
    PlayerContext ctx;
    KeptLog log;
    FakeNoticeDialogs dialogs;
    FakePrinter printer;
    FakeClock clock;
    VenueMovements notes{QDir(dir.path())};
};

class VenuePlayerMode : public VenueTest {
protected:
    void SetUp() override {
        VenueTest::SetUp();
        addMachine("bar-1");
        addMachine("bar-2");
        one = std::make_unique<Machine>(machineConninfo("bar-1"));
        two = std::make_unique<Machine>(machineConninfo("bar-2"));
        const AccountReply r = one->link.add(newMovementId(), 4, "Cy", "CY2345Z", usd(100), Money(),
                                             PasswordCost::minimum());
        ASSERT_TRUE(r.done()) << r.message;
    }
    Money serverDebt() {
        pq::Result r = server.superuser().exec("SELECT debt FROM zorbix.accounts");
        EXPECT_TRUE(r.ok() && r.rows() == 1) << r.message();
        return Money::fromUnits(r.integer(0, 0));
    }

    std::unique_ptr<Machine> one, two;
};

TEST_F(VenuePlayerMode, BoughtOnOneMachineAndCashedInOnAnother) {
    const BuyResult bought = one->buy("CY2345Z", "30");
    EXPECT_EQ(bought, (BuyResult{true, true, "$30.00 ", "Bought $30"}));
    EXPECT_EQ(one->bank.balance(), usd(30));
    EXPECT_EQ(one->state.activePlayer, 4);
    EXPECT_EQ(serverDebt(), usd(30));
    EXPECT_TRUE(playerFileMissing(QDir(one->dir.path()))) << "settings.ini is not the venue's";
    EXPECT_EQ(playerSummary(one->ctx, 4), (PlayerSummary{"Cy", "$30.00", "$30.00", "$100.00"}));

    // Cy is on bar-1: bar-2 refuses and changes nothing.
    const BuyResult refused = two->buy("CY2345Z", "10");
    EXPECT_TRUE(refused.closeWindow);
    EXPECT_FALSE(refused.bought);
    EXPECT_EQ(two->lastMessage(),
              "Cy is playing on machine bar-1. Cash in there first, or ask "
              "the administrator.");
    EXPECT_EQ(two->bank.balance(), Money());
    EXPECT_EQ(serverDebt(), usd(30));

    // Cy wins on bar-1 and cashes in there: the server settles, then bar-1 prints its figures.
    one->bank.setBalance(usd(50));
    EXPECT_EQ(printWinnings(one->ctx, one->printer, one->dialogs, one->clock).outcome,
              CashInOutcome::Done);
    EXPECT_EQ(one->bank.balance(), Money());
    ASSERT_EQ(one->printer.printed.size(), 1u);
    EXPECT_EQ(one->printer.printed[0],
              cashInReport({4, "Cy", usd(20), Money(), usd(30), one->clock.now(), 0}));
    EXPECT_EQ(serverDebt(), Money());

    // Now bar-2 may: credit bought there, applied toward the debt there.
    EXPECT_TRUE(two->buy("CY2345Z", "25").bought);
    two->bank.setBalance(usd(40));
    EXPECT_EQ(applyTowardDebt(two->ctx, two->dialogs).outcome, CashInOutcome::Done);
    EXPECT_EQ(serverDebt(), usd(-15));

    // Each machine's log holds its own movements under the ids the server holds them by.
    std::string error;
    auto lines = one->link.statement(4, error);
    ASSERT_TRUE(lines) << error;
    std::vector<std::pair<std::string, std::string>> serverSide, local;
    for (const auto& l : *lines)
        if (l.kind != "imported") serverSide.emplace_back(l.machine, l.id);
    for (auto* m : {one.get(), two.get()})
        for (const auto& [movement, id] : m->log.kept)
            local.emplace_back(m == one.get() ? "bar-1" : "bar-2", id);
    EXPECT_EQ(local, serverSide);
    ASSERT_EQ(two->log.kept.size(), 2u);
    EXPECT_EQ(two->log.kept[1].first.kind, MoneyMovementKind::CashInApplied);
    EXPECT_EQ(two->log.kept[1].first.debtBefore, usd(25));
    EXPECT_EQ(two->log.kept[1].first.debtAfter, usd(-15));
}

// The server cannot be reached: nothing is granted, nothing is cashed in, and the credit on
// the machine stays for the player to play on; once it is back, the cash-in goes through.
TEST_F(VenuePlayerMode, AServerThatIsGoneRefusesBuyAndCashInButTheCreditStays) {
    ASSERT_TRUE(one->buy("CY2345Z", "30").bought);
    one->bank.setBalance(usd(45));
    server.stop(true);

    const BuyResult more = one->buy("CY2345Z", "10");
    EXPECT_FALSE(more.bought);
    EXPECT_FALSE(more.closeWindow) << "the entries stay for when it is back";
    EXPECT_EQ(one->lastMessage(), kServerUnreachableText);
    EXPECT_EQ(printWinnings(one->ctx, one->printer, one->dialogs, one->clock).outcome,
              CashInOutcome::Refused);
    EXPECT_EQ(one->lastMessage(), kServerUnreachableText);
    EXPECT_EQ(applyTowardDebt(one->ctx, one->dialogs).outcome, CashInOutcome::Refused);
    EXPECT_TRUE(one->printer.printed.empty());
    EXPECT_EQ(one->bank.balance(), usd(45));
    EXPECT_EQ(one->state.activePlayer, 4);
    EXPECT_EQ(one->log.kept.size(), 1u);

    server.start();
    Machine back(machineConninfo("bar-1"));  // the game's link reconnects; here a new one
    back.bank.setBalance(one->bank.balance());
    back.state = one->state;
    back.ctx.setVenueEntry(one->ctx.entryOf(4));
    EXPECT_EQ(printWinnings(back.ctx, back.printer, back.dialogs, back.clock).outcome,
              CashInOutcome::Done);
    EXPECT_EQ(serverDebt(), Money());
    ASSERT_EQ(back.printer.printed.size(), 1u);
}

// Wrong codes count for the venue: after a few on one machine, the right code waits on the
// other too, and is not looked at.
TEST_F(VenuePlayerMode, WrongCodesOnOneMachineSlowDownTheNext) {
    for (const char* code : {"WRONG01", "WRONG02"}) {
        const BuyResult r = one->buy(code, "5");
        EXPECT_TRUE(r.closeWindow);
        EXPECT_EQ(one->lastMessage(), kInvalidAccessText);
    }
    EXPECT_TRUE(one->buy("WRONG03", "5").closeWindow);
    EXPECT_TRUE(one->lastMessage().startsWith(kInvalidAccessText));
    EXPECT_TRUE(one->lastMessage().contains("Wait 1 second")) << one->lastMessage().toStdString();

    const BuyResult waiting = two->buy("CY2345Z", "5");
    EXPECT_FALSE(waiting.bought);
    EXPECT_FALSE(waiting.closeWindow);
    EXPECT_EQ(two->lastMessage(), tooSoonText(1));
    EXPECT_EQ(serverDebt(), Money());
}

// A stop between the server's commit and the machine's: the machine noted each movement before
// it sent it, and the next start asks the server about each still open. Done there, it goes
// into the machine's books as the server did it; unknown there, it never happened; a server
// that cannot be asked leaves it open for the start after.
TEST_F(VenuePlayerMode, AStopBetweenTheServersCommitAndTheMachinesIsSettledAtTheNextStart) {
    one->keepNotes();
    ASSERT_TRUE(one->buy("CY2345Z", "30").bought);
    EXPECT_TRUE(one->notes.open().empty()) << "a movement recorded here is closed";
    ASSERT_EQ(one->log.kept.size(), 1u);

    // The cash-in reached the server; the machine stopped before it recorded it.
    const std::string cashedIn = newMovementId();
    ASSERT_TRUE(one->notes.opened({cashedIn, MoneyMovementKind::CashInPrinted, 4, usd(50)}).ok());
    ASSERT_TRUE(one->link.cashIn(cashedIn, 4, usd(50), true).done());
    // A second purchase was noted but never reached the server.
    const std::string neverSent = newMovementId();
    ASSERT_TRUE(one->notes.opened({neverSent, MoneyMovementKind::Buy, 4, usd(10)}).ok());
    // Cy then bought on bar-2, which stopped with the credit on its bank, after its journal
    // took the purchase and before it was closed here.
    two->keepNotes();
    ASSERT_TRUE(two->buy("CY2345Z", "5").bought);
    ASSERT_EQ(two->log.kept.size(), 1u);
    const std::string inJournal = two->log.kept[0].second;
    ASSERT_TRUE(two->notes.opened({inJournal, MoneyMovementKind::Buy, 4, usd(5)}).ok());

    // The next start, with the server gone: nothing is settled, all stays open.
    server.stop(true);
    EXPECT_EQ(reconcileVenueMovements(one->notes, one->link, &one->log), "");
    EXPECT_EQ(one->notes.open().size(), 2u);
    server.start();

    // The next start of bar-1, on the same data folder and journal.
    Machine again(machineConninfo("bar-1"));
    VenueMovements notes{QDir(one->dir.path())};
    const QString said = reconcileVenueMovements(notes, again.link, &one->log);
    EXPECT_TRUE(notes.open().empty());
    ASSERT_EQ(one->log.kept.size(), 2u);
    EXPECT_EQ(one->log.kept[1].second, cashedIn);
    const MoneyMovement& m = one->log.kept[1].first;
    EXPECT_EQ(m.kind, MoneyMovementKind::CashInPrinted);
    EXPECT_EQ(m.position, 4);
    EXPECT_EQ(m.amount, usd(20));  // 50 paid 30 of debt, 20 out
    EXPECT_EQ(m.debtBefore, usd(30));
    EXPECT_EQ(m.debtAfter, Money());
    EXPECT_EQ(said,
              "The venue server did a cash-in by Cy (position 4) before this machine stopped, "
              "without this machine recording it: it is in this machine's books now, as the "
              "server did it. This machine stopped while it was sending a purchase of $10.00 by "
              "position 4 to the venue server, which never did it: nothing was bought or cashed "
              "in.");

    // bar-2 starts again with an empty bank: the purchase its journal has is not recorded
    // twice, its player is released, the debt stays.
    Machine twoAgain(machineConninfo("bar-2"));
    VenueMovements twoNotes{QDir(two->dir.path())};
    EXPECT_EQ(reconcileVenueMovements(twoNotes, twoAgain.link, &two->log), "");
    EXPECT_EQ(two->log.kept.size(), 1u);
    EXPECT_TRUE(twoNotes.open().empty());
    pq::Result lease = server.superuser().exec("SELECT count(*) FROM zorbix.leases");
    EXPECT_EQ(lease.integer(0, 0), 0);
    EXPECT_EQ(serverDebt(), usd(5));
    pq::Result funds = server.superuser().exec("SELECT funds FROM zorbix.accounts");
    EXPECT_EQ(funds.integer(0, 0), 0);
}

// A server too slow to answer within the wait: the purchase is refused on the machine, and
// the next Buy asks about it first. Done late, it is granted then, once; never done (its
// statement was cut off), the next Buy is a purchase of its own.
TEST_F(VenuePlayerMode, APurchaseTheServerDidTooLateIsGrantedOnceAtTheNextTry) {
    for (bool doneLate : {true, false}) {
        SCOPED_TRACE(doneLate ? "done late" : "never done");
        Machine m(machineConninfo("bar-1"));
        venue::MachineAccountsSettings settings;
        settings.server = machineConninfo("bar-1");
        settings.machine = "bar-1";
        settings.timeout = std::chrono::milliseconds(300);
        venue::MachineAccounts slow(settings);
        m.ctx.setAccountServer(&slow);
        m.keepNotes();
        const Money before = serverDebt();

        // Another transaction holds Cy's row: the purchase waits for it on the server.
        pq::Connection holder = server.superuser();
        ASSERT_TRUE(holder.exec("BEGIN").ok());
        ASSERT_TRUE(
            holder.exec("SELECT * FROM zorbix.accounts WHERE position = 4 FOR UPDATE").ok());
        const BuyResult waited = m.buy("CY2345Z", "30");
        EXPECT_FALSE(waited.bought);
        EXPECT_EQ(m.lastMessage(), kServerUnreachableText);
        EXPECT_EQ(m.bank.balance(), Money());
        if (!doneLate)
            server.sql(
                "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = "
                "'bar-1' AND wait_event_type = 'Lock'");
        ASSERT_TRUE(holder.exec("COMMIT").ok());
        if (doneLate)
            for (int i = 0; i < 200 && serverDebt() == before; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(serverDebt(), doneLate ? before + usd(30) : before);

        const BuyResult again = m.buy("CY2345Z", "30");
        EXPECT_TRUE(again.bought) << m.lastMessage().toStdString();
        EXPECT_EQ(m.bank.balance(), usd(30));
        EXPECT_EQ(serverDebt(), before + usd(30));
        EXPECT_EQ(m.log.kept.size(), 1u);
        EXPECT_TRUE(m.notes.open().empty());
        if (doneLate) {
            EXPECT_EQ(m.lastMessage(), QString::fromLatin1(kLateBuyText).arg("$30.00", "Cy"));
        }
        EXPECT_EQ(applyTowardDebt(m.ctx, m.dialogs).outcome, CashInOutcome::Done);
    }
}

// The server's movement under `id`: its kind, amount and debts, as text for a readable failure.
std::string serverMovement(PgServer& server, const std::string& id) {
    pq::Result r = server.superuser().exec(
        "SELECT kind, machine, amount, debt_before, debt_after FROM zorbix.movements WHERE id = "
        "$1::uuid",
        pq::Params().text(id));
    if (!r.ok() || r.rows() != 1) return "none";
    return r.text(0, 0) + " on " + r.text(0, 1) + ": " + r.text(0, 2) + ", " + r.text(0, 3) +
           " -> " + r.text(0, 4);
}

// The administration in a venue: the grid shows the server's accounts; a payment and a
// deletion are done by the server (through the game's worker), and the journal records each
// with the server's movement id; a text that is no payment sends nothing.
TEST_F(VenuePlayerMode, TheAdministrationPaysAndDeletesOnTheServer) {
    ASSERT_TRUE(
        one->link
            .add(newMovementId(), 9, "Di", "DI2345Z", usd(100), usd(40), PasswordCost::minimum())
            .done());
    venue::MachineAccountsSettings settings;
    settings.server = machineConninfo("bar-2");
    settings.machine = "bar-2";
    venue::MachineAccounts worker(settings);
    two->ctx.setAccountServer(&worker);
    two->keepNotes();

    std::optional<PlayerTable> shown = venuePlayers(worker);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->entry(4), (PlayerEntry{"Cy", {}, usd(100), Money()}));
    EXPECT_EQ(shown->entry(9), (PlayerEntry{"Di", {}, usd(100), usd(40)}));
    EXPECT_FALSE(shown->isUsed(5));
    EXPECT_FALSE(two->ctx.players().isUsed(9)) << "settings.ini's table is not the venue's";

    const auto movements = [this] {
        return server.superuser().exec("SELECT count(*) FROM zorbix.movements").integer(0, 0);
    };
    const std::int64_t before = movements();
    for (const char* notPaid : {"ten", "1e3", ""}) {
        two->dialogs.texts = {QString::fromLatin1(notPaid)};
        venuePayAtRow(two->ctx, worker, *shown, 9, two->dialogs);
    }
    EXPECT_EQ(two->dialogs.shownTexts(), (std::vector<QString>{playerModeText(kInvalidEntryText),
                                                               playerModeText(kInvalidEntryText)}));
    EXPECT_EQ(movements(), before);
    EXPECT_EQ(two->dialogs.prompts.back().text, "Payment by Di toward the debt of $40.00:");

    two->dialogs.texts = {"15"};
    EXPECT_EQ(venuePayAtRow(two->ctx, worker, *shown, 9, two->dialogs),
              (GridCommand{GridAction::Changed, 9, 1}));
    EXPECT_EQ(shown->entry(9).debt, usd(25));
    ASSERT_EQ(two->log.kept.size(), 1u);
    EXPECT_EQ(
        two->log.kept[0].first,
        (MoneyMovement{MoneyMovementKind::Payment, 9, "Di", usd(15), usd(40), usd(25), 0, {}}));
    EXPECT_EQ(serverMovement(server, two->log.kept[0].second),
              "payment on bar-2: 150000, 400000 -> 250000");

    two->dialogs.answers = {false};
    EXPECT_EQ(venueDeleteAtRow(two->ctx, worker, *shown, 9, two->dialogs).action,
              GridAction::Nothing);
    EXPECT_EQ(venueDeleteAtRow(two->ctx, worker, *shown, 9, two->dialogs),
              (GridCommand{GridAction::Deleted, 9, 1}));
    EXPECT_FALSE(shown->isUsed(9));
    ASSERT_EQ(two->log.kept.size(), 2u);
    EXPECT_EQ(two->log.kept[1].first,
              (MoneyMovement{MoneyMovementKind::PlayerDeleted, 9, "Di", {}, usd(25), {}, 0, {}}));
    EXPECT_EQ(serverMovement(server, two->log.kept[1].second),
              "deleted on bar-2: 250000, 250000 -> 0");
    EXPECT_FALSE(venuePlayers(worker)->isUsed(9));
    EXPECT_TRUE(two->notes.open().empty());

    // Gone meanwhile on the server (deleted from another machine): said, and shown as gone.
    PlayerTable stale = *shown;
    stale.entry(9) = {"Di", {}, usd(100), usd(25)};
    EXPECT_EQ(venueDeleteAtRow(two->ctx, worker, stale, 9, two->dialogs).action,
              GridAction::Deleted);
    EXPECT_EQ(two->dialogs.shownTexts().back(), playerModeText(kAccountGoneText));
    EXPECT_FALSE(stale.isUsed(9));
    EXPECT_EQ(two->log.kept.size(), 2u);
}

// A player active on a machine: neither paid nor deleted by any administration, the server
// keeps the account as it was, and nothing is left open to be asked about at the next start.
// With the server gone, both are refused with the unreachable message and nothing is recorded.
TEST_F(VenuePlayerMode, TheAdministrationIsRefusedWhileThePlayerPlaysOrTheServerIsGone) {
    ASSERT_TRUE(one->buy("CY2345Z", "30").bought);
    two->keepNotes();
    PlayerTable shown = *venuePlayers(two->link);
    two->dialogs.texts = {"10"};
    EXPECT_EQ(venuePayAtRow(two->ctx, two->link, shown, 4, two->dialogs).action,
              GridAction::Refused);
    EXPECT_EQ(venueDeleteAtRow(two->ctx, two->link, shown, 4, two->dialogs).action,
              GridAction::Refused);
    const QString held =
        "Cy is playing on machine bar-1. The account can be changed once the player has cashed "
        "in there.";
    EXPECT_EQ(two->dialogs.shownTexts(), (std::vector<QString>{held, deleteQuestionText(4), held}));
    EXPECT_EQ(serverDebt(), usd(30));
    EXPECT_EQ(shown.entry(4).debt, usd(30));
    EXPECT_TRUE(two->log.kept.empty());
    EXPECT_TRUE(two->notes.open().empty());

    server.stop(true);
    EXPECT_FALSE(venuePlayers(two->link));
    two->dialogs.shown.clear();
    two->dialogs.texts = {"10"};
    EXPECT_EQ(venuePayAtRow(two->ctx, two->link, shown, 4, two->dialogs).action,
              GridAction::Refused);
    EXPECT_EQ(venueDeleteAtRow(two->ctx, two->link, shown, 4, two->dialogs).action,
              GridAction::Refused);
    EXPECT_EQ(two->dialogs.shownTexts(),
              (std::vector<QString>{kServerUnreachableText, deleteQuestionText(4),
                                    kServerUnreachableText}));
    EXPECT_TRUE(two->log.kept.empty());
    EXPECT_EQ(shown.entry(4), (PlayerEntry{"Cy", {}, usd(100), usd(30)}));
    // Sent without an answer: asked about by id at the next start.
    EXPECT_EQ(two->notes.open().size(), 2u);
}

// A player whose machine went silent: released by the administration of another machine after
// a question naming player and machine, never while that machine still renews; the credit it
// held is given up and the debt stays.
TEST_F(VenuePlayerMode, TheAdministrationReleasesAPlayerOnlyFromASilentMachine) {
    PlayerTable shown = *venuePlayers(two->link);
    EXPECT_EQ(venueReleaseAtRow(two->ctx, two->link, shown, 4, two->dialogs).action,
              GridAction::Refused);
    EXPECT_EQ(two->lastMessage(), "Cy is not playing on any machine: there is nothing to release.");
    EXPECT_EQ(venueReleaseAtRow(two->ctx, two->link, shown, 5, two->dialogs).action,
              GridAction::Refused);
    EXPECT_EQ(two->lastMessage(), playerModeText(kCannotReleaseText));

    ASSERT_TRUE(one->buy("CY2345Z", "30").bought);
    const auto lease = [this] {
        return server.superuser().exec("SELECT machine FROM zorbix.leases").text(0, 0);
    };
    const QString question = playerModeText(kReleaseQuestionText).arg("Cy", "bar-1");
    two->dialogs.shown.clear();
    two->dialogs.answers = {false};
    EXPECT_EQ(venueReleaseAtRow(two->ctx, two->link, shown, 4, two->dialogs).action,
              GridAction::Nothing);
    EXPECT_EQ(venueReleaseAtRow(two->ctx, two->link, shown, 4, two->dialogs).action,
              GridAction::Refused);
    EXPECT_EQ(two->dialogs.shownTexts(),
              (std::vector<QString>{question, question,
                                    "Machine bar-1 still answers for Cy, so the player cannot be "
                                    "released here. Cash in on that machine, or release the "
                                    "player once it has been silent for a minute."}));
    EXPECT_EQ(lease(), "bar-1");

    // bar-1 stops renewing: a minute later the player is free, the debt charged.
    server.sql("UPDATE zorbix.leases SET renewed = now() - interval '61 seconds'");
    EXPECT_EQ(venueReleaseAtRow(two->ctx, two->link, shown, 4, two->dialogs).action,
              GridAction::Changed);
    EXPECT_EQ(two->lastMessage(), "Cy was released from machine bar-1.");
    pq::Result left = server.superuser().exec(
        "SELECT (SELECT count(*) FROM zorbix.leases), funds FROM zorbix.accounts");
    EXPECT_EQ(left.integer(0, 0), 0);
    EXPECT_EQ(left.integer(0, 1), 0);
    EXPECT_EQ(serverDebt(), usd(30));
    EXPECT_TRUE(two->buy("CY2345Z", "5").bought) << two->lastMessage().toStdString();

    server.stop(true);
    EXPECT_EQ(venueReleaseAtRow(two->ctx, two->link, shown, 4, two->dialogs).action,
              GridAction::Refused);
    EXPECT_EQ(two->lastMessage(), kServerUnreachableText);
}

// A player's statement in a venue: every movement of the account, on whichever machine, with
// that machine, in the period chosen; the debt at the ends of a period without movements is
// the one it had then.
TEST_F(VenuePlayerMode, TheStatementShowsEachMovementWithItsMachine) {
    ASSERT_TRUE(one->buy("CY2345Z", "30").bought);
    ASSERT_EQ(applyTowardDebt(one->ctx, one->dialogs).outcome, CashInOutcome::Done);
    ASSERT_TRUE(two->buy("CY2345Z", "12").bought);
    const std::optional<std::vector<StatementLine>> lines = two->link.statement(4);
    ASSERT_TRUE(lines);

    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const std::int64_t hour = 3600 * 1000;
    const auto text = [&lines](std::int64_t from, std::int64_t to) {
        const ReportHead head{{from, to, "the period"}, QDateTime::currentDateTime(), {}};
        return QString::fromStdString(
            reportText(venueStatementReport(4, "Cy", *lines, head).pages));
    };
    const QString today = text(now - hour, now + hour);
    const qsizetype first = today.indexOf("bar-1");
    const qsizetype applied = today.indexOf("Cash-in, applied");
    const qsizetype second = today.indexOf("bar-2");
    EXPECT_NE(first, -1) << today.toStdString();
    EXPECT_LT(first, applied);
    EXPECT_LT(applied, second) << "oldest first, each on its machine";
    EXPECT_TRUE(today.contains("$12")) << today.toStdString();
    EXPECT_FALSE(today.contains("none on record"));

    for (const auto& [from, to, noneOnRecord] : {std::tuple{now - 2 * hour, now - hour, true},
                                                 std::tuple{now + hour, now + 2 * hour, false}}) {
        SCOPED_TRACE(from < now ? "before" : "after");
        const QString quiet = text(from, to);
        EXPECT_FALSE(quiet.contains("bar-1") || quiet.contains("bar-2")) << quiet.toStdString();
        EXPECT_TRUE(quiet.contains("No purchases, cash-ins or payments"));
        EXPECT_EQ(quiet.contains("none on record"), noneOnRecord) << quiet.toStdString();
    }
}

// A machine that joins with players of its own: asked once, its players are moved to the
// server with their codes, limits and debts; a position or code the venue has already stays
// behind, with the reason; No moves nothing.
TEST_F(VenuePlayerMode, TheMachinesOwnPlayersAreMovedToTheVenueWhenTheOperatorSaysSo) {
    PlayerTable& own = one->file.players;
    own.entry(4) = {"Al", "AL2345Z", usd(50), Money()};  // the venue's position 4 is Cy's
    own.entry(7) = {"Ed", "ED2345Z", usd(80), usd(20)};  // free
    own.entry(8) = {"Fa", "CY2345Z", usd(60), Money()};  // Cy's code
    EXPECT_FALSE(offerVenueMove(two->ctx, two->link, two->dialogs)) << "bar-2 has none";
    EXPECT_TRUE(two->dialogs.shown.empty());

    one->dialogs.answers = {false};
    EXPECT_TRUE(offerVenueMove(one->ctx, one->link, one->dialogs));
    EXPECT_FALSE(venuePlayers(one->link)->isUsed(7)) << "No moves nothing";

    EXPECT_TRUE(offerVenueMove(one->ctx, one->link, one->dialogs));
    ASSERT_EQ(one->dialogs.shown.size(), 3u);
    EXPECT_TRUE(one->dialogs.shown[1].text.contains("still holds 3 of its own"))
        << one->dialogs.shown[1].text.toStdString();
    EXPECT_EQ(one->lastMessage(),
              "Position 4 (Al): not moved, the venue's position 4 is Cy's\n\r"
              "Position 7 (Ed): moved\n\r"
              "Position 8 (Fa): not moved, its access code is the venue's player Cy's (position "
              "4)\n\r\n\r"
              "1 moved to the venue, 2 not moved.");
    const PlayerTable venue = *venuePlayers(one->link);
    EXPECT_EQ(venue.entry(7), (PlayerEntry{"Ed", {}, usd(80), usd(20)}));
    EXPECT_EQ(venue.entry(4).name, "Cy");
    EXPECT_FALSE(venue.isUsed(8));
    EXPECT_TRUE(two->buy("ED2345Z", "5").bought) << "the code moved with the player";

    server.stop(true);
    EXPECT_FALSE(offerVenueMove(one->ctx, one->link, one->dialogs)) << "asked again later";
    EXPECT_EQ(one->lastMessage(), kServerUnreachableText);
}

// The notes are one of the game's own files: a link planted as them is never written through
// or read, and a purchase then cannot be noted (so it is not sent).
TEST(VenueMovementNotes, ALinkPlantedAsTheNotesIsNeitherWrittenThroughNorRead) {
    QTemporaryDir data, elsewhere;
    ASSERT_TRUE(data.isValid() && elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("victim"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("open id-1 buy 1 100\n");
    }
    ASSERT_TRUE(QFile::link(
        target, QDir(data.path()).filePath(QString::fromLatin1(kVenueMovementsFileName))));
    VenueMovements notes{QDir(data.path())};
    const Status noted = notes.opened({"id-2", MoneyMovementKind::Buy, 2, Money::cents(500)});
    EXPECT_FALSE(noted.ok());
    EXPECT_TRUE(noted.error.contains(QStringLiteral("symbolic link"))) << noted.error.toStdString();
    QString why;
    EXPECT_TRUE(notes.open(&why).empty());
    EXPECT_FALSE(why.isEmpty());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("open id-1 buy 1 100\n"));
}

}  // namespace
}  // namespace zorbix::test
