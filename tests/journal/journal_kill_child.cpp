// Helper process for the journal kill test: plays a random game against the journal until it
// is killed, starting the way the game does (recovery, then a session start). After every
// committed event it writes "T<id>" with the journal's newest row on stdout.
// Usage: journal_kill_child <folder> <seed>
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/bet_levels.h"
#include "engine/spin.h"
#include "journal/journal.h"
#include "journal/records.h"
#include "journal/recovery.h"

using namespace zorbix;

namespace {

Journal* g_journal = nullptr;

void report(std::int64_t id) {
    std::printf("T%lld\n", static_cast<long long>(id));
    std::fflush(stdout);
}

Event commit(Event e) {
    auto written = g_journal->append(std::move(e));
    if (!written.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(written.status.error));
        std::exit(4);
    }
    report(written.value.id);
    return written.value;
}

// Draws from a seeded generator, as the machine draws from its random source.
class Draw : public RandomSource {
public:
    explicit Draw(std::mt19937& rng) : m_rng(rng) {}
    int uniform(int lo, int hi) override { return lo + int(m_rng() % unsigned(hi - lo + 1)); }

private:
    std::mt19937& m_rng;
};

}  // namespace

int main(int argc, char** argv) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc != 3) return 2;
    SystemClock clock;
    auto opened = Journal::open(QString::fromLocal8Bit(argv[1]), clock);
    if (!opened.journal) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.status.error));
        return 3;
    }
    g_journal = opened.journal.get();
    std::mt19937 rng(unsigned(std::atoi(argv[2])));
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };

    // Start-up: what recovery restores, or what the last clean Exit stored.
    GameState state;
    auto recovered = g_journal->recover();
    if (!recovered.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(recovered.status.error));
        return 5;
    }
    if (recovered.value) {
        state = recovered.value->state;
    } else if (auto last = g_journal->rows().last(); last.ok() && last.value) {
        state = {Money(), last.value->jackpotAfter, *last.value->counters, 0};
    }
    auto debts = lastDebts(g_journal->rows());
    if (!debts.ok()) return 6;
    report(g_journal->rows().tail().value.first);
    commit(sessionStartEvent(state));

    Accounts accounts{state.bank, state.jackpot, state.counters};
    int player = state.player;
    Draw draw(rng);
    auto before = [&] { return Before{accounts.bank, accounts.jackpot, player}; };
    for (;;) {
        switch (pick(10)) {
            default: {  // a spin, most of the time
                const BetLevel& level = BetLevels()[std::size_t(pick(10))];
                if (!spinFits(accounts, level)) break;
                const Before b = before();
                const SpinOutcome spin = PullSpin(draw, level, accounts);
                commit(pullEvent(b, 1 + pick(12), level, spin));
                const Before mid = before();
                SettleSpin(spin, level, accounts);
                commit(settleEvent(
                    mid, {accounts.bank, accounts.jackpot, accounts.counters, player}, level));
                break;
            }
            case 0: {
                const int p = 1 + pick(5);
                const Money amount = Money::dollars(1 + pick(100));
                const Before b = before();
                commit(buyEvent(b, p, "Player", amount, debts.value[p]));
                debts.value[p] += amount;
                accounts.bank += amount;
                player = p;
                break;
            }
            case 1: {
                if (accounts.bank.units() <= 0) break;
                Money debt = debts.value[player], bank = accounts.bank;
                const Money debtBefore = debt;
                if (debt.units() > 0) {
                    const Money taken = std::min(debt, bank);
                    debt -= taken;
                    bank -= taken;
                }
                commit(cashInEvent(before(), CashInWay::PrintWinnings, "Player", bank, debtBefore,
                                   debt, "report"));
                debts.value[player] = debt;
                accounts.bank = Money();
                break;
            }
            case 2: {
                if (pick(10) != 0) break;
                // A clean Exit and the next run's start.
                commit(exitEvent({accounts.bank, accounts.jackpot, accounts.counters, player}));
                accounts.bank = Money();
                player = 0;
                commit(sessionStartEvent({accounts.bank, accounts.jackpot, accounts.counters, 0}));
                break;
            }
        }
    }
}
