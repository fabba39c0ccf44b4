#include "player_mode/buy_credit.h"

#include <QCoreApplication>

#include "player_mode/money_text.h"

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

constexpr std::int64_t kUnitsPerCent = Money::kScale / 100;

// Why buyer `p` may not buy now: the bank holds money someone else bought and has not cashed
// in. Empty when the bank is empty or the buyer's own.
QString bankHeldText(const PlayerContext& ctx, int p) {
    const Money bank = ctx.bank().balance();
    const int active = ctx.state().activePlayer;
    if (bank <= Money() || active == p) return {};
    const QString amount = moneyText(bank);
    const PlayerEntry& holder = ctx.entryOf(active);
    if (active == 0 || holder.name.isEmpty()) return playerModeText(kBankHeldText).arg(amount);
    return playerModeText(kBankHeldByPlayerText).arg(amount, holder.name, QString::number(active));
}

void showOverLimit(Dialogs& dialogs) {
    showNotice(dialogs, {playerModeText(kOverLimitText), MessageIcon::Information,
                         QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
}

struct Purchase {
    Money amount;
    Money debt;  // the buyer's debt after it
    Money bank;  // the bank after it
};

// The amount as typed, checked against the buyer's limit and the bank's range; the message
// shown (and nothing) when it cannot be bought.
std::optional<Purchase> checkPurchase(const PlayerContext& ctx, const PlayerEntry& entry,
                                      const QString& amountText, Dialogs& dialogs) {
    const MoneyParse parsed = parseMoney(amountText.toStdString());
    if (!parsed) {
        showNotice(dialogs, errorNotice(QString::fromLatin1(amountRefusal(parsed.error))));
        return std::nullopt;
    }
    const Money amount = *parsed.value;
    // Only money paid in: nothing, a refund of the player's own debt or a fraction of a cent
    // is no purchase.
    if (amount.units() % kUnitsPerCent != 0) {
        showNotice(dialogs, errorNotice(playerModeText(kAmountTooPreciseText)));
        return std::nullopt;
    }
    if (amount <= Money()) {
        showNotice(dialogs, errorNotice(playerModeText(kAmountNotPositiveText)));
        return std::nullopt;
    }
    const std::optional<Money> debt = entry.debt.checkedAdd(amount);
    std::optional<Money> bank = ctx.bank().balance().checkedAdd(amount);
    // The bet a running spin still deducts must fit too, or the spin could not settle.
    if (bank && !bank->checkedSub(ctx.bank().owedBySpin())) bank.reset();
    if (debt && *debt > entry.limit) {
        showOverLimit(dialogs);
        return std::nullopt;
    }
    if (!debt || !bank) {
        // Only a sum beyond the whole money range gets here, the spin's bet counted.
        showNotice(dialogs, errorNotice(playerModeText(kAmountOutOfRangeText)));
        return std::nullopt;
    }
    return Purchase{amount, *debt, *bank};
}

QString boughtText(Money amount) {
    return QStringLiteral("Bought $") + QString::fromStdString(formatPlain(amount));
}

// Wrong codes: the message, with the wait they now impose.
void showInvalidCode(Dialogs& dialogs, std::int64_t waitSeconds) {
    QString text = playerModeText(kInvalidAccessText);
    if (waitSeconds > 0)
        text += QString::fromLatin1(kLineBreak) + QString::fromLatin1(kLineBreak) +
                waitSentence(waitSeconds);
    showNotice(dialogs, errorNotice(text));
}

std::int64_t secondsOf(std::int64_t ms) { return (ms + 999) / 1000; }

// A purchase in a venue: the server finds the player by the code, counts wrong codes for the
// whole venue, and does the purchase against the account it locks; the machine takes the
// credit only once the server has confirmed it.
BuyResult buyInVenue(PlayerContext& ctx, AccountServer& server, const QString& accessCode,
                     const QString& amountText, Dialogs& dialogs) {
    BuyResult closed;
    closed.closeWindow = true;
    auto unreachable = [&dialogs](const AccountReply& r) {
        showNotice(dialogs, errorNotice(r.status == AccountStatus::Unreachable
                                            ? playerModeText(kServerUnreachableText)
                                            : QString::fromStdString(r.message)));
        return BuyResult{};
    };
    // A purchase left without an answer first: the server's worker has finished it by the time
    // it answers this question, so "not there" means it was never done.
    if (const std::optional<OpenMovement> before = ctx.unanswered();
        before && before->kind == MoneyMovementKind::Buy) {
        const auto done = server.movement(before->id);
        if (!done) {
            AccountReply lost;
            lost.status = AccountStatus::Unreachable;
            return unreachable(lost);
        }
        ctx.setUnanswered(std::nullopt);
        if (*done) {
            const ServerMovement& m = **done;
            const Money bank = ctx.bank().balance() + m.amount;
            ctx.setVenueEntry({m.name, {}, ctx.entryOf(m.position).limit, m.debtAfter});
            ctx.recordServerMovement({MoneyMovementKind::Buy,
                                      m.position,
                                      m.name,
                                      m.amount,
                                      m.debtBefore,
                                      m.debtAfter,
                                      0,
                                      {}},
                                     before->id);
            ctx.bank().setBalance(bank);
            ctx.state().activePlayer = std::int16_t(m.position);
            showNotice(dialogs, {playerModeText(kLateBuyText).arg(moneyText(m.amount), m.name),
                                 MessageIcon::Information, QString::fromLatin1(kGameTitle),
                                 MessageButtons::Ok, true});
            return {true, true, bankDisplayText(bank), boughtText(m.amount)};
        }
        if (VenueMovements* notes = ctx.venueMovements()) (void)notes->done(before->id);
    }
    const AccountReply found = server.findByCode(accessCode);
    switch (found.status) {
        case AccountStatus::Done:
            break;
        case AccountStatus::Wait:
            showNotice(dialogs, errorNotice(tooSoonText(secondsOf(found.waitMs))));
            return {};
        case AccountStatus::WrongCode:
            showInvalidCode(dialogs, secondsOf(found.waitMs));
            return closed;
        default:
            return unreachable(found);
    }
    const int p = found.position;
    const PlayerEntry entry{found.name, {}, found.limit, found.debt};
    if (const QString held = bankHeldText(ctx, p); !held.isEmpty()) {
        showNotice(dialogs, errorNotice(held));
        return closed;
    }
    const std::optional<Purchase> purchase = checkPurchase(ctx, entry, amountText, dialogs);
    if (!purchase) return {};

    const std::string id = newMovementId();
    if (Status noted = ctx.noteVenueMovement({id, MoneyMovementKind::Buy, p, purchase->amount});
        !noted.ok()) {
        showNotice(dialogs, errorNotice(noted.error));
        return {};
    }
    const AccountReply bought = server.buy(id, p, purchase->amount);
    switch (bought.status) {
        case AccountStatus::Done:
            break;
        case AccountStatus::OverLimit:
            showOverLimit(dialogs);
            return {};
        case AccountStatus::Held:
            showNotice(dialogs,
                       errorNotice(playerModeText(kPlayerElsewhereText)
                                       .arg(found.name, QString::fromStdString(bought.holder))));
            return closed;
        case AccountStatus::Busy:
            showNotice(dialogs, errorNotice(playerModeText(kMachineHoldsOtherPlayerText)));
            return closed;
        case AccountStatus::Unreachable:
            ctx.setUnanswered(OpenMovement{id, MoneyMovementKind::Buy, p, purchase->amount});
            ctx.setVenueEntry(entry);
            return unreachable(bought);
        default:
            return unreachable(bought);
    }
    const Money bank = ctx.bank().balance() + purchase->amount;
    ctx.setVenueEntry({found.name, {}, found.limit, bought.debt});
    const MoneyMovement done{
        MoneyMovementKind::Buy,         p,           found.name, purchase->amount,
        bought.debt - purchase->amount, bought.debt, 0,          {}};
    ctx.recordServerMovement(done, id);
    ctx.bank().setBalance(bank);
    ctx.state().activePlayer = std::int16_t(p);
    return {true, true, bankDisplayText(bank), boughtText(purchase->amount)};
}

}  // namespace

BuyResult buyCredit(PlayerContext& ctx, const QString& accessCode, const QString& amountText,
                    Dialogs& dialogs) {
    if (AccountServer* server = ctx.accountServer())
        return buyInVenue(ctx, *server, accessCode, amountText, dialogs);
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

    const std::optional<Purchase> purchase =
        checkPurchase(ctx, ctx.players().entry(p), amountText, dialogs);
    if (!purchase) return {};
    const Money amount = purchase->amount;
    const PlayerEntry& entry = ctx.players().entry(p);
    const Money debt = purchase->debt;
    const Money bank = purchase->bank;

    PlayerFile changed = ctx.file();
    changed.players.entry(p).debt = debt;
    const MoneyMovement bought{
        MoneyMovementKind::Buy, p, entry.name, amount, entry.debt, debt, 0, {}};
    if (Status saved = ctx.save(std::move(changed), {bought}); !saved.ok()) {
        showNotice(dialogs, errorNotice(saved.error));
        return {};
    }
    ctx.bank().setBalance(bank);
    ctx.state().activePlayer = std::int16_t(p);
    return {true, true, bankDisplayText(bank), boughtText(amount)};
}

}  // namespace zorbix
