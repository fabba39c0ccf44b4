// The venue at scale with the real shipping code: many machines (threads, each a real journal
// played by the real SlotMachine and its own Shipper) against one PostgreSQL server started
// for the run. Figures: rows accepted per second with every machine playing as fast as the
// journal allows; time from a row's local commit to the server's confirmation at play speed
// (median, p99, worst); the backlog drained after an outage; and verify and the venue report
// over a large event table. See docs/BENCHMARKS.md.
//
//   zorbix_venue_bench [--machines N] [--play S] [--fast S] [--outage S] [--rows N]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "journal/chain.h"
#include "journal/row.h"
#include "odds/exact_odds.h"
#include "pg_server.h"
#include "venue/ledger.h"
#include "venue/machine_venue.h"
#include "venue_fixture.h"

using namespace std::chrono;
using namespace zorbix;
using namespace zorbix::test;

namespace {

struct Options {
    int machines = 50;
    int playSeconds = 30;
    int fastSeconds = 10;
    int outageSeconds = 20;
    std::int64_t rows = 1'000'000;
};

double secs(steady_clock::duration d) { return duration<double>(d).count(); }

struct Machine {
    std::string name;
    std::unique_ptr<MachineJournal> journal;
    std::unique_ptr<venue::Shipper> shipper;
    std::mutex mutex;
    std::deque<std::pair<std::int64_t, steady_clock::time_point>> pending;  // row, commit
    std::vector<double> latencies;                                          // seconds
    int spins = 0;

