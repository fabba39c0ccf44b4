#include "session/limit_entry.h"

#include <charconv>

namespace zorbix {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

constexpr const char* kNoLimit = ", or leave the field empty for no limit.";

LimitEntry<Money> parseAmount(std::string_view text, const char* field, bool zeroAllowed) {
    if (trimmed(text).empty()) return {};
    const MoneyParse parsed = parseMoney(text);
    const char* bound = zeroAllowed ? "an amount of $0.00 or more" : "an amount above $0.00";
    if (!parsed)
        return {std::nullopt, std::string(field) + ": " + describe(parsed.error) + ". Enter " +
                                  bound + ", such as 50 or 12.50" + kNoLimit};
    const Money m = *parsed.value;
    // Bets and wins move in cents: a limit between two cents could never be met exactly, and
    // the field would show a figure other than the one stored.
    if (m.units() % (Money::kScale / 100) != 0)
        return {std::nullopt, std::string(field) + ": " + std::string(trimmed(text)) +
                                  " is not a whole number of cents. Enter " + bound +
                                  ", such as 50 or 12.50" + kNoLimit};
    if (m.isNegative() || (m.isZero() && !zeroAllowed))
        return {std::nullopt, std::string(field) + ": " + formatMoney(m) + " is too low. Enter " +
                                  bound + kNoLimit};
    return {m, {}};
}

}  // namespace

LimitEntry<std::uint32_t> parseSpinLimit(std::string_view text) {
    const std::string_view t = trimmed(text);
    if (t.empty()) return {};
    std::uint64_t n = 0;
    // from_chars takes neither a sign, nor a decimal point, nor blanks inside: plain digits.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (ec != std::errc() || end != t.data() + t.size() || n < 1 || n > kMostAutoSpins)
        return {std::nullopt, "Stop after spins: enter a whole number from 1 to " +
                                  std::to_string(kMostAutoSpins) + kNoLimit};
    return {std::uint32_t(n), {}};
}

LimitEntry<Money> parseLossLimit(std::string_view text) {
    return parseAmount(text, "Session loss limit", false);
}

LimitEntry<Money> parseWinLimit(std::string_view text) {
    return parseAmount(text, "Single win limit", true);
}

}  // namespace zorbix
