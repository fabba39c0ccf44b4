#pragma once
// A sentence for the player as a template and its values, so that the window layer can put it
// in the player's language without this library knowing any language but English. Templates are
// marked for the translators' tool (lupdate) with QT_TRANSLATE_NOOP(context, text), as Qt marks
// its own, and looked up by their context and English text (ui/widgets/worded.h); english()
// fills one in here, for logs, files and tests.

#include <string>
#include <string_view>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zorbix {

struct Wording {
    const char* context = nullptr;  // null: `text` is a value, shown as it is
    std::string text;               // the template, %1..%9 standing for `args`; or the value
    std::vector<Wording> args;

    bool empty() const { return text.empty(); }
    std::string english() const;
};

// A template of `context` (a literal marked with QT_TRANSLATE_NOOP) and its values.
Wording wording(const char* context, const char* text, std::vector<Wording> args = {});
// A value shown as it is in every language: an amount, a count.
Wording shown(std::string value);

// Puts `args` in place of %1..%9 in one pass, so a value holding "%2" stays as it is.
std::string fillIn(std::string_view text, const std::vector<std::string>& args);

}  // namespace zorbix
