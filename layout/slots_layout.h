#pragma once
// The main window's layout as data, in twips of its client area. SlotsWindow places its widgets
// by it, the picture generator draws the cabinet round it and the tests check both against it;
// nothing else in the code knows a coordinate of this window.

#include <array>

#include "layout/twips.h"

namespace zorbix::slots_layout {

inline constexpr int kWindowWidth = 8235;
inline constexpr int kWindowHeight = 6000;

inline constexpr TwipsRect kCabinet{0, 0, 8250, 6015};  // Image1(0)

// Picture20(1..9), row by row; the right column of the lower rows sits 10 twips further right.
inline constexpr std::array<TwipsRect, 9> kSymbolWindows{{
    {1170, 1690, 970, 480},
    {2360, 1690, 970, 480},
    {3550, 1690, 970, 480},
    {1170, 2420, 970, 480},
    {2360, 2420, 970, 480},
    {3560, 2420, 970, 480},
    {1170, 3120, 970, 480},
    {2360, 3120, 970, 480},
    {3560, 3120, 970, 480},
}};

// Picture1(1..9) inside their frames; window 8's strip is a little taller.
inline constexpr std::array<TwipsRect, 9> kStrips{{
    {0, 0, 990, 4335},
    {0, 0, 990, 4335},
    {0, 0, 990, 4335},
    {0, 0, 990, 4335},
    {0, 0, 990, 4335},
    {0, 0, 990, 4335},
    {0, 0, 990, 4335},
    {0, 0, 990, 4395},
    {0, 0, 990, 4335},
}};

inline constexpr TwipsRect kPayTable{4860, 1320, 2105, 2550};  // Picture5

// Label3(1..11) inside Picture5.
inline constexpr int kPayLabelLeft = 1260;
inline constexpr int kPayLabelWidth = 840;
inline constexpr int kPayLabelHeight = 225;
inline constexpr std::array<int, 11> kPayLabelTops{60,   265,  495,  720,  945, 1155,
                                                   1365, 1575, 1845, 2055, 2265};

inline constexpr TwipsRect kJackpot{4740, 625, 2385, 305};      // Label2
inline constexpr TwipsRect kMessage{1700, 890, 2280, 240};      // Label3d1
inline constexpr TwipsRect kBank{2640, 4500, 2325, 240};        // Label3d3
inline constexpr TwipsRect kJackpotRule{4920, 240, 2175, 315};  // Label1
// Under the message line, on the steel above the reel grid: each paying line's win in turn.
inline constexpr TwipsRect kLineWins{1940, 1185, 1800, 195};

struct BetButton {
    int dollars;
    int left;
};
inline constexpr int kBetTop = 4005;
inline constexpr int kBetSize = 195;
inline constexpr std::array<BetButton, 10> kBetButtons{{
    {1, 880},
    {2, 1360},
    {3, 1800},
    {4, 2260},
    {5, 2730},
    {6, 3260},
    {7, 3750},
    {8, 4270},
    {16, 5060},
    {24, 5970},
}};

// Line markers Image1(1)..Image8(1): lines 1..5 point right from the left of the grid, lines
// 6..8 point down from above it. Sizes follow the marker pictures.
struct Marker {
    int left;
    int top;
    bool down;
};
inline constexpr std::array<Marker, 8> kMarkers{{
    {840, 2560, false},
    {840, 1840, false},
    {840, 3240, false},
    {840, 1420, false},
    {840, 3660, false},
    {1500, 1420, true},
    {2700, 1420, true},
    {3960, 1420, true},
}};

inline constexpr TwipsRect kKnob{7480, 1080, 495, 480};        // Image33
inline constexpr TwipsRect kLeverRest{7380, 1080, 600, 2175};  // Image5(0)
inline constexpr TwipsRect kLeverDown{7110, 2700, 735, 1755};  // Image4(0)
inline constexpr TwipsRect kBuyPanel{180, 4340, 770, 1010};    // Picture2

// Where the hidden picture sheets would stand; they are held as images only.
inline constexpr TwipsRect kStripSheet{180, 5700, 990, 51645};       // Picture3
inline constexpr TwipsRect kPayTableSheet{1260, 5700, 2100, 30675};  // Picture4

// The cabinet's lamps, in pixels of the cabinet picture (which stands at the window's origin):
// rows of bulbs that the picture draws and that a big win lights up in a chase.
struct LampRow {
    double x, y;    // centre of the first lamp
    double dx, dy;  // from one lamp to the next
    int count;
    double radius;
};
inline constexpr LampRow kMarqueeLamps{20, 8.5, 14, 0, 20, 2.3};  // along the top of the body
inline constexpr LampRow kLeftTrimLamps{10, 97, 0, 15, 13, 1.9};  // in the red side trims
inline constexpr LampRow kRightTrimLamps{486, 97, 0, 15, 13, 1.9};
inline constexpr LampRow kSignTopLamps{312, 10, 10.5, 0, 17, 1.8};  // round the jackpot sign
inline constexpr LampRow kSignBottomLamps{312, 68.5, 10.5, 0, 17, 1.8};

// The invert rectangle of a winning window: at the strip's top-left, larger than any strip.
inline constexpr int kInvertWidth = 100;
inline constexpr int kInvertHeight = 300;

}  // namespace zorbix::slots_layout
