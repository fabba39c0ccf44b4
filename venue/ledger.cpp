/*
 * Reads the journals that the machines have sent to the venue's database and produces two things:
 * a check that they are complete and unaltered, and the books of a period. verifyVenue walks each
 * machine's hash chain row by row and then lets recorded alarms mark machines that passed.
 * venueBooks sums the period per machine and for the venue, compares the play with the exact odds
 * when a table is given, and adds link state and alarms. booksText and booksCsv only format the
 * finished VenueBooks and do not query anything. Callers look at the error field first, since a
 * failed query ends the work early.
 */
#include "venue/ledger.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "journal/chain.h"
#include "journal/row.h"
#include "venue/link.h"

namespace zorbix::venue {

// Reads how far each machine's journal has arrived, when it was last in contact and how many
// alarms it has. The backlog is the machine's own last row minus the server's: 130 against 120
// gives 10.
Listed listMachines(const pq::Connection& conn) {
    Listed out;
    pq::Result r = conn.exec(
        "SELECT m.machine, m.last_id, coalesce(to_char(m.last_contact AT TIME ZONE 'UTC', "
        "'YYYY-MM-DD HH24:MI:SS \"UTC\"'), ''), m.local_last_id - m.last_id, "
        "(SELECT count(*) FROM zorbix.alarms a WHERE a.machine = m.machine), "
        "extract(epoch FROM now() - m.last_contact)::bigint "
        "FROM zorbix.machines m ORDER BY m.machine");
    if (!r.ok()) {
        out.error = r.message();
        return out;
    }
    for (int i = 0; i < r.rows(); ++i) {
        MachineInfo m{r.text(i, 0), r.integer(i, 1), r.text(i, 2),
                      std::nullopt, r.integer(i, 4), std::nullopt};
        // A NULL stays empty, meaning unknown, and is not the same as a backlog of 0. A negative
        // difference, where the server holds more rows than the machine last reported, is shown as
        // 0.
        if (!r.isNull(i, 3)) m.backlog = std::max<std::int64_t>(0, r.integer(i, 3));
        // The clamp covers a contact time later than the server's now().
        if (!r.isNull(i, 5)) m.silentSeconds = std::max<std::int64_t>(0, r.integer(i, 5));
        out.machines.push_back(std::move(m));
    }
    return out;
}

// A failed check is not intact, even if the machines read so far were. With no error and no
// machines the answer is true.
bool Verified::intact() const {
    if (!error.empty()) return false;
    for (const MachineCheck& m : machines)
        if (!m.intact) return false;
    return true;
}

namespace {

// Built once, on first use, from kEventColumns, so the result's columns have the same order as a
// Row, followed by hash and prev_hash. The id condition and the limit page through a journal 10000
// rows at a time, which bounds the memory one result takes.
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

// Follows one machine's journal from the chain's start to the end and stops at the first fault.
// Each row must name the previous row's hash and be accepted with its own hash by the chain
// verifier; afterwards the end of the chain is held against the server's head and the machine's
// last reported row.
MachineCheck verifyMachine(const pq::Connection& conn, const std::string& machine,
                           std::int64_t headId, const std::string& headHash,
                           std::optional<std::int64_t> localLast) {
    MachineCheck out{machine, 0, true, {}};
    ChainVerifier chain(0, kChainStart);
    RowHash previous = kChainStart;
    std::int64_t after = 0;
    // Marks the shared result and returns a copy of it, so every failing test can leave the
    // function in one statement.
    auto fault = [&out](std::string detail) {
        out.intact = false;
        out.detail = std::move(detail);
        return out;
    };
    for (;;) {
        pq::Result r = conn.exec(selectRows(), pq::Params().text(machine).integer(after));
        if (!r.ok()) return fault("its rows cannot be read: " + r.message());
        // An empty page is the end of the journal; a page with fewer than 10000 rows still leads
        // to one more query.
        if (r.rows() == 0) break;
        const int hashAt = int(kEventColumns.size());
        for (int i = 0; i < r.rows(); ++i) {
            Row row;
            // Each value is read by its column's declared type, because the row hash is computed
            // over typed values.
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
            // The first event column has to be the integer id: it sets where the next page starts
            // and names the row in the messages. It is taken before the tests below so that they
            // report the current row.
            after = std::get<std::int64_t>(row[0]);
            if (!hash || !linked) return fault("row " + std::to_string(after) + " has no hash");
            // Compares the stored link with the hash of the row read just before, or with
            // kChainStart for the first row. This catches a row that was removed or replaced
            // between two others.
            if (*linked != previous)
                return fault("row " + std::to_string(after) +
                             " was stored linked to another row than the one before it");
            if (!chain.feed(row, *hash)) return fault(chain.result().detail);
            previous = *hash;
        }
    }
    out.rows = chain.result().checked;
    // Ids run from 1 without gaps, so the number of rows checked must equal the head's id. If the
    // head says 120 and 118 rows were read, rows are absent at the end, which the links between
    // the remaining rows cannot show.
    if (out.rows != headId)
        return fault("the server's head names row " + std::to_string(headId) + " but " +
                     std::to_string(out.rows) + " rows are stored");
    // A machine with no rows yet has no hash to compare. Otherwise the last hash of the walk must
    // equal the head's, byte for byte.
    if (headId > 0 &&
        std::string(reinterpret_cast<const char*>(previous.data()), previous.size()) != headHash)
        return fault("the server's head does not hold the hash of row " + std::to_string(headId));
    // The machine's own journal can be ahead of the server, since rows wait to be sent, but it
    // cannot be behind. An unknown local end is not tested.
    if (localLast && *localLast < headId)
        return fault("the machine's own journal ends at row " + std::to_string(*localLast) +
                     ", before row " + std::to_string(headId) +
                     " the server holds: rows were cut off it");
    return out;
}

// A sum the server computed, as Money; empty beyond the range of amounts.
std::optional<Money> money(const pq::Result& r, int row, int column) {
    // SQL's sum over no rows is NULL, which counts as 0 here.
    const std::string text = r.isNull(row, column) ? "0" : r.text(row, column);
    std::int64_t units = 0;
    // The sum is parsed from text because it can exceed 64 bits: "9223372036854775808" is one too
    // many, from_chars reports it, and the result is empty. Leftover characters, such as a decimal
    // part, are refused too.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), units);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Money::fromUnits(units);
}

}  // namespace

// Checks the chains first and the alarms second. A failed query sets error, which makes intact()
// false whatever the machines gathered so far say.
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
            // A machine that already has a fault keeps that detail. Among several alarms the first
            // one raised is shown, because the rows come in that order and the machine is no
            // longer intact after it.
            if (m.machine != alarms.text(i, 0) || !m.intact) continue;
            m.intact = false;
            m.detail = "alarm at row " + alarms.text(i, 2) + ": " + alarms.text(i, 3) + " (" +
                       alarms.text(i, 4) + " times)";
        }
    }
    return out;
}

