#pragma once
// The player-mode values that live for one run only and are never stored: a restart begins
// with no active player, no grid row chosen and the add/modify window in add mode.

#include <cstdint>

namespace zorbix {

struct PlayerModeState {
    std::int16_t activePlayer = 0;     // position that bought credit last; 0 = none
    std::int16_t currentPosition = 0;  // grid row handed to the add/modify window
    std::int16_t modifyMode = 0;       // 1 while an existing position is edited, 0 when adding

    bool operator==(const PlayerModeState&) const = default;
};

}  // namespace zorbix
