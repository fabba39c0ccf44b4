// The journal's costs on a real disk: one spin's two transactions (pull and settlement) with
// synchronous=FULL, what the game's thread pays when the worker thread commits them instead,
// what the worker pays to renew the journal's anchor after a money movement,
// and reading from a journal of 1,000,000 spins: the last 10 games (goal under 50 ms), a page
// deep in the history, start-up (open, recovery plan, tail check) and a year's meters.
//
// The journals live in a temporary folder under the current directory (or ZORBIX_BENCH_DIR),
// not in /tmp, which may be memory; a run on tmpfs is labelled as such.

#include <benchmark/benchmark.h>
#include <sys/vfs.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>

#include "books/operator_books.h"
#include "books/start_check.h"
#include "engine/seeded_random.h"
#include "engine/spin.h"
#include "journal/anchor.h"
#include "journal/book_sums.h"
#include "journal/history.h"
#include "journal/journal.h"
#include "journal/journal_writer.h"
#include "journal/records.h"
#include "journal/recovery.h"
#include "journal/verify.h"
#include "odds/shared_table.h"

namespace {

using namespace zorbix;

class StepClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(m_ms += 3000, Qt::UTC); }

private:
    mutable std::int64_t m_ms = 1709294400000;
};

QString benchFolder() {
    const QByteArray dir = qgetenv("ZORBIX_BENCH_DIR");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

std::string diskLabel(const QString& dir) {
    struct statfs fs {};
    if (statfs(QFile::encodeName(dir).constData(), &fs) == 0 && fs.f_type == 0x01021994)
        return "tmpfs: not a real disk";
    return "disk";
}

// A spin as the machine plays it: stake, draw and score at the pull, settle at the end.
struct Simulation {
    SeededRandom random{1};
    Accounts accounts;
    const BetLevel* level = findBetLevel(8);

    struct Spin {
        Event pull, settle;
    };
    Spin spin() {
        const Before before{accounts.bank, accounts.jackpot, 1};
        const SpinOutcome outcome = PullSpin(random, *level, accounts);
        Event pull = pullEvent(before, 1, *level, outcome);
        const Before mid{accounts.bank, accounts.jackpot, 1};
        SettleSpin(outcome, *level, accounts);
        Event settle =
            settleEvent(mid, {accounts.bank, accounts.jackpot, accounts.counters, 1}, *level);
        return {std::move(pull), std::move(settle)};
    }
};

// One iteration of a manually timed benchmark: times `step`, keeping the slowest.
template <typename Step>
void timeIteration(benchmark::State& state, double& worst, Step&& step) {
    const auto t0 = std::chrono::steady_clock::now();
    step();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(s);
    worst = std::max(worst, s);
}

void BM_SpinTransactions(benchmark::State& state) {
    QTemporaryDir dir(benchFolder() + QStringLiteral("/journal-bench-XXXXXX"));
    StepClock clock;
    auto opened = Journal::open(dir.path(), clock);
    if (!opened.journal) {
        state.SkipWithError(opened.status.error.toStdString().c_str());
        return;
    }
    Journal& journal = *opened.journal;
    (void)journal.append(sessionStartEvent({}));
    Simulation sim;
    double worst = 0;
    for (auto _ : state) {
        auto spin = sim.spin();
        bool ok = false;
        timeIteration(state, worst, [&] {
            ok = journal.append(std::move(spin.pull)).ok() &&
                 journal.append(std::move(spin.settle)).ok();
        });
        if (!ok) state.SkipWithError("append failed");
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.SetLabel(diskLabel(dir.path()));
}
BENCHMARK(BM_SpinTransactions)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// What the animation's thread pays per spin when the writer commits: posting two events.
void BM_SpinPostedToWriter(benchmark::State& state) {
    QTemporaryDir dir(benchFolder() + QStringLiteral("/journal-bench-XXXXXX"));
    StepClock clock;
    auto opened = Journal::open(dir.path(), clock);
    if (!opened.journal) {
        state.SkipWithError(opened.status.error.toStdString().c_str());
        return;
    }
    JournalWriter writer(*opened.journal);
    writer.post(sessionStartEvent({}));
    Simulation sim;
    double worst = 0;
    for (auto _ : state) {
        auto spin = sim.spin();
        JournalWriter::Ticket t{};
        timeIteration(state, worst, [&] {
            writer.post(std::move(spin.pull));
            t = writer.post(std::move(spin.settle));
        });
        // A spin lasts 44 ticks; the next one is posted only after this one is on disk.
        state.PauseTiming();
        (void)writer.wait(t);
        state.ResumeTiming();
    }
    state.counters["worst_us"] = worst * 1e6;
    state.SetLabel(diskLabel(dir.path()));
}
BENCHMARK(BM_SpinPostedToWriter)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

// What the worker pays after each row to renew journal.anchor (a whole-file
// replacement: two syncs). Nobody waits for it: the row's waiter is released before.
void BM_AnchorRenewed(benchmark::State& state) {
    QTemporaryDir dir(benchFolder() + QStringLiteral("/journal-bench-XXXXXX"));
    const QString path = anchorPath(dir.path());
    ChainAnchor anchor{1, {}};
    double worst = 0;
    for (auto _ : state) {
        ++anchor.id;
        bool ok = false;
        timeIteration(state, worst, [&] { ok = writeAnchor(path, anchor).ok(); });
        if (!ok) state.SkipWithError("the anchor could not be written");
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.SetLabel(diskLabel(dir.path()));
}
BENCHMARK(BM_AnchorRenewed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// One journal of a million spins, built once in a single transaction and left open for the
// crash-free case: its last row is a settlement, so a start finds a session to restore.
class BigJournal {
public:
    static BigJournal& get() {
        static BigJournal j;
        return j;
    }
    QString dir() const { return m_dir.path(); }
    bool ok() const { return m_ok; }

private:
    BigJournal() : m_dir(benchFolder() + QStringLiteral("/journal-bench-XXXXXX")) {
        constexpr std::int64_t kSpins = 1000000;
        const auto t0 = std::chrono::steady_clock::now();
        auto opened = Journal::open(m_dir.path(), m_clock);
        if (!opened.journal) return;
        Simulation sim;
        std::int64_t n = 0;
        std::optional<Event> pending;
        bool started = false;
        Status s = opened.journal->appendStream([&](Event& e) {
            if (!started) {
                started = true;
                e = sessionStartEvent({});
                return true;
            }
            if (pending) {
                e = std::move(*pending);
                pending.reset();
                return true;
            }
            if (n++ == kSpins) return false;
            auto spin = sim.spin();
            spin.pull.player = spin.settle.player = 1 + int(n % 4);
            e = std::move(spin.pull);
            pending = std::move(spin.settle);
            return true;
        });
        m_ok = s.ok();
        const double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "built a journal of %lld spins in %.1f s: %.0f MB on %s\n",
                     static_cast<long long>(kSpins), secs,
                     double(QFileInfo(journalPath(m_dir.path())).size()) / 1e6,
                     diskLabel(m_dir.path()).c_str());
    }

    QTemporaryDir m_dir;
    StepClock m_clock;
    bool m_ok = false;
};

std::unique_ptr<JournalReader> bigReader(benchmark::State& state) {
    BigJournal& big = BigJournal::get();
    if (!big.ok()) {
        state.SkipWithError("the big journal could not be built");
        return nullptr;
    }
    auto [reader, status] = JournalReader::open(big.dir());
    if (!reader) state.SkipWithError(status.error.toStdString().c_str());
    return std::move(reader);
}

void BM_LastTenGamesOfAMillion(benchmark::State& state) {
    auto reader = bigReader(state);
    if (!reader) return;
    HistoryQuery q;
    q.player = int(state.range(0));
    for (auto _ : state) {
        auto page = lastGames(reader->rows(), q);
        if (!page.ok() || page.value.games.size() != 10) state.SkipWithError("no page");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_LastTenGamesOfAMillion)->Arg(kAnyPlayer)->Arg(3)->Unit(benchmark::kMicrosecond);

// Ten games from the middle of the history, by the id of the last game shown.
void BM_TenGamesHalfWayBack(benchmark::State& state) {
    auto reader = bigReader(state);
    if (!reader) return;
    HistoryQuery q;
    q.beforeId = 1000000;
    for (auto _ : state) {
        auto page = lastGames(reader->rows(), q);
        if (!page.ok() || page.value.games.size() != 10) state.SkipWithError("no page");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_TenGamesHalfWayBack)->Unit(benchmark::kMicrosecond);

// What a start costs the game: open with its checks, plan the recovery, check the tail.
void BM_StartUpOnAMillion(benchmark::State& state) {
    if (!bigReader(state)) return;
    StepClock clock;
    for (auto _ : state) {
        auto opened = Journal::open(BigJournal::get().dir(), clock);
        if (!opened.journal) {
            state.SkipWithError("cannot open");
            break;
        }
        auto plan = planRecovery(opened.journal->rows());
        auto tail = verifyTail(opened.journal->rows(), 100);
        if (!plan.ok() || !plan.value || !tail.ok() || !tail.value.intact())
            state.SkipWithError("start-up checks failed");
    }
}
BENCHMARK(BM_StartUpOnAMillion)->Unit(benchmark::kMillisecond);

void BM_MetersOfAMillion(benchmark::State& state) {
    auto reader = bigReader(state);
    if (!reader) return;
    for (auto _ : state) {
        auto m = machineMeters(reader->rows(), {0, std::numeric_limits<std::int64_t>::max()});
        if (!m.ok() || m.value.games != 1000000) state.SkipWithError("meters");
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_MetersOfAMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholeChainOfAMillion(benchmark::State& state) {
    auto reader = bigReader(state);
    if (!reader) return;
    for (auto _ : state) {
        auto c = verifyChain(reader->rows(), 1, std::numeric_limits<std::int64_t>::max());
        if (!c.ok() || !c.value.intact()) state.SkipWithError("chain");
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_WholeChainOfAMillion)->Unit(benchmark::kMillisecond)->Iterations(1);

// The game's start-up check of the books: a read-only open and the newest rows' chain.
void BM_BooksStartCheckOnAMillion(benchmark::State& state) {
    if (!bigReader(state)) return;
    for (auto _ : state) {
        const QString warning = checkBooksAtStart(BigJournal::get().dir());
        if (!warning.isEmpty()) state.SkipWithError(warning.toStdString().c_str());
    }
}
BENCHMARK(BM_BooksStartCheckOnAMillion)->Unit(benchmark::kMillisecond);

// The reports window's meters over the whole million: the chain over the period, the sums
// and the pages; the reason the window reads on a worker thread.
void BM_MetersReportOfAMillion(benchmark::State& state) {
    auto reader = bigReader(state);
    if (!reader) return;
    const Period all{0, std::numeric_limits<std::int64_t>::max(), QStringLiteral("all")};
    const auto& table = sharedExactTable();
    for (auto _ : state) {
        OperatorBooks books(reader->rows(), {all, QDateTime::currentDateTime()});
        auto r = books.meters(table);
        if (!r.ok() || !r.value.intact) state.SkipWithError("meters report");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_MetersReportOfAMillion)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
