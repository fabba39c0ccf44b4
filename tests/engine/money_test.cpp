// Guards exact money arithmetic, parsing and every display form.
#include "engine/money.h"

#include <gtest/gtest.h>

#include <limits>

using zorbix::Money;

namespace {
// Holds Money to whole units of a ten-thousandth of a dollar in 64 bits. Expected values are given
// as raw units, so no rounding in a comparison can hide an error. Parsing reports a bad text as an
// error code, the checked operations return an empty result on overflow, and the plain operators
// throw. The last test joins both directions by parsing back what formatPlain wrote.
Money u(std::int64_t units) { return Money::fromUnits(units); }
}  // namespace

TEST(Money, ParsesThePlainDecimalForm) {
    // Blanks around the number, a sign, and a missing digit group on one side of the point are
    // accepted. 125.5 becomes 125.5 x 10000 = 1255000 units. The lowest amount is a case of its
    // own because its size without the sign is one unit more than 64 signed bits can hold.
    struct Case {
        const char* text;
        std::int64_t units;
    } cases[] = {
        {"125.5", 1255000},
        {"-12.5", -125000},
        {"4000", 40000000},
        {"  7.25 ", 72500},
        {"0.0001", 1},
        {"-0", 0},
        {".5", 5000},
        {"3.", 30000},
        {"+2", 20000},
        {"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
        {"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        auto r = zorbix::parseMoney(c.text);
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r.value->units(), c.units) << c.text;
    }
}

TEST(Money, RefusesAnythingElseWhole) {
    // Nothing is read in part: 12abc isn't taken as 12, and grouping commas, a dollar sign or an
    // exponent spoil the text. A fifth decimal is refused instead of rounded. The last row is the
    // lowest amount without its minus, one unit above the highest.
    struct Case {
        const char* text;
        zorbix::MoneyError error;
    } cases[] = {
        {"", zorbix::MoneyError::Empty},
        {"   ", zorbix::MoneyError::Empty},
        {"abc", zorbix::MoneyError::NotANumber},
        {"12abc", zorbix::MoneyError::NotANumber},
        {"1e309", zorbix::MoneyError::NotANumber},
        {"1,000", zorbix::MoneyError::NotANumber},
        {"$5", zorbix::MoneyError::NotANumber},
        {"-", zorbix::MoneyError::NotANumber},
        {".", zorbix::MoneyError::NotANumber},
        {"1.2.3", zorbix::MoneyError::NotANumber},
        {"1 2", zorbix::MoneyError::NotANumber},
        {"12.34567", zorbix::MoneyError::TooManyDecimals},
        {"99999999999999999999", zorbix::MoneyError::OutOfRange},
        {"922337203685477.5808", zorbix::MoneyError::OutOfRange},
    };
    for (const auto& c : cases) {
        auto r = zorbix::parseMoney(c.text);
        EXPECT_FALSE(r) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}

TEST(Money, ArithmeticIsExactAndOverflowIsReported) {
    Money jackpot = Money::dollars(4000);
    // A thousand raises of 17 cents add exactly $170. In binary floating point 0.17 has no exact
    // form, and the sum could drift.
    for (int i = 0; i < 1000; ++i) jackpot += Money::cents(17);
    EXPECT_EQ(jackpot, Money::dollars(4170));

    Money max = u(std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(max.checkedAdd(u(1)));
    EXPECT_FALSE(u(std::numeric_limits<std::int64_t>::min()).checkedSub(u(1)));
    EXPECT_FALSE(max.checkedMul(2));
    EXPECT_THROW(max + u(1), zorbix::MoneyOverflow);
    // Dollars are multiplied by 10000 to get units, so a thousandth of the largest count still
    // lands about ten times beyond the range.
    EXPECT_THROW(Money::dollars(std::numeric_limits<std::int64_t>::max() / 1000),
                 zorbix::MoneyOverflow);
    EXPECT_EQ(Money::dollars(80) * 3, Money::dollars(240));
}

TEST(Money, DivisionRoundsHalfAwayFromZero) {
    // a and q are raw units, n is the divisor. 10 / 4 = 2.5 goes to 3 and -10 / 4 to -3, while
    // 2.25 goes to 2, so only the half is pushed outward. The sign of the divisor makes no
    // difference to this.
    struct Case {
        std::int64_t a, n, q;
    } cases[] = {
        {10, 4, 3},
        {-10, 4, -3},
        {9, 4, 2},
        {-9, 4, -2},
        {11, 4, 3},
        {10, -4, -3},
        {-200000, 4, -50000},
        {5, 10, 1},
        {4, 10, 0},
        {-5, 10, -1},
        {std::numeric_limits<std::int64_t>::min(), 2, std::numeric_limits<std::int64_t>::min() / 2},
    };
    for (const auto& c : cases) {
        auto r = u(c.a).checkedDiv(c.n);
        ASSERT_TRUE(r) << c.a << "/" << c.n;
        EXPECT_EQ(r->units(), c.q) << c.a << "/" << c.n;
    }
    EXPECT_FALSE(u(1).checkedDiv(0));
    // The lowest value has no positive counterpart in 64 bits, so this quotient doesn't fit and
    // must come back empty.
    EXPECT_FALSE(u(std::numeric_limits<std::int64_t>::min()).checkedDiv(-1));
}

TEST(Money, DisplayForms) {
    // The first form groups thousands and puts debts in parentheses, the second has a leading
    // minus and no commas. Both round to cents: 50 units are half a cent and show as $0.01, 49
    // show as $0.00. The plain form keeps all four decimals and drops trailing zeros.
    struct Case {
        std::int64_t units;
        const char* money;
        const char* dollars2;
        const char* plain;
    } cases[] = {
        {0, "$0.00", "$0.00", "0"},
        {-10000, "($1.00)", "-$1.00", "-1"},
        {51234000, "$5,123.40", "$5123.40", "5123.4"},
        {40001000, "$4,000.10", "$4000.10", "4000.1"},
        {-125000, "($12.50)", "-$12.50", "-12.5"},
        {12345678901234, "$1,234,567,890.12", "$1234567890.12", "1234567890.1234"},
        {50, "$0.01", "$0.01", "0.005"},       // half a cent rounds up
        {-50, "($0.01)", "-$0.01", "-0.005"},  // and away from zero when negative
        {49, "$0.00", "$0.00", "0.0049"},
        {1000000, "$100.00", "$100.00", "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zorbix::formatMoney(u(c.units)), c.money) << c.units;
        EXPECT_EQ(zorbix::formatDollars2(u(c.units)), c.dollars2) << c.units;
        EXPECT_EQ(zorbix::formatPlain(u(c.units)), c.plain) << c.units;
    }
    // Negating this amount to print its digits would overflow, so the lowest value checks that the
    // sign is handled separately.
    EXPECT_EQ(zorbix::formatMoney(u(std::numeric_limits<std::int64_t>::min())),
              "($922,337,203,685,477.58)");
}

TEST(Money, PayLabelForms) {
    // The second argument is the width after the dollar sign. Shorter amounts are padded with
    // blanks there, 7.50 to five places and 8.00 to six, so that labels in a column line up.
    EXPECT_EQ(zorbix::formatPayLabel(Money::cents(750), 5), "$ 7.50");
    EXPECT_EQ(zorbix::formatPayLabel(Money::dollars(10), 5), "$10.00");
    EXPECT_EQ(zorbix::formatPayLabel(Money::cents(30), 5), "$ 0.30");
    EXPECT_EQ(zorbix::formatPayLabel(Money::dollars(8), 6), "$  8.00");
    EXPECT_EQ(zorbix::formatPayLabel(Money::dollars(80), 6), "$ 80.00");
    EXPECT_EQ(zorbix::formatPayLabel(Money::dollars(160), 6), "$160.00");
}

TEST(Money, FormatAndParseRoundTrip) {
    const std::int64_t samples[] = {0,
                                    1,
                                    -1,
                                    1255000,
                                    -125000,
                                    40001700,
                                    std::numeric_limits<std::int64_t>::max(),
                                    std::numeric_limits<std::int64_t>::min()};
    for (std::int64_t units : samples) {
        // Only the plain form can be used here, since the two others round to cents and would turn
        // a single unit into zero.
        auto r = zorbix::parseMoney(zorbix::formatPlain(u(units)));
        ASSERT_TRUE(r) << units;
        EXPECT_EQ(r.value->units(), units);
    }
}
