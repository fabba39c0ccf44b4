// Guards the cabinet artwork against drifting away from where the window lays its widgets.
#include <gtest/gtest.h>

#include "asset_files.h"

namespace zorbix::test {
namespace {

QRectF twips(double left, double top, double width, double height) {
    return QRectF(left / 15, top / 15, width / 15, height / 15);
}

// The pixels wholly inside a twip rectangle, one pixel in from its edge.
QRect inside(const QRectF& r, int scale) {
    const QRectF s(r.topLeft() * scale, r.size() * scale);
    return QRect(
        QPoint(int(std::ceil(s.left())) + scale, int(std::ceil(s.top())) + scale),
        QPoint(int(std::floor(s.right())) - 1 - scale, int(std::floor(s.bottom())) - 1 - scale));
}

class Cabinet : public ::testing::TestWithParam<int> {
protected:
    QImage picture() const {
        return loadPicture(GetParam() == 1 ? "pictures/cabinet.png" : "pictures/cabinet@2x.png");
    }
};

TEST_P(Cabinet, WindowsReadOutsAndPayTableAreBlackWhereTheWidgetsSit) {
    const QImage img = picture();
    struct Area {
        const char* what;
        QRectF rect;
    };
    std::vector<Area> areas = {
        {"pay-table panel", twips(4860, 1320, 2105, 2550)},
        {"jackpot read-out", twips(4740, 625, 2385, 305)},
        {"message line", twips(1700, 890, 2280, 240)},
        {"bank read-out", twips(2640, 4500, 2325, 240)},
    };
    const double lefts[] = {1170, 2360, 3550}, tops[] = {1690, 2420, 3120};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const double left = col == 2 && row > 0 ? 3560 : lefts[col];
            areas.push_back({"symbol window", twips(left, tops[row], 970, 480)});
        }
    }
    for (const Area& a : areas) {
        EXPECT_TRUE(contentBox(img, inside(a.rect, GetParam())).isNull())
            << a.what << " at " << a.rect.left() << "," << a.rect.top();
    }
}

TEST_P(Cabinet, JackpotLetteringAndBetAmountsArePrinted) {
    const QImage img = picture();
    auto yellow = [&img](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = img.pixel(x, y);
                n += qRed(c) > 200 && qGreen(c) > 160 && qBlue(c) < 120;
            }
        }
        return n;
    };
    const int s = GetParam();
    EXPECT_GT(yellow(inside(twips(4920, 240, 2175, 315), s)), 150 * s * s);
    // Each bet amount stands just above its option button.
    const double lefts[] = {880, 1360, 1800, 2260, 2730, 3260, 3750, 4270, 5060, 5970};
    for (double left : lefts) {
        const QRect above = inside(twips(left - 60, 3860, 315, 150), s);
        EXPECT_GT(yellow(above), 5 * s * s) << "amount above the button at " << left;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, Cabinet, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "normal" : "double"; });

}  // namespace
}  // namespace zorbix::test
