/*
 * Builds sentence templates with nested values and renders them in English from the inside out,
 * arguments before the template that holds them.
 */
#include "engine/wording.h"

namespace zorbix {

Wording wording(const char* context, const char* text, std::vector<Wording> args) {
    return {context, text, std::move(args)};
}

Wording shown(std::string value) { return {nullptr, std::move(value), {}}; }

std::string Wording::english() const {
    // A plain value bypasses fillIn, so "%1" inside it stays literal.
    if (!context) return text;
    std::vector<std::string> values;
    values.reserve(args.size());
    for (const Wording& a : args) values.push_back(a.english());
    return fillIn(text, values);
}

std::string fillIn(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Takes one digit only: "%12" is the first argument followed by "2".
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = std::size_t(text[i + 1] - '1');
            // Without a matching argument the marker is copied as written.
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace zorbix
