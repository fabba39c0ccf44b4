#pragma once
// An amount as the game's messages and windows show it: "$#,##0.00;($#,##0.00)".

#include <QString>

#include "engine/money.h"

namespace zorbix {

inline QString moneyText(Money m) { return QString::fromStdString(formatMoney(m)); }

}  // namespace zorbix
