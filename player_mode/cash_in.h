#pragma once
// Cashing in: the bank is settled against the active player's debt and returns to zero, with
// a printed report (Print Winnings) or by putting all of it towards the debt. With no active
// player the settlement acts on entry 0, which is never stored.

#include <QString>

#include "player_mode/notice.h"
#include "player_mode/player_context.h"
#include "player_mode/report.h"
#include "settings/wall_clock.h"

namespace zorbix {

inline constexpr char kInsufficientFundsText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Insufficient funds to cash-in.");
inline constexpr char kCashedInText[] = QT_TRANSLATE_NOOP("PlayerMode", "Cashed-In");
// The two ways to cash in, as the Cash-In window's buttons name them and the books repeat.
inline constexpr char kPrintWinningsCaption[] = QT_TRANSLATE_NOOP("PlayerMode", "Print Winnings");
inline constexpr char kApplyTowardDebtCaption[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Apply Toward Dept");

// The four value fields of the Cash-In and Player-Info windows, in the money format.
struct PlayerSummary {
    QString name;
    QString bank;
    QString debt;
    QString limit;

    bool operator==(const PlayerSummary&) const = default;
};
PlayerSummary playerSummary(const PlayerContext& ctx, int position);

// The Cash-In button: true when the Cash-In window is to open (and the message line is to
// read "Cash-In"); with an empty or negative bank it only shows the insufficient-funds message.
bool cashInPressed(const PlayerContext& ctx, Dialogs& dialogs);

// How a bank settles against a debt. A positive debt takes as much of the bank as it can:
// when it is at least the bank it swallows the bank (a debt equal to the bank ends at 0),
// otherwise it is paid off and the rest is paid out. A debt of 0 or less stays and the whole
// bank is paid out.
struct Settlement {
    Money funds;  // paid out to the player
    Money debt;   // the debt afterwards

    bool operator==(const Settlement&) const = default;
};
Settlement settle(Money bank, Money debt);

enum class CashInOutcome {
    Done,     // settled and saved: close the window, show the two texts below
    Busy,     // a spin is still running; nothing changed, the window stays open
    Refused,  // nothing to cash in, or the file could not be written; nothing changed
};

struct CashInResult {
    CashInOutcome outcome = CashInOutcome::Refused;
    QString bankDisplay;  // when Done: the zeroed bank as the bank display shows it
    QString messageLine;  // when Done: "Cashed-In"

    bool operator==(const CashInResult&) const = default;
};

// Print Winnings: settles, zeroes the bank and writes the file; only then prints the report of
// the settled figures. A failed print is shown, but the settlement stands: the file already
// holds it, and the figures stay visible in the message.
// The report carries the date and time `clock` gives and the cash-in's movement number.
CashInResult printWinnings(PlayerContext& ctx, Printer& printer, Dialogs& dialogs,
                           const Clock& clock);
// Apply Toward Dept: the whole bank lowers the debt, which may turn into a credit.
CashInResult applyTowardDebt(PlayerContext& ctx, Dialogs& dialogs);

}  // namespace zorbix
