// A machine played for years: journals of 10^3, 10^5 and 10^6 spins (10^7 with --long), built
// with the journal's own writing code (real rows, real chain, real anchor), about 5,000 spins a
// day with purchases and cash-ins among them. At each size it times what a player or operator
// opens and what the machine does at every start, prints each figure's ratio against the
// smallest journal and whether its goal holds:
//
//   - open: each within 1.2x of its time at 10^3 and at most 5 ms (window thread);
//   - whole-history reports: under 500 ms;
//   - bytes written per spin: reported, no goal.
//
// The built journals are kept in a folder of the build (ZORBIX_YEARS_DIR, or journals/ beside
// this program), so a second run starts measuring at once. A journal whose format is older
// than the program's is upgraded by the first open, before anything is timed.
//
//   build/bench/zorbix_years_bench [--long] [--sizes 1000,100000] [--runs N]

#include <sys/vfs.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "books/operator_books.h"
#include "books/start_check.h"
#include "engine/seeded_random.h"
#include "engine/spin.h"
#include "journal/anchor.h"
#include "journal/book_sums.h"
#include "journal/history.h"
#include "journal/journal.h"
#include "journal/journal_file.h"
#include "journal/records.h"
#include "journal/recovery.h"
#include "journal/verify.h"
#include "odds/shared_table.h"

namespace {

using namespace zorbix;

// One row every 8.64 s: 10,000 rows, 5,000 spins a day.
constexpr std::int64_t kRowStepMs = 8640;
constexpr std::int64_t kStartMs = 1704067200000;  // 2024-01-01 00:00 UTC
constexpr int kPlayers = 4;
constexpr std::int64_t kMoneyEvery = 250;  // spins between a purchase and a cash-in

class StepClock : public Clock {
public:
    explicit StepClock(std::int64_t start = kStartMs) : m_ms(start) {}
    QDateTime now() const override {
        return QDateTime::fromMSecsSinceEpoch(m_ms += kRowStepMs, Qt::UTC);
    }

private:
    mutable std::int64_t m_ms;
};

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

bool onTmpfs(const QString& dir) {
    struct statfs fs {};
    return statfs(QFile::encodeName(dir).constData(), &fs) == 0 && fs.f_type == 0x01021994;
}

// Bytes this process handed to write() so far (the log, the file, the anchor).
std::int64_t bytesWritten() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar:")) return line.mid(6).trimmed().toLongLong();
    return 0;
}

// The machine's play: stake, draw and score at the pull, settle at the end; between the
// spins the players buy and cash in, and the statistics are reset once near the start.
struct Machine {
    SeededRandom random{7};
    Accounts accounts;
    const BetLevel* level = findBetLevel(8);
    std::int64_t spins = 0;
    Money debt[kPlayers + 1];

    // The next events in order into `out`.
    void next(std::vector<Event>& out) {
        const int player = 1 + int(spins % kPlayers);
        if (spins % kMoneyEvery == 0) {
            const Money amount = Money::fromUnits(20 * Money::kScale);
            out.push_back(buyEvent({accounts.bank, accounts.jackpot, player}, player, "Player",
                                   amount, debt[player]));
            debt[player] += amount;
            accounts.bank += amount;
        }
        if (spins == 1)
            out.push_back(
                countersResetEvent({accounts.bank, accounts.jackpot, player}, SpinCounters{}));
        const Before before{accounts.bank, accounts.jackpot, player};
        const SpinOutcome outcome = PullSpin(random, *level, accounts);
        out.push_back(pullEvent(before, 1, *level, outcome));
        const Before mid{accounts.bank, accounts.jackpot, player};
        SettleSpin(outcome, *level, accounts);
        out.push_back(
            settleEvent(mid, {accounts.bank, accounts.jackpot, accounts.counters, player}, *level));
        if (spins % kMoneyEvery == kMoneyEvery / 2 && accounts.bank > Money()) {
            const Money paid = accounts.bank;
            out.push_back(cashInEvent({accounts.bank, accounts.jackpot, player},
                                      CashInWay::PrintWinnings, "Player", paid, debt[player],
                                      debt[player], "Cash-In report"));
            accounts.bank = Money();
        }
        ++spins;
    }
};

