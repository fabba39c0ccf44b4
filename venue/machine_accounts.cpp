#include "venue/machine_accounts.h"

#include <cstdio>
#include <future>

#include "venue/accounts.h"
#include "venue/link.h"

namespace zorbix::venue {

struct MachineAccounts::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<AccountReply()>> jobs;
    bool stopping = false;
};

namespace {

AccountReply unreachable(std::string why) {
    AccountReply r;
    r.status = AccountStatus::Unreachable;
    r.message = std::move(why);
    return r;
}

}  // namespace

MachineAccounts::MachineAccounts(MachineAccountsSettings settings)
    : m_settings(std::move(settings)), m_shared(std::make_shared<Shared>()) {
    // The worker owns all it uses: a statement held by a cut network finishes on its own after
    // the game has gone on (or ended).
    std::thread([shared = m_shared] {
        for (;;) {
            std::packaged_task<AccountReply()> job;
            {
                std::unique_lock lock(shared->mutex);
                shared->wake.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
                if (shared->jobs.empty()) return;
                job = std::move(shared->jobs.front());
                shared->jobs.pop_front();
            }
            job();
        }
    }).detach();
}

MachineAccounts::~MachineAccounts() {
    std::lock_guard lock(m_shared->mutex);
    m_shared->stopping = true;
    m_shared->jobs.clear();
    m_shared->wake.notify_all();
}

AccountReply MachineAccounts::run(std::function<AccountReply(AccountLink&)> job,
                                  const std::string& what) {
    std::packaged_task<AccountReply()> task([job = std::move(job), server = m_settings.server,
                                             machine = m_settings.machine]() -> AccountReply {
        // The link lives on the worker only (one worker per machine's accounts); it is
        // made again after a connection was lost.
        static thread_local std::unique_ptr<AccountLink> held;
        if (!held || !held->ok()) {
            MachineLink login = MachineLink::connect(server, machine);
            if (!login.ok()) {
                held.reset();
                return unreachable(login.error());
            }
            held = std::make_unique<AccountLink>(login.takeConnection());
            if (!held->ok()) {
                const std::string why = held->error();
                held.reset();
                return unreachable(why);
            }
        }
        AccountReply r = job(*held);
        if (r.status == AccountStatus::Unreachable) held.reset();
        return r;
    });
    std::future<AccountReply> reply = task.get_future();
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->jobs.push_back(std::move(task));
        m_shared->wake.notify_one();
    }
    const auto deadline = std::chrono::steady_clock::now() + m_settings.timeout;
    while (reply.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // The call goes on without us: what it did is only known to the server, under
            // its movement id.
            std::fprintf(stderr, "zorbix-slots: the venue server did not answer in time (%s)\n",
                         what.c_str());
            return unreachable("the venue server did not answer in time");
        }
        if (m_settings.pump) m_settings.pump();
    }
    return reply.get();
}

AccountReply MachineAccounts::findByCode(const QString& code) {
    return run([code](AccountLink& l) { return l.findByCode(code); }, "an access code");
}

AccountReply MachineAccounts::buy(const std::string& movement, int position, Money amount) {
    return run([=](AccountLink& l) { return l.buy(movement, position, amount); },
               "Buy, movement " + movement);
}

AccountReply MachineAccounts::cashIn(const std::string& movement, int position, Money bank,
                                     bool printed) {
    return run([=](AccountLink& l) { return l.cashIn(movement, position, bank, printed); },
               "Cash-In, movement " + movement);
}

}  // namespace zorbix::venue
