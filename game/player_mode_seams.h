#pragma once
// The player-mode operations' two seams over the running game: their messages go through the
// window dialogs, and their bank is the slot machine's.

#include <functional>

#include "engine/machine.h"
#include "player_mode/bank.h"
#include "player_mode/notice.h"

namespace zorbix {

class Dialogs;

// Beeps first when asked, shows the notice with its icon and buttons, then repaints the
// machine, which a box over the main window may have covered.
class WindowNotices : public NoticeDialogs {
public:
    WindowNotices(Dialogs& dialogs, std::function<void()> repaint)
        : m_dialogs(dialogs), m_repaint(std::move(repaint)) {}

    bool show(const Notice& notice) override;
    QString getText(const TextPrompt& prompt) override;

private:
    Dialogs& m_dialogs;
    std::function<void()> m_repaint;
};

// Between a pull and its last tick the machine still owes the bet's deduction; the operations
// that zero the bank refuse while `spinInProgress`.
class MachineBank : public BankAccess {
public:
    explicit MachineBank(SlotMachine& machine) : m_machine(machine) {}
    Money balance() const override { return m_machine.bank(); }
    void setBalance(Money amount) override { m_machine.setBank(amount); }
    bool spinInProgress() const override { return m_machine.spinning(); }
    Money owedBySpin() const override { return m_machine.owedBet(); }

private:
    SlotMachine& m_machine;
};

}  // namespace zorbix
