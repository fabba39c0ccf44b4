/*
 * Looks up and checks player positions in one fixed array indexed by position. Access through
 * entry() is range-checked and covers entry 0, while the searches by access code walk the stored
 * positions only and so never report entry 0. sharedAccessCodes() builds its groups from
 * positionsWithAccessCode().
 */
#include "players/player_table.h"

#include <stdexcept>
#include <string>

namespace zorbix {

namespace {
void checkPosition(int p) {
    if (p < 0 || p > PlayerTable::kLastPosition)
        throw std::out_of_range("player position " + std::to_string(p) + " outside 0..100");
}
}  // namespace

PlayerEntry& PlayerTable::entry(int p) {
    checkPosition(p);
    return m_entries[std::size_t(p)];
}

const PlayerEntry& PlayerTable::entry(int p) const {
    checkPosition(p);
    return m_entries[std::size_t(p)];
}

bool PlayerTable::isUsed(int p) const { return !entry(p).name.isEmpty(); }

void PlayerTable::clear(int p) { entry(p) = PlayerEntry{}; }

std::optional<int> PlayerTable::findByAccessCode(QStringView code) const {
    if (code.isEmpty()) return std::nullopt;
    for (int p = kFirstPosition; p <= kLastPosition; ++p) {
        const PlayerEntry& e = m_entries[std::size_t(p)];
        if (!e.name.isEmpty() && e.accessCode == code) return p;
    }
    return std::nullopt;
}

std::vector<int> PlayerTable::positionsWithAccessCode(QStringView code) const {
    std::vector<int> found;
    if (code.isEmpty()) return found;
    for (int p = kFirstPosition; p <= kLastPosition; ++p) {
        const PlayerEntry& e = m_entries[std::size_t(p)];
        if (!e.name.isEmpty() && e.accessCode == code) found.push_back(p);
    }
    return found;
}

std::vector<std::vector<int>> PlayerTable::sharedAccessCodes() const {
    std::vector<std::vector<int>> groups;
    for (int p = kFirstPosition; p <= kLastPosition; ++p) {
        const std::vector<int> same = positionsWithAccessCode(m_entries[std::size_t(p)].accessCode);
        // Each group is found once per member but kept only at its lowest one. With one code at 3,
        // 8 and 12, position 3 adds {3, 8, 12}, while 8 and 12 see 3 in front and add nothing. An
        // unused position is never in the list, so it cannot start a group.
        if (same.size() > 1 && same.front() == p) groups.push_back(same);
    }
    return groups;
}

// An empty code counts as taken as soon as another stored position has no code, unlike in the
// lookups above, which reject it first.
bool PlayerTable::accessCodeTaken(QStringView code, int except) const {
    for (int p = kFirstPosition; p <= kLastPosition; ++p)
        if (p != except && m_entries[std::size_t(p)].accessCode == code) return true;
    return false;
}

}  // namespace zorbix
