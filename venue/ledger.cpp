#include "venue/ledger.h"

#include <charconv>
#include <cstdio>

#include "journal/chain.h"
#include "journal/row.h"
#include "venue/link.h"

namespace zorbix::venue {

Listed listMachines(const pq::Connection& conn) {
    Listed out;
    pq::Result r = conn.exec(
        "SELECT m.machine, m.last_id, coalesce(to_char(m.last_contact AT TIME ZONE 'UTC', "
        "'YYYY-MM-DD HH24:MI:SS \"UTC\"'), ''), m.local_last_id - m.last_id, "
        "(SELECT count(*) FROM zorbix.alarms a WHERE a.machine = m.machine) "
        "FROM zorbix.machines m ORDER BY m.machine");
    if (!r.ok()) {
        out.error = r.message();
        return out;
    }
    for (int i = 0; i < r.rows(); ++i) {
        MachineInfo m{r.text(i, 0), r.integer(i, 1), r.text(i, 2), std::nullopt, r.integer(i, 4)};
        if (!r.isNull(i, 3)) m.backlog = std::max<std::int64_t>(0, r.integer(i, 3));
        out.machines.push_back(std::move(m));
    }
    return out;
}

bool Verified::intact() const {
    if (!error.empty()) return false;
    for (const MachineCheck& m : machines)
        if (!m.intact) return false;
    return true;
}

namespace {

const std::string& selectRows() {
    static const std::string text = [] {
        std::string s = "SELECT ";
        for (const Column& c : kEventColumns) s += std::string(c.name) + ", ";
        return s +
               "hash, prev_hash FROM zorbix.events WHERE machine = $1 AND id > $2 ORDER BY "
               "id LIMIT 10000";
    }();
    return text;
}

MachineCheck verifyMachine(const pq::Connection& conn, const std::string& machine,
                           std::int64_t headId, const std::string& headHash,
                           std::optional<std::int64_t> localLast) {
    MachineCheck out{machine, 0, true, {}};
    ChainVerifier chain(0, kChainStart);
    RowHash previous = kChainStart;
    std::int64_t after = 0;
    auto fault = [&out](std::string detail) {
        out.intact = false;
        out.detail = std::move(detail);
        return out;
    };
    for (;;) {
        pq::Result r = conn.exec(selectRows(), pq::Params().text(machine).integer(after));
        if (!r.ok()) return fault("its rows cannot be read: " + r.message());
        if (r.rows() == 0) break;
        const int hashAt = int(kEventColumns.size());
        for (int i = 0; i < r.rows(); ++i) {
            Row row;
            for (std::size_t c = 0; c < kEventColumns.size(); ++c) {
                switch (kEventColumns[c].type) {
                    case ColumnType::Integer:
                        row[c] = r.integer(i, int(c));
                        break;
                    case ColumnType::Text:
                        row[c] = r.text(i, int(c));
                        break;
                    case ColumnType::Blob:
                        row[c] = r.bytes(i, int(c));
                        break;
                }
            }
            const auto hash = rowHashFrom(r.bytes(i, hashAt));
            const auto linked = rowHashFrom(r.bytes(i, hashAt + 1));
            after = std::get<std::int64_t>(row[0]);
            if (!hash || !linked) return fault("row " + std::to_string(after) + " has no hash");
            if (*linked != previous)
                return fault("row " + std::to_string(after) +
                             " was stored linked to another row than the one before it");
            if (!chain.feed(row, *hash)) return fault(chain.result().detail);
            previous = *hash;
        }
    }
    out.rows = chain.result().checked;
    if (out.rows != headId)
        return fault("the server's head names row " + std::to_string(headId) + " but " +
                     std::to_string(out.rows) + " rows are stored");
    if (headId > 0 &&
        std::string(reinterpret_cast<const char*>(previous.data()), previous.size()) != headHash)
        return fault("the server's head does not hold the hash of row " + std::to_string(headId));
    if (localLast && *localLast < headId)
        return fault("the machine's own journal ends at row " + std::to_string(*localLast) +
                     ", before row " + std::to_string(headId) +
                     " the server holds: rows were cut off it");
    return out;
}

// A sum the server computed, as Money; empty beyond the range of amounts.
std::optional<Money> money(const pq::Result& r, int row, int column) {
    const std::string text = r.isNull(row, column) ? "0" : r.text(row, column);
    std::int64_t units = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), units);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Money::fromUnits(units);
}

}  // namespace

Verified verifyVenue(const pq::Connection& conn) {
    Verified out;
    pq::Result r = conn.exec(
        "SELECT machine, last_id, last_hash, local_last_id FROM zorbix.machines ORDER BY machine");
    if (!r.ok()) {
        out.error = r.message();
        return out;
    }
    for (int i = 0; i < r.rows(); ++i) {
        std::optional<std::int64_t> local;
        if (!r.isNull(i, 3)) local = r.integer(i, 3);
        out.machines.push_back(
            verifyMachine(conn, r.text(i, 0), r.integer(i, 1), r.bytes(i, 2), local));
    }
    pq::Result alarms = conn.exec(
        "SELECT machine, cause, row_id, detail, times FROM zorbix.alarms ORDER BY machine, "
        "first_raised");
    if (!alarms.ok()) {
        out.error = alarms.message();
        return out;
    }
    for (int i = 0; i < alarms.rows(); ++i) {
        for (MachineCheck& m : out.machines) {
            if (m.machine != alarms.text(i, 0) || !m.intact) continue;
            m.intact = false;
            m.detail = "alarm at row " + alarms.text(i, 2) + ": " + alarms.text(i, 3) + " (" +
                       alarms.text(i, 4) + " times)";
        }
    }
    return out;
}

