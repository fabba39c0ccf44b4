#pragma once
// Exact money: a signed count of ten-thousandths of a dollar. Every amount in the game
// (bank, jackpot, bets, pay tiers, limits, debts) is one of these, so sums never drift.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorbix {

// Thrown by the Money operators when a result would not fit; the checked functions
// report the same condition as an empty optional instead.
class MoneyOverflow : public std::overflow_error {
public:
    MoneyOverflow() : std::overflow_error("money amount out of range") {}
};

class Money {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    // Whole dollars; throws MoneyOverflow beyond the range.
    static Money dollars(std::int64_t whole);
    // dollars + cents/100, e.g. cents(750) == $7.50; throws MoneyOverflow beyond the range.
    static Money cents(std::int64_t cents);

    constexpr std::int64_t units() const { return m_units; }
    constexpr bool isNegative() const { return m_units < 0; }
    constexpr bool isZero() const { return m_units == 0; }

    std::optional<Money> checkedAdd(Money other) const;
    std::optional<Money> checkedSub(Money other) const;
    std::optional<Money> checkedMul(std::int64_t factor) const;
    // Division by a count, rounded half away from zero; empty for a zero count.
    std::optional<Money> checkedDiv(std::int64_t count) const;

    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money operator*(std::int64_t f) const;
    Money operator-() const;
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }

    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

enum class MoneyError { Empty, NotANumber, TooManyDecimals, OutOfRange };

struct MoneyParse {
    std::optional<Money> value;
    MoneyError error = MoneyError::Empty;  // meaningful only when value is empty
    explicit operator bool() const { return value.has_value(); }
};

// Plain decimal form: optional blanks, optional '-' (or '+'), digits, optional '.' and at most
// four decimals, optional blanks. Anything else is refused whole.
MoneyParse parseMoney(std::string_view text);
// In English; marked for translation in the context "Money" (engine/wording.h).
const char* describe(MoneyError error);

// "$#,##0.00;($#,##0.00)": grouped, two decimals, negative in parentheses.
std::string formatMoney(Money m);
// "$0.00": two decimals, no grouping; a negative amount gets a leading '-'.
std::string formatDollars2(Money m);
// The plain decimal form of the files: "125.5", "-12.5", "4000" (no trailing zeros).
std::string formatPlain(Money m);
// Pay-table label: "$" then the amount with two decimals right-aligned in `width` characters
// ("$ 7.50" at width 5, "$  8.00" at width 6).
std::string formatPayLabel(Money m, int width);

// Rounds to whole cents, half away from zero.
std::int64_t roundToCents(Money m);

}  // namespace zorbix
