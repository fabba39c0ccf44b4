#include "player_mode/money_log.h"

namespace zorbix {

std::vector<MoneyMovement> adminMovements(const PlayerTable& stored, const PlayerTable& now) {
    std::vector<MoneyMovement> out;
    for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition; ++p) {
        const PlayerEntry& was = stored.entry(p);
        const PlayerEntry& is = now.entry(p);
        Money debt = was.debt;
        if (stored.isUsed(p) && (!now.isUsed(p) || is.accessCode != was.accessCode)) {
            out.push_back({MoneyMovementKind::PlayerDeleted, p, was.name, {}, was.debt, {}, 0, {}});
            debt = Money();
        }
        // The add/modify window only takes payments that keep the debt in range, so the
        // difference fits; a hand-made table that would not is left out rather than wrapped.
        const std::optional<Money> paid = debt.checkedSub(is.debt);
        if (now.isUsed(p) && is.debt != debt && paid)
            out.push_back({MoneyMovementKind::Payment, p, is.name, *paid, debt, is.debt, 0, {}});
    }
    return out;
}

}  // namespace zorbix
