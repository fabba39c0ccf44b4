#pragma once
// Commits journal events on a worker thread, in the order posted, one transaction each, so a
// slow disk never holds up a 60 ms animation tick. The game keeps "committed before shown as
// final" by waiting on a ticket where it matters: the pull is posted when the reels start and
// waited for at tick 44 (long done by then), the settlement is posted at tick 44 and waited for
// before the next pull or command that reads the journal's state.
//
// While a writer runs, its Journal must not be used from any other thread; read through a
// JournalReader instead.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "journal/journal.h"

namespace zorbix {

class JournalWriter {
public:
    using Ticket = std::uint64_t;

    // Called on the worker with each event as committed, once its waiters are released: what
    // it does (such as renewing the anchor) never holds up a thread that waits for a ticket.
    using Committed = std::function<void(const Event& stored)>;

    explicit JournalWriter(Journal& journal, Committed committed = {});
    // Commits everything already posted, then stops.
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // Stamps the event with the time, queues it and returns at once.
    Ticket post(Event event);
    // Blocks until the event is committed or has failed; its outcome.
    Status wait(Ticket ticket);
    // Whether the event is committed (or has failed) by now, without blocking.
    bool finished(Ticket ticket) const;
    // Blocks until every posted event is committed or has failed; the first failure among
    // them, if any.
    Status flush();
    // The oldest failure not yet taken, for the game to tell the player once.
    std::optional<Status> takeFailure();

private:
    void run();

    Journal& m_journal;
    Committed m_committed;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;      // the worker: an event or the stop arrived
    std::condition_variable m_progress;  // waiters: an event finished
    std::deque<std::pair<Ticket, Event>> m_queue;
    Ticket m_posted = 0;
    Ticket m_finished = 0;
    std::map<Ticket, Status> m_failures;  // kept for wait() and flush()
    std::deque<Status> m_unreported;      // for takeFailure()
    Ticket m_flushedThrough = 0;
    bool m_stop = false;
    std::thread m_worker;  // last: starts once everything above exists
};

}  // namespace zorbix
