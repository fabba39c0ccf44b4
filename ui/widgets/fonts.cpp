#include "ui/widgets/fonts.h"

#include <QStringList>

namespace zorbix {

QFont sansFont(qreal pointSize) {
    QFont f;
    // "Sans Serif" already asks for the desktop's sans-serif face; no style hint besides, so
    // the fallback fonts found for the default font serve this one too.
    f.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial", "Sans Serif"});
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
