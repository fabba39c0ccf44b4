#pragma once
// The table of player positions. Positions 1..100 are the ones the administrator sees, the
// file stores and reports print; entry 0 lives in memory only and is what cash-in acts on when
// no player is active.

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

#include "engine/money.h"

namespace zorbix {

struct PlayerEntry {
    QString name;        // empty marks an unused position
    QString accessCode;  // empty when unused
    Money limit;         // purchases may raise the debt up to this
    Money debt;          // may turn negative: a credit in the player's favour

    bool operator==(const PlayerEntry&) const = default;
};

class PlayerTable {
public:
    static constexpr int kFirstPosition = 1;
    static constexpr int kLastPosition = 100;

    // p must lie in 0..100; anything else throws std::out_of_range.
    PlayerEntry& entry(int p);
    const PlayerEntry& entry(int p) const;

    bool isUsed(int p) const;
    // Empty name and code, limit and debt 0: how a deleted or never used position looks.
    void clear(int p);

    // The lowest stored position whose code equals `code` exactly. Only a used position with a
    // non-empty code can match, so an empty entry never reaches an unused position.
    std::optional<int> findByAccessCode(QStringView code) const;
    // Every used position whose code equals `code` exactly, lowest first: more than one means
    // the code cannot tell its players apart.
    std::vector<int> positionsWithAccessCode(QStringView code) const;
    // The groups of used positions that share one code, each lowest first, in the order of
    // their lowest position.
    std::vector<std::vector<int>> sharedAccessCodes() const;
    // True when a position other than `except` holds `code`, used or not: a code drawn for an
    // add window still open is taken too.
    bool accessCodeTaken(QStringView code, int except) const;

    bool operator==(const PlayerTable&) const = default;

private:
    std::array<PlayerEntry, kLastPosition + 1> m_entries{};
};

}  // namespace zorbix
