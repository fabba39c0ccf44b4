#pragma once
// The venue's player accounts as one machine uses them: every money movement (Buy, the two
// cash-ins, the administration's payments and deletions, a lease given up) is one call of a
// server function that locks the account's row, keyed by a movement id the machine draws
// first and writes in its own journal, so a call repeated after a lost reply is done once and
// both sides can be matched by that id after a crash. See venue/README.md.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/money.h"
#include "settings/password.h"
#include "venue/pq.h"

namespace zorbix::venue {

inline constexpr char kServerUnreachableText[] =
    "The venue server cannot be reached; buying and cashing in wait until it is back.";

// A movement id: unique across the venue, drawn before the movement is sent.
std::string newMovementId();

enum class AccountStatus {
    Done,  // done now, or done before under this movement id
    // The connection is gone. The movement may or may not have been done: asking again with the
    // same movement id, once the server is back, tells which (and does it at most once).
    Unreachable,
    Failed,   // the server refused the statement (`message`)
    Unknown,  // no player at that position
    Held,     // active on another machine: `holder`, since `since`
    OverLimit,
    Busy,       // this machine still holds another player's funds
    NotActive,  // a cash-in for a player not active on this machine
    Clash,      // the movement id belongs to another movement
    Taken,      // adding: the position or the code is in use (`holder` says by whom)
    NotSilent,  // releasing another machine's lease that is still renewed
    WrongCode,  // no player has this code (counted); `waitMs` the venue's wait it now imposes
    Wait,       // the venue's wait after wrong codes runs: `waitMs`; the code was not looked at
};

struct AccountReply {
    AccountStatus status = AccountStatus::Failed;
    Money debt;
    Money funds;
    Money paid;          // a cash-in's pay-out, a payment, a deletion's dropped debt
    std::string holder;  // Held, Taken: the machine or "position:NAME" / "code:NAME"
    std::string since;   // Held: when the lease was taken (the server's time)
    std::int64_t waitMs = 0;
    int position = 0;  // findByCode: the player found
    std::string message;

    bool done() const { return status == AccountStatus::Done; }
};

struct Account {
    int position = 0;
    QString name;
    Money limit;
    Money debt;
    Money funds;
    std::string leasedTo;  // empty when the player is active on no machine

    bool operator==(const Account&) const = default;
};

// One line of a player's statement: a movement and the machine it happened on.
struct StatementLine {
    std::string id;
    std::string machine;
    std::string
        kind;  // imported, buy, cash_in_printed, cash_in_applied, payment, deleted, released
    Money amount;
    Money bank;
    Money debtBefore;
    Money debtAfter;
    std::string at;  // the server's time, ISO 8601
};

class AccountLink {
public:
    // On a machine's connection (venue/link.h logs it in under its own role and checks the
    // schema); reads the venue's lookup key.
    explicit AccountLink(pq::Connection conn);

    bool ok() const { return m_error.empty() && m_conn.ok(); }
    const std::string& error() const { return m_error; }
    const pq::Connection& connection() const { return m_conn; }

    // The keyed hash a code is found by on the server; the Argon2id hash kept beside it.
    std::string lookupKey(const QString& code) const;

    // The player whose access code this is (position set when Done): found by its lookup key,
    // then checked against its Argon2id hash. Wrong codes count venue-wide.
    AccountReply findByCode(const QString& code);

    AccountReply buy(const std::string& movement, int position, Money amount);
    AccountReply cashIn(const std::string& movement, int position, Money bank, bool printed);
    // The active player plays on: false when the lease is no longer this machine's.
    std::optional<bool> renewLease(int position);
    // The player left this machine (`silentSeconds` 0), or the administrator releases another
    // machine's lease that has been silent for at least `silentSeconds`.
    AccountReply releaseLease(const std::string& movement, int position, int silentSeconds = 0);
    AccountReply pay(const std::string& movement, int position, Money newDebt);
    AccountReply remove(const std::string& movement, int position);
    // A player moved to the venue (or added there): refused when position or code is taken.
    AccountReply add(const std::string& movement, int position, const QString& name,
                     const QString& code, Money limit, Money debt,
                     PasswordCost cost = PasswordCost::interactive());

    std::optional<std::vector<Account>> accounts(std::string& error);
    std::optional<std::vector<StatementLine>> statement(int position, std::string& error);
    // The ids of the movements `machine` made, oldest first (for matching its journal).
    std::optional<std::vector<std::string>> movementsOf(const std::string& machine,
                                                        std::string& error);

private:
    AccountReply call(const char* sql, const pq::Params& params);

    pq::Connection m_conn;
    std::string m_key;
    std::string m_error;
};

}  // namespace zorbix::venue