VenueBooks venueBooks(const pq::Connection& conn, std::int64_t fromMs, std::int64_t toMs) {
    VenueBooks out;
    // A pull's win is what it credited, the difference of its bank; the jackpot it won is the
    // jackpot it found (as the machine's own books count them).
    pq::Result r = conn.exec(
        "SELECT machine, count(*) FILTER (WHERE kind = 2), "
        "sum(bet) FILTER (WHERE kind = 2), "
        "sum(bank_after - bank_before) FILTER (WHERE kind = 2), "
        "sum(jackpot_won) FILTER (WHERE kind = 2), "
        "sum(jackpot_before) FILTER (WHERE kind = 2 AND jackpot_won = 1), "
        "sum(amount) FILTER (WHERE kind = 7), sum(amount) FILTER (WHERE kind = 8), "
        "sum(amount) FILTER (WHERE kind = 9) "
        "FROM zorbix.events WHERE time_ms >= $1 AND time_ms < $2 "
        "GROUP BY machine ORDER BY machine",
        pq::Params().integer(fromMs).integer(toMs));
    if (!r.ok()) {
        out.error = r.message();
        return out;
    }
    try {
        for (int i = 0; i < r.rows(); ++i) {
            MachineBooks m;
            m.machine = r.text(i, 0);
            m.games = r.integer(i, 1);
            m.jackpots = r.integer(i, 4);
            std::optional<Money> values[] = {money(r, i, 2), money(r, i, 3), money(r, i, 5),
                                             money(r, i, 6), money(r, i, 7), money(r, i, 8)};
            for (const auto& v : values)
                if (!v) throw MoneyOverflow();
            m.totalBet = *values[0];
            m.totalWon = *values[1];
            m.jackpotAmount = *values[2];
            m.bought = *values[3];
            m.paidOut = *values[4];
            m.applied = *values[5];
            MachineBooks& t = out.total;
            t.games += m.games;
            t.jackpots += m.jackpots;
            t.totalBet += m.totalBet;
            t.totalWon += m.totalWon;
            t.jackpotAmount += m.jackpotAmount;
            t.bought += m.bought;
            t.paidOut += m.paidOut;
            t.applied += m.applied;
            out.machines.push_back(std::move(m));
        }
    } catch (const MoneyOverflow&) {
        out.machines.clear();
        out.total = {};
        out.error = "a total is beyond the range of amounts";
    }
    return out;
}

namespace {

std::string percent(Money part, Money whole) {
    if (whole.units() == 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", 100.0 * double(part.units()) / double(whole.units()));
    return buf;
}

std::string csvField(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

std::string booksText(const VenueBooks& books, const std::string& period) {
    std::string out = "Venue books, " + period + "\n\n";
    char line[512];
    auto row = [&line, &out](const MachineBooks& m, const std::string& name) {
        std::snprintf(line, sizeof line, "%-16s %9lld %14s %14s %14s %8s %4lld %12s %12s\n",
                      name.c_str(), static_cast<long long>(m.games),
                      formatMoney(m.totalBet).c_str(), formatMoney(m.totalWon).c_str(),
                      formatMoney(m.hold()).c_str(), percent(m.totalWon, m.totalBet).c_str(),
                      static_cast<long long>(m.jackpots), formatMoney(m.bought).c_str(),
                      formatMoney(m.paidOut).c_str());
        out += line;
    };
    std::snprintf(line, sizeof line, "%-16s %9s %14s %14s %14s %8s %4s %12s %12s\n", "Machine",
                  "Games", "Total bet", "Total won", "Hold", "Return", "Jkpt", "Bought",
                  "Paid out");
    out += line;
    for (const MachineBooks& m : books.machines) row(m, m.machine);
    row(books.total, "Venue");
    return out;
}

std::string booksCsv(const VenueBooks& books) {
    std::string out =
        "machine,games,total_bet,total_won,hold,jackpots,jackpot_amount,bought,paid_out,"
        "applied_to_debt\n";
    auto row = [&out](const MachineBooks& m, const std::string& name) {
        out += csvField(name) + "," + std::to_string(m.games) + "," + formatPlain(m.totalBet) +
               "," + formatPlain(m.totalWon) + "," + formatPlain(m.hold()) + "," +
               std::to_string(m.jackpots) + "," + formatPlain(m.jackpotAmount) + "," +
               formatPlain(m.bought) + "," + formatPlain(m.paidOut) + "," + formatPlain(m.applied) +
               "\n";
    };
    for (const MachineBooks& m : books.machines) row(m, m.machine);
    row(books.total, "(venue)");
    return out;
}

}  // namespace zorbix::venue