namespace {

// Finds the index of the bet level with exactly this bet, or nothing when no level has it.
std::optional<std::size_t> levelOf(std::int64_t betUnits) {
    const auto levels = BetLevels();
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].bet().units() == betUnits) return i;
    return std::nullopt;
}

ObservedPlay playOf(const MachineBooks& m) {
    ObservedPlay play;
    play.spins = m.spins;
    play.totalBet = m.totalBet;
    play.totalWon = m.totalWon;
    play.jackpotsWon = m.jackpotAmount;
    return play;
}

}  // namespace

// Covers the period from fromMs up to, but not including, toMs, so adjoining periods count no row
// twice. The sums are made by the server, one row per machine and bet, and added up here for the
// machine and the venue together.
VenueBooks venueBooks(const pq::Connection& conn, std::int64_t fromMs, std::int64_t toMs,
                      const VenueBooksOptions& options) {
    VenueBooks out;
    out.silentAfterSeconds = options.silentAfterSeconds;
    // One pass over the period's rows, by machine and bet: a pull's win is what it credited,
    // the difference of its bank; the jackpot it won is the jackpot it found (as the machine's
    // own books count them). The other rows, purchases and cash-ins, fall under bet -1.
    pq::Result r = conn.exec(
        "SELECT machine, CASE WHEN kind = 2 THEN bet ELSE -1 END, "
        "count(*) FILTER (WHERE kind = 2), "
        "sum(bet) FILTER (WHERE kind = 2), "
        "sum(bank_after - bank_before) FILTER (WHERE kind = 2), "
        "sum(jackpot_won) FILTER (WHERE kind = 2), "
        "sum(jackpot_before) FILTER (WHERE kind = 2 AND jackpot_won = 1), "
        "sum(amount) FILTER (WHERE kind = 7), sum(amount) FILTER (WHERE kind = 8), "
        "sum(amount) FILTER (WHERE kind = 9) "
        "FROM zorbix.events WHERE time_ms >= $1 AND time_ms < $2 AND kind IN (2, 7, 8, 9) "
        "GROUP BY 1, 2 ORDER BY 1, 2",
        pq::Params().integer(fromMs).integer(toMs));
    if (!r.ok()) {
        out.error = r.message();
        return out;
    }
    std::vector<std::string> odd;  // machines that played a bet no button has
    try {
        for (int i = 0; i < r.rows(); ++i) {
            // The result is ordered by machine, so a machine's rows are adjacent and a changed
            // name starts a new entry.
            if (out.machines.empty() || out.machines.back().machine != r.text(i, 0)) {
                out.machines.emplace_back();
                out.machines.back().machine = r.text(i, 0);
            }
            MachineBooks& m = out.machines.back();
            const std::int64_t games = r.integer(i, 2);
            // The group with bet -1 holds purchases and cash-ins and has no games, so it adds to
            // the amounts below but not to the spins.
            if (const std::int64_t bet = r.integer(i, 1); bet >= 0 && games > 0) {
                if (const auto level = levelOf(bet)) {
                    m.spins[*level] += std::uint64_t(games);
                    out.total.spins[*level] += std::uint64_t(games);
                } else {
                    odd.push_back(m.machine);
                }
            }
            std::optional<Money> values[] = {money(r, i, 3), money(r, i, 4), money(r, i, 6),
                                             money(r, i, 7), money(r, i, 8), money(r, i, 9)};
            // A sum that does not fit is thrown as the same exception that an overflowing addition
            // raises, so both end in the handler below.
            for (const auto& v : values)
                if (!v) throw MoneyOverflow();
            const std::int64_t jackpots = r.integer(i, 5);
            // The machine and the venue total receive the same amounts in one pass, which keeps
            // the total equal to the sum of the machines.
            for (MachineBooks* b : {&m, &out.total}) {
                b->games += games;
                b->jackpots += jackpots;
                b->totalBet += *values[0];
                b->totalWon += *values[1];
                b->jackpotAmount += *values[2];
                b->bought += *values[3];
                b->paidOut += *values[4];
                b->applied += *values[5];
            }
        }
    } catch (const MoneyOverflow&) {
        // The overflow can strike after some amounts were added, so the half-finished sums are
        // dropped and only the error is returned.
        out.machines.clear();
        out.total = {};
        out.error = "a total is beyond the range of amounts";
        return out;
    }
    // The comparison needs every spin placed at a known level. A machine with another bet is left
    // without one, and a single such machine also leaves the venue total without one, because its
    // amounts are part of that total.
    if (const std::vector<LevelOdds>* table = options.exact) {
        auto known = [&odd](const std::string& machine) {
            return std::find(odd.begin(), odd.end(), machine) == odd.end();
        };
        for (MachineBooks& m : out.machines)
            if (known(m.machine)) m.exact = compareWithExact(*table, playOf(m));
        if (odd.empty()) out.total.exact = compareWithExact(*table, playOf(out.total));
    }
    Listed link = listMachines(conn);
    if (!link.error.empty()) {
        out.error = link.error;
        return out;
    }
    out.link = std::move(link.machines);
    // A machine added but never heard from has no head yet: its role is all there is.
    pq::Result unseen = conn.exec(
        "SELECT r.rolname FROM pg_catalog.pg_roles r JOIN pg_catalog.pg_auth_members a ON "
        "a.member = r.oid JOIN pg_catalog.pg_roles g ON g.oid = a.roleid WHERE g.rolname = "
        "'zorbix_machine' AND r.rolname NOT IN (SELECT machine FROM zorbix.machines) ORDER BY 1");
    if (!unseen.ok()) {
        out.error = unseen.message();
        return out;
    }
    // Such a machine gets last row 0 and no contact, backlog or silence, so it is listed as never
    // in contact.
    for (int i = 0; i < unseen.rows(); ++i)
        out.link.push_back({unseen.text(i, 0), 0, {}, std::nullopt, 0, std::nullopt});
    pq::Result alarms = conn.exec(
        "SELECT machine, cause, row_id, detail, times, to_char(last_raised AT TIME ZONE 'UTC', "
        "'YYYY-MM-DD HH24:MI:SS \"UTC\"') FROM zorbix.alarms ORDER BY machine, first_raised");
    if (!alarms.ok()) {
        out.error = alarms.message();
        return out;
    }
    for (int i = 0; i < alarms.rows(); ++i)
        out.alarms.push_back({alarms.text(i, 0), alarms.text(i, 1), alarms.integer(i, 2),
                              alarms.text(i, 3), alarms.integer(i, 4), alarms.text(i, 5)});
    // Silence is judged here and added after the recorded alarms; a limit of 0 turns it off. With
    // a limit of 900, a machine silent for 900 seconds is not listed and one silent for 901 is,
    // shown as 15 min. A machine with no known contact is listed too. Its missing silentSeconds is
    // not read, because an empty lastContact picks the other text.
    if (options.silentAfterSeconds > 0)
        for (const MachineInfo& m : out.link)
            if (!m.silentSeconds || *m.silentSeconds > options.silentAfterSeconds)
                out.alarms.push_back({m.machine, "silent", m.lastId,
                                      m.lastContact.empty()
                                          ? std::string("never in contact")
                                          : "not heard from since " + m.lastContact + " (" +
                                                std::to_string(*m.silentSeconds / 60) + " min)",
                                      1, m.lastContact});
    return out;
}

