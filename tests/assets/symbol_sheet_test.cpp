// Guards the symbol sheet: every cell centred on black in the slice a window shows, all distinct.
#include <gtest/gtest.h>

#include <vector>

#include "asset_files.h"
#include "layout/pictures.h"

namespace zorbix::test {
namespace {

constexpr int kDesigns = 12, kSymbols = 8;
constexpr int kDesignRows = art::kStripBlockHeight, kPitch = art::kCellPitch;
constexpr int kWidth = art::kStripBlockWidth;
// What a symbol window shows of its strip.
constexpr int kVisibleRows = twipsToPixels(slots_layout::kSymbolWindows[0].height);

// Rows of cell (design, position) that belong to it; the sheet's last cell is cut short.
QRect cellRect(int design, int position, int scale) {
    const int top = ((design - 1) * kDesignRows + (position - 1) * kPitch) * scale;
    const int sheetHeight = art::picture("strips").height * scale;
    return QRect(0, top, kWidth * scale, std::min(kPitch * scale, sheetHeight - top));
}

class SymbolSheet : public ::testing::TestWithParam<int> {
protected:
    int scale() const { return GetParam(); }
    QImage sheet() const {
        return loadPicture(scale() == 1 ? "pictures/strips.png" : "pictures/strips@2x.png");
    }
};

TEST_P(SymbolSheet, EachSymbolIsCentredInTheVisibleSliceOfItsCell) {
    const QImage img = sheet();
    ASSERT_FALSE(img.isNull());
    const int s = scale();
    for (int d = 1; d <= kDesigns; ++d) {
        for (int k = 1; k <= kSymbols; ++k) {
            SCOPED_TRACE(testing::Message() << "design " << d << " position " << k);
            const QRect cell = cellRect(d, k, s);
            const QRect box = contentBox(img, cell);
            ASSERT_FALSE(box.isNull());
            // Visible body inside the 32-pixel slice, with black left round it.
            EXPECT_GE(box.top(), 1 * s);
            EXPECT_LE(box.bottom(), kVisibleRows * s - 1 - s);
            EXPECT_GE(box.left(), 2 * s);
            EXPECT_LE(box.right(), (kWidth - 3) * s);
            const int leftMargin = box.left(), rightMargin = cell.width() - 1 - box.right();
            EXPECT_LE(std::abs(leftMargin - rightMargin), 2 * s);
            const int topMargin = box.top(), bottomMargin = kVisibleRows * s - 1 - box.bottom();
            EXPECT_LE(std::abs(topMargin - bottomMargin), 3 * s);
            // A symbol fills a good part of its window (a keyboard is wide and low).
            EXPECT_GE(std::max(box.width(), box.height()), 24 * s);
            EXPECT_GE(std::min(box.width(), box.height()), 10 * s);
        }
    }
}

TEST_P(SymbolSheet, RowsBetweenCellsAreBlack) {
    const QImage img = sheet();
    const int s = scale();
    for (int d = 1; d <= kDesigns; ++d) {
        for (int k = 1; k <= kSymbols; ++k) {
            const QRect cell = cellRect(d, k, s);
            const QRect below(0, cell.top() + (kVisibleRows - 1) * s, cell.width(),
                              cell.height() - (kVisibleRows - 1) * s);
            EXPECT_TRUE(contentBox(img, below).isNull()) << "design " << d << " position " << k;
        }
    }
}

TEST_P(SymbolSheet, NoTwoSymbolsAnywhereAreAlike) {
    // Within a design a repeated picture would confuse the pay table; across designs it
    // would make two designs look the same.
    const QImage img = sheet();
    std::vector<QImage> cells;
    for (int d = 1; d <= kDesigns; ++d) {
        for (int k = 1; k <= kSymbols; ++k) {
            cells.push_back(img.copy(cellRect(d, k, scale()))
                                .copy(0, 0, kWidth * scale(), kVisibleRows * scale()));
        }
    }
    for (size_t a = 0; a < cells.size(); ++a) {
        for (size_t b = a + 1; b < cells.size(); ++b) {
            EXPECT_GT(meanDifference(cells[a], cells[b]), 4.0)
                << "cells " << a / 8 + 1 << "/" << a % 8 + 1 << " and " << b / 8 + 1 << "/"
                << b % 8 + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SymbolSheet, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "normal" : "double"; });

}  // namespace
}  // namespace zorbix::test