    // One spin as the game journals it: the pull row at the lever, the settlement at tick 44.
    void spin(bool playSpeed, bool timed) {
        if (journal->game->machine.bank() < Money::dollars(10)) {
            journal->game->buy(1, Money::dollars(100));
            committed();
        }
        static const char* kDraws[] = {"123 456 781", "333 124 567", "456 123 781", "222 222 222"};
        journal->game->pull(kDraws[spins++ % 4]);
        committed();
        if (timed) record();
        if (playSpeed) std::this_thread::sleep_for(44 * 60ms);
        journal->game->settle();
        committed();
        if (timed) record();
        if (playSpeed) std::this_thread::sleep_for(400ms);
    }
    // As the game's journal writer tells the shipper after each commit.
    void committed() {
        if (shipper) shipper->nudge();
    }
    void record() {
        const std::int64_t id = journal->lastId();
        std::lock_guard lock(mutex);
        pending.emplace_back(id, steady_clock::now());
    }
    // Stamps the rows the server has confirmed since the last look.
    void look() {
        const std::int64_t confirmed = shipper->status().confirmedId;
        const auto now = steady_clock::now();
        std::lock_guard lock(mutex);
        while (!pending.empty() && pending.front().first <= confirmed) {
            latencies.push_back(secs(now - pending.front().second));
            pending.pop_front();
        }
    }
};

venue::ShipperSettings settingsFor(const PgServer& server, const Machine& m) {
    venue::ShipperSettings s;
    s.dataDir = m.journal->dir();
    s.server = server.conninfo(m.name, passwordOf(m.name));
    s.machine = m.name;
    s.idlePoll = venue::kVenueSafetyPoll;  // as the game sets it; nudged after every commit
    return s;
}

std::int64_t serverRows(const PgServer& server) {
    pq::Result r = server.superuser().exec("SELECT count(*) FROM zorbix.events");
    return r.ok() ? r.integer(0, 0) : -1;
}

bool allConfirmed(std::vector<std::unique_ptr<Machine>>& ms) {
    for (auto& m : ms)
        if (m->shipper->status().confirmedId < m->journal->lastId()) return false;
    return true;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

// Plays every machine for `length` on its own thread; the monitor stamps confirmations.
void playAll(std::vector<std::unique_ptr<Machine>>& ms, steady_clock::duration length,
             bool playSpeed, bool timed) {
    std::atomic<bool> done{false};
    std::vector<std::thread> threads;
    const auto end = steady_clock::now() + length;
    std::mt19937 rng(7);
    for (auto& m : ms) {
        const auto offset = milliseconds(std::uniform_int_distribution<int>(0, 3000)(rng));
        threads.emplace_back([&m, end, playSpeed, timed, offset] {
            if (playSpeed) std::this_thread::sleep_for(offset);  // machines out of step
            while (steady_clock::now() < end) m->spin(playSpeed, timed);
        });
    }
    std::thread monitor([&] {
        while (!done) {
            for (auto& m : ms) m->look();
            std::this_thread::sleep_for(2ms);
        }
    });
    for (auto& t : threads) t.join();
    if (timed) {
        const auto until = steady_clock::now() + 30s;
        while (!allConfirmed(ms) && steady_clock::now() < until) std::this_thread::sleep_for(5ms);
    }
    done = true;
    monitor.join();
    for (auto& m : ms) m->look();
}

// `count` rows spread over the machines, each machine's a chain of real rows (one real
// session's, renumbered and rehashed), loaded directly as the schema's owner with the
// row-by-row checks off: the figure wanted is the reading of a large table, not its filling.
void loadMachines(const PgServer& server, const std::vector<StoredRow>& sample, int first, int step,
                  int machines, std::int64_t count);

void loadRows(const PgServer& server, int machines, std::int64_t count) {
    MachineJournal source(200, 5);
    const std::vector<StoredRow> sample = source.stored();
    std::vector<std::thread> loaders;
    constexpr int kLoaders = 6;
    for (int t = 0; t < kLoaders; ++t)
        loaders.emplace_back(
            [&, t] { loadMachines(server, sample, t, kLoaders, machines, count); });
    for (auto& l : loaders) l.join();
    server.superuser().exec("ANALYZE zorbix.events");
}

void loadMachines(const PgServer& server, const std::vector<StoredRow>& sample, int first, int step,
                  int machines, std::int64_t count) {
    pq::Connection c = server.superuser();
    c.exec("SET session_replication_role = replica");
    std::string columns = "machine";
    for (const Column& col : kEventColumns) columns += std::string(", ") + col.name;
    columns += ", hash, prev_hash";
    const int perRow = int(kEventColumns.size()) + 3;
    const int batch = 60000 / perRow;
    const std::int64_t each = count / machines;
    for (int mi = first; mi < machines; mi += step) {
        const std::string name = "load-" + std::to_string(mi);
        RowHash previous = kChainStart;
        std::int64_t id = 0;
        while (id < each) {
            const int n = int(std::min<std::int64_t>(batch, each - id));
            std::string sql = "INSERT INTO zorbix.events (" + columns + ") VALUES ";
            pq::Params p;
            int param = 0;
            for (int k = 0; k < n; ++k) {
                ++id;
                const StoredRow& s = sample[std::size_t(id - 1) % sample.size()];
                Row row = s.row;
                const std::int64_t lap = (id - 1) / std::int64_t(sample.size());
                row[0] = id;
                // A settlement names its pull: keep it pointing into the same lap.
                if (auto* pull = std::get_if<std::int64_t>(&row[8]); pull && *pull > 0)
                    *pull += lap * std::int64_t(sample.size());
                if (auto* t = std::get_if<std::int64_t>(&row[2])) *t += lap * 600'000;
                const RowHash hash = chainHash(row, previous);
                sql += k ? ",(" : "(";
                for (int v = 0; v < perRow; ++v) sql += (v ? ",$" : "$") + std::to_string(++param);
                sql += ")";
                p.text(name);
                for (std::size_t col = 0; col < kEventColumns.size(); ++col) {
                    if (kEventColumns[col].type == ColumnType::Integer)
                        p.integer(std::get<std::int64_t>(row[col]));
                    else if (kEventColumns[col].type == ColumnType::Text)
                        p.text(std::get<std::string>(row[col]));
                    else
                        p.bytes(std::get<std::string>(row[col]));
                }
                p.bytes({reinterpret_cast<const char*>(hash.data()), hash.size()});
                p.bytes({reinterpret_cast<const char*>(previous.data()), previous.size()});
                previous = hash;
            }
            pq::Result r = c.exec(sql, p);
            if (!r.ok()) {
                std::fprintf(stderr, "load failed: %s\n", r.message().c_str());
                return;
            }
        }
        c.exec(
            "INSERT INTO zorbix.machines (machine, last_id, last_hash, last_contact, "
            "local_last_id) VALUES ($1, $2, $3, now(), $2)",
            pq::Params().text(name).integer(id).bytes(
                {reinterpret_cast<const char*>(previous.data()), previous.size()}));
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes, also into a file
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const long long v = std::atoll(argv[i + 1]);
        if (a == "--machines")
            o.machines = int(v);
        else if (a == "--play")
            o.playSeconds = int(v);
        else if (a == "--fast")
            o.fastSeconds = int(v);
        else if (a == "--outage")
            o.outageSeconds = int(v);
        else if (a == "--rows")
            o.rows = v;
    }
    std::printf("venue bench: %d machines, play %d s, fast %d s, outage %d s, %lld rows\n",
                o.machines, o.playSeconds, o.fastSeconds, o.outageSeconds,
                static_cast<long long>(o.rows));
    PgServer server;
    // A connection per machine and the bench's own; the report's scan with the memory and
    // workers of a small real server rather than the test server's minimum; commits reach the
    // log before they are confirmed, so the outage's immediate stop loses none.
    server.configure("max_connections = " + std::to_string(o.machines + 30) +
                     "\nsynchronous_commit = on\nshared_buffers = 1GB\nwork_mem = "
                     "64MB\nmax_parallel_workers_per_gather = 4\n");
    if (!venue::initVenue(server.superuser()).ok) return 1;
    std::vector<std::unique_ptr<Machine>> ms;
    for (int i = 0; i < o.machines; ++i) {
        auto m = std::make_unique<Machine>();
        m->name = "bar-" + std::to_string(i + 1);
        if (!venue::addMachine(server.superuser(), m->name, passwordOf(m->name)).ok) return 1;
        m->journal = std::make_unique<MachineJournal>(2, i);
        m->shipper = std::make_unique<venue::Shipper>(settingsFor(server, *m));
        ms.push_back(std::move(m));
    }
    while (!allConfirmed(ms)) std::this_thread::sleep_for(10ms);

    if (o.playSeconds > 0) {
        playAll(ms, std::chrono::seconds(o.playSeconds), true, true);
        std::vector<double> all;
        for (auto& m : ms) all.insert(all.end(), m->latencies.begin(), m->latencies.end());
        std::printf(
            "play speed: %zu rows; commit to confirmation median %.0f ms, p99 %.0f ms, "
            "worst %.0f ms\n",
            all.size(), 1000 * percentile(all, 0.5), 1000 * percentile(all, 0.99),
            1000 * percentile(all, 1.0));
    }
    if (o.fastSeconds > 0) {
        const std::int64_t before = serverRows(server);
        const auto start = steady_clock::now();
        playAll(ms, std::chrono::seconds(o.fastSeconds), false, false);
        const double played = secs(steady_clock::now() - start);
        const std::int64_t during = serverRows(server) - before;
        std::int64_t local = 0;
        for (auto& m : ms) local += m->journal->lastId();
        while (!allConfirmed(ms)) std::this_thread::sleep_for(5ms);
        const double drained = secs(steady_clock::now() - start);
        const std::int64_t total = serverRows(server) - before;
        std::printf(
            "as fast as possible: %lld rows committed in %.1f s; %.0f rows/s accepted "
            "while playing, all %lld confirmed after %.1f s (%.0f rows/s)\n",
            static_cast<long long>(total), played, double(during) / played,
            static_cast<long long>(total), drained, double(total) / drained);
        (void)local;
    }
    if (o.outageSeconds > 0) {
        server.stop(true);
        const auto cut = steady_clock::now();
        playAll(ms, std::chrono::seconds(o.outageSeconds), true, false);
        std::int64_t backlog = 0;
        for (auto& m : ms) backlog += m->journal->lastId() - m->shipper->status().confirmedId;
        server.start();
        const auto back = steady_clock::now();
        while (!allConfirmed(ms)) std::this_thread::sleep_for(5ms);
        std::printf(
            "outage of %.0f s at play speed: backlog %lld rows drained %.1f s after the "
            "server returned\n",
            secs(back - cut), static_cast<long long>(backlog), secs(steady_clock::now() - back));
    }
    for (auto& m : ms) m->shipper->stop();
    const venue::Verified played = venue::verifyVenue(server.superuser());
    std::printf("every played chain verifies: %s\n", played.intact() ? "yes" : "NO");

    if (o.rows > 0) {
        server.sql("DELETE FROM zorbix.events; DELETE FROM zorbix.machines");
        auto t0 = steady_clock::now();
        loadRows(server, o.machines, o.rows);
        std::printf("loaded %lld rows in %.0f s\n", static_cast<long long>(serverRows(server)),
                    secs(steady_clock::now() - t0));
        const std::vector<LevelOdds> table = exactTable();
        for (int run = 0; run < 3; ++run) {
            t0 = steady_clock::now();
            const venue::VenueBooks b = venue::venueBooks(
                server.superuser(), 0, std::numeric_limits<std::int64_t>::max(), {&table, 900});
            std::printf("report: %.2f s (%lld games, %zu machines%s)\n",
                        secs(steady_clock::now() - t0), static_cast<long long>(b.total.games),
                        b.machines.size(), b.error.empty() ? "" : (", " + b.error).c_str());
        }
        t0 = steady_clock::now();
        const venue::Verified v = venue::verifyVenue(server.superuser());
        std::printf("verify: %.1f s (%s)\n", secs(steady_clock::now() - t0),
                    v.intact()
                        ? "intact"
                        : (v.error + (v.machines.empty() ? "" : v.machines[0].detail)).c_str());
    }
    return 0;
}
