#pragma once
// Options > Volume: the master volume of every sound, remembered in zorbix.conf. It is handed
// the menu's volume items, the sound players and the file, and nothing else of the window.

#include <QDir>
#include <QObject>
#include <array>
#include <functional>

#include "engine/sound.h"

class QAction;

namespace zorbix {

class Dialogs;
struct GameConfig;

class VolumeCommand : public QObject {
    Q_OBJECT
public:
    using Items = std::array<QAction*, kVolumeSteps.size()>;

    // `repaint` redraws the machine after the menu (and any message) has closed.
    VolumeCommand(const Items& items, SoundBank& sounds, QDir dataDir, GameConfig& config,
                  Dialogs& dialogs, std::function<void()> repaint, QObject* parent = nullptr);

    // Connects the items.
    void attach();
    // The configured volume on the sound players and its check mark in the menu.
    void show();
    // One of the steps chosen: heard at once and stored; a file that cannot take it keeps the
    // volume for the run and says so.
    void VolumeMenu(int percent);

private:
    Items m_items;
    SoundBank& m_sounds;
    QDir m_dataDir;
    GameConfig& m_config;
    Dialogs& m_dialogs;
    std::function<void()> m_repaint;
};

}  // namespace zorbix
