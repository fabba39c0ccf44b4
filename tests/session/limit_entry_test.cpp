// Guards the auto-spin limit fields: what is accepted, what is refused and with which message,
// and that a refusal keeps the limit in force.
#include "session/limit_entry.h"

#include <gtest/gtest.h>

using namespace zorbix;

namespace {

// One text answers every refused spin entry, whether it is zero, signed, fractional, too large or
// no number at all. The tests compare it whole, so the range and wording here have to change
// together with parseSpinLimit.
const std::string kSpinRefusal =
    "Stop after spins: enter a whole number from 1 to 1000000, or leave the field empty for no "
    "limit.";

}  // namespace

TEST(LimitEntry, Spins) {
    // Blanks and tabs around the number are dropped and leading zeros do not matter, so "007" is
    // 7. A blank field is accepted with no limit, so a missing limit alone does not mean a
    // refusal: callers have to look at accepted().
    const std::pair<const char*, std::optional<std::uint32_t>> accepted[] = {
        {"1", 1u},   {"25", 25u},           {" 100 ", 100u},    {"\t7", 7u},
        {"007", 7u}, {"1000000", 1000000u}, {"", std::nullopt}, {"   ", std::nullopt},
    };
    for (const auto& [text, limit] : accepted) {
        const auto e = parseSpinLimit(text);
        EXPECT_TRUE(e.accepted()) << '"' << text << '"';
        EXPECT_EQ(e.limit, limit) << '"' << text << '"';
    }
    // 0 and 1000001 lie just outside the range on either side. The long row of nines fits no
    // 64-bit integer and has to be refused, not wrapped to a smaller number. A blank inside a
    // number is not dropped, and a full-width 5 does not count as a digit.
    for (const char* text : {"0", "-5", "+5", "1.5", "1e3", "10 0", "abc", "12abc", "1000001",
                             "99999999999999999999999", "½", "５"}) {
        const auto e = parseSpinLimit(text);
        EXPECT_FALSE(e.accepted()) << '"' << text << '"';
        EXPECT_EQ(e.refusal, kSpinRefusal) << '"' << text << '"';
        EXPECT_FALSE(e.limit);
    }
}

TEST(LimitEntry, Amounts) {
    struct Case {
        const char* text;
        bool loss;  // the loss field, else the single-win field
        std::optional<Money> limit;
        const char* refusal;
    };
    // The loss limit has to be above zero, while a win limit of zero is accepted, so "0" gives
    // opposite results in the two fields. 1.23456 is refused for its five decimals; 0.0001 has
    // only four and gets the message about whole cents instead.
    const Case cases[] = {
        {"50", true, Money::dollars(50), ""},
        {" 12.50 ", true, Money::cents(1250), ""},
        {"12.500", false, Money::cents(1250), ""},  // zeros beyond the cents are still cents
        // Fractions of a cent: no bet or win can meet them exactly.
        {"0.0001", true, std::nullopt,
         "Session loss limit: 0.0001 is not a whole number of cents. Enter an amount above "
         "$0.00, such as 50 or 12.50, or leave the field empty for no limit."},
        {"0.001", true, std::nullopt,
         "Session loss limit: 0.001 is not a whole number of cents. Enter an amount above "
         "$0.00, such as 50 or 12.50, or leave the field empty for no limit."},
        {" 0.005 ", false, std::nullopt,
         "Single win limit: 0.005 is not a whole number of cents. Enter an amount of $0.00 or "
         "more, such as 50 or 12.50, or leave the field empty for no limit."},
        {"", true, std::nullopt, ""},
        {"0", false, Money(), ""},
        {"1000", false, Money::dollars(1000), ""},
        {"0", true, std::nullopt,
         "Session loss limit: $0.00 is too low. Enter an amount above $0.00, or leave the field "
         "empty for no limit."},
        {"-5", false, std::nullopt,
         "Single win limit: ($5.00) is too low. Enter an amount of $0.00 or more, or leave the "
         "field empty for no limit."},
        {"$50", true, std::nullopt,
         "Session loss limit: not a number. Enter an amount above $0.00, such as 50 or 12.50, or "
         "leave the field empty for no limit."},
        {"1,000", false, std::nullopt,
         "Single win limit: not a number. Enter an amount of $0.00 or more, such as 50 or 12.50, "
         "or leave the field empty for no limit."},
        {"1.23456", true, std::nullopt,
         "Session loss limit: more than four decimals. Enter an amount above $0.00, such as 50 "
         "or 12.50, or leave the field empty for no limit."},
        {"99999999999999999999", true, std::nullopt,
         "Session loss limit: amount out of range. Enter an amount above $0.00, such as 50 or "
         "12.50, or leave the field empty for no limit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto e = c.loss ? parseLossLimit(c.text) : parseWinLimit(c.text);
        EXPECT_EQ(e.limit, c.limit);
        EXPECT_EQ(e.refusal, c.refusal);
        // An emptied field and a refused entry both leave limit unset; accepted() tells them apart
        // and has to agree with the refusal text.
        EXPECT_EQ(e.accepted(), std::string(c.refusal).empty());
    }
}

TEST(LimitEntry, ARefusalKeepsTheLimitInForce) {
    std::optional<Money> loss = Money::dollars(50);
    // applyLimitEntry returns the refusal text, empty on success, and changes its first argument
    // only when the entry was accepted.
    EXPECT_NE(applyLimitEntry(loss, parseLossLimit("fifty")), "");
    EXPECT_EQ(loss, Money::dollars(50));
    EXPECT_EQ(applyLimitEntry(loss, parseLossLimit("75.25")), "");
    EXPECT_EQ(loss, Money::cents(7525));
    EXPECT_EQ(applyLimitEntry(loss, parseLossLimit("")), "");
    EXPECT_FALSE(loss) << "an emptied field removes the limit";

    std::optional<std::uint32_t> spins = 10u;
    // The spin limit follows the same rule, and the parser's refusal text comes through unchanged.
    EXPECT_EQ(applyLimitEntry(spins, parseSpinLimit("0")), kSpinRefusal);
    EXPECT_EQ(spins, 10u);
}
