#include "venue/machine_accounts.h"

#include <atomic>
#include <cstdio>
#include <future>

#include "venue/accounts.h"
#include "venue/link.h"

namespace zorbix::venue {

namespace {

// How often the player this machine holds gives a sign of life to its lease while nobody
// buys or cashes in: well inside the minute after which the administration may release it.
constexpr auto kRenewEvery = std::chrono::seconds(15);

AccountReply unreachable(std::string why) {
    AccountReply r;
    r.status = AccountStatus::Unreachable;
    r.message = std::move(why);
    return r;
}

}  // namespace

// What the worker owns. It may outlive the MachineAccounts: a statement held by a cut network
// finishes on its own after the game has gone on (or ended).
struct MachineAccounts::Shared {
    std::string server, machine;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<AccountReply()>> jobs;
    bool stopping = false;
    // Worker only: the link, made again after a connection was lost, and the player held.
    std::unique_ptr<AccountLink> link;
    int leased = 0;

    AccountLink* connected(std::string& why) {
        if (link && link->ok()) return link.get();
        link.reset();
        MachineLink login = MachineLink::connect(server, machine);
        if (!login.ok()) {
            why = login.error();
            return nullptr;
        }
        auto made = std::make_unique<AccountLink>(login.takeConnection());
        if (!made->ok()) {
            why = made->error();
            return nullptr;
        }
        link = std::move(made);
        return link.get();
    }
};

MachineAccounts::MachineAccounts(MachineAccountsSettings settings)
    : m_settings(std::move(settings)), m_shared(std::make_shared<Shared>()) {
    m_shared->server = m_settings.server;
    m_shared->machine = m_settings.machine;
    std::thread([shared = m_shared] {
        for (;;) {
            std::packaged_task<AccountReply()> job;
            {
                std::unique_lock lock(shared->mutex);
                const bool woken = shared->wake.wait_for(
                    lock, kRenewEvery, [&] { return shared->stopping || !shared->jobs.empty(); });
                if (shared->stopping) return;
                if (woken) {
                    job = std::move(shared->jobs.front());
                    shared->jobs.pop_front();
                }
            }
            if (job.valid()) {
                job();
            } else if (shared->leased != 0) {
                std::string why;
                if (AccountLink* l = shared->connected(why))
                    if (l->renewLease(shared->leased) == false) shared->leased = 0;
            }
        }
    }).detach();
}

MachineAccounts::~MachineAccounts() {
    std::lock_guard lock(m_shared->mutex);
    m_shared->stopping = true;
    m_shared->jobs.clear();
    m_shared->wake.notify_all();
}

AccountReply MachineAccounts::run(std::function<AccountReply(AccountLink&, int& leased)> job,
                                  const std::string& what, std::chrono::milliseconds wait) {
    std::packaged_task<AccountReply()> task([job = std::move(job), shared = m_shared] {
        std::string why;
        AccountLink* link = shared->connected(why);
        if (!link) return unreachable(why);
        AccountReply r = job(*link, shared->leased);
        if (r.status == AccountStatus::Unreachable) shared->link.reset();
        return r;
    });
    std::future<AccountReply> reply = task.get_future();
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->jobs.push_back(std::move(task));
        m_shared->wake.notify_one();
    }
    const auto deadline =
        std::chrono::steady_clock::now() + (wait.count() > 0 ? wait : m_settings.timeout);
    while (reply.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // The call goes on without us: what it did is known to the server under its
            // movement id, and the movement stays open here until the next start asks.
            std::fprintf(stderr, "zorbix-slots: the venue server did not answer in time (%s)\n",
                         what.c_str());
            return unreachable("the venue server did not answer in time");
        }
        if (m_settings.pump) m_settings.pump();
    }
    return reply.get();
}

AccountReply MachineAccounts::findByCode(const QString& code) {
    return run([code](AccountLink& l, int&) { return l.findByCode(code); }, "an access code");
}

