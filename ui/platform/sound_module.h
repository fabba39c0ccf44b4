#pragma once
// The machine's sound bank from the sound-output module (Qt Multimedia): QtSoundBank when the
// machine has an audio output, otherwise silent. Without the module the game plays silently
// and says why in its log.

#include <QString>
#include <memory>

#include "engine/sound.h"

namespace zorbix {

// The module's entry point: makeSoundBank(folder), handed over as a raw pointer.
inline constexpr char kSoundModule[] = "zorbix-sound";
inline constexpr char kSoundModuleEntry[] = "zorbixMakeSoundBank";
using MakeSoundBankEntry = SoundBank* (*)(const QString& folder);

// Used when the machine has no audio output: QSoundEffect would then report "playing" forever.
class SilentSoundBank : public SoundBank {
public:
    void play(Sound, int) override {}
    void stop(Sound) override {}
};

std::unique_ptr<SoundBank> loadSoundBank(const QString& folder);
// Loads the module and its libraries (a few milliseconds), on any thread, so that
// loadSoundBank() on the window's thread is quick.
void preloadSoundModule();

}  // namespace zorbix
