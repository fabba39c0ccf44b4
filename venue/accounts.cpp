/*
 * Runs the venue's account operations as SQL over one PostgreSQL connection and turns the answers
 * into AccountReply values. The constructor must succeed first, because it fetches the key that
 * lookupKey needs for finding and adding players. Buy, cash-in, lease release, payment, deletion
 * and adding all go through call(), which retries lock conflicts and reads one common row layout.
 * The remaining queries run directly on the connection and report failure as an empty optional, a
 * false or a refused reply. The free function movePlayers builds on add() to carry a whole player
 * table over.
 */
#include "venue/accounts.h"

#include <sodium.h>

#include <map>

namespace zorbix::venue {

namespace {

Money money(const pq::Result& r, int row, int column) {
    return Money::fromUnits(r.integer(row, column));
}

AccountStatus statusNamed(const std::string& s) {
    static const std::map<std::string, AccountStatus> kNames{
        {"done", AccountStatus::Done},           {"unknown", AccountStatus::Unknown},
        {"held", AccountStatus::Held},           {"over_limit", AccountStatus::OverLimit},
        {"busy", AccountStatus::Busy},           {"not_active", AccountStatus::NotActive},
        {"clash", AccountStatus::Clash},         {"taken", AccountStatus::Taken},
        {"not_silent", AccountStatus::NotSilent}};
    auto it = kNames.find(s);
    // A status word missing from the table becomes Failed; call() then puts the word itself into
    // the message.
    return it == kNames.end() ? AccountStatus::Failed : it->second;
}

// Separates a lost connection (Unreachable) from a statement the server refused (Failed), since
// movePlayers stops at the first and goes on after the second. The text comes from the connection
// when that is itself down, otherwise from the result.
AccountReply refusedBy(const pq::Connection& conn, const pq::Result& r) {
    AccountReply out;
    const bool lost = pq::connectionLost(conn, r);
    out.status = lost ? AccountStatus::Unreachable : AccountStatus::Failed;
    out.message = lost && !conn.ok() ? conn.error() : r.message();
    return out;
}

// A lock wait that ended in a deadlock or a serialisation failure changed nothing: try again.
bool worthRetrying(const pq::Result& r) {
    const std::string s = r.sqlState();
    return s == "40001" || s == "40P01";
}

}  // namespace

// Each step that fails leaves its reason in m_error and ends the setup, so ok() stays false for
// the life of the object. The connection is taken over by move.
AccountLink::AccountLink(pq::Connection conn) : m_conn(std::move(conn)) {
    if (!m_conn.ok()) {
        m_error = m_conn.error();
        return;
    }
    pq::Result k = m_conn.exec("SELECT zorbix.account_lookup_key()");
    // The key must come back as exactly one row and be at least as long as libsodium's minimum for
    // a keyed hash; a shorter one is refused here instead of making every later lookup fail.
    if (!k.ok() || k.rows() != 1 || k.bytes(0, 0).size() < crypto_generichash_KEYBYTES_MIN) {
        m_error = k.ok() ? "the venue has no key for access codes" : k.message();
        return;
    }
    m_key = k.bytes(0, 0);
    // A movement the server confirmed must survive the server's crash, whatever its default.
    if (pq::Result s = m_conn.exec("SET synchronous_commit = on"); !s.ok()) {
        m_error = s.message();
        return;
    }
    // sodium_init returns 1 when the library was already started, so only a negative result is an
    // error.
    if (sodium_init() < 0) m_error = "libsodium cannot start";
}

// Hashes the UTF-8 bytes of the code with the venue's key into 32 bytes. The result has no salt:
// the same code gives the same bytes every time, which is what lets findByCode meet the value that
// add() stored.
std::string AccountLink::lookupKey(const QString& code) const {
    const QByteArray bytes = code.toUtf8();
    unsigned char out[32];
    // The key length is capped at libsodium's maximum because crypto_generichash rejects a longer
    // key; a longer venue key is therefore used only up to that length.
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(bytes.constData()),
                       std::size_t(bytes.size()),
                       reinterpret_cast<const unsigned char*>(m_key.data()),
                       std::min<std::size_t>(m_key.size(), crypto_generichash_KEYBYTES_MAX));
    // The length is passed explicitly because the hash can contain zero bytes, which would end a C
    // string early.
    return std::string(reinterpret_cast<const char*>(out), sizeof out);
}

