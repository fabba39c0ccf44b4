#pragma once
// Sends the machine's journal to the venue server, on a thread of its own. It reads only
// committed rows (through its own connection to journal.db), oldest first, in batches, and
// keeps in the journal how far the server has confirmed (journal/shipping.h). Nothing waits
// for it: a server that is slow, gone or refusing only makes the backlog grow, and the rows go
// out when it is back. The server's head is the truth: after every reconnect the shipper
// continues from the row the server holds, so a batch cut off half-way is neither lost nor
// sent twice into the books (a row the server already holds is ignored there).
//
//   Shipper shipper({dataDir, "service=venue", "bar-3"});
//   journal writer's commit callback: shipper.nudge();
//   administration window: shipper.status()

#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "venue/link_status.h"

namespace zorbix::venue {

struct ShipperSettings {
    QString dataDir;
    std::string server;   // a libpq connection string or service name; empty: libpq's environment
    std::string machine;  // the machine's name in the venue, also its role on the server
    int batchSize = 500;
    std::chrono::milliseconds idlePoll{1000};  // a look for new rows when nobody nudged
    std::chrono::milliseconds contactEvery{30000};
    std::chrono::milliseconds retryFirst{500};  // after a failure, doubling up to retryMost
    // Short enough that a backlog starts to drain within seconds of the server's return; an
    // attempt against a server that is away costs one connection.
    std::chrono::milliseconds retryMost{5000};
    std::chrono::milliseconds refusedRetry{60000};
    // How long stop() waits for a statement in flight; a thread still held by a cut network
    // after it is left to finish on its own (it owns everything it uses).
    std::chrono::milliseconds stopGrace{250};
};

class Shipper {
public:
    explicit Shipper(ShipperSettings settings);
    // Stops within the settings' `stopGrace` even when a statement hangs on a cut network.
    ~Shipper();
    Shipper(const Shipper&) = delete;
    Shipper& operator=(const Shipper&) = delete;

    // A row was committed: look now instead of at the next poll.
    void nudge();
    ShipperStatus status() const;
    // Until every row up to `rowId` is confirmed, or the time is up; whether it was.
    bool waitConfirmed(std::int64_t rowId, std::chrono::milliseconds timeout) const;
    // Until the state is `state`, or the time is up.
    bool waitState(LinkState state, std::chrono::milliseconds timeout) const;
    void stop();

    struct Core;  // shared with the thread, which may outlive this object

private:
    std::shared_ptr<Core> m_core;
};

}  // namespace zorbix::venue
