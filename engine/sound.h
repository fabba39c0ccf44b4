#pragma once
// The machine's sixteen sounds and the narrow interface through which the game plays them,
// so tests can record what was played instead of hearing it.

#include <array>
#include <string_view>

namespace zorbix {

enum class Sound {
    // Winning sounds, menu items 1..6
    Coins,
    Alarm,
    AirRaid,
    Cannon,
    Laser,
    Pigs,
    // Losing sounds, menu items 1..7
    Loser,
    Bong,
    FogHorn,
    Buzzer,
    Cry,
    AudienceLaugh,
    MaleLaugh,
    SlotLever,
    WheelStop,
    Jackpot,
};

inline constexpr int kSoundCount = 16;
inline constexpr int kWinningSoundCount = 6;
inline constexpr int kLosingSoundCount = 7;

// Item i (1-based) of the winning or losing list.
constexpr Sound winningSound(int i) { return Sound(int(Sound::Coins) + i - 1); }
constexpr Sound losingSound(int i) { return Sound(int(Sound::Loser) + i - 1); }

// The file each sound is played from, in the game's sound folder.
constexpr std::string_view soundFileName(Sound s) {
    constexpr std::array<std::string_view, kSoundCount> names = {
        "money5.wav", "2.wav",        "airraid.wav",  "cannon.wav",  "laser.wav",  "pigs.wav",
        "loser.wav",  "bong.wav",     "boat.wav",     "buzzer.wav",  "crying.wav", "laugh.wav",
        "mlaugh.wav", "slotspul.wav", "whl_stop.wav", "jackpot.wav",
    };
    return names[std::size_t(s)];
}

// The master volume in percent of each sound's own level, and the steps the Options menu
// offers (largest first).
inline constexpr int kFullVolume = 100;
inline constexpr std::array<int, 4> kVolumeSteps{100, 75, 50, 25};
constexpr bool isVolume(int percent) { return percent >= 0 && percent <= kFullVolume; }

class SoundBank {
public:
    virtual ~SoundBank() = default;
    // Plays the sound `times` times in succession; a later play of the same sound restarts it.
    virtual void play(Sound s, int times = 1) = 0;
    // Ends the sound's playback request without cutting short what is already queued.
    virtual void stop(Sound s) = 0;
    // The master volume for every sound from now on, 0..kFullVolume percent. A bank that
    // cannot change its volume (a silent one) ignores it.
    virtual void setVolume(int percent) { (void)percent; }
};

}  // namespace zorbix
