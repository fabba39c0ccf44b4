#pragma once
// Sound banks over Qt Multimedia: every file is loaded once at start-up, so nothing is read
// from disk while the machine plays. A missing or unplayable file is simply silent.

#include <QObject>
#include <QString>
#include <array>
#include <memory>

#include "engine/sound.h"
#include "ui/platform/sound_module.h"

class QSoundEffect;

namespace zorbix {

class QtSoundBank : public QObject, public SoundBank {
    Q_OBJECT
public:
    // `folder` holds the sixteen files under their soundFileName().
    explicit QtSoundBank(const QString& folder, QObject* parent = nullptr);
    ~QtSoundBank() override;

    void play(Sound s, int times = 1) override;
    void stop(Sound s) override;
    void setVolume(int percent) override;
    // The level each player was given, 0..1 on the linear scale QSoundEffect takes.
    float effectVolume(Sound s) const;

    // Whether the sound's file was found and handed to the player.
    bool isBound(Sound s) const { return m_effects[std::size_t(s)] != nullptr; }

private:
    std::array<QSoundEffect*, kSoundCount> m_effects{};
    float m_level = 1.0f;
};

// The bank for this machine: QtSoundBank when an audio output exists, SilentSoundBank otherwise.
std::unique_ptr<SoundBank> makeSoundBank(const QString& folder);

}  // namespace zorbix
