#pragma once
// The table of player positions. Positions 1..100 are the ones the administrator sees, the
// file stores and reports print; entry 0 lives in memory only and is what cash-in acts on when
// no player is active.

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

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

    bool operator==(const PlayerTable&) const = default;

private:
    std::array<PlayerEntry, kLastPosition + 1> m_entries{};
};

}  // namespace zorbix
