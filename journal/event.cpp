/*
 * Names the event kinds and converts an event's list values to compact text and back. The encoders
 * join numbers with blanks or colons, or write bare digits for the windows. The decoders split the
 * text again, check each number's range through take, and return nothing at the first part that
 * does not fit, so a caller never gets a half-filled value. Each encoder and decoder pair must
 * keep the same order and separators, or texts already stored stop being readable.
 */
#include "journal/event.h"

#include <charconv>
#include <limits>
#include <type_traits>

#include "engine/pay_lines.h"

namespace zorbix {

namespace {

// Splits on single blanks; an empty text gives no fields.
std::vector<std::string_view> fields(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // Neighbouring or trailing separators yield empty fields, which the number check later
        // refuses: "1::5" splits into "1", "" and "5".
        out.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

template <typename Int>
std::optional<Int> number(std::string_view text) {
    Int value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character that does not belong, so the end pointer is
    // compared too: "12x" would otherwise pass as 12. An overflowing number sets ec.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

template <typename Int>
bool take(std::string_view text, Int& out, std::int64_t lo, std::int64_t hi) {
    // Parsed at full width and checked against the bounds before narrowing, so a large value
    // cannot wrap into the allowed range. On refusal out keeps its old value.
    auto v = number<std::int64_t>(text);
    if (!v || *v < lo || *v > hi) return false;
    out = Int(*v);
    return true;
}

}  // namespace

std::string_view eventKindName(EventKind kind) {
    switch (kind) {
        case EventKind::SessionStart:
            return "session start";
        case EventKind::Pull:
            return "pull";
        case EventKind::Settle:
            return "settle";
        case EventKind::NewGame:
            return "new game";
        case EventKind::RecallGame:
            return "recall game";
        case EventKind::ResetJackpot:
            return "reset jackpot";
        case EventKind::Buy:
            return "buy";
        case EventKind::CashInPrinted:
            return "cash-in printed";
        case EventKind::CashInApplied:
            return "cash-in applied";
        case EventKind::Payment:
            return "payment";
        case EventKind::ModeChange:
            return "mode change";
        case EventKind::CountersReset:
            return "counters reset";
        case EventKind::PlayerDeleted:
            return "player deleted";
        case EventKind::Exit:
            return "exit";
    }
    // Reached by a number outside the enumerators, which a kind converted from a stored integer
    // can be.
    return "unknown";
}

// A new kind that snapshots the counters has to be added here; kinds not listed answer false.
bool carriesCounters(EventKind kind) {
    return kind == EventKind::SessionStart || kind == EventKind::Settle ||
           kind == EventKind::CountersReset || kind == EventKind::Exit;
}

std::string encodePositions(const Outcome& positions) {
    std::string text;
    // One character per window with no separator, which works only while positions stay below 10.
    for (auto p : positions) text += char('0' + p);
    return text;
}

std::optional<Outcome> decodePositions(std::string_view text) {
    if (text.size() != std::size_t(kWindowCount)) return std::nullopt;
    Outcome out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int p = text[i] - '0';
        // Position 0 is refused as well: positions count from 1.
        if (p < 1 || p > kPositionCount) return std::nullopt;
        out[i] = std::int16_t(p);
    }
    return out;
}

std::string encodeWins(const std::vector<LineWinRecord>& wins) {
    std::string text;
    for (const LineWinRecord& w : wins) {
        if (!text.empty()) text += ' ';
        // The amount is written as its whole number of units, not as a decimal, so no rounding
        // enters the text.
        text += std::to_string(w.line) + ':' + std::to_string(w.pattern) + ':' +
                std::to_string(w.amount.units());
    }
    return text;
}

std::optional<std::vector<LineWinRecord>> decodeWins(std::string_view text) {
    std::vector<LineWinRecord> out;
    // An empty text gives no items and so an empty list, which is a valid result: a pull without
    // wins.
    for (std::string_view item : fields(text, ' ')) {
        const auto parts = fields(item, ':');
        LineWinRecord w;
        std::int64_t units = 0;
        // The count is tested first because the calls after it index parts[0] to parts[2].
        if (parts.size() != 3 || !take(parts[0], w.line, 1, kLineCount) ||
            !take(parts[1], w.pattern, 1, kPatternCount) ||
            !take(parts[2], units, std::numeric_limits<std::int64_t>::min(),
                  std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        w.amount = Money::fromUnits(units);
        out.push_back(w);
    }
    return out;
}

namespace {

// The counters in their one stored order; both directions walk this list.
template <typename Counters, typename Visit>
void eachCounter(Counters& c, Visit&& visit) {
    // Stored texts carry no names, just places, so inserting or reordering a counter here shifts
    // the meaning of every number after it in texts already written.
    visit(c.spinCount);
    for (auto& n : c.occurCount) visit(n);
    for (auto& n : c.match3Count) visit(n);
    for (auto& n : c.jackpotCount) visit(n);
    visit(c.cherryOneCount);
    visit(c.cherryGapCount);
    visit(c.cherryPairCount);
}

}  // namespace

std::string encodeCounters(const SpinCounters& counters) {
    std::string text;
    auto put = [&text](std::int64_t n) {
        if (!text.empty()) text += ' ';
        text += std::to_string(n);
    };
    eachCounter(counters, [&](auto n) { put(n); });
    // The two money totals are not plain integers, so they stay out of eachCounter and follow it
    // by hand; decodeCounters reads them in this same order.
    put(counters.totalWinnings.units());
    put(counters.totalLosses.units());
    return text;
}

std::optional<SpinCounters> decodeCounters(std::string_view text) {
    const auto parts = fields(text, ' ');
    SpinCounters c;
    std::size_t i = 0;
    bool ok = true;
    // Past the end this gives an empty text, which take refuses, so a short list fails without
    // reading out of bounds.
    auto next = [&]() -> std::string_view { return i < parts.size() ? parts[i++] : ""; };
    eachCounter(c, [&](auto& n) {
        using Count = std::remove_reference_t<decltype(n)>;
        // The bounds come from each counter's own type, so a number too large for it is refused
        // rather than cut.
        ok = ok &&
             take(next(), n, std::numeric_limits<Count>::min(), std::numeric_limits<Count>::max());
    });
    std::int64_t won = 0, lost = 0;
    constexpr auto lo = std::numeric_limits<std::int64_t>::min();
    constexpr auto hi = std::numeric_limits<std::int64_t>::max();
    // The last test refuses surplus numbers, so a text with one number too many fails just as a
    // short one does.
    ok = ok && take(next(), won, lo, hi) && take(next(), lost, lo, hi) && i == parts.size();
    if (!ok) return std::nullopt;
    c.totalWinnings = Money::fromUnits(won);
    c.totalLosses = Money::fromUnits(lost);
    return c;
}

}  // namespace zorbix
