#pragma once
// What a player types into an auto-spin limit field. Amounts are what the Money parser accepts
// in whole cents, spins a positive whole number; an empty field means no limit. Anything else is
// refused with a message saying what to enter, and the limit in force stays as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/money.h"
#include "engine/wording.h"

namespace zorbix {

inline constexpr std::uint32_t kMostAutoSpins = 1000000;

template <typename T>
struct LimitEntry {
    std::optional<T> limit;               // empty: no limit
    Wording why;                          // why the text was refused; empty when it was accepted
    std::string refusal = why.english();  // the same in English
    bool accepted() const { return why.empty(); }
};

LimitEntry<std::uint32_t> parseSpinLimit(std::string_view text);
// Above $0.00: a loss of nothing is reached before the first spin.
LimitEntry<Money> parseLossLimit(std::string_view text);
// $0.00 or more: "above $0.00" stops on any win.
LimitEntry<Money> parseWinLimit(std::string_view text);

// Puts an accepted entry into `setting` and returns an empty message; a refused one leaves
// `setting` as it was and returns the refusal.
template <typename T>
std::string applyLimitEntry(std::optional<T>& setting, const LimitEntry<T>& entry) {
    if (entry.accepted()) setting = entry.limit;
    return entry.refusal;
}

}  // namespace zorbix
