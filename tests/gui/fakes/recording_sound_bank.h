#pragma once
// A sound bank that records what the game asked for instead of playing it.

#include <QList>

#include "engine/sound.h"

namespace zorbix {

class RecordingSoundBank : public SoundBank {
public:
    struct Event {
        enum Kind { Play, Stop } kind;
        Sound sound;
        int times;
        bool operator==(const Event&) const = default;
    };

    void play(Sound s, int times = 1) override { m_events.append({Event::Play, s, times}); }
    void stop(Sound s) override { m_events.append({Event::Stop, s, 0}); }

    const QList<Event>& events() const { return m_events; }
    void clear() { m_events.clear(); }

private:
    QList<Event> m_events;
};

}  // namespace zorbix
