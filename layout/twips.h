#pragma once
// Layout tables are written in twips, the unit the window designs use: 15 to a pixel on the
// standard display the designs assume. Standard library only, so that the windows, the picture
// generator and the tests all read the same tables.

namespace zorbix {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero, so negative offsets mirror positive ones.
constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Unrounded, for drawing that may stand between pixels (a picture at twice the size lands a
// third of a pixel away where a rounded position would not).
constexpr double twipsToExactPixels(int twips) { return double(twips) / kTwipsPerPixel; }

// A rectangle entered as left, top, width, height in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace zorbix