// journals/<spins>/ with journal.db and journal.anchor; built once, then reused.
QString built(const QString& root, std::int64_t spins) {
    const QString dir = QDir(root).filePath(QString::number(spins));
    const QString done = QDir(dir).filePath(QStringLiteral("built"));
    if (QFileInfo::exists(done)) return dir;
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const auto t0 = std::chrono::steady_clock::now();
    StepClock clock;
    {
        auto opened = Journal::open(dir, clock);
        if (!opened.journal) {
            std::fprintf(stderr, "%s\n", qPrintable(opened.status.error));
            return {};
        }
        Machine machine;
        std::vector<Event> queue;
        std::size_t at = 0;
        bool started = false;
        Status s = opened.journal->appendStream([&](Event& e) {
            if (!started) {
                started = true;
                e = sessionStartEvent({});
                return true;
            }
            if (at == queue.size()) {
                if (machine.spins == spins) return false;
                queue.clear();
                at = 0;
                machine.next(queue);
            }
            e = std::move(queue[at++]);
            return true;
        });
        auto head = chainAnchor(opened.journal->rows());
        if (!s.ok() || !head.ok() || !writeAnchor(anchorPath(dir), head.value).ok()) {
            std::fprintf(stderr, "building %lld spins failed: %s\n", static_cast<long long>(spins),
                         qPrintable(s.error));
            return {};
        }
        (void)opened.journal->foldLog();
    }
    QFile(done).open(QIODevice::WriteOnly);
    std::fprintf(stderr, "built %lld spins in %.1f s: %.0f MB\n", static_cast<long long>(spins),
                 secondsSince(t0), double(QFileInfo(journalPath(dir)).size()) / 1e6);
    return dir;
}

// The median, smallest and largest of `runs` timings of `step` in milliseconds; `step`
// returns false when what it measured went wrong.
struct Timing {
    double median = 0, low = 0, high = 0;
    bool ok = true;
};

Timing timed(int runs, const std::function<bool()>& step) {
    std::vector<double> ms;
    Timing t;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        t.ok = step() && t.ok;
        ms.push_back(secondsSince(t0) * 1e3);
    }
    std::sort(ms.begin(), ms.end());
    t.median = ms[ms.size() / 2];
    t.low = ms.front();
    t.high = ms.back();
    return t;
}

enum class Goal { Flat, Under500, None };

struct Measure {
    const char* name;
    Goal goal;
    bool slow;  // runs once at the larger sizes
    std::function<bool(const QString& dir, const JournalRows& rows, std::int64_t spins)> step;
};

const Period kAllTime{0, std::numeric_limits<std::int64_t>::max()};

// The last whole day of a journal of `spins` spins (the first one, for less than two days:
// then it holds fewer rows than a day of play, so its ratios run high and carry no goal).
Period lastDay(std::int64_t spins) {
    const std::int64_t end = kStartMs + spins * 2 * kRowStepMs;
    const std::int64_t day = 24 * 3600 * 1000;
    const std::int64_t from = std::max(kStartMs, (end / day - 1) * day);
    return {from, from + day};
}

OperatorBooks books(const JournalRows& rows, const Period& p) {
    return OperatorBooks(rows, {p, QDateTime::currentDateTime()});
}

