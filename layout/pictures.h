#pragma once
// The pictures the windows show, by file name, at their design sizes in pixels, and the blocks
// of the two picture sheets. The generator draws every picture at its size here and the windows
// lay them out by the same table, so a picture and its widget cannot drift apart.

#include <array>
#include <string>
#include <string_view>

#include "layout/slots_layout.h"

namespace zorbix::art {

// The strip sheet: one block per design, stacked; its eight symbol cells stand 36 pixels
// apart (540 twips, a strip cell) and a symbol window shows 32 rows of one of them.
inline constexpr int kStripBlockWidth = 66;
inline constexpr int kStripBlockHeight = 287;
inline constexpr int kCellPitch = 36;
// The pay-table sheet: one block per design, the size of the pay-table panel.
inline constexpr int kPayBlockWidth = 140;
inline constexpr int kPayBlockHeight = 170;
// Its rows stand level with the amount labels beside them (slots_layout::kPayLabelTops). Rows
// 1..8 show three of one symbol each, highest tier first: the position each row shows. Rows
// 9..11 are the cherry patterns.
inline constexpr std::array<int, 8> kPayTableTriples{2, 3, 1, 7, 8, 4, 6, 5};
// The centres of a row's three symbols, from the block's left.
inline constexpr std::array<int, 3> kPayColumnCentres{14, 40, 66};

// The top of pay-table row `row` (0..10) in its block.
constexpr double payRowTop(std::size_t row) {
    return twipsToExactPixels(slots_layout::kPayLabelTops[row]);
}

// Each design's block of a sheet is a picture of its own as well, NAME-D ("strips-3",
// "paytables-12"), exactly the sheet's block: the first frame needs only the stored design's,
// and those decode in a fraction of the time the whole sheets take.
inline std::string designBlockName(std::string_view sheet, int design) {
    return std::string(sheet) + '-' + std::to_string(design);
}

struct Picture {
    std::string_view name;  // NAME.png and NAME@2x.png
    int width = 0;          // logical pixels
    int height = 0;
};

namespace detail {
constexpr Picture sized(std::string_view name, const TwipsRect& widget) {
    return {name, twipsToPixels(widget.width), twipsToPixels(widget.height)};
}
}  // namespace detail

// Every picture the game loads. Where a widget of the main window shows the picture whole, its
// size is that widget's; the line markers follow their pictures, and the about and crosses
// pictures belong to windows of their own.
inline constexpr std::array<Picture, 11> kPictures{{
    detail::sized("strips", slots_layout::kStripSheet),
    detail::sized("paytables", slots_layout::kPayTableSheet),
    detail::sized("cabinet", slots_layout::kCabinet),
    detail::sized("lever_rest", slots_layout::kLeverRest),
    detail::sized("lever_pulled", slots_layout::kLeverDown),
    detail::sized("knob", slots_layout::kKnob),
    {"marker_right", 10, 9},
    {"marker_down", 9, 10},
    detail::sized("buy_cashin", slots_layout::kBuyPanel),
    {"about", 307, 219},
    {"crosses", 36, 100},
}};

// The picture called `name`; an empty size for a name not in the table.
constexpr Picture picture(std::string_view name) {
    for (const Picture& p : kPictures)
        if (p.name == name) return p;
    return {name, 0, 0};
}

}  // namespace zorbix::art
