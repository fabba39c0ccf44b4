#include "player_mode/buy_credit.h"

#include <QCoreApplication>

namespace zorbix {

namespace {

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

constexpr std::int64_t kUnitsPerCent = Money::kScale / 100;

// Why buyer `p` may not buy now: the bank holds money someone else bought and has not cashed
// in. Empty when the bank is empty or the buyer's own.
QString bankHeldText(const PlayerContext& ctx, int p) {
    const Money bank = ctx.bank().balance();
    const int active = ctx.state().activePlayer;
    if (bank <= Money() || active == p) return {};
    const QString amount = QString::fromStdString(formatMoney(bank));
    const PlayerEntry& holder = ctx.players().entry(active);
    if (active == 0 || holder.name.isEmpty()) return playerModeText(kBankHeldText).arg(amount);
    return playerModeText(kBankHeldByPlayerText).arg(amount, holder.name, QString::number(active));
}

}  // namespace

BuyResult buyCredit(PlayerContext& ctx, const QString& accessCode, const QString& amountText,
                    Dialogs& dialogs) {
    BuyResult closed;
    closed.closeWindow = true;
    AttemptDelay* delay = ctx.accessCodeDelay();
    if (delay)
        if (const std::int64_t wait = delay->secondsToWait(); wait > 0) {
            showNotice(dialogs, errorNotice(tooSoonText(wait)));
            return {};
        }
    const std::vector<int> holders = ctx.players().positionsWithAccessCode(accessCode);
    if (holders.empty()) {
        QString text = playerModeText(kInvalidAccessText);
        if (delay)
            if (const std::int64_t wait = delay->failed(); wait > 0)
                text += QString::fromLatin1(kLineBreak) + QString::fromLatin1(kLineBreak) +
                        waitSentence(wait);
        showNotice(dialogs, errorNotice(text));
        return closed;
    }
    // A code that was right is no guess, whatever happens to the purchase.
    if (delay) delay->succeeded();
    if (holders.size() > 1) {
        showNotice(dialogs, errorNotice(playerModeText(kSharedCodeText)));
        return closed;
    }
    const int p = holders.front();

    if (const QString held = bankHeldText(ctx, p); !held.isEmpty()) {
        showNotice(dialogs, errorNotice(held));
        return closed;
    }

    const MoneyParse parsed = parseMoney(amountText.toStdString());
    if (!parsed) {
        showNotice(dialogs, errorNotice(playerModeText(amountRefusal(parsed.error))));
        return {};
    }
    const Money amount = *parsed.value;
    // Only money paid in: nothing, a refund of the player's own debt or a fraction of a cent
    // is no purchase.
    if (amount.units() % kUnitsPerCent != 0) {
        showNotice(dialogs, errorNotice(playerModeText(kAmountTooPreciseText)));
        return {};
    }
    if (amount <= Money()) {
        showNotice(dialogs, errorNotice(playerModeText(kAmountNotPositiveText)));
        return {};
    }
    const PlayerEntry& entry = ctx.players().entry(p);
    const std::optional<Money> debt = entry.debt.checkedAdd(amount);
    std::optional<Money> bank = ctx.bank().balance().checkedAdd(amount);
    // The bet a running spin still deducts must fit too, or the spin could not settle.
    if (bank && !bank->checkedSub(ctx.bank().owedBySpin())) bank.reset();
    if (debt && *debt > entry.limit) {
        showNotice(dialogs, {playerModeText(kOverLimitText), MessageIcon::Information,
                             QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
        return {};
    }
    if (!debt || !bank) {
        // Only a sum beyond the whole money range gets here, the spin's bet counted.
        showNotice(dialogs, errorNotice(playerModeText(kAmountOutOfRangeText)));
        return {};
    }

    PlayerFile changed = ctx.file();
    changed.players.entry(p).debt = *debt;
    const MoneyMovement bought{
        MoneyMovementKind::Buy, p, entry.name, amount, entry.debt, *debt, 0, {}};
    if (Status saved = ctx.save(std::move(changed), {bought}); !saved.ok()) {
        showNotice(dialogs, errorNotice(saved.error));
        return {};
    }
    ctx.bank().setBalance(*bank);
    ctx.state().activePlayer = std::int16_t(p);
    return {true, true, bankDisplayText(*bank),
            //: The message line after a purchase: "Bought $25".
            QCoreApplication::translate("PlayerMode", "Bought $%1")
                .arg(QString::fromStdString(formatPlain(amount)))};
}

}  // namespace zorbix
