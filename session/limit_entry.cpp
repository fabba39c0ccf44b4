/*
 * Turns the text of a limit field into a LimitEntry with one of three outcomes: a limit, no limit,
 * or a refusal. The two money fields share one parser and differ only in their name and in whether
 * zero is allowed; the spin field has its own. Nothing is stored here: the caller hands the result
 * to applyLimitEntry, which changes a setting only when the entry was accepted. Acceptance is
 * judged by an empty `why`, so every refusal must carry a wording.
 */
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

constexpr char kContext[] = "AutoSpinLimits";

Wording said(const char* text, std::vector<Wording> args = {}) {
    return wording(kContext, text, std::move(args));
}

template <typename T>
LimitEntry<T> refused(Wording why) {
    return {std::nullopt, std::move(why)};
}

// %1 the field, %2 what is wrong, %3 what to enter.
LimitEntry<Money> parseAmount(std::string_view text, const char* field, bool zeroAllowed) {
    // Both members stay empty, which reads as accepted with no limit; a field of blanks counts as
    // empty too.
    if (trimmed(text).empty()) return {};
    const MoneyParse parsed = parseMoney(text);
    const Wording bound =
        said(zeroAllowed ? QT_TRANSLATE_NOOP("AutoSpinLimits", "an amount of $0.00 or more")
                         : QT_TRANSLATE_NOOP("AutoSpinLimits", "an amount above $0.00"));
    if (!parsed)
        return refused<Money>(said(
            QT_TRANSLATE_NOOP("AutoSpinLimits",
                              "%1: %2. Enter %3, such as 50 or 12.50, or leave the field empty for "
                              "no limit."),
            {said(field), wording("Money", describe(parsed.error)), bound}));
    const Money m = *parsed.value;
    // Bets and wins move in cents: a limit between two cents could never be met exactly, and
    // the field would show a figure other than the one stored.
    if (m.units() % (Money::kScale / 100) != 0)
        return refused<Money>(
            said(QT_TRANSLATE_NOOP("AutoSpinLimits",
                                   "%1: %2 is not a whole number of cents. Enter %3, such as 50 or "
                                   "12.50, or leave the field empty for no limit."),
                 {said(field), shown(std::string(trimmed(text))), bound}));
    // Comes after the cents check, so the amount shown in the message is in whole cents. Zero
    // passes for the win limit and is refused for the loss limit.
    if (m.isNegative() || (m.isZero() && !zeroAllowed))
        return refused<Money>(
            said(QT_TRANSLATE_NOOP("AutoSpinLimits",
                                   "%1: %2 is too low. Enter %3, or leave the field empty for no "
                                   "limit."),
                 {said(field), shown(formatMoney(m)), bound}));
    return {m, {}};
}

}  // namespace

LimitEntry<std::uint32_t> parseSpinLimit(std::string_view text) {
    const std::string_view t = trimmed(text);
    if (t.empty()) return {};
    // 64 bits wide, so that 5000000000 is read in full and refused by the range test instead of
    // wrapping to a smaller number.
    std::uint64_t n = 0;
    // from_chars takes neither a sign, nor a decimal point, nor blanks inside: plain digits.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The end test refuses trailing text: "12.5" parses as 12 but stops at the point. A number too
    // long even for 64 bits is caught by `ec`.
    if (ec != std::errc() || end != t.data() + t.size() || n < 1 || n > kMostAutoSpins)
        return refused<std::uint32_t>(
            said(QT_TRANSLATE_NOOP("AutoSpinLimits",
                                   "Stop after spins: enter a whole number from 1 to %1, or leave "
                                   "the field empty for no limit."),
                 {shown(std::to_string(kMostAutoSpins))}));
    return {std::uint32_t(n), {}};
}

LimitEntry<Money> parseLossLimit(std::string_view text) {
    return parseAmount(text, QT_TRANSLATE_NOOP("AutoSpinLimits", "Session loss limit"), false);
}

LimitEntry<Money> parseWinLimit(std::string_view text) {
    return parseAmount(text, QT_TRANSLATE_NOOP("AutoSpinLimits", "Single win limit"), true);
}

}  // namespace zorbix
