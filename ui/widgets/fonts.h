#pragma once
// The designs name Windows fonts that Linux does not have; these map them to the nearest
// installed families at the stated point size.

#include <QFont>

namespace zorbix {

// "MS Sans Serif"
QFont sansFont(qreal pointSize);
// "Courier New"
QFont monoFont(qreal pointSize);

}  // namespace zorbix
