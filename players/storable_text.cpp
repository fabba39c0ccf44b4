#include "players/storable_text.h"

namespace zorbix {

namespace {

bool isControl(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

}  // namespace

TextFault storableTextFault(QStringView text) {
    if (text.size() > kStorableTextMaxLength) return TextFault::TooLong;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || isControl(c)) return TextFault::Unstorable;
        // Half of a surrogate pair has no UTF-8 form: the file would get a replacement
        // character instead, and the name or code read back would no longer match.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return TextFault::Unstorable;
    }
    return TextFault::None;
}

}  // namespace zorbix
