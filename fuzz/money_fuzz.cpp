// Fuzzes the money parser against an independent model of the plain decimal grammar: it
// accepts exactly that grammar within range, with the exact value, and formatting an amount
// then parsing it gives the amount back.
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/money.h"
#include "fuzz_check.h"

using namespace zorbix;

namespace {

struct Model {
    bool grammar = false;     // blanks, sign, digits, optional point and decimals, blanks
    bool onlyBlanks = false;  // nothing but blanks (or nothing at all)
    std::size_t decimals = 0;
    bool huge = false;  // magnitude beyond any 64-bit count, however many decimals
    __int128 units = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Written as a single left-to-right scan, unlike the parser's trim-and-split, so the two
// do not share a mistake.
Model model(std::string_view s) {
    Model m;
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    std::size_t end = s.size();
    while (end > i && isBlank(s[end - 1])) --end;
    if (i == end) {
        m.onlyBlanks = true;
        return m;
    }
    bool negative = false;
    if (s[i] == '-' || s[i] == '+') negative = s[i++] == '-';
    std::size_t digits = 0;
    bool point = false;
    __int128 magnitude = 0;
    const __int128 limit = __int128(1) << 100;
    for (; i < end; ++i) {
        const char c = s[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!isDigit(c)) return m;
        ++digits;
        if (point) ++m.decimals;
        if (magnitude < limit)
            magnitude = magnitude * 10 + (c - '0');
        else
            m.huge = true;
    }
    if (digits == 0) return m;
    m.grammar = true;
    if (m.decimals <= 4) {
        for (std::size_t k = m.decimals; k < 4; ++k) magnitude *= 10;
        if (magnitude >= limit) m.huge = true;
    }
    m.units = negative ? -magnitude : magnitude;
    return m;
}

bool fitsUnits(const Model& m) {
    return !m.huge && m.units >= std::numeric_limits<std::int64_t>::min() &&
           m.units <= std::numeric_limits<std::int64_t>::max();
}

// The canonical plain form: no leading zeros, no trailing decimal zeros, no "-0".
bool isCanonicalPlain(const std::string& s) {
    std::string_view v = s;
    if (!v.empty() && v.front() == '-') v.remove_prefix(1);
    const std::size_t dot = v.find('.');
    const std::string_view whole = v.substr(0, dot);
    if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) return false;
    for (char c : whole)
        if (!isDigit(c)) return false;
    if (dot != std::string_view::npos) {
        const std::string_view frac = v.substr(dot + 1);
        if (frac.empty() || frac.size() > 4 || frac.back() == '0') return false;
        for (char c : frac)
            if (!isDigit(c)) return false;
    }
    return !(s.front() == '-' && s == "-0");
}

void checkFormatted(Money m) {
    const std::string text = formatPlain(m);
    ZORBIX_FUZZ_CHECK(isCanonicalPlain(text), "formatPlain writes the canonical plain form");
    const MoneyParse back = parseMoney(text);
    ZORBIX_FUZZ_CHECK(back && *back.value == m, "parse(formatPlain(m)) == m");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Model m = model(text);
    const MoneyParse p = parseMoney(text);

    const bool accept = m.grammar && m.decimals <= 4 && fitsUnits(m);
    ZORBIX_FUZZ_CHECK(p.value.has_value() == accept, "accepted text is exactly the grammar");
    if (accept) {
        ZORBIX_FUZZ_CHECK(p.value->units() == std::int64_t(m.units), "the exact value");
        checkFormatted(*p.value);
    } else if (m.onlyBlanks) {
        ZORBIX_FUZZ_CHECK(p.error == MoneyError::Empty, "blank text is reported as empty");
    } else if (!m.grammar) {
        ZORBIX_FUZZ_CHECK(p.error == MoneyError::NotANumber, "other text is not a number");
    } else if (m.decimals > 4) {
        ZORBIX_FUZZ_CHECK(p.error == MoneyError::TooManyDecimals, "too many decimals");
    } else {
        ZORBIX_FUZZ_CHECK(p.error == MoneyError::OutOfRange, "out of range");
    }

    // The same bytes read as a count of units: every amount survives the file form.
    if (size >= sizeof(std::int64_t)) {
        std::int64_t units;
        std::memcpy(&units, data, sizeof units);
        checkFormatted(Money::fromUnits(units));
    }
    return 0;
}
