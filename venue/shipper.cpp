/*
 * Ships a machine's journal rows to the venue server from a background thread, batch by batch, and
 * tracks how far the server has confirmed them. The worker opens the journal, connects, compares
 * the server's last row with its own copy, then sends what follows that row. A failure drops the
 * link, and the loop connects and compares afresh after a pause. The thread and the public methods
 * meet in one shared core: a mutex guards the status and flags, and one condition variable
 * announces their changes. Stopping waits a limited time for the thread and otherwise lets it
 * finish alone.
 */
#include "venue/shipper.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "journal/shipping.h"
#include "venue/link.h"

namespace zorbix::venue {

using namespace std::chrono;

// Shared by the Shipper and its thread, so it lives until both have let go of it. The fields from
// `status` to `cancel` are read and written under `mutex`; `settings` is const and needs no lock.
struct Shipper::Core {
    explicit Core(ShipperSettings s) : settings(std::move(s)) {}
    const ShipperSettings settings;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;  // status, nudges, the stop
    ShipperStatus status;
    bool stopping = false;
    bool nudged = false;
    bool exited = false;
    std::shared_ptr<PGcancel> cancel;  // of the statement running now, for stop()
    std::thread thread;
};

namespace {

// Wall-clock time, for the status and the stored mark. Intervals are measured with steady_clock
// instead, so setting the computer's clock does not disturb them.
std::int64_t nowMs() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class Worker {
public:
    explicit Worker(Shipper::Core& core) : m_core(core), m_s(core.settings) {}
    void run();

private:
    template <typename F>
    void update(F f) {
        {
            // The lock ends before the notify, so a woken waiter can take the mutex at once. `f`
            // runs under the lock and must not call anything that takes it again.
            std::lock_guard lock(m_core.mutex);
            f(m_core.status);
        }
        m_core.changed.notify_all();
    }
    // Sleeps up to `d`, or until nudged (when `wakeOnNudge`) or stopped; false when stopped.
    bool pause(milliseconds d, bool wakeOnNudge);
    bool stopping() const {
        std::lock_guard lock(m_core.mutex);
        return m_core.stopping;
    }
    void offline(const std::string& message);
    void refuse(const std::string& message, std::int64_t rowId);
    // Takes the server's head as confirmed after checking it against this journal; false
    // (and refused) when the journal does not hold that row as the server does.
    bool adopt(const Head& head, std::int64_t localLast);
    bool connect();
    void ship();

    Shipper::Core& m_core;
    const ShipperSettings& m_s;
    std::unique_ptr<ShippingLog> m_log;
    std::optional<MachineLink> m_link;
    // The last row known to be the same here and on the server; the next batch starts after it.
    Head m_confirmed;
    milliseconds m_retry{0};
    steady_clock::time_point m_lastContact;
};

bool Worker::pause(milliseconds d, bool wakeOnNudge) {
    std::unique_lock lock(m_core.mutex);
    // A nudge given before the wait began still counts, because the predicate is tested first. So
    // rows written while a batch was being sent are not left for a whole idle poll.
    m_core.changed.wait_for(lock, d,
                            [&] { return m_core.stopping || (wakeOnNudge && m_core.nudged); });
    // Cleared even when the nudge did not end this pause: after a pause the loop goes back to
    // reading the journal anyway.
    m_core.nudged = false;
    return !m_core.stopping;
}

// libpq's message with what the operator can do about the failures a set-up meets.
std::string operatorMessage(const std::string& machine, const std::string& message) {
    auto has = [&message](const char* part) { return message.find(part) != std::string::npos; };
    // The first match wins, and the broad "certificate" test comes last. The tests look for
    // English text; a message that matches none is passed on without advice.
    std::string advice;
    if (has("password authentication failed") || has("no password supplied"))
        advice = "The server refused the password of machine \"" + machine +
                 "\": check its line in ~/.pgpass (mode 0600) or the service file. ";
    else if (has("does not support SSL"))
        advice =
            "The server does not offer TLS, which this connection requires: turn on ssl on the "
            "server (with a certificate), or, for a server on this computer only, say "
            "sslmode=disable in Server=. ";
    else if (has("newer than this program understands"))
        advice = "Update this game to the venue's version. ";
    else if (has("certificate"))
        advice =
            "The server's certificate could not be checked: put the venue's CA certificate "
            "in ~/.postgresql/root.crt. ";
    return "No rows go to the venue for now; they wait in the journal. " + advice +
           "The server said: " + message;
}

void Worker::offline(const std::string& message) {
    m_link.reset();
    {
        std::lock_guard lock(m_core.mutex);
        // Once the link is gone there is no statement left for stop() to cancel.
        m_core.cancel.reset();
    }
    // The backlog the operator sees grows with play while the server is away.
    std::optional<std::int64_t> localLast;
    if (m_log)
        if (auto tail = m_log->tail(); tail.ok()) localLast = tail.value.first;
    update([&](ShipperStatus& st) {
        st.state = LinkState::Offline;
        st.message = operatorMessage(m_s.machine, message);
        if (localLast) st.localLastId = *localLast;
    });
    // The wait doubles up to a ceiling: with retryFirst 1 s and retryMost 5 s the pauses are 1, 2,
    // 4, 5, 5 s. Zero means the last connection succeeded, so the series starts over. Nudges do
    // not shorten it, or steady play would defeat the back-off.
    m_retry = m_retry == milliseconds(0) ? m_s.retryFirst : std::min(m_retry * 2, m_s.retryMost);
    pause(m_retry, false);
}

void Worker::refuse(const std::string& message, std::int64_t rowId) {
    if (m_link) {
        // Raised on the server too, under this machine's name, so the venue sees it.
        m_link->connection().exec("SELECT zorbix.machine_alarm($1, $2)",
                                  pq::Params().integer(rowId).text(message));
    }
    // Without a link, run() connects again after the pause and repeats the whole comparison, so a
    // refusal ends by itself once the two sides agree.
    m_link.reset();
    update([&](ShipperStatus& st) {
        st.state = LinkState::Refused;
        st.message = message;
    });
    pause(m_s.refusedRetry, false);
}

bool Worker::adopt(const Head& head, std::int64_t localLast) {
    const std::string name = "\"" + m_s.machine + "\"";
    // For example, a server head of 120 against a journal ending at 100 is refused here; a head of
    // 90 goes on to have the hash of row 90 compared. A head of 0 has no row to compare.
    if (head.lastId > localLast) {
        refuse("The venue server holds rows up to " + std::to_string(head.lastId) + " of machine " +
                   name + ", but this journal ends at row " + std::to_string(localLast) +
                   ": rows were cut off this journal, or another "
                   "machine uses the name " +
                   name + ". Nothing more is sent.",
               head.lastId);
        return false;
    }
    if (head.lastId > 0) {
        auto local = m_log->hashOf(head.lastId);
        if (!local.ok()) {
            offline(local.status.error.toStdString());
            return false;
        }
        if (!local.value || *local.value != head.lastHash) {
            refuse("Row " + std::to_string(head.lastId) +
                       " of this journal differs from the row the venue server holds for machine " +
                       name +
                       ": the journal was altered after the row was sent, or another "
                       "machine uses the name " +
                       name + ". Nothing more is sent.",
                   head.lastId);
            return false;
        }
    }
    // The server's word replaces ours in either direction: if it now ends at row 70 where 90 was
    // confirmed, the next batch starts after 70 again. An unchanged head skips the write to the
    // journal.
    if (head.lastId != m_confirmed.lastId || head.lastHash != m_confirmed.lastHash) {
        m_confirmed = head;
        Status s =
            m_log->setMark(m_link->venueId(), m_s.machine, {head.lastId, head.lastHash, nowMs()});
        (void)s;  // a mark not kept only means rows are offered again, which the server ignores
    }
    return true;
}

bool Worker::connect() {
    update([](ShipperStatus& st) {
        // Offline stays visible through the retries, so its message does not flicker away at each
        // attempt.
        if (st.state != LinkState::Offline) st.state = LinkState::Connecting;
    });
    MachineLink link = MachineLink::connect(m_s.server, m_s.machine);
    if (!link.ok()) {
        offline(link.error());
        return false;
    }
    m_link.emplace(std::move(link));
    {
        std::lock_guard lock(m_core.mutex);
        // Handed over before the first contact, so that stop() can interrupt that exchange too.
        m_core.cancel = m_link->connection().canceller();
    }
    auto tail = m_log->tail();
    if (!tail.ok()) {
        offline(tail.status.error.toStdString());
        return false;
    }
    std::string error;
    bool lost = false;
    auto head = m_link->contact(tail.value.first, error, lost);
    if (!head) {
        offline(error);
        return false;
    }
    m_lastContact = steady_clock::now();
    update([&](ShipperStatus& st) {
        st.localLastId = tail.value.first;
        st.lastContactMs = nowMs();
    });
    if (!adopt(*head, tail.value.first)) return false;
    // Reset after the head has been adopted, not on connecting: a server that accepts connections
    // but fails the contact still meets growing pauses.
    m_retry = milliseconds(0);
    update([&](ShipperStatus& st) {
        st.state = LinkState::Online;
        st.message.clear();
        st.confirmedId = m_confirmed.lastId;
    });
    return true;
}

void Worker::ship() {
    // One batch per call. While rows remain, run() calls again without a pause.
    auto batch = m_log->rowsAfter(m_confirmed.lastId, m_s.batchSize);
    if (!batch.ok()) {
        offline(batch.status.error.toStdString());
        return;
    }
    if (batch.value.empty()) {
        // A successful send also renews m_lastContact, so this separate contact happens on an idle
        // link. It compares the heads again, which reveals a change on either side while nothing
        // is being sent.
        if (steady_clock::now() - m_lastContact >= m_s.contactEvery) {
            auto tail = m_log->tail();
            std::string error;
            bool lost = false;
            auto head = tail.ok() ? m_link->contact(tail.value.first, error, lost) : std::nullopt;
            if (!head) {
                offline(tail.ok() ? error : tail.status.error.toStdString());
                return;
            }
            m_lastContact = steady_clock::now();
            update([&](ShipperStatus& st) {
                st.localLastId = tail.value.first;
                st.lastContactMs = nowMs();
            });
            if (!adopt(*head, tail.value.first)) return;
        }
        pause(m_s.idlePoll, true);
        return;
    }
    // The hash passed is that of the confirmed row, the one this batch follows.
    Sent sent = m_link->send(batch.value, m_confirmed.lastHash);
    if (!sent.ok) {
        offline(sent.error);
        return;
    }
    m_lastContact = steady_clock::now();
    const std::int64_t newest = batch.value.back().id();
    update([&](ShipperStatus& st) {
        st.accepted += sent.accepted;
        st.duplicates += sent.duplicates;
        st.lastContactMs = nowMs();
        // A batch may end well before the journal does: with 500 already known, a batch ending at
        // 200 leaves 500 standing.
        if (newest > st.localLastId) st.localLastId = newest;
    });
    // Adopted before a refusal is handled, so rows taken ahead of the refused one count as
    // confirmed. When adopt() fails it has already dropped the link and paused, and m_link must
    // not be used further.
    if (sent.head && !adopt(*sent.head, newest)) return;
    update([&](ShipperStatus& st) { st.confirmedId = m_confirmed.lastId; });
    if (sent.refused) {
        refuse("The venue server refused row " + std::to_string(sent.refused->rowId) + ": " +
                   sent.refused->detail + ". Nothing more is sent.",
               sent.refused->rowId);
        return;
    }
}

void Worker::run() {
    while (!stopping()) {
        if (!m_log) {
            auto opened = ShippingLog::open(m_s.dataDir);
            if (!opened.log) {
                update([&](ShipperStatus& st) {
                    st.state = LinkState::Offline;
                    st.message = opened.status.error.toStdString();
                });
                pause(m_s.idlePoll, true);
                continue;
            }
            m_log = std::move(opened.log);
        }
        // A failed connect() has already paused, so this does not spin, and the loop tests for a
        // stop before trying again.
        if (!m_link && !connect()) continue;
        ship();
    }
}

}  // namespace

Shipper::Shipper(ShipperSettings settings) : m_core(std::make_shared<Core>(std::move(settings))) {
    // The thread captures the core by value and not `this`, since it may outlive the Shipper.
    m_core->thread = std::thread([core = m_core] {
        // The Worker is a temporary, destroyed at the end of this statement, so its link and
        // journal are gone before `exited` is announced.
        Worker(*core).run();
        {
            std::lock_guard lock(core->mutex);
            core->exited = true;
            core->cancel.reset();
        }
        core->changed.notify_all();
    });
}

Shipper::~Shipper() { stop(); }

void Shipper::nudge() {
    {
        std::lock_guard lock(m_core->mutex);
        m_core->nudged = true;
    }
    m_core->changed.notify_all();
}

ShipperStatus Shipper::status() const {
    std::lock_guard lock(m_core->mutex);
    return m_core->status;
}

bool Shipper::waitConfirmed(std::int64_t rowId, milliseconds timeout) const {
    std::unique_lock lock(m_core->mutex);
    // A later row also satisfies this: waiting for 40 returns true at once when 55 is confirmed.
    // Stopping does not cut the wait short.
    return m_core->changed.wait_for(lock, timeout,
                                    [&] { return m_core->status.confirmedId >= rowId; });
}

bool Shipper::waitState(LinkState state, milliseconds timeout) const {
    std::unique_lock lock(m_core->mutex);
    // Looks at the state at the moment of waking, so one that is passed through quickly can be
    // missed.
    return m_core->changed.wait_for(lock, timeout, [&] { return m_core->status.state == state; });
}

void Shipper::stop() {
    // After a join or detach the thread is no longer joinable, so the destructor's call following
    // an explicit stop() does nothing. The handle is not under the mutex: calls must not overlap.
    if (!m_core->thread.joinable()) return;
    std::shared_ptr<PGcancel> cancel;
    {
        std::lock_guard lock(m_core->mutex);
        m_core->stopping = true;
        // This copy keeps the cancel object alive even if the worker drops its own meanwhile.
        cancel = m_core->cancel;
    }
    m_core->changed.notify_all();
    // Cancelling connects to the server, which a cut network can hold up: never on this thread.
    if (cancel)
        std::thread([cancel] {
            char error[256];
            PQcancel(cancel.get(), error, sizeof error);
        }).detach();
    std::unique_lock lock(m_core->mutex);
    // `exited` is awaited because join() has no timeout. A thread still busy after stopGrace is
    // detached, since destroying a joinable std::thread ends the program; it goes on using the
    // core it holds.
    const bool exited =
        m_core->changed.wait_for(lock, m_core->settings.stopGrace, [&] { return m_core->exited; });
    lock.unlock();
    if (exited)
        m_core->thread.join();
    else
        m_core->thread.detach();
}

}  // namespace zorbix::venue
