// Guards the sizes of every generated picture and the placement of what the game clicks on.
#include <gtest/gtest.h>

#include <QFile>
#include <QSvgRenderer>
#include <vector>

#include "asset_files.h"
#include "engine/design_choice.h"
#include "layout/pictures.h"

namespace zorbix::test {
namespace {

// A picture that fails to load ends the whole test, while a wrong size is reported and the loop
// goes on to the next picture.
TEST(PictureSizes, EveryPictureAndItsDoubleHaveTheLayoutSize) {
    for (const art::Picture& e : art::kPictures) {
        // The length is passed along so that the name need not end in a null character.
        const QString name = QString::fromLatin1(e.name.data(), qsizetype(e.name.size()));
        SCOPED_TRACE(name.toStdString());
        const QImage one = loadPicture(QString("pictures/%1.png").arg(name));
        const QImage two = loadPicture(QString("pictures/%1@2x.png").arg(name));
        ASSERT_FALSE(one.isNull());
        ASSERT_FALSE(two.isNull());
        EXPECT_EQ(one.size(), QSize(e.width, e.height));
        EXPECT_EQ(two.size(), QSize(2 * e.width, 2 * e.height));
    }
}

// The game shows a design's own block files before the sheets have decoded: they must be the
// very pixels it would cut from the sheets (the last strip block is a row past the sheet's end).
TEST(PictureSizes, EachDesignBlockFileIsExactlyItsSheetsBlock) {
    struct Sheet {
        const char* name;
        int width, height;
    };
    for (const Sheet& sheet : {Sheet{"strips", art::kStripBlockWidth, art::kStripBlockHeight},
                               Sheet{"paytables", art::kPayBlockWidth, art::kPayBlockHeight}}) {
        for (const char* suffix : {"", "@2x"}) {
            const int scale = *suffix ? 2 : 1;
            // Cut as the game cuts it: from the sheet in the format it decodes to.
            const QImage whole(dataFile(QString("pictures/%1%2.png").arg(sheet.name, suffix)));
            ASSERT_FALSE(whole.isNull());
            for (int d = 1; d <= kDesignCount; ++d) {
                const QString name = QString::fromStdString(art::designBlockName(sheet.name, d));
                SCOPED_TRACE((name + suffix).toStdString());
                const QImage block = loadPicture(QString("pictures/%1%2.png").arg(name, suffix));
                // QImage::copy fills whatever lies past the sheet's end with zero pixels, and what
                // zero means depends on the format: opaque black without an alpha channel,
                // transparent with one. Converting before the cut could therefore change the last
                // strip block and break the exact comparison.
                const QImage cut = whole
                                       .copy(0, (d - 1) * sheet.height * scale, sheet.width * scale,
                                             sheet.height * scale)
                                       .convertToFormat(QImage::Format_ARGB32);
                EXPECT_TRUE(block == cut);
            }
        }
    }
}

TEST(PictureSizes, IconsHaveTheirSquareSizesAndTheSvgRenders) {
    for (int side : {48, 128, 256}) {
        const QImage icon = loadPicture(QString("icons/zorbix-slots-%1.png").arg(side));
        EXPECT_EQ(icon.size(), QSize(side, side)) << side;
        // Guards against an icon that has the right size but is almost empty: at side 48 the
        // visible part must be at least 25 pixels wide.
        EXPECT_GT(contentBox(icon, icon.rect()).width(), side / 2) << side;
    }
    QSvgRenderer svg(dataFile("icons/zorbix-slots.svg"));
    EXPECT_TRUE(svg.isValid());
    EXPECT_TRUE(QFile::exists(dataFile("contact-sheet.png")));
}

// Alpha is tested here because the callers pass whole areas, and a transparent pixel may still
// carry a red colour value.
bool isRed(QRgb c) { return qAlpha(c) > 128 && qRed(c) > 140 && qGreen(c) < 110 && qBlue(c) < 110; }

int redCount(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) n += isRed(img.pixel(x, y));
    }
    return n;
}

// Opaque extent across the arrow at the given column (or row, for a vertical arrow).
int extentAt(const QImage& img, int line, bool vertical) {
    // Counts opaque pixels rather than measuring from first to last, so a gap in the shape lowers
    // the result.
    int n = 0;
    const int across = vertical ? img.width() : img.height();
    for (int i = 0; i < across; ++i) {
        n += qAlpha(vertical ? img.pixel(i, line) : img.pixel(line, i)) > 128;
    }
    return n;
}

