#pragma once
// The game's bank as the player mode sees it. The game owns the amount; purchases raise it,
// cash-in and a mode change zero it. A spin deducts its bet only when the reels stop, so
// zeroing the bank while reels turn would let that late deduction push it below zero: the
// operations that zero it check `spinInProgress` first.

#include <QString>

#include "engine/money.h"
#include "player_mode/money_text.h"

namespace zorbix {

class BankAccess {
public:
    virtual ~BankAccess() = default;
    virtual Money balance() const = 0;
    virtual void setBalance(Money amount) = 0;
    virtual bool spinInProgress() const = 0;
    // The bet a running spin still takes from the balance when its reels stop; zero between
    // spins. A purchase must leave the balance room for it.
    virtual Money owedBySpin() const { return Money(); }
};

// A bank held in plain members, for the game to wrap or for tests.
class PlainBank : public BankAccess {
public:
    explicit PlainBank(Money start = Money()) : m_balance(start) {}
    Money balance() const override { return m_balance; }
    void setBalance(Money amount) override { m_balance = amount; }
    bool spinInProgress() const override { return m_spinning; }
    Money owedBySpin() const override { return m_spinning ? m_owed : Money(); }
    void setSpinInProgress(bool spinning, Money owed = Money()) {
        m_spinning = spinning;
        m_owed = owed;
    }

private:
    Money m_balance;
    bool m_spinning = false;
    Money m_owed;
};

// The bank display shows the amount in the money format followed by one blank.
inline QString bankDisplayText(Money bank) { return moneyText(bank) + QLatin1Char(' '); }

// What the main window's message line shows when the Buy or Cash-In window opens.
inline constexpr char kBuyMessageLine[] = QT_TRANSLATE_NOOP("PlayerMode", "Buy");
inline constexpr char kCashInMessageLine[] = QT_TRANSLATE_NOOP("PlayerMode", "Cash-In");

inline constexpr char kReelsTurningText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "The reels are still turning. Please try again when they have stopped.");

}  // namespace zorbix
