#pragma once
// The machine model's view of the main window: forwards each MachineView call to SlotsWindow,
// turning the engine's std::string texts into QString, keeps the menu check marks in step with
// the machine's sound and design state, and shows the machine's refusals.

#include <QString>
#include <optional>
#include <string>

#include "engine/machine_view.h"

namespace zorbix {

class Dialogs;
class SlotMachine;
class SlotsWindow;

class WindowMachineView : public MachineView {
public:
    WindowMachineView(SlotsWindow& window, Dialogs& dialogs);
    // The machine whose marks marksChanged() copies; set once the machine exists.
    void setMachine(const SlotMachine& machine) { m_machine = &machine; }
    // While set, the message line shows this text whatever the machine says: a win presented
    // quietly at the end of its spin. Empty: the machine's own texts again.
    void setSettleMessage(std::optional<QString> text) { m_settleMessage = std::move(text); }

    void setMessage(const std::string& text) override;
    void setBankText(const std::string& text) override;
    void setJackpotText(const std::string& text) override;
    void setPayLabels(const std::array<std::string, 11>& labels) override;
    void setActiveLines(int count) override;
    void setStripTop(int window, int twips) override;
    void repaintStrips() override;
    void invertWindow(int window) override;
    void repaintMachine() override;
    void applyDesignPictures(int design) override;
    void setLeverDown(bool down) override;
    void setKnobVisible(bool visible) override;
    void setLeverPulled(bool pulled) override;
    void setKnobEnabled(bool enabled) override;
    void setBusyCursor(bool busy) override;
    void marksChanged() override;
    void refuseInsufficientFunds() override;
    void refuseOutOfRange() override;

private:
    void refuse(const QString& text);

    SlotsWindow& m_window;
    Dialogs& m_dialogs;
    const SlotMachine* m_machine = nullptr;
    std::optional<QString> m_settleMessage;
};

}  // namespace zorbix
