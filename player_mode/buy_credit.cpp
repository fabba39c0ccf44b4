/*
 * Runs every check of a purchase before changing anything: access code, amount, credit limit, then
 * range. What passes is committed in a fixed order, first the save of a changed copy with its
 * journal entry, then the bank, then the active player. A failure at any point therefore returns
 * with debt, bank and active player as they were.
 */
#include "player_mode/buy_credit.h"

namespace zorbix {

namespace {

// Empty and unreadable entries leave the switch and share the not-a-number text below it.
const char* amountRefusal(MoneyError error) {
    switch (error) {
        case MoneyError::TooManyDecimals:
            return kAmountTooPreciseText;
        case MoneyError::OutOfRange:
            return kAmountOutOfRangeText;
        case MoneyError::Empty:
        case MoneyError::NotANumber:
            break;
    }
    return kAmountNotANumberText;
}

}  // namespace

BuyResult buyCredit(PlayerContext& ctx, const QString& accessCode, const QString& amountText,
                    Dialogs& dialogs) {
    const std::optional<int> found = ctx.players().findByAccessCode(accessCode);
    if (!found) {
        showNotice(dialogs, errorNotice(QString::fromLatin1(kInvalidAccessText)));
        BuyResult closed;
        closed.closeWindow = true;
        return closed;
    }
    const int p = *found;

    const MoneyParse parsed = parseMoney(amountText.toStdString());
    if (!parsed) {
        showNotice(dialogs, errorNotice(QString::fromLatin1(amountRefusal(parsed.error))));
        return {};
    }
    const Money amount = *parsed.value;
    const PlayerEntry& entry = ctx.players().entry(p);
    const std::optional<Money> debt = entry.debt.checkedAdd(amount);
    std::optional<Money> bank = ctx.bank().balance().checkedAdd(amount);
    // The bet a running spin still deducts must fit too, or the spin could not settle.
    if (bank && !bank->checkedSub(ctx.bank().owedBySpin())) bank.reset();
    // The limit itself may be reached: with a debt of $80 and a limit of $100, buying $20 passes
    // and $25 is refused. Testing this before the range means that an over-limit amount gets the
    // advice to lower it even if the bank sum would not fit either.
    if (debt && *debt > entry.limit) {
        showNotice(dialogs, {QString::fromLatin1(kOverLimitText), MessageIcon::Information,
                             QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
        return {};
    }
    if (!debt || !bank) {
        // Only a sum beyond the whole money range gets here, the spin's bet counted.
        showNotice(dialogs, errorNotice(QString::fromLatin1(kAmountOutOfRangeText)));
        return {};
    }

    PlayerFile changed = ctx.file();
    changed.players.entry(p).debt = *debt;
    // Built before the save, while entry still shows the debt from before the purchase.
    const MoneyMovement bought{
        MoneyMovementKind::Buy, p, entry.name, amount, entry.debt, *debt, 0, {}};
    if (Status saved = ctx.save(std::move(changed), {bought}); !saved.ok()) {
        showNotice(dialogs, errorNotice(saved.error));
        return {};
    }
    ctx.bank().setBalance(*bank);
    ctx.state().activePlayer = std::int16_t(p);
    return {true, true, bankDisplayText(*bank),
            QStringLiteral("Bought $") + QString::fromStdString(formatPlain(amount))};
}

}  // namespace zorbix