// Runs one server function and reads its single reply row: status, debt, funds, paid, holder,
// since, in columns 0 to 5. A server function called through here has to return its columns in
// that order.
AccountReply AccountLink::call(const char* sql, const pq::Params& params) {
    for (int attempt = 0;; ++attempt) {
        pq::Result r = m_conn.exec(sql, params);
        if (!r.ok()) {
            // Attempts 0 to 4 may be repeated, so a statement runs at most six times. The same
            // parameters are sent again, movement id included, so the repeat is still the same
            // movement to the server. A lost connection is not retried here.
            if (attempt < 5 && worthRetrying(r)) continue;
            return refusedBy(m_conn, r);
        }
        AccountReply out;
        if (r.rows() != 1) {
            out.message = "the server gave no reply";
            return out;
        }
        out.status = statusNamed(r.text(0, 0));
        out.debt = money(r, 0, 1);
        out.funds = money(r, 0, 2);
        out.paid = money(r, 0, 3);
        out.holder = r.text(0, 4);
        out.since = r.text(0, 5);
        // For Taken, column 3 holds a position number and not an amount, so the value already read
        // into paid has to be cleared again.
        if (out.status == AccountStatus::Taken) {
            // add_account names the player who has the position or the code there.
            out.position = int(r.integer(0, 3));
            out.paid = Money();
        }
        if (out.status == AccountStatus::Failed) out.message = "unknown reply " + r.text(0, 0);
        return out;
    }
}

// Looks the code up by its keyed hash and then checks it against the stored password hash. Three
// outcomes come without an error: Wait while the server imposes a pause, WrongCode, and Done with
// the player's data. waitMs is filled from the first reply in all three.
AccountReply AccountLink::findByCode(const QString& code) {
    pq::Result r = m_conn.exec(
        "SELECT player, hash, wait_ms, counted, name, credit_limit, debt FROM "
        "zorbix.find_account($1)",
        pq::Params().bytes(lookupKey(code)));
    if (!r.ok()) return refusedBy(m_conn, r);
    AccountReply out;
    if (r.rows() < 1) {
        out.message = "the server gave no reply";
        return out;
    }
    out.waitMs = r.integer(0, 2);
    if (r.isNull(0, 0)) {
        // Not looked at while the wait runs; otherwise the code named nobody and was counted.
        out.status = r.text(0, 3) == "t" ? AccountStatus::WrongCode : AccountStatus::Wait;
        return out;
    }
    const StoredPassword hash =
        StoredPassword::fromStoredText(QString::fromStdString(r.text(0, 1)));
    // The row was found, but the code does not verify against its stored hash. The server has not
    // counted this as a wrong code, so code_failed() reports it and returns the wait that now
    // applies, replacing the earlier one.
    if (!hash.isHashed() || !hash.matches(code)) {
        pq::Result w = m_conn.exec("SELECT zorbix.code_failed()");
        if (!w.ok()) return refusedBy(m_conn, w);
        out.status = AccountStatus::WrongCode;
        out.waitMs = w.integer(0, 0);
        return out;
    }
    out.status = AccountStatus::Done;
    out.position = int(r.integer(0, 0));
    out.name = QString::fromStdString(r.text(0, 4));
    out.limit = money(r, 0, 5);
    out.debt = money(r, 0, 6);
    return out;
}

AccountReply AccountLink::buy(const std::string& movement, int position, Money amount) {
    return call("SELECT * FROM zorbix.buy($1::uuid, $2::integer, $3::bigint)",
                pq::Params().text(movement).integer(position).integer(amount.units()));
}

// `printed` travels as the text true or false and is cast to boolean in the statement.
AccountReply AccountLink::cashIn(const std::string& movement, int position, Money bank,
                                 bool printed) {
    return call("SELECT * FROM zorbix.cash_in($1::uuid, $2::integer, $3::bigint, $4::boolean)",
                pq::Params()
                    .text(movement)
                    .integer(position)
                    .integer(bank.units())
                    .text(printed ? "true" : "false"));
}