AccountReply MachineAccounts::buy(const std::string& movement, int position, Money amount) {
    return run(
        [=](AccountLink& l, int& leased) {
            AccountReply r = l.buy(movement, position, amount);
            if (r.done()) leased = position;
            return r;
        },
        "Buy, movement " + movement);
}

AccountReply MachineAccounts::cashIn(const std::string& movement, int position, Money bank,
                                     bool printed) {
    return run(
        [=](AccountLink& l, int& leased) {
            AccountReply r = l.cashIn(movement, position, bank, printed);
            if (r.done()) leased = 0;
            return r;
        },
        "Cash-In, movement " + movement);
}

// Both are asked once, at start: they wait like the others, and an answer that does not come
// in time counts as not asked.
std::optional<std::optional<ServerMovement>> MachineAccounts::movement(const std::string& id) {
    // Shared: a worker still at it after the wait ended writes into its own copy.
    auto found = std::make_shared<std::optional<std::optional<ServerMovement>>>();
    const AccountReply r = run(
        [found, id](AccountLink& l, int&) {
            AccountReply out;
            *found = l.movement(id);
            out.status = *found ? AccountStatus::Done : AccountStatus::Unreachable;
            return out;
        },
        "movement " + id);
    if (!r.done()) return std::nullopt;
    return *found;
}

bool MachineAccounts::releaseThisMachinesLeases() {
    return run(
               [](AccountLink& l, int& leased) {
                   AccountReply out;
                   out.status = l.releaseThisMachinesLeases() ? AccountStatus::Done
                                                              : AccountStatus::Unreachable;
                   if (out.done()) leased = 0;
                   return out;
               },
               "the release of this machine's players")
        .done();
}

AccountReply MachineAccounts::pay(const std::string& movement, int position, Money newDebt) {
    return run([=](AccountLink& l, int&) { return l.pay(movement, position, newDebt); },
               "a payment, movement " + movement);
}

AccountReply MachineAccounts::remove(const std::string& movement, int position) {
    return run([=](AccountLink& l, int&) { return l.remove(movement, position); },
               "a deletion, movement " + movement);
}

AccountReply MachineAccounts::releaseLease(const std::string& movement, int position,
                                           int silentSeconds) {
    return run(
        [=](AccountLink& l, int& leased) {
            AccountReply r = l.releaseLease(movement, position, silentSeconds);
            if (r.done() && leased == position) leased = 0;
            return r;
        },
        "a release, movement " + movement);
}

std::optional<std::vector<VenueAccount>> MachineAccounts::accounts() {
    // Shared, as for movement(): a worker still at it after the wait writes into its own copy.
    auto found = std::make_shared<std::optional<std::vector<VenueAccount>>>();
    const AccountReply r = run(
        [found](AccountLink& l, int&) {
            AccountReply out;
            *found = l.accounts();
            out.status = *found ? AccountStatus::Done : AccountStatus::Unreachable;
            return out;
        },
        "the venue's accounts");
    if (!r.done()) return std::nullopt;
    return *found;
}

std::optional<std::vector<StatementLine>> MachineAccounts::statement(int position) {
    auto found = std::make_shared<std::optional<std::vector<StatementLine>>>();
    const AccountReply r = run(
        [found, position](AccountLink& l, int&) {
            AccountReply out;
            *found = l.statement(position);
            out.status = *found ? AccountStatus::Done : AccountStatus::Unreachable;
            return out;
        },
        "a statement");
    if (!r.done()) return std::nullopt;
    return *found;
}

std::optional<std::vector<MovedPlayer>> MachineAccounts::movePlayers(const PlayerTable& table) {
    auto moved = std::make_shared<std::optional<std::vector<MovedPlayer>>>();
    // Each code is hashed at the interactive cost on the way: a full table takes a while.
    const AccountReply r = run(
        [moved, table](AccountLink& l, int&) {
            AccountReply out;
            *moved = l.movePlayers(table);
            out.status = *moved ? AccountStatus::Done : AccountStatus::Unreachable;
            return out;
        },
        "the move of this machine's players", std::chrono::minutes(5));
    if (!r.done()) return std::nullopt;
    return *moved;
}

}  // namespace zorbix::venue
