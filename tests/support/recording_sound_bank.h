#pragma once
// A sound bank that records what the game asked for instead of playing it.

#include <string>
#include <vector>

#include "engine/sound.h"
#include "recording_log.h"

namespace zorbix::test {

class RecordingSoundBank : public SoundBank {
public:
    struct Event {
        enum Kind { Play, Stop } kind;
        Sound sound;
        int times;  // 0 for a stop
        bool operator==(const Event&) const = default;
    };

    std::vector<Event> events;
    Log* log = nullptr;
    int volume = kFullVolume;  // the last master volume the game set

    void play(Sound s, int times = 1) override {
        if (log)
            log->push_back("play " + std::string(soundFileName(s)) + " x" + std::to_string(times));
        events.push_back({Event::Play, s, times});
    }
    void stop(Sound s) override {
        if (log) log->push_back("stop " + std::string(soundFileName(s)));
        events.push_back({Event::Stop, s, 0});
    }

    void setVolume(int percent) override { volume = percent; }

    int plays(Sound s) const {
        int n = 0;
        for (const Event& e : events) n += e.kind == Event::Play && e.sound == s;
        return n;
    }
    void clear() { events.clear(); }
};

}  // namespace zorbix::test