std::vector<Measure> measures() {
    const auto& table = sharedExactTable();
    return {
        {"start: open, recovery plan, tail check", Goal::Flat, false,
         [](const QString& dir, const JournalRows&, std::int64_t) {
             StepClock clock;
             auto opened = Journal::open(dir, clock);
             if (!opened.journal) return false;
             opened.journal->checkAhead();
             auto plan = planRecovery(opened.journal->rows());
             opened.journal->keepAsFound();
             return plan.ok() && plan.value.has_value();
         }},
        {"books check at start", Goal::Flat, false,
         [](const QString& dir, const JournalRows&, std::int64_t) {
             return checkBooksAtStart(dir).isEmpty();
         }},
        {"View Statistics (play since the reset)", Goal::Flat, false,
         [](const QString&, const JournalRows& rows, std::int64_t spins) {
             auto play = playSinceReset(rows);
             return play.ok() && play.value.meters.games == spins - 1;
         }},
        {"Game History open (count, first page)", Goal::Flat, false,
         [](const QString&, const JournalRows& rows, std::int64_t spins) {
             auto tail = rows.tail();
             auto count = countGames(rows);
             HistoryQuery q;
             q.limit = 20;
             q.beforeId = tail.ok() ? tail.value.first + 1 : 0;
             auto page = lastGames(rows, q);
             return tail.ok() && count.ok() && count.value == spins && page.ok() &&
                    page.value.games.size() == std::size_t(std::min<std::int64_t>(20, spins));
         }},
        {"Game History, half-way: older, then newer", Goal::Flat, false,
         [](const QString&, const JournalRows& rows, std::int64_t) {
             // As the window pages: by the last game shown, then back by the first.
             auto tail = rows.tail();
             HistoryQuery q;
             q.limit = 20;
             q.beforeId = tail.ok() ? tail.value.first / 2 : 0;
             auto older = lastGames(rows, q);
             if (!older.ok() || older.value.games.size() != 20) return false;
             q.beforeId = tail.value.first + 1;
             q.afterId = older.value.games.front().pull.id;
             auto newer = lastGames(rows, q);
             return newer.ok() && newer.value.games.size() == 20;
         }},
        {"meters report, one day", Goal::None, false,
         [&table](const QString&, const JournalRows& rows, std::int64_t spins) {
             auto b = books(rows, lastDay(spins));
             auto r = b.meters(table);
             return r.ok() && r.value.intact;
         }},
        {"meters report, whole history", Goal::Under500, true,
         [&table](const QString&, const JournalRows& rows, std::int64_t) {
             auto b = books(rows, kAllTime);
             auto r = b.meters(table);
             return r.ok() && r.value.intact;
         }},
        {"statement of player 1, whole history", Goal::Under500, true,
         [](const QString&, const JournalRows& rows, std::int64_t) {
             auto b = books(rows, kAllTime);
             auto r = b.statement(1);
             return r.ok() && r.value.intact;
         }},
        {"cash-in list, whole history", Goal::Under500, true,
         [](const QString&, const JournalRows& rows, std::int64_t) {
             auto b = books(rows, kAllTime);
             auto r = b.cashInList();
             return r.ok() && r.value.intact;
         }},
        {"chain check since the recorded one", Goal::Flat, false,
         [](const QString&, const JournalRows& rows, std::int64_t) {
             auto c = verifyChainSinceChecked(rows, 1, std::numeric_limits<std::int64_t>::max());
             return c.ok() && c.value.intact();
         }},
        {"whole chain check (full)", Goal::None, true,
         [](const QString&, const JournalRows& rows, std::int64_t) {
             auto c = verifyChain(rows, 1, std::numeric_limits<std::int64_t>::max());
             return c.ok() && c.value.intact();
         }},
    };
}

// Spins appended to a copy of the journal, as the game commits them (a transaction each for
// the pull and the settlement): the bytes written (the log and its fold into the file) and the time
// per spin.
struct Appended {
    double bytesPerSpin = 0;
    double msPerSpin = 0;
    bool ok = false;
};

