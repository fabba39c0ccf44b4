#pragma once
// A machine on the recording view and sound bank, started with scripted draws.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/machine.h"
#include "outcome_text.h"
#include "recording_machine_view.h"
#include "recording_sound_bank.h"
#include "scripted_random.h"

namespace zorbix::test {

class MachineTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    RecordingView view;
    RecordingSoundBank sounds;
    SlotMachine machine{view, sounds, random};

    // Starts with all sounds off unless `stored` says otherwise, windows on "111 111 111".
    void start(MachineSettings stored = quiet()) {
        random.push({1, 1, 1, 1, 1, 1, 1, 1, 1});
        machine.Start(stored);
    }
    static MachineSettings quiet() {
        MachineSettings c;
        c.jackpotSoundOn = c.leverSoundOn = c.wheelStopSoundOn = 0;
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

}  // namespace zorbix::test
