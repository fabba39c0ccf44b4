#include "ui/modules/sound_banks.h"

#include <QAudio>
#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

namespace zorbix {

namespace {

QString soundPath(const QDir& dir, Sound s) {
    const std::string_view name = soundFileName(s);
    return dir.filePath(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

}  // namespace

QtSoundBank::QtSoundBank(const QString& folder, QObject* parent) : QObject(parent) {
    const QDir dir(folder);
    for (int i = 0; i < kSoundCount; ++i) {
        const QString path = soundPath(dir, Sound(i));
        // A missing file stays unbound rather than becoming a player that fails at play time.
        if (!QFileInfo(path).isFile()) continue;
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
        effect->setVolume(m_level);
        m_effects[std::size_t(i)] = effect;
    }
}

void QtSoundBank::setVolume(int percent) {
    // The steps are heard as even steps: half the volume sounds half as loud, which on the
    // linear scale of the player is far less than half the amplitude.
    const float chosen = float(std::clamp(percent, 0, kFullVolume)) / float(kFullVolume);
    m_level =
        QAudio::convertVolume(chosen, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
    for (QSoundEffect* effect : m_effects)
        if (effect) effect->setVolume(m_level);
}

float QtSoundBank::effectVolume(Sound s) const {
    const QSoundEffect* effect = m_effects[std::size_t(s)];
    return effect ? effect->volume() : m_level;
}

QtSoundBank::~QtSoundBank() = default;

void QtSoundBank::play(Sound s, int times) {
    QSoundEffect* effect = m_effects[std::size_t(s)];
    if (!effect || times < 1 || effect->status() == QSoundEffect::Error) return;
    if (effect->isPlaying()) effect->stop();
    // The loop count makes the repeats follow each other instead of restarting the sound.
    effect->setLoopCount(times);
    effect->play();
}

void QtSoundBank::stop(Sound) {
    // The game ends a request right after queueing it (the jackpot fanfare is played three
    // times, then ended); stopping the player here would cut the fanfare after its first note.
    // The queued loops simply run out, so there is nothing to do.
}

std::unique_ptr<SoundBank> makeSoundBank(const QString& folder) {
    // The player hears nothing of a missing file; the log tells whoever installed the game.
    const QDir dir(folder);
    for (int i = 0; i < kSoundCount; ++i) {
        const QString path = soundPath(dir, Sound(i));
        if (!QFileInfo(path).isFile())
            qWarning("zorbix-slots: sound not found: %s", qPrintable(path));
    }
    if (QMediaDevices::audioOutputs().isEmpty()) return std::make_unique<SilentSoundBank>();
    return std::make_unique<QtSoundBank>(folder);
}

}  // namespace zorbix
