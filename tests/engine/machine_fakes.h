#pragma once
// Recording stand-ins for the main window and the sound bank, plus a fixture that starts a
// machine with scripted draws.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/machine.h"
#include "outcome_text.h"
#include "scripted_random.h"

namespace zorbix::fakes {

// Texts, jackpot and bank displays and sounds in the order they happened, when a test wants
// to check the order across the view and the sound bank.
using Log = std::vector<std::string>;

class RecordingView : public MachineView {
public:
    std::string message, bankText, jackpotText;
    std::vector<std::string> messages;  // every text the message line received
    std::array<std::string, 11> payLabels;
    int activeLines = -1;
    std::array<int, 9> stripTops{};
    std::vector<int> inverted;  // windows in the order they were inverted
    std::vector<int> designs;   // designs whose pictures were applied
    int stripRepaints = 0, machineRepaints = 0, marksChanges = 0;
    int fundsRefusals = 0, rangeRefusals = 0;
    bool leverDown = false, knobVisible = true, knobEnabled = true, busy = false;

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
    void setStripTop(int w, int twips) override { stripTops[std::size_t(w - 1)] = twips; }
    void repaintStrips() override {
        ++stripRepaints;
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

class RecordingSounds : public SoundBank {
public:
    struct Event {
        Sound sound;
        int times;  // 0 for a stop
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
    Log* log = nullptr;
    void play(Sound s, int times) override {
        if (log)
            log->push_back("play " + std::string(soundFileName(s)) + " x" + std::to_string(times));
        events.push_back({s, times});
    }
    void stop(Sound s) override {
        if (log) log->push_back("stop " + std::string(soundFileName(s)));
        events.push_back({s, 0});
    }
    int plays(Sound s) const {
        int n = 0;
        for (const auto& e : events) n += e.sound == s && e.times > 0;
        return n;
    }
};

class MachineTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    RecordingView view;
    RecordingSounds sounds;
    SlotMachine machine{view, sounds, random};

    // Starts with all sounds off unless `stored` says otherwise, windows on "111 111 111".
    void start(StartupChoices stored = quiet()) {
        random.push({1, 1, 1, 1, 1, 1, 1, 1, 1});
        machine.Start(stored);
    }
    static StartupChoices quiet() {
        StartupChoices c;
        c.jackpotSoundOn = c.leverSoundOn = c.wheelStopSoundOn = false;
        return c;
    }
    // Scripts the nine draws of the next pull and pulls.
    PullResult pull(std::string_view windows) {
        random.pushAll(outcome(windows));
        return machine.PullLever();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) machine.AnimationTick();
    }
    void spin(std::string_view windows) {
        ASSERT_EQ(pull(windows), PullResult::Accepted);
        ticks(SlotMachine::kEndTick);
        ASSERT_EQ(random.pending(), 0u) << "a scripted draw was not used";
    }
};

}  // namespace zorbix::fakes
