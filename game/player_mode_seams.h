#pragma once
// The player-mode operations' seams over the running game: their messages go through the
// window dialogs, their bank is the slot machine's, and what they show on the main window goes
// through its screen.

#include <QString>
#include <functional>

#include "engine/machine.h"
#include "player_mode/bank.h"
#include "player_mode/dialogs.h"

class QWidget;

namespace zorbix {

class SlotsWindow;

// The game's dialogs, with the machine repainted after every box and prompt closes: a box
// over the main window may have covered it, and the operations never repaint it themselves.
class RepaintingDialogs : public Dialogs {
public:
    RepaintingDialogs(Dialogs& dialogs, std::function<void()> repaint)
        : m_dialogs(dialogs), m_repaint(std::move(repaint)) {}

    bool askYesNo(const QString& title, const QString& text, MessageIcon icon,
                  MessageAnswer defaultAnswer) override;
    bool askOkCancel(const QString& title, const QString& text, MessageIcon icon,
                     MessageAnswer defaultAnswer) override;
    bool askChoice(const QString& title, const QString& text, MessageIcon icon,
                   const QString& first, const QString& second) override;
    std::optional<QString> getText(const QString& title, const QString& prompt,
                                   const QString& initial, bool password) override;
    std::optional<QString> getSaveFileName(const QString& title, const QString& folder,
                                           const QString& filter, bool confirmOverwrite) override;
    std::optional<QString> getOpenFileName(const QString& title, const QString& folder,
                                           const QString& filter) override;
    MessageAnswer message(const QString& title, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override;
    void beep() override { m_dialogs.beep(); }

private:
    // Returns `answer` after the repaint.
    template <typename T>
    T repainted(T answer) {
        if (m_repaint) m_repaint();
        return answer;
    }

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

// The main window as player mode uses it: the parent of its windows and two read-outs.
class PlayerModeScreen {
public:
    virtual QWidget& windowParent() = 0;
    virtual void setMessageLine(const QString& text) = 0;
    // The win show is cleared first, so its figures do not stand beside the new bank.
    virtual void setBankDisplay(const QString& text) = 0;
    virtual void repaint() = 0;

protected:
    ~PlayerModeScreen() = default;
};

class WindowScreen final : public PlayerModeScreen {
public:
    explicit WindowScreen(SlotsWindow& window) : m_window(window) {}
    QWidget& windowParent() override;
    void setMessageLine(const QString& text) override;
    void setBankDisplay(const QString& text) override;
    void repaint() override;

private:
    SlotsWindow& m_window;
};

}  // namespace zorbix
