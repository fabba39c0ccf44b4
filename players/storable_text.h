#pragma once
// Which texts the player file can hold. Its lines are double-quoted with no escape, so a
// double quote or a line break inside a name, access code or password would split or shift
// every line after it, and half of a UTF-16 surrogate pair cannot be written as UTF-8; such
// text is refused at entry and by the writer. Control characters (NUL, tab, escape, the C1
// range, the Unicode line and paragraph separators) are refused too: the windows cannot show
// them and a tab around a value would be trimmed on reading. The length is bounded by what a
// text box takes, so a damaged file cannot bring in a name no window could hold.

#include <QStringView>

namespace zorbix {

// QLineEdit's own limit, given to every box whose text is stored.
inline constexpr qsizetype kStorableTextMaxLength = 32767;

enum class TextFault { None, TooLong, Unstorable };

TextFault storableTextFault(QStringView text);
inline bool isStorableText(QStringView text) { return storableTextFault(text) == TextFault::None; }

}  // namespace zorbix
