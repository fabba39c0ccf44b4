/*
 * Keeps the latest value of each display setting in public fields, counts repaints and refusals,
 * and lists messages, designs and inverted windows in order of arrival. Tests read the fields
 * directly after driving the machine. The three text setters also append to the log when one is
 * attached.
 */
#pragma once
// A main window stand-in that records what the machine showed on it.

#include <array>
#include <string>
#include <vector>

#include "engine/machine_view.h"
#include "recording_log.h"

namespace zorbix::test {

class RecordingView : public MachineView {
public:
    std::string message, bankText, jackpotText;
    std::vector<std::string> messages;  // every text the message line received
    std::array<std::string, 11> payLabels;
    // Stays -1 until setActiveLines is called, which tells "never set" apart from zero lines.
    int activeLines = -1;
    std::array<int, 9> stripTops{};
    std::vector<int> inverted;  // windows in the order they were inverted
    std::vector<int> designs;   // designs whose pictures were applied
    int stripRepaints = 0, machineRepaints = 0, marksChanges = 0;
    int fundsRefusals = 0, rangeRefusals = 0;
    bool leverDown = false, knobVisible = true, knobEnabled = true, busy = false;

    // Not owned; while set, it must outlive the view's use. Null turns logging off.
    Log* log = nullptr;

    void setMessage(const std::string& t) override {
        if (log) log->push_back("message " + t);
        message = t;
        messages.push_back(t);
    }
    void setBankText(const std::string& t) override {
        if (log) log->push_back("bank " + t);
        bankText = t;
    }
    void setJackpotText(const std::string& t) override {
        if (log) log->push_back("jackpot " + t);
        jackpotText = t;
    }
    void setPayLabels(const std::array<std::string, 11>& l) override { payLabels = l; }
    void setActiveLines(int n) override { activeLines = n; }
    // Windows count from 1, so window 9 lands in slot 8; w must be 1 to 9.
    void setStripTop(int w, int twips) override { stripTops[std::size_t(w - 1)] = twips; }
    void repaintStrips() override {
        ++stripRepaints;
        // A repaint forgets earlier inversions, so the list holds just the windows inverted since
        // the last one.
        inverted.clear();
    }
    void invertWindow(int w) override { inverted.push_back(w); }
    void repaintMachine() override { ++machineRepaints; }
    void applyDesignPictures(int d) override { designs.push_back(d); }
    void setLeverDown(bool down) override { leverDown = down; }
    void setKnobVisible(bool v) override { knobVisible = v; }
    void setKnobEnabled(bool e) override { knobEnabled = e; }
    void setBusyCursor(bool b) override { busy = b; }
    void marksChanged() override { ++marksChanges; }
    void refuseInsufficientFunds() override { ++fundsRefusals; }
    void refuseOutOfRange() override { ++rangeRefusals; }
};

}  // namespace zorbix::test
