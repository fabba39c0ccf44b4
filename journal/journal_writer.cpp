/*
 * Passes events from the posting threads to one worker, which appends them to the journal. post
 * numbers each event and queues it; run takes the front one, appends it and moves m_finished up to
 * its number, so one comparison tells wait, finished and flush whether an event is done. m_mutex
 * guards the queue, the numbers and the failures, and is released during the append and the
 * callback. A failure is filed by ticket for wait and flush, and may also be queued for
 * takeFailure.
 */
#include "journal/journal_writer.h"

namespace zorbix {

namespace {
// Failures kept for wait() once nobody asked for them; a disk that stays full fails every
// event, and the game only needs the first few to tell the player.
constexpr std::size_t kKeptFailures = 64;
}  // namespace

JournalWriter::JournalWriter(Journal& journal, Committed committed)
    : m_journal(journal), m_committed(std::move(committed)), m_worker([this] { run(); }) {}

JournalWriter::~JournalWriter() {
    {
        // Setting m_stop under the mutex keeps the worker from missing it between testing its
        // condition and going to sleep, which would leave the join hanging.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

JournalWriter::Ticket JournalWriter::post(Event event) {
    // The time of the event, not of its commit a moment later.
    if (event.timeMs == 0) event.timeMs = m_journal.now();
    Ticket t;
    {
        std::lock_guard lock(m_mutex);
        // Number and queue place are taken under one lock, so queue order is ticket order and
        // m_finished >= t means that t is done. Tickets start at 1.
        t = ++m_posted;
        m_queue.emplace_back(t, std::move(event));
    }
    m_wake.notify_one();
    return t;
}

Status JournalWriter::wait(Ticket ticket) {
    std::unique_lock lock(m_mutex);
    m_progress.wait(lock, [&] { return m_finished >= ticket; });
    auto it = m_failures.find(ticket);
    return it == m_failures.end() ? Status::success() : it->second;
}

bool JournalWriter::finished(Ticket ticket) const {
    std::lock_guard lock(m_mutex);
    return m_finished >= ticket;
}

Status JournalWriter::flush() {
    std::unique_lock lock(m_mutex);
    const Ticket through = m_posted;
    m_progress.wait(lock, [&] { return m_finished >= through; });
    Status first = Status::success();
    // Failures up to the previous flush are skipped. With m_flushedThrough at 5, failures at 4 and
    // 7 and 8 events posted, this returns the failure of 7.
    auto it = m_failures.upper_bound(m_flushedThrough);
    if (it != m_failures.end() && it->first <= through) first = it->second;
    m_flushedThrough = through;
    return first;
}

std::optional<Status> JournalWriter::takeFailure() {
    std::lock_guard lock(m_mutex);
    if (m_unreported.empty()) return std::nullopt;
    Status s = std::move(m_unreported.front());
    m_unreported.pop_front();
    return s;
}

void JournalWriter::run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty()) return;  // stopping, and everything posted is done
        auto [ticket, event] = std::move(m_queue.front());
        m_queue.pop_front();
        // The append may wait for the disk; holding the lock through it would block post as well.
        lock.unlock();
        auto written = m_journal.append(std::move(event));
        lock.lock();
        if (!written.ok()) {
            // The failure is filed before m_finished moves, so a released waiter finds it. The map
            // is ordered by ticket, so the entry dropped below is the oldest.
            m_failures.emplace(ticket, written.status);
            if (m_failures.size() > kKeptFailures) m_failures.erase(m_failures.begin());
            if (m_unreported.size() < kKeptFailures) m_unreported.push_back(written.status);
        }
        m_finished = ticket;
        m_progress.notify_all();
        if (written.ok() && m_committed) {
            // Without the lock the callback may call post. Waiting there for a later ticket would
            // hang, because this thread does the appending.
            lock.unlock();
            m_committed(written.value);
            lock.lock();
        }
    }
}

}  // namespace zorbix
