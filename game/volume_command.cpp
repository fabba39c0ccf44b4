/*
 * Carries a volume chosen in the menu to the sounds, the check marks and the settings file.
 * attach() ties each item to the step at the same position in kVolumeSteps; VolumeMenu() writes
 * the choice to the shared configuration first, because show() and the save both read it from
 * there.
 */
#include "game/volume_command.h"

#include <QAction>
#include <QCoreApplication>

#include "player_mode/dialogs.h"
#include "product/product.h"
#include "settings/game_config.h"

namespace zorbix {

namespace {
// The texts of this part, one translator context.
struct VolumeCommandText {
    Q_DECLARE_TR_FUNCTIONS(VolumeCommand)
};
}  // namespace

VolumeCommand::VolumeCommand(const Items& items, SoundBank& sounds, QDir dataDir,
                             GameConfig& config, Dialogs& dialogs, std::function<void()> repaint,
                             QObject* parent)
    : QObject(parent),
      m_items(items),
      m_sounds(sounds),
      m_dataDir(std::move(dataDir)),
      m_config(config),
      m_dialogs(dialogs),
      m_repaint(std::move(repaint)) {}

// To be called once: a second call would connect the items again and run each choice twice.
void VolumeCommand::attach() {
    for (std::size_t i = 0; i < kVolumeSteps.size(); ++i)
        connect(m_items[i], &QAction::triggered, this,
                [this, percent = kVolumeSteps[i]] { VolumeMenu(percent); });
}

void VolumeCommand::VolumeMenu(int percent) {
    m_config.masterVolume = percent;
    show();
    const Status stored = saveMasterVolume(m_dataDir, m_config);
    if (!stored.ok()) {
        m_dialogs.beep();
        m_dialogs.message(
            QString::fromLatin1(product::kTitle),
            stored.error + VolumeCommandText::tr("\n\r\n\rThe volume holds until the game ends."),
            MessageIcon::Exclamation, MessageButtons::Ok);
    }
    m_repaint();
}

// A volume equal to none of the steps still reaches the sounds, but leaves the check marks as they
// were.
void VolumeCommand::show() {
    m_sounds.setVolume(m_config.masterVolume);
    for (std::size_t i = 0; i < kVolumeSteps.size(); ++i)
        if (kVolumeSteps[i] == m_config.masterVolume) m_items[i]->setChecked(true);
}

}  // namespace zorbix