// An empty result means the question could not be asked, which is different from false, the
// server's answer that the lease was not renewed. It bypasses call() because the reply is a single
// boolean and carries no movement id.
std::optional<bool> AccountLink::renewLease(int position) {
    pq::Result r =
        m_conn.exec("SELECT zorbix.renew_lease($1::integer)", pq::Params().integer(position));
    if (!r.ok()) return std::nullopt;
    return r.rows() == 1 && r.text(0, 0) == "t";
}

AccountReply AccountLink::releaseLease(const std::string& movement, int position,
                                       int silentSeconds) {
    pq::Params p;
    p.text(movement).integer(position);
    // A positive value becomes an interval such as "90 seconds"; zero or less sends NULL, so no
    // silence is required.
    if (silentSeconds > 0)
        p.text(std::to_string(silentSeconds) + " seconds");
    else
        p.null();
    return call("SELECT * FROM zorbix.release_lease($1::uuid, $2::integer, $3::interval)", p);
}

AccountReply AccountLink::pay(const std::string& movement, int position, Money newDebt) {
    return call("SELECT * FROM zorbix.pay($1::uuid, $2::integer, $3::bigint)",
                pq::Params().text(movement).integer(position).integer(newDebt.units()));
}

AccountReply AccountLink::remove(const std::string& movement, int position) {
    return call("SELECT * FROM zorbix.delete_account($1::uuid, $2::integer)",
                pq::Params().text(movement).integer(position));
}

// The password hash is computed before anything is sent, so a failure there leaves the server
// untouched. Two forms of the code are stored: the lookup key to find the player by, and the
// password hash to verify against.
AccountReply AccountLink::add(const std::string& movement, int position, const QString& name,
                              const QString& code, Money limit, Money debt, PasswordCost cost) {
    const std::optional<StoredPassword> hash = StoredPassword::hash(code, cost);
    if (!hash) {
        AccountReply out;
        out.message = "the access code could not be hashed";
        return out;
    }
    return call(
        "SELECT * FROM zorbix.add_account($1::uuid, $2::integer, $3, $4, $5, $6::bigint, "
        "$7::bigint)",
        pq::Params()
            .text(movement)
            .integer(position)
            .text(name.toStdString())
            .bytes(lookupKey(code))
            .text(hash->storedText().toStdString())
            .integer(limit.units())
            .integer(debt.units()));
}

// The two optionals answer different questions. An empty outer one means the query failed and
// nothing is known; a filled outer one with an empty inner one means the server answered and has
// no movement with this id. Callers must not treat the first as the second.
std::optional<std::optional<ServerMovement>> AccountLink::movement(const std::string& id) {
    pq::Result r = m_conn.exec(
        "SELECT kind, position, name, amount, debt_before, debt_after FROM zorbix.movements "
        "WHERE id = $1::uuid",
        pq::Params().text(id));
    if (!r.ok()) return std::nullopt;
    if (r.rows() == 0) return std::optional<ServerMovement>();
    static const std::map<std::string, MoneyMovementKind> kKinds{
        {"buy", MoneyMovementKind::Buy},
        {"cash_in_printed", MoneyMovementKind::CashInPrinted},
        {"cash_in_applied", MoneyMovementKind::CashInApplied},
        {"payment", MoneyMovementKind::Payment},
        {"deleted", MoneyMovementKind::PlayerDeleted}};
    const auto kind = kKinds.find(r.text(0, 0));
    ServerMovement m;
    m.kind = kind == kKinds.end() ? MoneyMovementKind::Payment : kind->second;
    m.position = int(r.integer(0, 1));
    m.name = QString::fromStdString(r.text(0, 2));
    m.amount = money(r, 0, 3);
    m.debtBefore = money(r, 0, 4);
    m.debtAfter = money(r, 0, 5);
    return std::optional<ServerMovement>(m);
}

bool AccountLink::releaseThisMachinesLeases() {
    return m_conn.exec("SELECT zorbix.release_own_leases()").ok();
}

