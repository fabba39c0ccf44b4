/*
 * Settles the bank against the active player's debt and brings it to zero, either paying out what
 * the debt leaves over or putting the whole bank towards the debt. A press passes the common
 * guards, then the venue server is tried; if that path does not apply, the machine works out the
 * new debt and stores it itself. The context is the shared state: it holds the bank, the player
 * table, the active position and any server movement still waiting for an answer. The bank is
 * zeroed last, after the save has succeeded or the server has confirmed, so a failure before that
 * leaves the credit in place.
 */
#include "player_mode/cash_in.h"

#include <QCoreApplication>

#include "player_mode/admin_grid.h"
#include "player_mode/money_text.h"
#include "player_mode/report_text.h"
#include "player_mode/reports.h"

namespace zorbix {

namespace {

// Common guards of both ways of cashing in. The window does not block the game, so the bank
// may have changed since it opened.
bool mayCashIn(const PlayerContext& ctx, Dialogs& dialogs, CashInResult& refusal) {
    // Tested before the balance, so an empty bank during a spin gives Busy and not the
    // insufficient-funds message.
    if (ctx.bank().spinInProgress()) {
        showNotice(dialogs, {playerModeText(kReelsTurningText), MessageIcon::Exclamation,
                             QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
        refusal = {CashInOutcome::Busy, {}, {}};
        return false;
    }
    // Zero and negative balances both stop here, so the settlements that follow work on a bank
    // above zero.
    if (ctx.bank().balance() <= Money()) {
        showNotice(dialogs, {playerModeText(kInsufficientFundsText), MessageIcon::Exclamation,
                             QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
        refusal = {CashInOutcome::Refused, {}, {}};
        return false;
    }
    return true;
}

// Stores the new debt of the active entry and zeroes the bank, or changes nothing. `funds`
// is what the player is paid out, `report` the text of the report printed for it.
bool storeSettlement(PlayerContext& ctx, MoneyMovementKind way, Money funds, Money debt,
                     std::string report, Dialogs& dialogs) {
    const int a = ctx.state().activePlayer;
    // The new debt goes into a copy, so a failed save leaves the context's own table with the old
    // debt.
    PlayerFile changed = ctx.file();
    changed.players.entry(a).debt = debt;
    // Read before the save, while the context's table still holds the old debt that the movement
    // needs as its debt before.
    const PlayerEntry& entry = ctx.players().entry(a);
    const MoneyMovement cashedIn{way, a, entry.name, funds, entry.debt, debt, 0, std::move(report)};
    if (Status saved = ctx.save(std::move(changed), {cashedIn}); !saved.ok()) {
        showNotice(dialogs, errorNotice(saved.error));
        return false;
    }
    // Has to follow the save: the money log expects the bank to hold its old balance while the
    // movement is recorded.
    ctx.bank().setBalance(Money());
    return true;
}

// In a venue the server settles the active player's account, which it locks, and releases
// the player; the bank is zeroed only once it has confirmed. Empty when the settlement is the
// machine's own (no player active, or no venue).
struct VenueSettlement {
    AccountReply reply;
    std::string movementId;
    bool done() const { return reply.done(); }
};
// Callers tell three results apart: empty means settle locally, a reply that is not done means
// stop because the message has already been shown, and a done reply carries the figures to record.
std::optional<VenueSettlement> settleInVenue(PlayerContext& ctx, bool printed, Dialogs& dialogs) {
    AccountServer* server = ctx.accountServer();
    const int a = ctx.state().activePlayer;
    if (!server || a == 0) return std::nullopt;
    // A cash-in left without an answer: done after all, this press completes it; never done,
    // this press makes a new one.
    if (const std::optional<OpenMovement> before = ctx.unanswered();
        before && before->kind != MoneyMovementKind::Buy) {
        // Two levels of optional: the outer one is empty when the server gave no answer, the inner
        // one when it answered that it has no such movement. Without an answer the movement stays
        // open, so the next press asks again.
        const auto done = server->movement(before->id);
        if (!done) {
            showNotice(dialogs, errorNotice(playerModeText(kServerUnreachableText)));
            return VenueSettlement{{}, before->id};
        }
        ctx.setUnanswered(std::nullopt);
        if (*done) {
            // Rebuilds the reply from the server's record under the old id, so the caller finishes
            // it like a fresh settlement and no second cash-in is sent.
            VenueSettlement out{{}, before->id};
            out.reply.status = AccountStatus::Done;
            out.reply.paid = (*done)->amount;
            out.reply.debt = (*done)->debtAfter;
            return out;
        }
        if (VenueMovements* notes = ctx.venueMovements()) (void)notes->done(before->id);
    }
    const std::string id = newMovementId();
    const MoneyMovementKind kind =
        printed ? MoneyMovementKind::CashInPrinted : MoneyMovementKind::CashInApplied;
    // The id is noted before the server is asked; if the note fails, the request is not sent and
    // no money has moved.
    if (Status noted = ctx.noteVenueMovement({id, kind, a, ctx.bank().balance()}); !noted.ok()) {
        showNotice(dialogs, errorNotice(noted.error));
        return VenueSettlement{{}, id};
    }
    VenueSettlement out{server->cashIn(id, a, ctx.bank().balance(), printed), id};
    switch (out.reply.status) {
        case AccountStatus::Done:
            return out;
        case AccountStatus::Unreachable:
            // The server may have settled before the connection failed, so the id is kept and the
            // next press looks it up first.
            ctx.setUnanswered(OpenMovement{id, kind, a, ctx.bank().balance()});
            showNotice(dialogs, errorNotice(playerModeText(kServerUnreachableText)));
            return out;
        case AccountStatus::Held:
        case AccountStatus::NotActive:
        case AccountStatus::Unknown:
            showNotice(dialogs, errorNotice(playerModeText(kNotActiveHereText)));
            break;
        default:
            showNotice(dialogs, errorNotice(playerModeText(kServerUnreachableText)));
            break;
    }
    return out;
}

// Records what the server settled and zeroes the bank.
void takeVenueSettlement(PlayerContext& ctx, MoneyMovementKind way, const VenueSettlement& v,
                         std::string report) {
    const AccountReply& r = v.reply;
    const int a = ctx.state().activePlayer;
    // Taken before setVenueEntry replaces the entry, since the movement needs the old debt and the
    // new entry keeps the name and limit.
    const PlayerEntry was = ctx.entryOf(a);
    ctx.recordServerMovement({way, a, was.name, r.paid, was.debt, r.debt, 0, std::move(report)},
                             v.movementId);
    ctx.setVenueEntry({was.name, {}, was.limit, r.debt});
    ctx.bank().setBalance(Money());
}

// Shows a zero bank without reading it, so it may be called only after a settlement has zeroed the
// bank.
CashInResult done() {
    return {CashInOutcome::Done, bankDisplayText(Money()), playerModeText(kCashedInText)};
}

}  // namespace

// The bank figure is the context's single balance, whichever position is asked for.
PlayerSummary playerSummary(const PlayerContext& ctx, int position) {
    const PlayerEntry& e = ctx.entryOf(position);
    return {e.name, moneyText(ctx.bank().balance()), moneyText(e.debt), moneyText(e.limit)};
}

bool cashInPressed(const PlayerContext& ctx, Dialogs& dialogs) {
    if (ctx.bank().balance() > Money()) return true;
    showNotice(dialogs, {playerModeText(kInsufficientFundsText), MessageIcon::Exclamation,
                         QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
    return false;
}

// With a bank of $100, a debt of $30 gives funds $70 and debt $0, a debt of $130 gives funds $0
// and debt $30, and a debt of -$5 stays while the full $100 is paid out.
Settlement settle(Money bank, Money debt) {
    if (debt <= Money()) return {bank, debt};
    if (debt >= bank) return {Money(), debt - bank};
    return {bank - debt, Money()};
}

CashInResult printWinnings(PlayerContext& ctx, Printer& printer, Dialogs& dialogs,
                           const Clock& clock) {
    // Starts as Refused, so the later early returns need not set it; only the spin guard turns it
    // into Busy.
    CashInResult refusal;
    if (!mayCashIn(ctx, dialogs, refusal)) return refusal;
    const int a = ctx.state().activePlayer;
    // Kept because the settlement zeroes the bank, while the report also needs the part that went
    // to the debt: $100 less $70 paid out is $30.
    const Money bank = ctx.bank().balance();
    const std::optional<VenueSettlement> venue = settleInVenue(ctx, true, dialogs);
    if (venue && !venue->done()) return refusal;
    const Settlement s = venue ? Settlement{venue->reply.paid, venue->reply.debt}
                               : settle(bank, ctx.entryOf(a).debt);
    // Built before anything is recorded, because the number asked for is the one the next movement
    // will get, and the report text is stored inside that movement.
    const CashInFigures figures{
        a,           ctx.entryOf(a).name,     s.funds, s.debt, bank - s.funds,
        clock.now(), ctx.nextMovementNumber()};
    const Report report = cashInReport(figures);
    if (venue)
        takeVenueSettlement(ctx, MoneyMovementKind::CashInPrinted, *venue, reportText(report));
    else if (!storeSettlement(ctx, MoneyMovementKind::CashInPrinted, s.funds, s.debt,
                              reportText(report), dialogs))
        return refusal;

    // A print error does not return early: the bank is already zero, so the result is Done either
    // way.
    if (Status printed = printer.print(report); !printed.ok()) {
        showNotice(
            dialogs,
            //: LF CR breaks the line, as every message of the player mode does.
            errorNotice(QCoreApplication::translate(
                            "PlayerMode",
                            "The cash-in report could not be printed: %1\n\rThe cash-in has been "
                            "recorded. Funds: %2, Dept: %3")
                            .arg(printed.error, moneyCellText(s.funds), moneyCellText(s.debt))));
    }
    return done();
}

CashInResult applyTowardDebt(PlayerContext& ctx, Dialogs& dialogs) {
    CashInResult refusal;
    if (!mayCashIn(ctx, dialogs, refusal)) return refusal;
    if (const std::optional<VenueSettlement> venue = settleInVenue(ctx, false, dialogs)) {
        if (!venue->done()) return refusal;
        takeVenueSettlement(ctx, MoneyMovementKind::CashInApplied, *venue, {});
        return done();
    }
    const int a = ctx.state().activePlayer;
    // Unlike settle, this may go below zero: a debt of $30 and a bank of $100 give -$70, a credit.
    // If the result is out of range, nothing is changed.
    const std::optional<Money> debt = ctx.players().entry(a).debt.checkedSub(ctx.bank().balance());
    if (!debt) {
        showNotice(dialogs, errorNotice(QCoreApplication::translate(
                                "PlayerMode", "The dept cannot be lowered that far.")));
        return refusal;
    }
    // Funds are zero because nothing is paid out, and the report is empty because none is printed.
    if (!storeSettlement(ctx, MoneyMovementKind::CashInApplied, Money(), *debt, {}, dialogs))
        return refusal;
    return done();
}

}  // namespace zorbix
