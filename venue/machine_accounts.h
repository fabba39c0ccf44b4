#pragma once
// The running game's side of the venue's accounts: every call runs on a worker thread with its
// own connection, logged in as the machine's role, and the caller waits at most `timeout`,
// running `pump` meanwhile (the game repaints and ticks, without user input), so the window
// never freezes on a server that is slow or gone. A server found gone is retried at the next
// call, never in a loop of its own.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "player_mode/account_server.h"

namespace zorbix::venue {

class AccountLink;

struct MachineAccountsSettings {
    std::string server;  // libpq connection string or service name
    std::string machine;
    std::chrono::milliseconds timeout{3000};
    std::function<void()> pump;  // run on the caller's thread while it waits; may be empty
};

class MachineAccounts final : public AccountServer {
public:
    explicit MachineAccounts(MachineAccountsSettings settings);
    ~MachineAccounts() override;
    MachineAccounts(const MachineAccounts&) = delete;
    MachineAccounts& operator=(const MachineAccounts&) = delete;

    AccountReply findByCode(const QString& code) override;
    AccountReply buy(const std::string& movement, int position, Money amount) override;
    AccountReply cashIn(const std::string& movement, int position, Money bank,
                        bool printed) override;
    std::optional<std::optional<ServerMovement>> movement(const std::string& id) override;
    bool releaseThisMachinesLeases() override;
    AccountReply pay(const std::string& movement, int position, Money newDebt) override;
    AccountReply remove(const std::string& movement, int position) override;
    AccountReply releaseLease(const std::string& movement, int position,
                              int silentSeconds) override;
    std::optional<std::vector<VenueAccount>> accounts() override;
    std::optional<std::vector<StatementLine>> statement(int position) override;
    std::optional<std::vector<MovedPlayer>> movePlayers(const PlayerTable& table) override;

private:
    struct Shared;
    AccountReply run(std::function<AccountReply(AccountLink&, int& leased)> job,
                     const std::string& what, std::chrono::milliseconds wait = {});

    MachineAccountsSettings m_settings;
    std::shared_ptr<Shared> m_shared;  // kept by the worker too, which may outlive this
};

}  // namespace zorbix::venue
