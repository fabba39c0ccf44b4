#pragma once
// The machine's sounds on their way to the players. While a win is presented quietly ("Celebrate
// only real wins" and a win no larger than the bet) the winning sounds are held back; every
// other sound passes, the jackpot fanfare included.

#include "engine/sound.h"

namespace zorbix {

class QuietSounds : public SoundBank {
public:
    explicit QuietSounds(SoundBank& sounds) : m_sounds(sounds) {}

    void setQuiet(bool quiet) { m_quiet = quiet; }
    bool quiet() const { return m_quiet; }

    void play(Sound s, int times = 1) override {
        if (m_quiet && isWinningSound(s)) return;
        m_sounds.play(s, times);
    }
    void stop(Sound s) override { m_sounds.stop(s); }
    void setVolume(int percent) override { m_sounds.setVolume(percent); }

    static constexpr bool isWinningSound(Sound s) {
        return int(s) >= int(winningSound(1)) && int(s) <= int(winningSound(kWinningSoundCount));
    }

private:
    SoundBank& m_sounds;
    bool m_quiet = false;
};

}  // namespace zorbix
