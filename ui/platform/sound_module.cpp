/*
 * Looks up the sound module's entry point at run time and takes ownership of the raw bank it
 * makes; when the lookup fails, it logs why and returns a silent bank.
 */
#include "ui/platform/sound_module.h"

#include "ui/platform/modules.h"

namespace zorbix {

void preloadSoundModule() { preloadModule(kSoundModule); }

std::unique_ptr<SoundBank> loadSoundBank(const QString& folder) {
    QString why;
    const auto make =
        reinterpret_cast<MakeSoundBankEntry>(moduleEntry(kSoundModule, kSoundModuleEntry, &why));
    if (!make) {
        qWarning("zorbix-slots: no sound output, %s", qPrintable(why));
        return std::make_unique<SilentSoundBank>();
    }
    return std::unique_ptr<SoundBank>(make(folder));
}

}  // namespace zorbix
