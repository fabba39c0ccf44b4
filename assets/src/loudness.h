// One loudness for every sound: EBU R128 integrated loudness, with sample peaks kept clear of
// full scale. The generator sets it; the asset tests measure it the same way.
#pragma once

#include <vector>

namespace zorbix::loudness {

// Integrated loudness every sound is brought to, in LUFS: loud enough on laptop speakers and
// with room below full scale for the peaks of short, punchy sounds.
inline constexpr double kTarget = -16.0;
// Highest true (inter-sample) peak the generator leaves, as a fraction of full scale: -1 dBTP,
// so neither the samples nor the waveform a player's converter rebuilds from them clip.
inline constexpr double kPeakCeiling = 0.891;
// R128 gates loudness in 400 ms blocks; a shorter sound is measured as one block, silent after
// the sound, i.e. as a player hears it against the silence around it.
inline constexpr double kBlockSeconds = 0.4;

// Integrated loudness in LUFS of mono samples in -1..1 at `rate`; -HUGE_VAL for silence.
double integrated(const std::vector<float>& samples, int rate);
// Highest inter-sample (true) peak as a fraction of full scale.
double truePeak(const std::vector<float>& samples, int rate);

// Scales the sound to kTarget and holds the peaks that would then rise above the ceiling down
// with a short look-ahead limiter, repeating until the loudness holds. Sample peaks are limited;
// where the true peak still overshoots, the samples' ceiling is lowered by the overshoot.
void normalise(std::vector<float>& samples, int rate);

}  // namespace zorbix::loudness
