#pragma once
// Which texts the player file can hold. Its lines are double-quoted with no escape, so a
// double quote or a line break inside a name, access code or password would split or shift
// every line after it, and half of a UTF-16 surrogate pair cannot be written as UTF-8; such
// text is refused at entry and by the writer.

#include <QStringView>

namespace zorbix {

bool isStorableText(QStringView text);

}  // namespace zorbix
