// Guards the cabinet artwork against drifting away from where the window lays its widgets: both
// read layout/slots_layout.h, so a widget moved there without the cabinet following fails here.
#include <gtest/gtest.h>

#include "asset_files.h"
#include "layout/slots_layout.h"

namespace zorbix::test {
namespace {

namespace L = slots_layout;

QRectF pixels(const TwipsRect& r) {
    return QRectF(r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0);
}

// The pixels wholly inside a twip rectangle, one pixel in from its edge.
QRect inside(const TwipsRect& twips, int scale) {
    const QRectF r = pixels(twips);
    const QRectF s(r.topLeft() * scale, r.size() * scale);
    return QRect(
        QPoint(int(std::ceil(s.left())) + scale, int(std::ceil(s.top())) + scale),
        QPoint(int(std::floor(s.right())) - 1 - scale, int(std::floor(s.bottom())) - 1 - scale));
}

// The share of non-background pixels on the ring `from`..`to` pixels outside a rectangle.
double frameShare(const QImage& img, const TwipsRect& twips, int scale, int from, int to) {
    const QRectF r = pixels(twips);
    const QRect box(
        QPoint(int(std::floor(r.left() * scale)), int(std::floor(r.top() * scale))),
        QPoint(int(std::ceil(r.right() * scale)) - 1, int(std::ceil(r.bottom() * scale)) - 1));
    const QRect outer = box.adjusted(-to * scale, -to * scale, to * scale, to * scale);
    const QRect inner = box.adjusted(-from * scale, -from * scale, from * scale, from * scale);
    int ring = 0, framed = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (inner.contains(x, y)) continue;
            ++ring;
            framed += !isBackground(img.pixel(x, y));
        }
    }
    return ring ? double(framed) / ring : 0;
}

struct Area {
    const char* what;
    TwipsRect rect;
};

// Everything the window shows through a black opening of the cabinet.
std::vector<Area> openings() {
    std::vector<Area> areas = {
        {"pay-table panel", L::kPayTable},
        {"jackpot read-out", L::kJackpot},
        {"message line", L::kMessage},
        {"bank read-out", L::kBank},
    };
    for (const TwipsRect& w : L::kSymbolWindows) areas.push_back({"symbol window", w});
    return areas;
}

class Cabinet : public ::testing::TestWithParam<int> {
protected:
    QImage picture() const {
        return loadPicture(GetParam() == 1 ? "pictures/cabinet.png" : "pictures/cabinet@2x.png");
    }
};

TEST_P(Cabinet, WindowsReadOutsAndPayTableAreBlackWhereTheWidgetsSit) {
    const QImage img = picture();
    for (const Area& a : openings()) {
        EXPECT_TRUE(contentBox(img, inside(a.rect, GetParam())).isNull())
            << a.what << " at " << a.rect.left << "," << a.rect.top << " twips";
    }
}

TEST_P(Cabinet, EachOpeningIsFramedRightRoundItsWidget) {
    // A frame drawn for a widget that has since moved would leave the ring round the widget
    // black on some side, and black inside it where the frame still stands.
    const QImage img = picture();
    for (const Area& a : openings()) {
        EXPECT_GT(frameShare(img, a.rect, GetParam(), 1, 2), 0.9)
            << a.what << " at " << a.rect.left << "," << a.rect.top << " twips";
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
    EXPECT_GT(yellow(inside(L::kJackpotRule, s)), 150 * s * s);
    // Each bet amount stands just above its option button.
    for (const L::BetButton& b : L::kBetButtons) {
        const TwipsRect above{b.left - 60, L::kBetTop - 145, L::kBetSize + 120, 150};
        EXPECT_GT(yellow(inside(above, s)), 5 * s * s) << "amount above the $" << b.dollars;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, Cabinet, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "normal" : "double"; });

}  // namespace
}  // namespace zorbix::test
