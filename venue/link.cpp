/*
 * Logs a machine in to the venue server and pushes journal rows into zorbix.events, reporting what
 * was stored, already held or refused. connect() must leave no error before the link is used;
 * contact() then gives the server's head, whose hash is what a caller passes to send() as the link
 * of the next row. send() tries bulk INSERTs first and falls back to sendOneByOne() inside the
 * same transaction, from a savepoint. Both paths share addRow() and insertStatement(), so column
 * order and placeholder order have to change together.
 */
#include "venue/link.h"

#include <algorithm>
#include <map>
#include <set>

#include "venue/schema.h"

namespace zorbix::venue {

namespace {

// The view borrows the hash's storage, so the hash has to outlive it.
std::string_view asBytes(const RowHash& h) {
    return {reinterpret_cast<const char*>(h.data()), h.size()};
}

// Values per row: the machine, the journal's columns, the row's hash and the hash it links to.
constexpr std::size_t kValuesPerRow = kEventColumns.size() + 3;
// A statement takes at most 65535 parameters (the protocol counts them in 16 bits).
constexpr std::size_t kRowsPerStatement = 65535 / kValuesPerRow;

// "INSERT INTO zorbix.events (machine, id, ..., flags, hash, prev_hash) VALUES ($1, ...),
// ($27, ...) RETURNING id" for `count` rows: the column names are the journal's own and the
// rest is placeholders, never input.
std::string insertStatement(std::size_t count) {
    // The column order here is the order in which addRow() appends values; the two must match, or
    // values land in the wrong columns.
    std::string columns = "machine";
    for (const Column& c : kEventColumns) columns += std::string(", ") + c.name;
    columns += ", hash, prev_hash";
    std::string text = "INSERT INTO zorbix.events (" + columns + ") VALUES ";
    // Numbering runs on across rows: with 3 values a row, two rows give ($1, $2, $3), ($4, $5,
    // $6). A count of 0 would leave VALUES with nothing after it, so callers ask for at least one
    // row.
    int n = 0;
    for (std::size_t r = 0; r < count; ++r) {
        text += r ? ", (" : "(";
        for (std::size_t v = 0; v < kValuesPerRow; ++v)
            text += (v ? ", $" : "$") + std::to_string(++n);
        text += ")";
    }
    // RETURNING yields only the rows really stored, which is how the callers notice rows the
    // server dropped without an error.
    return text + " RETURNING id";
}

const std::string& singleInsert() {
    static const std::string text = insertStatement(1);
    return text;
}

void addRow(pq::Params& p, const std::string& machine, const StoredRow& r,
            const RowHash& previous) {
    p.text(machine);
    for (std::size_t c = 0; c < kEventColumns.size(); ++c) {
        // The declared column type picks the accessor, and std::get throws if the cell holds
        // another type. Text and blobs are both std::string here, so only this switch sends a blob
        // as bytes.
        switch (kEventColumns[c].type) {
            case ColumnType::Integer:
                p.integer(std::get<std::int64_t>(r.row[c]));
                break;
            case ColumnType::Text:
                p.text(std::get<std::string>(r.row[c]));
                break;
            case ColumnType::Blob:
                p.bytes(std::get<std::string>(r.row[c]));
                break;
        }
    }
    p.bytes(asBytes(r.hash));
    p.bytes(asBytes(previous));
}

pq::Params rowParams(const std::string& machine, const StoredRow& r, const RowHash& previous) {
    pq::Params p;
    addRow(p, machine, r, previous);
    return p;
}

// A machine logs in as its own role, over TLS to a server on another host.
std::vector<std::pair<std::string, std::string>> connectDefaults(const std::string& conninfo,
                                                                 const std::string& machine) {
    std::vector<std::pair<std::string, std::string>> d{{"user", machine}};
    for (auto& tls : tlsDefaults(conninfo)) d.push_back(std::move(tls));
    return d;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> tlsDefaults(const std::string& conninfo) {
    const std::string host = pq::conninfoValue(conninfo, "host");
    const std::string address = pq::conninfoValue(conninfo, "hostaddr");
    // An empty value counts as local, as does a path, which libpq takes as a Unix socket
    // directory.
    auto local = [](const std::string& h) {
        return h.empty() || h.front() == '/' || h == "localhost" || h == "127.0.0.1" || h == "::1";
    };
    // Both must be local: a host of "localhost" with a hostaddr on another machine still gets
    // verify-full.
    if (!local(host) || !local(address)) return {{"sslmode", "verify-full"}};
    return {};
}

MachineLink MachineLink::connect(const std::string& conninfo, const std::string& machine) {
    MachineLink link;
    link.m_machine = machine;
    link.m_conn =
        pq::Connection::open(conninfo, "zorbix-slots", connectDefaults(conninfo, machine));
    if (!link.m_conn.ok()) {
        link.m_error = link.m_conn.error();
        return link;
    }
    // session_user is the role that authenticated, and SET ROLE does not change it, so it shows
    // whose login this really is.
    pq::Result who = link.m_conn.exec("SELECT session_user");
    if (!who.ok()) {
        link.m_error = who.message();
        return link;
    }
    if (who.text(0, 0) != machine) {
        link.m_error = "the server logged in the role \"" + who.text(0, 0) +
                       "\", not this machine's role \"" + machine +
                       "\": a machine sends only under its own name";
        return link;
    }
    if (Outcome o = checkSchema(link.m_conn); !o.ok) {
        link.m_error = o.message;
        return link;
    }
    std::string message;
    link.m_venueId = venue::venueId(link.m_conn, message);
    if (link.m_venueId.empty()) link.m_error = message;
    return link;
}

// An empty result with `lost` false means the server answered but gave no usable head; with `lost`
// true the connection itself broke.
std::optional<Head> MachineLink::contact(std::int64_t localLastId, std::string& error, bool& lost) {
    pq::Result r = m_conn.exec("SELECT last_id, last_hash FROM zorbix.contact($1)",
                               pq::Params().integer(localLastId));
    lost = false;
    if (!r.ok() || r.rows() != 1) {
        lost = pq::connectionLost(m_conn, r);
        error = r.ok() ? "the server did not return this machine's head" : r.message();
        return std::nullopt;
    }
    auto hash = rowHashFrom(r.bytes(0, 1));
    if (!hash) {
        error = "the server holds a head of the wrong length";
        return std::nullopt;
    }
    return Head{r.integer(0, 0), *hash};
}

bool MachineLink::failed(Sent& out, const pq::Result& r) {
    out.ok = false;
    out.lost = pq::connectionLost(m_conn, r);
    out.error = out.lost && !m_conn.ok() ? m_conn.error() : r.message();
    // After an error PostgreSQL rejects further statements until a rollback, so this makes the
    // connection usable again. On a broken connection there is nothing to send it over.
    if (m_conn.ok()) m_conn.exec("ROLLBACK");
    return false;
}

bool MachineLink::sendOneByOne(std::span<const StoredRow> rows, const RowHash& previous,
                               Sent& out) {
    // The hash the next row must link to. It advances past stored rows and duplicates alike, since
    // both are on the server.
    RowHash link = previous;
    for (const StoredRow& row : rows) {
        pq::Result r = m_conn.exec(singleInsert(), rowParams(m_machine, row, link));
        if (!r.ok()) return failed(out, r);
        if (r.rows() == 1) {
            ++out.accepted;
            link = row.hash;
            continue;
        }
        // Not stored: the server held it already, or refused it (and raised the alarm).
        pq::Result held =
            m_conn.exec("SELECT hash FROM zorbix.events WHERE machine = $1 AND id = $2",
                        pq::Params().text(m_machine).integer(row.id()));
        if (!held.ok()) return failed(out, held);
        // An identical hash means an earlier send already got this row through, so it counts as a
        // duplicate and the chain goes on.
        if (held.rows() == 1 && rowHashFrom(held.bytes(0, 0)) == row.hash) {
            ++out.duplicates;
            link = row.hash;
            continue;
        }
        pq::Result why = m_conn.exec(
            "SELECT cause, detail FROM zorbix.alarms WHERE machine = $1 AND row_id = $2 "
            "ORDER BY last_raised DESC LIMIT 1",
            pq::Params().text(m_machine).integer(row.id()));
        if (!why.ok()) return failed(out, why);
        // The cause is first inferred: a different row held under this id is "differs", none held
        // is "unlinked". The newest alarm for the row, if there is one, replaces it and adds the
        // detail.
        Refusal refusal{row.id(), held.rows() == 1 ? "differs" : "unlinked", {}};
        if (why.rows() == 1) {
            refusal.cause = why.text(0, 0);
            refusal.detail = why.text(0, 1);
        }
        out.refused = refusal;
        break;
    }
    // True also after a refusal: the rows before it are to be committed. False means a statement
    // failed and failed() has already rolled back.
    return true;
}

Sent MachineLink::send(std::span<const StoredRow> rows, const RowHash& previous) {
    Sent out;
    auto fail = [&out, this](const pq::Result& r) {
        failed(out, r);
        return out;
    };
    if (pq::Result b = m_conn.exec("BEGIN"); !b.ok()) return fail(b);
    // The whole batch in as few statements as the protocol allows. When the server drops a
    // row for another reason than holding it already, the batch is sent again row by row from
    // a savepoint, which stops at the first refusal with its one alarm, as the server's rules
    // and the operator expect.
    if (pq::Result sp = m_conn.exec("SAVEPOINT batch"); !sp.ok()) return fail(sp);
    bool clean = true;
    // An empty batch skips the loop and only reads the head and commits.
    for (std::size_t from = 0; from < rows.size() && clean; from += kRowsPerStatement) {
        const auto chunk = rows.subspan(from, std::min(kRowsPerStatement, rows.size() - from));
        pq::Params p;
        for (std::size_t i = 0; i < chunk.size(); ++i)
            addRow(p, m_machine, chunk[i], from + i == 0 ? previous : rows[from + i - 1].hash);
        pq::Result r = m_conn.exec(insertStatement(chunk.size()), p);
        if (!r.ok()) return fail(r);
        out.accepted += r.rows();
        if (std::size_t(r.rows()) == chunk.size()) continue;
        // The rows not stored must all be rows the server holds with the same hash.
        std::set<std::int64_t> stored;
        for (int i = 0; i < r.rows(); ++i) stored.insert(r.integer(i, 0));
        // The range covers the chunk only because ids ascend from its first row to its last.
        pq::Result held = m_conn.exec(
            "SELECT id, hash FROM zorbix.events WHERE machine = $1 AND id BETWEEN $2 AND $3",
            pq::Params().text(m_machine).integer(chunk.front().id()).integer(chunk.back().id()));
        if (!held.ok()) return fail(held);
        std::map<std::int64_t, std::string> hashes;
        for (int i = 0; i < held.rows(); ++i) hashes[held.integer(i, 0)] = held.bytes(i, 1);
        for (const StoredRow& row : chunk) {
            if (stored.count(row.id())) continue;
            const auto h = hashes.find(row.id());
            // A row neither stored nor held was refused, and one held with another hash differs;
            // either sends the batch to the slow path.
            if (h == hashes.end() || rowHashFrom(h->second) != row.hash) {
                clean = false;
                break;
            }
            ++out.duplicates;
        }
    }
    if (!clean) {
        if (pq::Result back = m_conn.exec("ROLLBACK TO SAVEPOINT batch"); !back.ok())
            return fail(back);
        // The savepoint precedes every chunk, so the rollback undid them all. If chunk one stored
        // 5 rows and chunk two failed the check, those 5 are sent and counted again.
        out.accepted = out.duplicates = 0;
        if (!sendOneByOne(rows, previous, out)) return out;
    }
    // Read before COMMIT, in the same transaction, so it includes this batch's rows and a failure
    // here still rolls everything back.
    pq::Result head =
        m_conn.exec("SELECT last_id, last_hash FROM zorbix.machines WHERE machine = $1",
                    pq::Params().text(m_machine));
    if (!head.ok()) return fail(head);
    if (pq::Result c = m_conn.exec("COMMIT"); !c.ok()) return fail(c);
    // No machine row, or a hash of the wrong length, leaves `head` empty although the batch is
    // committed.
    if (head.rows() == 1)
        if (auto h = rowHashFrom(head.bytes(0, 1))) out.head = Head{head.integer(0, 0), *h};
    // Also true when `refused` is set, so callers have to check both.
    out.ok = true;
    return out;
}

}  // namespace zorbix::venue
