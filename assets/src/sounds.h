// The sixteen sounds of the game, synthesised.
#pragma once

#include <QString>

#include "synth.h"

namespace zorbix {

// Winning sounds.
synth::Signal coinsSound();
synth::Signal alarmBellSound();
synth::Signal airRaidSound();
synth::Signal cannonSound();
synth::Signal laserSound();
synth::Signal pigsSound();
// Losing sounds.
synth::Signal loserSound();
synth::Signal bongSound();
synth::Signal fogHornSound();
synth::Signal buzzerSound();
synth::Signal cryingSound();
synth::Signal audienceLaughSound();
synth::Signal maleLaughSound();
// Machine sounds.
synth::Signal leverSound();
synth::Signal wheelStopSound();
synth::Signal jackpotSound();

// Writes every sound under the file name the game plays it by.
bool writeSounds(const QString& dir);

}  // namespace zorbix
