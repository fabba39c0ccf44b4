#include "player_mode/cash_in.h"

#include <QCoreApplication>

#include "player_mode/admin_grid.h"
#include "player_mode/report_text.h"
#include "player_mode/reports.h"

namespace zorbix {

namespace {

QString money(Money m) { return QString::fromStdString(formatMoney(m)); }

// Common guards of both ways of cashing in. The window does not block the game, so the bank
// may have changed since it opened.
bool mayCashIn(const PlayerContext& ctx, Dialogs& dialogs, CashInResult& refusal) {
    if (ctx.bank().spinInProgress()) {
        showNotice(dialogs, {playerModeText(kReelsTurningText), MessageIcon::Exclamation,
                             QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
        refusal = {CashInOutcome::Busy, {}, {}};
        return false;
    }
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
    PlayerFile changed = ctx.file();
    changed.players.entry(a).debt = debt;
    const PlayerEntry& entry = ctx.players().entry(a);
    const MoneyMovement cashedIn{way, a, entry.name, funds, entry.debt, debt, 0, std::move(report)};
    if (Status saved = ctx.save(std::move(changed), {cashedIn}); !saved.ok()) {
        showNotice(dialogs, errorNotice(saved.error));
        return false;
    }
    ctx.bank().setBalance(Money());
    return true;
}

CashInResult done() {
    return {CashInOutcome::Done, bankDisplayText(Money()), playerModeText(kCashedInText)};
}

}  // namespace

PlayerSummary playerSummary(const PlayerContext& ctx, int position) {
    const PlayerEntry& e = ctx.players().entry(position);
    return {e.name, money(ctx.bank().balance()), money(e.debt), money(e.limit)};
}

bool cashInPressed(const PlayerContext& ctx, Dialogs& dialogs) {
    if (ctx.bank().balance() > Money()) return true;
    showNotice(dialogs, {playerModeText(kInsufficientFundsText), MessageIcon::Exclamation,
                         QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
    return false;
}

Settlement settle(Money bank, Money debt) {
    if (debt <= Money()) return {bank, debt};
    if (debt >= bank) return {Money(), debt - bank};
    return {bank - debt, Money()};
}

CashInResult printWinnings(PlayerContext& ctx, Printer& printer, Dialogs& dialogs,
                           const Clock& clock) {
    CashInResult refusal;
    if (!mayCashIn(ctx, dialogs, refusal)) return refusal;
    const int a = ctx.state().activePlayer;
    const Money bank = ctx.bank().balance();
    const Settlement s = settle(bank, ctx.players().entry(a).debt);
    const CashInFigures figures{
        a,           ctx.players().entry(a).name, s.funds, s.debt, bank - s.funds,
        clock.now(), ctx.nextMovementNumber()};
    const Report report = cashInReport(figures);
    if (!storeSettlement(ctx, MoneyMovementKind::CashInPrinted, s.funds, s.debt, reportText(report),
                         dialogs))
        return refusal;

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
    const int a = ctx.state().activePlayer;
    const std::optional<Money> debt = ctx.players().entry(a).debt.checkedSub(ctx.bank().balance());
    if (!debt) {
        showNotice(dialogs, errorNotice(QCoreApplication::translate(
                                "PlayerMode", "The dept cannot be lowered that far.")));
        return refusal;
    }
    if (!storeSettlement(ctx, MoneyMovementKind::CashInApplied, Money(), *debt, {}, dialogs))
        return refusal;
    return done();
}

}  // namespace zorbix
