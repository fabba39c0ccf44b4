// Guards the pay-table sheet: each row shows the right design's symbols in pay-table order.
#include <gtest/gtest.h>

#include <array>

#include "asset_files.h"
#include "layout/pictures.h"

namespace zorbix::test {
namespace {

// Here kPaytableRows is the height of one design's block in pixels, the step from design to design
// down the sheet, not a number of table rows.
constexpr int kDesigns = 12, kPaytableRows = art::kPayBlockHeight;
constexpr int kThumb = 14;

const QImage& strips() {
    static const QImage img = loadPicture("pictures/strips.png");
    return img;
}
const QImage& paytables() {
    static const QImage img = loadPicture("pictures/paytables.png");
    return img;
}

QImage thumb(const QImage& img, const QRect& r) {
    return img.copy(r).scaled(kThumb, kThumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Design and position count from 1. The 30-pixel square starts one row below its cell's top, so
// position 3 of design 2 begins at one block height plus two pitches plus 1.
QImage stripThumb(int design, int position) {
    return thumb(
        strips(),
        QRect(18, (design - 1) * art::kStripBlockHeight + (position - 1) * art::kCellPitch + 1, 30,
              30));
}

// Row and column count from 0, but design from 1. Adding 0.5 before the cast rounds the top to the
// nearest pixel, so 20.6 gives 21. The slot reaches from 7 pixels left of the column's centre to 6
// right of it.
QRect slot(int design, int row, int column) {
    const int top = int((design - 1) * kPaytableRows + art::payRowTop(std::size_t(row)) + 0.5);
    return QRect(art::kPayColumnCentres[std::size_t(column)] - 7, top, 14, 14);
}

// The position of the design whose strip symbol looks most like the pay-table slot.
int closestPosition(int design, int row, int column) {
    const QImage t = thumb(paytables(), slot(design, row, column));
    int best = 0;
    double bestDiff = 1e9;
    // Only the same design's strip is searched. The strict comparison keeps the lowest position on
    // a tie, and 0 comes back when the slot's thumbnail is empty, because the difference is then
    // not a number.
    for (int k = 1; k <= 8; ++k) {
        const double diff = meanDifference(t, stripThumb(design, k));
        if (diff < bestDiff) bestDiff = diff, best = k;
    }
    return best;
}

TEST(PaytableSheet, TripleRowsShowThePositionsInPayOrder) {
    for (int d = 1; d <= kDesigns; ++d) {
        for (int row = 0; row < 8; ++row) {
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(closestPosition(d, row, c), art::kPayTableTriples[std::size_t(row)])
                    << "design " << d << " row " << row + 1 << " column " << c + 1;
            }
        }
    }
}

bool isRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; }

TEST(PaytableSheet, CherryRowsPairTheCherryWithTheWordAnyInRed) {
    // Rows 9..11: cherry cherry ANY; cherry ANY cherry; cherry ANY ANY.
    const std::array<std::array<bool, 3>, 3> cherryAt = {
        {{true, true, false}, {true, false, true}, {true, false, false}}};
    for (int d = 1; d <= kDesigns; ++d) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                SCOPED_TRACE(testing::Message()
                             << "design " << d << " row " << r + 9 << " column " << c + 1);
                if (cherryAt[r][c]) {
                    EXPECT_EQ(closestPosition(d, 8 + r, c), 3);
                    continue;
                }
                // The word is looked for in a slot widened from 14 to 22 pixels.
                const QRect s = slot(d, 8 + r, c).adjusted(-4, 0, 4, 0);
                int lit = 0, red = 0;
                for (int y = s.top(); y <= s.bottom(); ++y) {
                    for (int x = s.left(); x <= s.right(); ++x) {
                        const QRgb p = paytables().pixel(x, y);
                        if (isBackground(p)) continue;
                        ++lit;
                        red += isRed(p);
                    }
                }
                EXPECT_GT(lit, 15);
                // With 16 lit pixels the bound is 96 / 10 = 9, so at least 10 must be red. The
                // check on lit is needed too: a single red speck would pass this one.
                EXPECT_GT(red, lit * 6 / 10);
            }
        }
    }
}

TEST(PaytableSheet, WhiteRuleSeparatesTheCherryRowsAndLabelsStayBlack) {
    const QImage& img = paytables();
    for (int d = 1; d <= kDesigns; ++d) {
        const int base = (d - 1) * kPaytableRows;
        int white = 0;
        // White pixels are summed over four rows of 120 columns, so the rule may lie on any of
        // them, yet it must fill nearly one whole row.
        for (int y = base + 119; y <= base + 122; ++y) {
            for (int x = 10; x < 130; ++x) {
                const QRgb p = img.pixel(x, y);
                white += qRed(p) > 180 && qGreen(p) > 180 && qBlue(p) > 180;
            }
        }
        EXPECT_GT(white, 110) << "design " << d;
        // The amount labels are drawn by the game over the right-hand part of the panel.
        EXPECT_TRUE(contentBox(img, QRect(86, base, 54, 118)).isNull()) << "design " << d;
    }
}

TEST(PaytableSheet, DoubleSheetMatchesTheNormalOne) {
    const QImage two = loadPicture("pictures/paytables@2x.png");
    // Scaling to the normal sheet's size is what lets meanDifference compare them pixel by pixel.
    const QImage halved =
        two.scaled(paytables().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(halved, paytables()), 12.0);
}

}  // namespace
}  // namespace zorbix::test
