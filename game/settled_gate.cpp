/*
 * Starts named commands in the order they were queued, and only while the machine is not spinning.
 */
#include "game/settled_gate.h"

#include <algorithm>

#include "engine/machine.h"

namespace zorbix {

void SettledGate::whenSettled(const QString& name, std::function<void()> action) {
    if (waiting(name)) return;
    m_waiting.push_back({name, std::move(action)});
    poll();
}

void SettledGate::poll() {
    if (m_running) return;
    m_running = true;
    while (!m_waiting.empty() && !m_machine.spinning()) {
        // Removed before it runs, so an action can queue its own name again, as save() does; the
        // nested poll() returns and this loop picks it up.
        std::function<void()> action = std::move(m_waiting.front().action);
        m_waiting.pop_front();
        action();
    }
    m_running = false;
}

bool SettledGate::waiting(const QString& name) const {
    return std::any_of(m_waiting.begin(), m_waiting.end(),
                       [&name](const Waiting& w) { return w.name == name; });
}

}  // namespace zorbix
