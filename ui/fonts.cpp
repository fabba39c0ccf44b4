/*
 * Builds the program's sans and fixed-width fonts from ordered family lists: Qt tries the names in
 * turn, and the style hint guides its substitute when none is installed.
 */
#include "ui/fonts.h"

#include <QStringList>

namespace zorbix {

QFont sansFont(qreal pointSize) {
    QFont f;
    f.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial", "Sans Serif"});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    return f;
}

QFont monoFont(qreal pointSize) {
    QFont f;
    f.setFamilies({"DejaVu Sans Mono", "Liberation Mono", "Courier New", "Monospace"});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(pointSize);
    return f;
}

}  // namespace zorbix