// The left join keeps accounts that no machine holds a lease on. On failure `error` gets the
// server's message; on success it is left as it was.
std::optional<std::vector<Account>> AccountLink::accounts(std::string& error) {
    pq::Result r = m_conn.exec(
        "SELECT a.position, a.name, a.credit_limit, a.debt, a.funds, l.machine "
        "FROM zorbix.accounts a LEFT JOIN zorbix.leases l USING (position) ORDER BY a.position");
    if (!r.ok()) {
        error = r.message();
        return std::nullopt;
    }
    std::vector<Account> out;
    for (int i = 0; i < r.rows(); ++i)
        out.push_back({int(r.integer(i, 0)), QString::fromStdString(r.text(i, 1)), money(r, i, 2),
                       money(r, i, 3), money(r, i, 4), r.text(i, 5)});
    return out;
}

std::optional<std::vector<Account>> AccountLink::accounts() {
    std::string error;
    return accounts(error);
}

// The qualified name is needed because the member hides the free function of the same name.
std::optional<std::vector<MovedPlayer>> AccountLink::movePlayers(const PlayerTable& table) {
    std::vector<MovedPlayer> moved = venue::movePlayers(*this, table);
    // If the link is down at the first player, the list holds that one unmoved entry and the whole
    // call counts as failed. If it breaks later, the list is returned, so the players already
    // moved are still reported.
    if (moved.size() == 1 && !moved[0].moved && !ok()) return std::nullopt;
    return moved;
}

std::optional<std::vector<StatementLine>> AccountLink::statement(int position) {
    std::string error;
    return statement(position, error);
}

// Lists the position's movements in the server's sequence order, with times as UTC text such as
// 2024-05-01T18:30:00Z.
std::optional<std::vector<StatementLine>> AccountLink::statement(int position, std::string& error) {
    pq::Result r = m_conn.exec(
        "SELECT id::text, machine, kind, amount, bank, debt_before, debt_after, "
        "to_char(at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"') "
        "FROM zorbix.movements WHERE position = $1::integer ORDER BY seq",
        pq::Params().integer(position));
    if (!r.ok()) {
        error = r.message();
        return std::nullopt;
    }
    std::vector<StatementLine> out;
    for (int i = 0; i < r.rows(); ++i)
        out.push_back({r.text(i, 0), r.text(i, 1), r.text(i, 2), money(r, i, 3), money(r, i, 4),
                       money(r, i, 5), money(r, i, 6), r.text(i, 7)});
    return out;
}

// Adds the used positions one at a time, each under a new movement id and without a surrounding
// transaction, so players already added stay added when a later one is refused.
std::vector<MovedPlayer> movePlayers(AccountLink& link, const PlayerTable& table,
                                     PasswordCost cost) {
    std::vector<MovedPlayer> out;
    for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition; ++p) {
        if (!table.isUsed(p)) continue;
        const PlayerEntry& e = table.entry(p);
        MovedPlayer m{p, e.name, false, {}};
        const AccountReply r =
            link.add(newMovementId(), p, e.name, e.accessCode, e.limit, e.debt, cost);
        if (r.done()) {
            m.moved = true;
        } else if (r.status == AccountStatus::Taken) {
            // For a taken position or code, holder reads like "position:Ann". Splitting at the
            // first colon gives "position" and "Ann", and a name that has a colon of its own stays
            // whole.
            const std::size_t colon = r.holder.find(':');
            const std::string what = r.holder.substr(0, colon);
            const std::string whose = colon == std::string::npos ? "" : r.holder.substr(colon + 1);
            m.why = what == "position"
                        ? "the venue's position " + std::to_string(p) + " is " + whose + "'s"
                        : "its access code is the venue's player " + whose + "'s (position " +
                              std::to_string(r.position) + ")";
        } else {
            m.why = r.status == AccountStatus::Unreachable
                        ? "the venue server cannot be reached: " + r.message
                        : r.message;
        }
        out.push_back(std::move(m));
        // The entry is stored before the loop ends, so the last one explains the stop; later
        // positions do not appear in the list.
        if (r.status == AccountStatus::Unreachable) break;
    }
    return out;
}

}  // namespace zorbix::venue
