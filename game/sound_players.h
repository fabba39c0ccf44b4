#pragma once
// The machine's sound players before and after they are bound to their files: the machine
// model needs its sound bank when it is built, while start-up binds the files a few steps
// later (and a second copy of the program never loads them at all). Until then it is silent.

#include <memory>

#include "engine/sound.h"

namespace zorbix {

class ForwardingSoundBank : public SoundBank {
public:
    // The bank takes the volume chosen before it was bound.
    void bind(std::unique_ptr<SoundBank> bank) {
        m_bank = std::move(bank);
        if (m_bank) m_bank->setVolume(m_volume);
    }

    void play(Sound s, int times = 1) override {
        if (m_bank) m_bank->play(s, times);
    }
    void stop(Sound s) override {
        if (m_bank) m_bank->stop(s);
    }
    void setVolume(int percent) override {
        m_volume = percent;
        if (m_bank) m_bank->setVolume(percent);
    }

private:
    std::unique_ptr<SoundBank> m_bank;
    int m_volume = kFullVolume;
};

}  // namespace zorbix