Appended appendSpins(const QString& dir, std::int64_t spins) {
    const QString copy = dir + QStringLiteral("-copy");
    QDir(copy).removeRecursively();
    QDir().mkpath(copy);
    Appended a;
    if (!QFile::copy(journalPath(dir), journalPath(copy)) ||
        !QFile::copy(anchorPath(dir), anchorPath(copy)))
        return a;
    {
        StepClock clock(kStartMs + spins * 3 * kRowStepMs);
        auto opened = Journal::open(copy, clock);
        if (!opened.journal) return a;
        Journal& journal = *opened.journal;
        Machine machine;
        machine.spins = 2;  // no purchase, reset or cash-in: spins only
        constexpr int kSpins = 200;
        a.ok = true;
        const std::int64_t before = bytesWritten();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kSpins; ++i) {
            std::vector<Event> events;
            machine.next(events);
            machine.spins = 2;
            for (Event& e : events) a.ok = journal.append(std::move(e)).ok() && a.ok;
        }
        a.msPerSpin = secondsSince(t0) * 1e3 / kSpins;
        a.bytesPerSpin = double(bytesWritten() - before) / kSpins;
    }
    QDir(copy).removeRecursively();
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::int64_t> sizes{1000, 100000, 1000000};
    int runs = 7;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--long")) {
            sizes.push_back(10000000);
        } else if (!std::strcmp(argv[i], "--sizes") && i + 1 < argc) {
            sizes.clear();
            for (const QByteArray& n : QByteArray(argv[++i]).split(','))
                sizes.push_back(n.toLongLong());
        } else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--long] [--sizes N,N,...] [--runs N]\n", argv[0]);
            return 2;
        }
    }
    const QByteArray env = qgetenv("ZORBIX_YEARS_DIR");
    const QString root =
        env.isEmpty()
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("journals"))
            : QString::fromLocal8Bit(env);
    QDir().mkpath(root);
    if (onTmpfs(root)) std::printf("note: %s is tmpfs, not a real disk\n", qPrintable(root));

    const auto list = measures();
    std::map<std::string, std::vector<Timing>> figures;
    std::vector<Appended> appended;
    for (std::int64_t spins : sizes) {
        const QString dir = built(root, spins);
        if (dir.isEmpty()) return 1;
        {
            // A journal of an older format is upgraded by its first write: here, once, by a
            // row that counts no game (New Game), not in a timed step.
            StepClock clock(kStartMs + spins * 3 * kRowStepMs);
            auto opened = Journal::open(dir, clock);
            if (!opened.journal) {
                std::fprintf(stderr, "%s\n", qPrintable(opened.status.error));
                return 1;
            }
            auto format = journalFormat(opened.journal->rows().db());
            if (format.ok() && format.value < kJournalFormat) {
                const auto t0 = std::chrono::steady_clock::now();
                auto last = opened.journal->rows().last();
                auto written = last.ok() && last.value
                                   ? opened.journal->append(newGameEvent({last.value->bankAfter,
                                                                          last.value->jackpotAfter,
                                                                          last.value->player}))
                                   : Result<Event>::failure(last.status);
                if (!written.ok()) {
                    std::fprintf(stderr, "%s\n", qPrintable(written.status.error));
                    return 1;
                }
                std::fprintf(stderr, "upgraded the journal of %lld spins in %.1f s\n",
                             static_cast<long long>(spins), secondsSince(t0));
            }
            // The administrator's full check records how far the chain fits, as the writer
            // does a chunk at a time in play.
            auto checked = chainChecked(opened.journal->rows());
            auto tail = opened.journal->rows().tail();
            if (checked.ok() && tail.ok() &&
                (!checked.value || checked.value->id + 1024 < tail.value.first)) {
                const auto t0 = std::chrono::steady_clock::now();
                auto full = opened.journal->checkWholeJournal();
                if (!full.ok() || !full.value.intact()) {
                    std::fprintf(stderr, "the full chain check failed\n");
                    return 1;
                }
                std::fprintf(stderr, "checked the whole chain of %lld spins in %.1f s\n",
                             static_cast<long long>(spins), secondsSince(t0));
            }
        }
        auto reader = JournalReader::open(dir);
        if (!reader.reader) {
            std::fprintf(stderr, "%s\n", qPrintable(reader.status.error));
            return 1;
        }
        for (const Measure& m : list) {
            const int n = m.slow && spins > 100000 ? 1 : runs;
            Timing t = timed(n, [&] { return m.step(dir, reader.reader->rows(), spins); });
            figures[m.name].push_back(t);
        }
        appended.push_back(appendSpins(dir, spins));
    }

    std::printf("\n%-42s", "milliseconds (median, min-max)");
    for (std::int64_t s : sizes) std::printf(" %22lld", static_cast<long long>(s));
    std::printf("   goal\n");
    bool allHold = true;
    for (const Measure& m : list) {
        const auto& ts = figures[m.name];
        std::printf("%-42s", m.name);
        bool holds = true;
        for (std::size_t i = 0; i < ts.size(); ++i) {
            const double ratio = ts[i].median / std::max(ts[0].median, 1e-6);
            char cell[64];
            std::snprintf(cell, sizeof cell, "%.2f (%.2f-%.2f) %.2fx%s", ts[i].median, ts[i].low,
                          ts[i].high, ratio, ts[i].ok ? "" : "!");
            std::printf(" %22s", cell);
            holds = holds && ts[i].ok;
            if (m.goal == Goal::Flat) holds = holds && ratio <= 1.2 && ts[i].median <= 5;
            if (m.goal == Goal::Under500) holds = holds && ts[i].median < 500;
        }
        const char* goal = m.goal == Goal::Flat       ? "<=1.2x, <=5 ms"
                           : m.goal == Goal::Under500 ? "<500 ms"
                                                      : "";
        std::printf("   %s%s\n", goal, m.goal == Goal::None ? "" : holds ? ": holds" : ": FAILS");
        if (m.goal != Goal::None) allHold = allHold && holds;
    }
    std::printf("%-42s", "a spin's two commits, ms");
    for (const Appended& a : appended) std::printf(" %22.2f", a.msPerSpin);
    std::printf("\n%-42s", "bytes written per spin (log and file)");
    for (const Appended& a : appended) std::printf(" %22.0f", a.bytesPerSpin);
    std::printf("\n\n%s\n", allHold ? "every goal holds" : "some goals fail");
    return 0;
}
