// The sound-output module's entry point (see ui/platform/sound_module.h).

#include "ui/modules/sound_banks.h"
#include "ui/platform/sound_module.h"

extern "C" Q_DECL_EXPORT zorbix::SoundBank* zorbixMakeSoundBank(const QString& folder) {
    return zorbix::makeSoundBank(folder).release();
}

// Checked here, where both sides are seen: the program calls it through this type.
static_assert(std::is_same_v<decltype(&zorbixMakeSoundBank), zorbix::MakeSoundBankEntry>);
