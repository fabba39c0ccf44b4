#include "designs.h"

#include "canvas.h"

namespace zorbix {

namespace {

QStringList& usedEmoji() {
    static QStringList list;
    return list;
}

Design emojiDesign(const QString& name, const std::array<const char*, 8>& glyphs) {
    Design d{name, {}};
    for (size_t i = 0; i < glyphs.size(); ++i)
        d.symbols[i] = emojiSymbol(QString::fromUtf8(glyphs[i]));
    return d;
}

std::vector<Design> buildDesigns() {
    // The cherry of design 1 stands alone at position 3; position 5 shows a lemon on its own
    // so that no second cherry picture appears that would not pay as the cherry.
    return {
        emojiDesign("Zorbix", {"🎱", "🍌", "🍒", "🍓", "🍋", "🌴", "🍑", "🍎"}),
        countryImagesDesign(),
        trafficSignsDesign(),
        cardsDesign(),
        emojiDesign("Computer Parts",
                    {"🖥️", "⌨️", "💾", "🖱️", "💿", "🖨️", "💻", "🕹️"}),
        emojiDesign("Critters", {"🐸", "🐢", "🐞", "🐝", "🦋", "🐌", "🐭", "🦎"}),
        emojiDesign("Money Wheels", {"💰", "💵", "💎", "🪙", "💳", "💶", "🏦", "🤑"}),
        emojiDesign("Goodtimes", {"🎉", "🍺", "🍾", "🎈", "🎂", "🍹", "🎸", "🎁"}),
        emojiDesign("Danger Zone", {"💣", "☠️", "🔥", "⚡", "☢️", "🧨", "⚠️", "☣️"}),
        emojiDesign("Facials", {"😀", "😎", "😂", "🤡", "🥶", "🤢", "😈", "😡"}),
        emojiDesign("Tool Time", {"🔨", "🔧", "🪛", "🪚", "🔩", "🧰", "🪜", "🪓"}),
        countryFlagsDesign(),
    };
}

}  // namespace

SymbolPainter emojiSymbol(const QString& emoji) {
    usedEmoji().append(emoji);
    return [emoji](QPainter& p, const QRectF& box) {
        drawEmoji(p, box.adjusted(1, 1, -1, -1), emoji);
    };
}

QStringList emojiInUse() {
    designs();
    return usedEmoji();
}

const std::vector<Design>& designs() {
    static const std::vector<Design> all = buildDesigns();
    return all;
}

}  // namespace zorbix