TEST(Markers, AreRedArrowsPointingRightAndDown) {
    struct Case {
        const char* name;
        bool vertical;  // points down
    };
    for (const Case& c : {Case{"marker_right", false}, Case{"marker_down", true}}) {
        for (const char* suffix : {"", "@2x"}) {
            SCOPED_TRACE(std::string(c.name) + suffix);
            const QImage img = loadPicture(QString("pictures/%1%2.png").arg(c.name, suffix));
            const int length = c.vertical ? img.height() : img.width();
            // Steps back over empty lines at the far end to the last one with opaque pixels. A
            // wholly transparent picture ends at 0 and passes both width checks below, but then
            // fails the count of red pixels.
            int tip = length - 1;
            while (tip > 0 && extentAt(img, tip, c.vertical) == 0) --tip;
            int widest = 0;
            for (int i = 0; i < length; ++i)
                widest = std::max(widest, extentAt(img, i, c.vertical));
            EXPECT_LE(extentAt(img, tip, c.vertical), widest / 3);
            EXPECT_GE(extentAt(img, 1, c.vertical), widest / 3);
            EXPECT_GT(redCount(img, img.rect()), img.width() * img.height() / 4);
        }
    }
}

TEST(Lever, KnobIsWhereTheClickableKnobSits) {
    // The knob image lies 100 twips right of the resting lever's left edge, level with its top.
    const QImage rest = loadPicture("pictures/lever_rest.png");
    const QImage knob = loadPicture("pictures/knob.png");
    // At 15 twips to the pixel, 100 twips are 6.67 pixels, rounded to 7. The area is as large as
    // the knob picture, as meanDifference needs below. A third of its 1056 pixels is 352.
    const QRect knobArea(7, 0, 33, 32);
    EXPECT_GT(redCount(rest, knobArea), 33 * 32 / 3);
    // Below the knob hardly any red is allowed, so a ball drawn too low on the resting lever fails
    // here.
    EXPECT_LT(redCount(rest, QRect(0, 40, 40, 105)), 20);
    EXPECT_GT(redCount(knob, knob.rect()), 33 * 32 / 3);
    EXPECT_LT(meanDifference(rest.copy(knobArea), knob), 25);
    // Pulled down, the ball hangs at the bottom left.
    const QImage pulled = loadPicture("pictures/lever_pulled.png");
    EXPECT_GT(redCount(pulled, QRect(0, 85, 33, 32)), 33 * 32 / 3);
    EXPECT_LT(redCount(pulled, QRect(0, 0, 49, 60)), 20);
}

TEST(BuyCashIn, TickAndCrossLieInsideTheirHitRectangles) {
    const QImage img = loadPicture("pictures/buy_cashin.png");
    // The rectangles cover rows 4 to 30 and 38 to 64. Demanding none of the other mark's colour in
    // each one catches a tick or cross that spills over or has changed places.
    const QRect buy(3, 4, 45, 27), cash(3, 38, 45, 27);
    auto greens = [&img](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = img.pixel(x, y);
                n += qGreen(c) > 140 && qRed(c) < 100 && qBlue(c) < 100;
            }
        }
        return n;
    };
    EXPECT_GT(greens(buy), 20);
    EXPECT_EQ(greens(cash), 0);
    EXPECT_GT(redCount(img, cash), 20);
    EXPECT_EQ(redCount(img, buy), 0);
}

// Runs of columns holding red pixels within a band of rows.
std::vector<std::pair<int, int>> redRuns(const QImage& img, int top, int height) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < img.width(); ++x) {
        if (redCount(img, QRect(x, top, 1, height)) == 0) continue;
        // A red column next to the last run extends it; otherwise a new run starts, so one column
        // without red splits a shape. Red columns 3, 4, 5 and 9 give {3, 5} and {9, 9}, both ends
        // included.
        if (!runs.empty() && runs.back().second == x - 1) {
            runs.back().second = x;
        } else {
            runs.push_back({x, x});
        }
    }
    return runs;
}

TEST(Crosses, ThreeRowsShowOneCrossTwoAdjacentAndTwoApart) {
    const QImage img = loadPicture("pictures/crosses.png");
    const auto one = redRuns(img, 0, 30), pair = redRuns(img, 36, 30), gap = redRuns(img, 72, 28);
    ASSERT_EQ(one.size(), 1u);
    // The single cross is the measure for the other two rows, so the checks hold whatever size it
    // is drawn at.
    const int crossWidth = one[0].second - one[0].first + 1;
    ASSERT_FALSE(pair.empty());
    // The two crosses may touch and form one run or stay apart as two, so the whole span is
    // measured. For a cross 20 wide it must be 38 to 46.
    EXPECT_GE(pair.back().second - pair.front().first + 1, 2 * crossWidth - 2);
    EXPECT_LE(pair.back().second - pair.front().first + 1, 2 * crossWidth + 6);
    // Must stop the test on failure, since gap[1] is read next. For a cross 20 wide, a distance of
    // 10 between the runs means at least nine clear columns.
    ASSERT_EQ(gap.size(), 2u);
    EXPECT_GE(gap[1].first - gap[0].second, crossWidth / 2);
}

}  // namespace
}  // namespace zorbix::test
