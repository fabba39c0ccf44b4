// The lower panels of the cabinet, painted by their own routines.
#pragma once

#include <QPainter>

namespace zorbix {

void paintBetStrip(QPainter& p);
void paintBankAndTray(QPainter& p);

}  // namespace zorbix
