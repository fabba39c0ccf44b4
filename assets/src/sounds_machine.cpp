// Lever ratchet, wheel-stop thunk and the jackpot fanfare, and the file list.
#include <cmath>
#include <iterator>

#include "engine/sound.h"
#include "sounds.h"
#include "wav_writer.h"

namespace zorbix {

using namespace synth;

Signal leverSound() {
    // Pawl clicks over a ratchet, quickening as the arm travels, then the stop.
    Signal out = silence(0.7);
    Signal clicks;
    double t = 0;
    for (int i = 0; i < 11; ++i) {
        addNoise(clicks, t, 0.012, strike(0.0005, 0.0025), 40 + i);
        addBell(clicks, t, 2600 + 90 * (i % 3), 0.25, {{1, 1, 0.006}, {1.7, 0.5, 0.004}});
        t += 0.045 - i * 0.0018;
    }
    // Above 7 kHz a click only sharpens its peaks, not what is heard.
    mix(out,
        filtered(filtered(clicks, Filter::HighPass, constant(900), 0.7), Filter::LowPass,
                 constant(7000), 0.7),
        0.0);
    // Spring twang and the clunk of the arm at its end stop, the cabinet ringing with it.
    addSine(out, t, 0.25, glide(160, 70, 0.2),
            [](double u) { return 0.6 * strike(0.002, 0.05)(u); });
    addBell(out, t, 340, 0.6, {{1, 1, 0.05}, {1.7, 0.7, 0.035}, {2.6, 0.4, 0.02}});
    Signal clunk;
    addNoise(clunk, 0, 0.08, strike(0.001, 0.015), 7);
    mix(out, filtered(clunk, Filter::LowPass, constant(2500), 0.7), t, 0.6);
    addSine(out, 0.0, 0.5, constant(520), [](double tt) { return 0.08 * std::exp(-tt / 0.15); });
    finish(out);
    return out;
}

Signal wheelStopSound() {
    // The detent's click, then the thunk of the reel's body against its stop: a few short,
    // damped modes of a hollow drum over a falling low knock.
    Signal out = silence(0.3);
    addSine(out, 0, 0.25, glide(150, 60, 0.08),
            [](double t) { return 0.6 * strike(0.001, 0.035)(t); });
    addBell(out, 0.001, 290, 1.2,
            {{1, 1, 0.05}, {1.58, 0.8, 0.04}, {2.45, 0.55, 0.028}, {3.6, 0.35, 0.018}});
    Signal knock;
    addNoise(knock, 0, 0.05, strike(0.0005, 0.007), 3);
    mix(out, filtered(knock, Filter::BandPass, constant(1400), 1.2), 0, 1.0);
    mix(out, filtered(knock, Filter::BandPass, constant(3200), 2.0), 0, 0.5);
    finish(out);
    return out;
}

Signal jackpotSound() {
    // A brass call: three quick Gs, then a rising C-major arpeggio held on top.
    Signal out = silence(1.6);
    const auto brass = [&out](double start, double dur, double freq, double level) {
        Signal tone;
        addHarmonics(
            tone, 0, dur, [=](double t) { return freq * (1 + 0.004 * std::sin(31 * t)); },
            [=](double t) { return level * note(0.015, 0.06, dur)(t); },
            [](int h) { return 1.0 / h; });
        mix(out, filtered(tone, Filter::LowPass, glide(600, 4500, 0.06), 0.9), start);
    };
    const double g4 = 392.0, c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.5;
    brass(0.00, 0.12, g4, 0.5);
    brass(0.13, 0.12, g4, 0.5);
    brass(0.26, 0.12, g4, 0.5);
    brass(0.40, 0.16, c5, 0.55);
    brass(0.57, 0.16, e5, 0.55);
    brass(0.74, 0.16, g5, 0.55);
    for (double f : {c5, e5, g5, c6}) brass(0.92, 0.62, f, 0.32);
    for (int i = 0; i < 6; ++i)
        addBell(out, 0.92 + 0.07 * i, 2093 * (1 + 0.125 * (i % 3)), 0.12,
                {{1, 1, 0.12}, {2.76, 0.3, 0.05}});
    finish(out);
    return out;
}

bool writeSounds(const QString& dir) {
    // The file names are the game's own (engine/sound.h); this only says how each is made.
    struct Entry {
        Sound sound;
        Signal (*make)();
    };
    const Entry entries[] = {
        {Sound::Coins, coinsSound},         {Sound::Alarm, alarmBellSound},
        {Sound::AirRaid, airRaidSound},     {Sound::Cannon, cannonSound},
        {Sound::Laser, laserSound},         {Sound::Pigs, pigsSound},
        {Sound::Loser, loserSound},         {Sound::Bong, bongSound},
        {Sound::FogHorn, fogHornSound},     {Sound::Buzzer, buzzerSound},
        {Sound::Cry, cryingSound},          {Sound::AudienceLaugh, audienceLaughSound},
        {Sound::MaleLaugh, maleLaughSound}, {Sound::SlotLever, leverSound},
        {Sound::WheelStop, wheelStopSound}, {Sound::Jackpot, jackpotSound},
    };
    static_assert(std::size(entries) == kSoundCount, "every sound of the game is made");
    bool ok = true;
    for (const Entry& e : entries) {
        const std::string_view file = soundFileName(e.sound);
        ok &= writeWav(dir + "/" + QString::fromLatin1(file.data(), qsizetype(file.size())),
                       e.make(), kRate);
    }
    return ok;
}

}  // namespace zorbix
