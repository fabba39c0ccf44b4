#pragma once
// The Sounds menu as state: check marks of the winning and losing lists and of the three
// switches, with the choices that are stored between runs. Playback reads the marks.

#include <array>

#include "engine/random.h"

namespace zorbix {

inline constexpr int kWinningItems = 7;  // six sounds and "Randomize"
inline constexpr int kLosingItems = 8;   // seven sounds and "Randomize"
inline constexpr int kWinningRandomize = 7;
inline constexpr int kLosingRandomize = 8;
// The items "All On" chooses; a new installation starts with them too.
inline constexpr int kDefaultWinningItem = 1;  // Coins
inline constexpr int kDefaultLosingItem = 1;   // Loser

class SoundMarks {
public:
    // Menu choices. Indices outside the lists are ignored and return false.
    bool chooseWinning(int item);  // WinningSounds(item), 1..7
    bool chooseLosing(int item);   // LosingSounds(item), 1..8
    void allOn();
    void allOff();
    void toggleJackpot() { m_jackpot = !m_jackpot; }
    void toggleSlotLever() { m_slotLever = !m_slotLever; }
    void toggleWheelStop() { m_wheelStop = !m_wheelStop; }

    // Marks from stored choices at start-up; a choice outside its list counts as none.
    void restore(int winChoice, int loseChoice, bool jackpot, bool slotLever, bool wheelStop);

    // Under "Randomize", draws this spin's sound: exactly one item besides Randomize is checked
    // afterwards. Returns whether any mark changed.
    bool randomize(RandomSource& random);

    bool winning(int item) const { return valid(item, kWinningItems) && m_winning[idx(item)]; }
    bool losing(int item) const { return valid(item, kLosingItems) && m_losing[idx(item)]; }
    bool jackpot() const { return m_jackpot; }
    bool slotLever() const { return m_slotLever; }
    bool wheelStop() const { return m_wheelStop; }
    int winChoice() const { return m_winChoice; }
    int loseChoice() const { return m_loseChoice; }

private:
    static bool valid(int item, int count) { return item >= 1 && item <= count; }
    static std::size_t idx(int item) { return std::size_t(item - 1); }

    // As the menu is created: switches on, no list item checked.
    std::array<bool, kWinningItems> m_winning{};
    std::array<bool, kLosingItems> m_losing{};
    bool m_jackpot = true;
    bool m_slotLever = true;
    bool m_wheelStop = true;
    int m_winChoice = 0;
    int m_loseChoice = 0;
};

}  // namespace zorbix
