#pragma once
// The venue's player accounts as one machine uses them: every money movement (Buy, the two
// cash-ins, the administration's payments and deletions, a lease given up) is one call of a
// server function that locks the account's row, keyed by a movement id the machine draws
// and notes first (player_mode/venue_movements.h), so a call repeated after a lost reply is
// done once and both sides can be matched by that id after a crash. See venue/README.md.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/money.h"
#include "player_mode/account_server.h"
#include "players/player_table.h"
#include "settings/password.h"
#include "venue/pq.h"

namespace zorbix::venue {

using zorbix::AccountReply;
using zorbix::AccountStatus;
using zorbix::newMovementId;

using Account = zorbix::VenueAccount;

using StatementLine = zorbix::StatementLine;

using MovedPlayer = zorbix::MovedPlayer;

class AccountLink final : public AccountServer {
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
    AccountReply findByCode(const QString& code) override;

    AccountReply buy(const std::string& movement, int position, Money amount) override;
    AccountReply cashIn(const std::string& movement, int position, Money bank,
                        bool printed) override;
    // The active player plays on: false when the lease is no longer this machine's.
    std::optional<bool> renewLease(int position);
    // The player left this machine (`silentSeconds` 0), or the administrator releases another
    // machine's lease that has been silent for at least `silentSeconds`.
    AccountReply releaseLease(const std::string& movement, int position,
                              int silentSeconds = 0) override;
    AccountReply pay(const std::string& movement, int position, Money newDebt) override;
    AccountReply remove(const std::string& movement, int position) override;
    // A player moved to the venue (or added there): refused when position or code is taken.
    AccountReply add(const std::string& movement, int position, const QString& name,
                     const QString& code, Money limit, Money debt,
                     PasswordCost cost = PasswordCost::interactive());

    std::optional<std::optional<ServerMovement>> movement(const std::string& id) override;
    bool releaseThisMachinesLeases() override;

    std::optional<std::vector<Account>> accounts(std::string& error);
    std::optional<std::vector<Account>> accounts() override;
    std::optional<std::vector<StatementLine>> statement(int position, std::string& error);
    std::optional<std::vector<StatementLine>> statement(int position) override;
    // movePlayers below, at the interactive cost.
    std::optional<std::vector<MovedPlayer>> movePlayers(const PlayerTable& table) override;

private:
    AccountReply call(const char* sql, const pq::Params& params);

    pq::Connection m_conn;
    std::string m_key;
    std::string m_error;
};

// Moves every used position of a machine's table to the venue, with its name, access code
// (hashed here), limit and debt. A position or code the venue already has is not moved, and
// says whose it is; the others are moved all the same.
std::vector<MovedPlayer> movePlayers(AccountLink& link, const PlayerTable& table,
                                     PasswordCost cost = PasswordCost::interactive());

}  // namespace zorbix::venue
