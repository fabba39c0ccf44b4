#pragma once
// Between a pull and its tick 44 the bank holds the spin's wins but not yet the deduction of
// its bet. Commands that read or replace the bank (New Game, Save Game, Recall Game) pass
// through this gate, which holds them back until the running spin has settled.

#include <QString>
#include <deque>
#include <functional>

namespace zorbix {

class SlotMachine;

class SettledGate {
public:
    explicit SettledGate(const SlotMachine& machine) : m_machine(machine) {}

    // Runs `action` at once when no spin is running, otherwise after the spin has settled. A
    // command chosen again while it already waits is not queued twice.
    void whenSettled(const QString& name, std::function<void()> action);
    // Runs what waits, if the spin is over; call it after animation ticks.
    void poll();

    bool waiting(const QString& name) const;
    bool anyWaiting() const { return !m_waiting.empty(); }

private:
    struct Waiting {
        QString name;
        std::function<void()> action;
    };
    const SlotMachine& m_machine;
    std::deque<Waiting> m_waiting;
    // An action's dialog runs an event loop in which the animation timer keeps ticking; the
    // next action must not open its dialog on top of it.
    bool m_running = false;
};

}  // namespace zorbix