namespace {

// With nothing staked there is no ratio, so a dash is shown instead of dividing by zero. 950 units
// of 1000 give "95.00%".
std::string percent(Money part, Money whole) {
    if (whole.units() == 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", 100.0 * double(part.units()) / double(whole.units()));
    return buf;
}

// A field is quoted only if it contains a comma, a quote or a line break, and quotes inside it are
// doubled: Hall "A", left becomes "Hall ""A"", left".
std::string csvField(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

namespace {

// Takes a fraction, not a percentage: 0.9512 gives "95.12%".
std::string share(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", 100.0 * x);
    return buf;
}

std::string exactText(const MachineBooks& m) {
    return m.exact ? share(m.exact->totalReturn.exact) : "-";
}

// The lines alone against their 95% range: the comparison that tells whether a machine pays
// as designed (a jackpot lifts the total far beyond any range).
std::string linesVerdict(const MachineBooks& m) {
    // A dash means that no comparison was made, which is not the same as a result outside the
    // range.
    if (!m.exact) return "-";
    return m.exact->lineReturn.asDesigned() ? "within" : "OUTSIDE";
}

std::string contactText(const MachineInfo& m) {
    return m.lastContact.empty() ? "never" : m.lastContact;
}

}  // namespace

// Writes three plain-text sections: the money table with the venue's total last, the link state,
// and the alarms. Columns are aligned by fixed widths, and a longer value pushes the rest of its
// line to the right.
std::string booksText(const VenueBooks& books, const std::string& period) {
    std::string out = "Venue books, " + period + "\n\n";
    char line[640];
    // Lines go through one shared buffer, and snprintf cuts a line that would not fit instead of
    // writing past its end. The widths here and in the heading below must be changed together.
    auto row = [&line, &out](const MachineBooks& m, const std::string& name) {
        std::snprintf(line, sizeof line, "%-16s %9lld %14s %14s %14s %8s %8s %7s %4lld %12s %12s\n",
                      name.c_str(), static_cast<long long>(m.games),
                      formatMoney(m.totalBet).c_str(), formatMoney(m.totalWon).c_str(),
                      formatMoney(m.hold()).c_str(), percent(m.totalWon, m.totalBet).c_str(),
                      exactText(m).c_str(), linesVerdict(m).c_str(),
                      static_cast<long long>(m.jackpots), formatMoney(m.bought).c_str(),
                      formatMoney(m.paidOut).c_str());
        out += line;
    };
    std::snprintf(line, sizeof line, "%-16s %9s %14s %14s %14s %8s %8s %7s %4s %12s %12s\n",
                  "Machine", "Games", "Total bet", "Total won", "Hold", "Return", "Exact", "Lines",
                  "Jkpt", "Bought", "Paid out");
    out += line;
    for (const MachineBooks& m : books.machines) row(m, m.machine);
    row(books.total, "Venue");
    out +=
        "\nExact: the return of the bets played, jackpot at its floor. Lines: the lines alone "
        "within or OUTSIDE the 95% range of a machine that pays as designed.\n";

    out += "\nLink\n";
    std::snprintf(line, sizeof line, "%-16s %10s %8s  %s\n", "Machine", "Last row", "Backlog",
                  "Last contact");
    out += line;
    for (const MachineInfo& m : books.link) {
        // An unknown backlog prints as "?", so it cannot be mistaken for 0. The temporary string
        // behind c_str() lives until the call is over.
        std::snprintf(line, sizeof line, "%-16s %10lld %8s  %s\n", m.machine.c_str(),
                      static_cast<long long>(m.lastId),
                      m.backlog ? std::to_string(*m.backlog).c_str() : "?", contactText(m).c_str());
        out += line;
    }

    out += "\nAlarms\n";
    if (books.alarms.empty()) out += "None.\n";
    for (const VenueAlarm& a : books.alarms)
        out += a.machine + ": " + a.cause + " at row " + std::to_string(a.row) + ": " + a.detail +
               (a.times > 1 ? " (" + std::to_string(a.times) + " times, last " + a.lastRaised + ")"
                            : "") +
               "\n";
    return out;
}

// Writes two tables into one text, split by a blank line: the books, then the alarms under a
// header of their own. Amounts go through formatPlain, and absent values are empty fields instead
// of the dashes of the text form.
std::string booksCsv(const VenueBooks& books) {
    std::string out =
        "machine,games,total_bet,total_won,hold,jackpots,jackpot_amount,bought,paid_out,"
        "applied_to_debt,exact_return,lines_return,lines_exact,lines_within,last_row,backlog,"
        "last_contact\n";
    // A fraction becomes a percentage with four decimals and no sign: 0.95123 gives "95.1230".
    auto number = [](double x) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4f", 100.0 * x);
        return std::string(buf);
    };
    auto row = [&](const MachineBooks& m, const std::string& name, const MachineInfo* link) {
        out += csvField(name) + "," + std::to_string(m.games) + "," + formatPlain(m.totalBet) +
               "," + formatPlain(m.totalWon) + "," + formatPlain(m.hold()) + "," +
               std::to_string(m.jackpots) + "," + formatPlain(m.jackpotAmount) + "," +
               formatPlain(m.bought) + "," + formatPlain(m.paidOut) + "," + formatPlain(m.applied);
        // Both branches must write four fields, and the link part below three, or the later
        // columns shift under the wrong headings.
        if (m.exact)
            out += "," + number(m.exact->totalReturn.exact) + "," +
                   number(m.exact->lineReturn.observed) + "," + number(m.exact->lineReturn.exact) +
                   "," + (m.exact->lineReturn.asDesigned() ? "yes" : "no");
        else
            out += ",,,,";
        if (link)
            out += "," + std::to_string(link->lastId) + "," +
                   (link->backlog ? std::to_string(*link->backlog) : "") + "," +
                   csvField(link->lastContact);
        else
            out += ",,,";
        out += "\n";
    };
    // Returns a pointer into books.link, or null when the machine has no entry there; the row then
    // leaves its link fields empty.
    auto linkOf = [&books](const std::string& machine) -> const MachineInfo* {
        for (const MachineInfo& m : books.link)
            if (m.machine == machine) return &m;
        return nullptr;
    };
    for (const MachineBooks& m : books.machines) row(m, m.machine, linkOf(m.machine));
    // The venue as a whole has no journal of its own, so its link fields stay empty.
    row(books.total, "(venue)", nullptr);
    out += "\nalarm_machine,cause,row,detail,times,last_raised\n";
    for (const VenueAlarm& a : books.alarms)
        out += csvField(a.machine) + "," + a.cause + "," + std::to_string(a.row) + "," +
               csvField(a.detail) + "," + std::to_string(a.times) + "," + csvField(a.lastRaised) +
               "\n";
    return out;
}

}  // namespace zorbix::venue
