// The venue's player accounts under load: MACHINES threads, each with its own connection as
// its own machine role, buy and cash in for PLAYERS players at random against one server for
// SECONDS. Prints movements a second and the Buy latency (median, p99, worst), then checks the
// books: every account's debt replayed from its movements with the game's own settlement
// equals the server's, to the unit, and no account is left with funds or a lease.
//   zorbix_accounts_bench CONNINFO [MACHINES] [PLAYERS] [SECONDS]
// CONNINFO names a role that may run `init` (bench/accounts_bench.sh starts such a server).

#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "player_mode/cash_in.h"
#include "venue/accounts.h"
#include "venue/schema.h"

using namespace zorbix;
using namespace zorbix::venue;
using Steady = std::chrono::steady_clock;

namespace {

// One name serves both as the role created by addMachine and as the user in the connection string,
// so the two always match.
std::string machineName(int m) { return "bench-" + std::to_string(m); }

// Each thread fills its own element without a lock, and main adds them up after the join. buyMs
// takes every Buy call, refused ones included.
struct Counts {
    std::int64_t buys = 0, cashIns = 0, held = 0, overLimit = 0, failed = 0;
    std::vector<double> buyMs;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CONNINFO [MACHINES] [PLAYERS] [SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string server = argv[1];
    const int machines = argc > 2 ? std::atoi(argv[2]) : 50;
    const int players = argc > 3 ? std::atoi(argv[3]) : 500;
    const int seconds = argc > 4 ? std::atoi(argv[4]) : 20;

    pq::Connection owner = pq::Connection::open(server, "zorbix-accounts-bench");
    if (!owner.ok()) {
        std::fprintf(stderr, "%s\n", owner.error().c_str());
        return 1;
    }
    if (Outcome o = initVenue(owner); !o.ok) {
        std::fprintf(stderr, "%s\n", o.message.c_str());
        return 1;
    }
    for (int m = 0; m < machines; ++m) addMachine(owner, machineName(m), {});
    // The user is appended to CONNINFO, so CONNINFO has to be in keyword=value form rather than a
    // URI.
    auto machineLink = [&](int m) {
        return AccountLink(
            pq::Connection::open(server + " user=" + machineName(m), "zorbix-accounts-bench"));
    };
    {
        AccountLink first = machineLink(0);
        if (!first.ok()) {
            std::fprintf(stderr, "%s\n", first.error().c_str());
            return 1;
        }
        // Player numbers run from 1 to PLAYERS, the same range the threads draw from, so every
        // drawn player has an account.
        for (int p = 1; p <= players; ++p) {
            const AccountReply r =
                first.add(newMovementId(), p, "P" + QString::number(p), "C" + QString::number(p),
                          Money::dollars(500), Money(), PasswordCost::minimum());
            if (!r.done()) {
                std::fprintf(stderr, "player %d: %s\n", p, r.message.c_str());
                return 1;
            }
        }
    }

    // Sized in full before the threads start: they hold references into it, which a reallocation
    // would leave dangling.
    std::vector<Counts> counts(static_cast<std::size_t>(machines));
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    const auto start = Steady::now();
    for (int m = 0; m < machines; ++m)
        threads.emplace_back([&, m] {
            AccountLink link = machineLink(m);
            Counts& c = counts[std::size_t(m)];
            // A thread that cannot connect counts one failure and ends. That alone makes the exit
            // code 1.
            if (!link.ok()) {
                ++c.failed;
                return;
            }
            // A fixed seed for each machine repeats its sequence of draws from run to run, though
            // how the threads interleave still varies.
            std::mt19937 random(std::uint32_t(1000 + m));
            std::uniform_int_distribution<int> player(1, players), cents(100, 5000);
            // The flag is read only between rounds, so a thread that has just bought still cashes
            // in before it ends. Stopping in between would leave an open purchase to show up in
            // the final check.
            while (!stop) {
                const int p = player(random);
                const auto t0 = Steady::now();
                const AccountReply b = link.buy(newMovementId(), p, Money::cents(cents(random)));
                c.buyMs.push_back(
                    std::chrono::duration<double, std::milli>(Steady::now() - t0).count());
                // Two threads can draw the same player at once, so this refusal is expected and
                // kept apart from the failures. The thread simply draws again.
                if (b.status == AccountStatus::Held) {
                    ++c.held;
                    continue;
                }
                if (b.status == AccountStatus::OverLimit) {
                    ++c.overLimit;
                    // Pays the debt down so that the player can buy again later. Payments appear
                    // in the replayed movements but not in the printed rate.
                    const AccountReply r = link.pay(newMovementId(), p, Money());
                    if (!r.done()) ++c.failed;
                    continue;
                }
                if (!b.done()) {
                    ++c.failed;
                    continue;
                }
                ++c.buys;
                // Play turns the bank into anything from nothing to twice what was bought.
                const Money bank = Money::cents(cents(random) * 2 - 200);
                // The bank is a fresh draw, independent of the amount bought: a draw of 100 gives
                // 0 cents and 5000 gives 9800. The last argument picks one of the two ways to cash
                // in at random.
                const AccountReply ci =
                    link.cashIn(newMovementId(), p, std::max(bank, Money()), random() % 2);
                if (ci.done())
                    ++c.cashIns;
                else
                    ++c.failed;
            }
        });
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    // The counts and the books are read only after every thread has ended, so neither can change
    // during the check.
    for (auto& t : threads) t.join();
    // Includes opening the connections and the rounds still running when the stop flag was set, so
    // it exceeds SECONDS.
    const double elapsed = std::chrono::duration<double>(Steady::now() - start).count();

    Counts all;
    for (const Counts& c : counts) {
        all.buys += c.buys;
        all.cashIns += c.cashIns;
        all.held += c.held;
        all.overLimit += c.overLimit;
        all.failed += c.failed;
        all.buyMs.insert(all.buyMs.end(), c.buyMs.begin(), c.buyMs.end());
    }
    std::sort(all.buyMs.begin(), all.buyMs.end());
    // Needs the sorted list and rounds the index down: with 1000 samples, 0.99 * 999 = 989.01
    // picks index 989.
    auto at = [&](double q) {
        return all.buyMs.empty() ? 0.0 : all.buyMs[std::size_t(q * double(all.buyMs.size() - 1))];
    };

    // The books: replay every movement, in the server's order, with the game's own rules.
    pq::Result moves = owner.exec(
        "SELECT position, kind, amount, bank, debt_before, debt_after FROM zorbix.movements "
        "ORDER BY seq");
    pq::Result accounts = owner.exec(
        "SELECT position, debt, funds, (SELECT count(*) FROM zorbix.leases) FROM "
        "zorbix.accounts ORDER BY position");
    if (!moves.ok() || !accounts.ok()) {
        std::fprintf(stderr, "the books cannot be read\n");
        return 1;
    }
    std::map<std::int64_t, Money> debt;
    std::int64_t off = 0;
    for (int i = 0; i < moves.rows(); ++i) {
        const std::int64_t p = moves.integer(i, 0);
        const std::string kind = moves.text(i, 1);
        const Money amount = Money::fromUnits(moves.integer(i, 2));
        const Money bank = Money::fromUnits(moves.integer(i, 3));
        Money& d = debt[p];
        // The replay keeps its own debt and never adopts the server's figure, so one wrong
        // movement can also show in later rows of that player. A single row can add two to the
        // count.
        if (Money::fromUnits(moves.integer(i, 4)) != d) ++off;
        // Kinds not named here leave the debt alone, so their debt_after must equal debt_before.
        if (kind == "imported" || kind == "buy")
            d = d + amount;
        else if (kind == "cash_in_printed")
            d = settle(bank, d).debt;
        else if (kind == "cash_in_applied")
            d = d - bank;
        else if (kind == "payment")
            d = d - amount;
        if (Money::fromUnits(moves.integer(i, 5)) != d) ++off;
    }
    std::int64_t leftOver = 0;
    for (int i = 0; i < accounts.rows(); ++i) {
        // An account without movements gets a default Money here, so the server must show no debt
        // for it.
        if (Money::fromUnits(accounts.integer(i, 1)) != debt[accounts.integer(i, 0)]) ++off;
        if (accounts.integer(i, 2) != 0) ++leftOver;
    }
    // The subquery repeats the same lease total on every account row, so the first row is enough.
    const std::int64_t leases = accounts.rows() ? accounts.integer(0, 3) : 0;

    std::printf("%d machines, %d players, %.1f s\n", machines, players, elapsed);
    std::printf(
        "movements: %lld buys, %lld cash-ins, %.0f a second; refused: %lld held, %lld "
        "over the limit (then paid off); failed: %lld\n",
        (long long)all.buys, (long long)all.cashIns, double(all.buys + all.cashIns) / elapsed,
        (long long)all.held, (long long)all.overLimit, (long long)all.failed);
    std::printf("Buy latency (ms) over %zu calls: median %.2f, p99 %.2f, worst %.2f\n",
                all.buyMs.size(), at(0.5), at(0.99), all.buyMs.empty() ? 0.0 : all.buyMs.back());
    std::printf(
        "books: %lld movements, %lld amounts off, %lld accounts with funds left, %lld "
        "leases left\n",
        (long long)moves.rows(), (long long)off, (long long)leftOver, (long long)leases);
    // Held and over-limit refusals do not fail the run; any other failed call does, even when the
    // books agree.
    return off == 0 && leftOver == 0 && leases == 0 && all.failed == 0 ? 0 : 1;
}
