#include "players/storable_text.h"

namespace zorbix {

bool isStorableText(QStringView text) {
    for (QChar c : text)
        if (c == u'"' || c == u'\r' || c == u'\n') return false;
    return true;
}

}  // namespace zorbix
