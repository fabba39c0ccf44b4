/*
 * Holds amounts as 64-bit counts of ten-thousandths of a dollar and adds, scales, divides, parses
 * and prints them without floating point. The checked functions do the overflow tests and answer
 * with an empty optional; the operators go through them and turn an empty result into
 * MoneyOverflow. Parsing builds the units digit by digit and refuses what does not fit instead of
 * rounding it. The display formatters round to cents through splitCents, while formatPlain prints
 * the units themselves and so keeps all four decimals.
 */
#include "money.h"

#include <cstdio>
#include <limits>

#include "engine/wording.h"

namespace zorbix {

namespace {

std::optional<std::int64_t> mulChecked(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    // The builtin reports overflow as true; a plain signed multiplication that overflowed would be
    // undefined behaviour.
    if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
    return r;
}

// Divides rounding half away from zero; b > 0.
std::int64_t divRoundHalfAway(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    std::int64_t r = a % b;
    // Compare 2|r| >= b without overflowing: |r| < b, so b - |r| > 0.
    std::int64_t absR = r < 0 ? -r : r;
    // The sign of the step comes from a, because q may be 0 and carry no sign. For a = -12350 and
    // b = 100, q is -123 and r is -50; 50 >= 50 holds, so the result is -124. For a = -50 it goes
    // from 0 to -1.
    if (absR >= b - absR) q += (a < 0) ? -1 : 1;
    return q;
}

std::string withGrouping(std::uint64_t whole) {
    std::string digits = std::to_string(whole);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // The comma goes in just before a further digit, counted from the right, so none can lead
        // the text: 123 stays "123" and 1234567 becomes "1,234,567".
        if (count && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return out;
}

// |cents| split into whole dollars and two-digit cents.
struct CentsParts {
    bool negative;
    std::uint64_t whole;
    unsigned cents;
};

CentsParts splitCents(Money m) {
    std::int64_t c = roundToCents(m);
    // The sign is taken after rounding, so an amount that rounds to nothing loses its minus: -49
    // units give 0 cents and print as zero, while -50 units give -1 cent.
    bool neg = c < 0;
    std::uint64_t mag = neg ? std::uint64_t(0) - std::uint64_t(c) : std::uint64_t(c);
    return {neg, mag / 100, unsigned(mag % 100)};
}

}  // namespace

Money Money::dollars(std::int64_t whole) {
    auto u = mulChecked(whole, kScale);
    if (!u) throw MoneyOverflow();
    return Money(*u);
}

Money Money::cents(std::int64_t cents) {
    auto u = mulChecked(cents, kScale / 100);
    if (!u) throw MoneyOverflow();
    return Money(*u);
}

std::optional<Money> Money::checkedAdd(Money o) const {
    std::int64_t r;
    if (__builtin_add_overflow(m_units, o.m_units, &r)) return std::nullopt;
    return Money(r);
}

std::optional<Money> Money::checkedSub(Money o) const {
    std::int64_t r;
    if (__builtin_sub_overflow(m_units, o.m_units, &r)) return std::nullopt;
    return Money(r);
}

std::optional<Money> Money::checkedMul(std::int64_t f) const {
    auto r = mulChecked(m_units, f);
    if (!r) return std::nullopt;
    return Money(*r);
}

std::optional<Money> Money::checkedDiv(std::int64_t count) const {
    if (count == 0) return std::nullopt;
    // The most negative count has no positive counterpart in 64 bits, so dividing it by -1 cannot
    // be represented.
    if (count == -1 && m_units == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
    std::int64_t a = m_units, b = count;
    if (b < 0) {
        // a / -b == -a / b; only min() cannot be negated, and min()/b with b < -1 fits.
        if (a == std::numeric_limits<std::int64_t>::min()) {
            std::int64_t q = divRoundHalfAway(a, -b);
            return Money(-q);
        }
        a = -a;
        b = -b;
    }
    return Money(divRoundHalfAway(a, b));
}

Money Money::operator+(Money o) const {
    auto r = checkedAdd(o);
    if (!r) throw MoneyOverflow();
    return *r;
}

Money Money::operator-(Money o) const {
    auto r = checkedSub(o);
    if (!r) throw MoneyOverflow();
    return *r;
}

Money Money::operator*(std::int64_t f) const {
    auto r = checkedMul(f);
    if (!r) throw MoneyOverflow();
    return *r;
}

// Goes through the checked subtraction, so negating the most negative amount throws MoneyOverflow.
Money Money::operator-() const { return Money() - *this; }

std::int64_t roundToCents(Money m) { return divRoundHalfAway(m.units(), Money::kScale / 100); }

MoneyParse parseMoney(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return {std::nullopt, MoneyError::Empty};

    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only the first dot splits the text; a second one stays in frac and fails the digit test
    // below. Either side may be empty but not both, so "5." and ".5" are accepted while "." and a
    // lone sign are not.
    std::string_view whole = text, frac;
    if (auto dot = text.find('.'); dot != std::string_view::npos) {
        whole = text.substr(0, dot);
        frac = text.substr(dot + 1);
        if (frac.empty() && whole.empty()) return {std::nullopt, MoneyError::NotANumber};
    }
    if (whole.empty() && frac.empty()) return {std::nullopt, MoneyError::NotANumber};
    for (char c : whole)
        if (c < '0' || c > '9') return {std::nullopt, MoneyError::NotANumber};
    for (char c : frac)
        if (c < '0' || c > '9') return {std::nullopt, MoneyError::NotANumber};
    if (frac.size() > 4) return {std::nullopt, MoneyError::TooManyDecimals};

    // Accumulate as a negative number so that the most negative amount parses too.
    std::int64_t acc = 0;
    // Appends one decimal digit and returns false once the value leaves the 64-bit range. acc then
    // holds a wrapped value, so the caller must give up at once.
    auto push = [&acc](char c) {
        return !__builtin_mul_overflow(acc, 10, &acc) &&
               !__builtin_sub_overflow(acc, c - '0', &acc);
    };
    for (char c : whole)
        if (!push(c)) return {std::nullopt, MoneyError::OutOfRange};
    // Always pushes four decimals, filling up with zeros, which scales the number to units. "12.5"
    // has reached -12 here, then becomes -125 and ends at -125000, the negative of 12.5 * 10000.
    for (std::size_t i = 0; i < 4; ++i)
        if (!push(i < frac.size() ? frac[i] : '0')) return {std::nullopt, MoneyError::OutOfRange};
    if (!negative) {
        // The most negative value is valid only with a minus sign, since its positive twin is one
        // beyond the largest 64-bit number.
        if (acc == std::numeric_limits<std::int64_t>::min())
            return {std::nullopt, MoneyError::OutOfRange};
        acc = -acc;
    }
    // The error field means nothing on success; callers must test value first, because Empty is
    // also a real error.
    return {Money::fromUnits(acc), MoneyError::Empty};
}

const char* describe(MoneyError error) {
    switch (error) {
        case MoneyError::Empty:
            return QT_TRANSLATE_NOOP("Money", "no amount given");
        case MoneyError::NotANumber:
            return QT_TRANSLATE_NOOP("Money", "not a number");
        case MoneyError::TooManyDecimals:
            return QT_TRANSLATE_NOOP("Money", "more than four decimals");
        case MoneyError::OutOfRange:
            return QT_TRANSLATE_NOOP("Money", "amount out of range");
    }
    // Reached only when error holds none of the enumerators above.
    return QT_TRANSLATE_NOOP("Money", "invalid amount");
}

std::string formatMoney(Money m) {
    CentsParts p = splitCents(m);
    char cents[4];
    std::snprintf(cents, sizeof cents, "%02u", p.cents);
    std::string body = "$" + withGrouping(p.whole) + "." + cents;
    return p.negative ? "(" + body + ")" : body;
}

std::string formatDollars2(Money m) {
    CentsParts p = splitCents(m);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s$%llu.%02u", p.negative ? "-" : "",
                  static_cast<unsigned long long>(p.whole), p.cents);
    return buf;
}

std::string formatPlain(Money m) {
    std::int64_t u = m.units();
    bool neg = u < 0;
    // Negating in unsigned arithmetic also gives the right magnitude for the most negative count,
    // where a signed negation would overflow.
    std::uint64_t mag = neg ? std::uint64_t(0) - std::uint64_t(u) : std::uint64_t(u);
    std::string out = (neg ? "-" : "") + std::to_string(mag / Money::kScale);
    unsigned frac = unsigned(mag % Money::kScale);
    if (frac) {
        char buf[8];
        // The zero padding keeps the decimal places: 10500 units leave frac = 500, which prints as
        // "0500" and is trimmed to "05", giving "1.05". Since frac is not 0, the trimming stops at
        // a nonzero digit.
        std::snprintf(buf, sizeof buf, "%04u", frac);
        std::string f = buf;
        while (f.back() == '0') f.pop_back();
        out += "." + f;
    }
    return out;
}

std::string formatPayLabel(Money m, int width) {
    CentsParts p = splitCents(m);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%llu.%02u", p.negative ? "-" : "",
                  static_cast<unsigned long long>(p.whole), p.cents);
    std::string amount = buf;
    // The width is a minimum: a longer amount is printed whole and makes the label wider, so 12.00
    // at width 4 gives "$12.00".
    if (int(amount.size()) < width) amount.insert(0, std::size_t(width) - amount.size(), ' ');
    return "$" + amount;
}

}  // namespace zorbix
