#include "players/storable_text.h"

namespace zorbix {

bool isStorableText(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\r' || c == u'\n') return false;
        // Half of a surrogate pair has no UTF-8 form: the file would get a replacement
        // character instead, and the name or code read back would no longer match.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

}  // namespace zorbix
