#pragma once
// The venue's player accounts as the player mode sees them, when the machine is in a venue:
// the server holds each player's name, code, limit and debt, and every money movement is one
// call that the server does at most once per movement id. The game hands one to the
// PlayerContext; without one the operations keep the table in settings.ini as always.

#include <QString>
#include <QUuid>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/money.h"
#include "player_mode/money_log.h"
#include "players/player_table.h"

namespace zorbix {

inline constexpr char kServerUnreachableText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "The venue server cannot be reached; buying and cashing in wait until it is back.");
// %1 the player's name, %2 the machine that holds the player.
inline constexpr char kPlayerElsewhereText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "%1 is playing on machine %2. Cash in there first, or ask the administrator.");
// %1 the amount, %2 the player's name.
inline constexpr char kLateBuyText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "The purchase of %1 by %2 that the venue server could not confirm in time went through "
    "after all: it is on the bank now.");
inline constexpr char kMachineHoldsOtherPlayerText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "This machine still holds another player's credit on the venue server. It must be cashed "
    "in, or released by the administrator, before another player can buy here.");
inline constexpr char kNotActiveHereText[] = QT_TRANSLATE_NOOP(
    "PlayerMode",
    "This player is no longer active on this machine, so the bank cannot be cashed in here. "
    "Ask the administrator.");

// A machine renews its player's lease every 15 s: one not renewed for a minute is silent.
inline constexpr int kSilentLeaseSeconds = 60;

enum class AccountStatus {
    Done,  // done now, or done before under this movement id
    // The connection is gone. The movement may or may not have been done: asking again with the
    // same movement id, once the server is back, tells which (and does it at most once).
    Unreachable,
    Failed,     // the server refused the statement (`message`)
    Unknown,    // no player at that position
    Held,       // active on another machine: `holder`, since `since`
    OverLimit,  // amount + debt above the limit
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
    std::string holder;  // Held, Taken: the machine, or "position:NAME" / "code:NAME"
    std::string since;   // Held: when the lease was taken (the server's time)
    std::int64_t waitMs = 0;
    // findByCode: the player found, with name and limit as the server holds them.
    int position = 0;
    QString name;
    Money limit;
    std::string message;

    bool done() const { return status == AccountStatus::Done; }
};

// A movement the server did under an id, as it holds it.
struct ServerMovement {
    MoneyMovementKind kind = MoneyMovementKind::Buy;
    int position = 0;
    QString name;
    Money amount;
    Money debtBefore;
    Money debtAfter;
};

// One of the venue's accounts as the server holds it (its access code only as a hash there).
struct VenueAccount {
    int position = 0;
    QString name;
    Money limit;
    Money debt;
    Money funds;
    std::string leasedTo;  // empty when the player is active on no machine

    bool operator==(const VenueAccount&) const = default;
};

// One line of a player's statement: a movement and the machine it happened on.
struct StatementLine {
    std::string id;
    std::string machine;
    // imported, buy, cash_in_printed, cash_in_applied, payment, deleted, released
    std::string kind;
    Money amount;
    Money bank;
    Money debtBefore;
    Money debtAfter;
    std::string at;  // the server's time, ISO 8601
};

// One position of a machine's table offered to the venue.
struct MovedPlayer {
    int position = 0;
    QString name;
    bool moved = false;
    std::string why;  // when not: the clash or the server's refusal, for the operator
};

class AccountServer {
public:
    virtual ~AccountServer() = default;
    // The player whose access code this is; wrong codes are counted for the whole venue.
    virtual AccountReply findByCode(const QString& code) = 0;
    virtual AccountReply buy(const std::string& movement, int position, Money amount) = 0;
    virtual AccountReply cashIn(const std::string& movement, int position, Money bank,
                                bool printed) = 0;
    // What the server did under `movement`: nothing (an empty inner value), or empty when it
    // could not be asked.
    virtual std::optional<std::optional<ServerMovement>> movement(const std::string& id) = 0;
    // A restart empties the bank: the players this machine held are released (their debts
    // stay charged). False when the server could not be asked.
    virtual bool releaseThisMachinesLeases() = 0;
    // The administration's money commands: a payment leaves `newDebt`; a deletion drops the
    // account with its debt. Both refused while the player is active on another machine.
    virtual AccountReply pay(const std::string& movement, int position, Money newDebt) = 0;
    virtual AccountReply remove(const std::string& movement, int position) = 0;
    // The administrator frees a player whose machine has not renewed the lease for
    // `silentSeconds`: the credit it held is given up, the debt stays.
    virtual AccountReply releaseLease(const std::string& movement, int position,
                                      int silentSeconds) = 0;
    // Every account of the venue, by position; empty when the server could not be asked.
    virtual std::optional<std::vector<VenueAccount>> accounts() = 0;
    // Every movement of the player at `position`, on whichever machine, oldest first; empty
    // when the server could not be asked.
    virtual std::optional<std::vector<StatementLine>> statement(int position) = 0;
    // Every used position of a machine's table added to the venue, each refused with the
    // reason when its position or code is the venue's already; empty when the server could not
    // be asked at all.
    virtual std::optional<std::vector<MovedPlayer>> movePlayers(const PlayerTable& table) = 0;
};

// Until the venue's accounts are reached (the first moments after start-up), every call
// answers that the server cannot be reached: nothing is bought or cashed in against the
// table in settings.ini, which is not the venue's.
class AccountsNotYetReached final : public AccountServer {
public:
    AccountReply findByCode(const QString&) override { return waiting(); }
    AccountReply buy(const std::string&, int, Money) override { return waiting(); }
    AccountReply cashIn(const std::string&, int, Money, bool) override { return waiting(); }
    std::optional<std::optional<ServerMovement>> movement(const std::string&) override {
        return std::nullopt;
    }
    bool releaseThisMachinesLeases() override { return false; }
    AccountReply pay(const std::string&, int, Money) override { return waiting(); }
    AccountReply remove(const std::string&, int) override { return waiting(); }
    AccountReply releaseLease(const std::string&, int, int) override { return waiting(); }
    std::optional<std::vector<VenueAccount>> accounts() override { return std::nullopt; }
    std::optional<std::vector<StatementLine>> statement(int) override { return std::nullopt; }
    std::optional<std::vector<MovedPlayer>> movePlayers(const PlayerTable&) override {
        return std::nullopt;
    }

private:
    static AccountReply waiting() {
        AccountReply r;
        r.status = AccountStatus::Unreachable;
        return r;
    }
};

// A movement id: unique across the venue (a random UUID), drawn before the movement is sent.
inline std::string newMovementId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

}  // namespace zorbix
