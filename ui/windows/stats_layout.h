#pragma once
// The statistics window's layout as data, in twips of its client area.

#include "ui/widgets/twips.h"

namespace zorbix::stats_layout {

// The design's outer size cuts off the bottom row (buttons and average, down to 6795 twips);
// the client keeps the design's width and grows to hold that row with the right-hand margin.
inline constexpr int kWindowWidth = 9570;
inline constexpr int kWindowHeight = 6930;

inline constexpr TwipsRect kHeading{60, 60, 6795, 355};      // Label22
inline constexpr TwipsRect kSymbols{120, 540, 990, 4230};    // Picture1
inline constexpr TwipsRect kCrosses{7020, 1140, 540, 1500};  // Image2

// The three symbol columns, Label2 (Occur), Label1 (Match-3), Label3 (Jackpot): row i at
// kRowTop + kRowStep * i, level with symbol position i + 1 in Picture1.
inline constexpr int kOccurLeft = 1200;
inline constexpr int kMatch3Left = 3120;
inline constexpr int kJackpotLeft = 5040;
inline constexpr int kRowTop = 540;
inline constexpr int kRowStep = 540;
inline constexpr int kCountWidth = 1815;
inline constexpr int kCountHeight = 435;

// Label14(0..2): one cherry, a pair, a gap, level with the rows of Image2.
inline constexpr int kCherryLeft = 7620;
inline constexpr int kCherryTop = 1140;

// The totals: caption at the left, value beside it.
inline constexpr int kCaptionLeft = 1740;
inline constexpr int kCaptionWidth = 1755;
inline constexpr int kCaptionHeight = 360;
inline constexpr int kValueLeft = 3600;
inline constexpr int kValueWidth = 2655;
inline constexpr int kValueHeight = 375;
inline constexpr int kSpinsTop = 5100;
inline constexpr int kWinningsTop = 5520;
inline constexpr int kLossesTop = 5940;
inline constexpr int kAverageTop = 6420;

inline constexpr TwipsRect kReset{7440, 6360, 915, 435};   // Command2
inline constexpr TwipsRect kCancel{8520, 6360, 915, 435};  // Command1

// Panels added under the design's layout keep its margins; the window grows to hold them and
// the design's widgets stay where they are.
inline constexpr int kPanelLeft = 60;
inline constexpr int kPanelWidth = 9450;
inline constexpr int kPanelGap = 120;

}  // namespace zorbix::stats_layout
