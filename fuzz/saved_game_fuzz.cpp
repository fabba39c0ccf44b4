// Fuzzes the saved-game reader: it takes a game exactly when the first two fields (split at
// CR, LF and commas, blanks trimmed, empty ones skipped, after a leading UTF-8 byte-order mark)
// are amounts, with their values, and a game it takes is written back as two lines that read
// again to the same bank and jackpot.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "settings/saved_game.h"

using namespace zorbix;

namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The first two non-empty fields, found without Qt so the split is checked independently.
std::vector<std::string_view> firstTwoFields(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size() && out.size() < 2; ++i) {
        if (i < s.size() && s[i] != '\r' && s[i] != '\n' && s[i] != ',') continue;
        std::string_view f = s.substr(start, i - start);
        while (!f.empty() && isSpace(f.front())) f.remove_prefix(1);
        while (!f.empty() && isSpace(f.back())) f.remove_suffix(1);
        if (!f.empty()) out.push_back(f);
        start = i + 1;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const SavedGameDecode read = decodeSavedGame(QByteArrayView(data, qsizetype(size)));

    const std::vector<std::string_view> fields = firstTwoFields(text);
    const MoneyParse bank = fields.size() > 0 ? parseMoney(fields[0]) : MoneyParse{};
    const MoneyParse jackpot = fields.size() > 1 ? parseMoney(fields[1]) : MoneyParse{};
    ZORBIX_FUZZ_CHECK(read.game.has_value() == (bank && jackpot),
                      "a game is taken exactly when its first two fields are amounts");
    if (!read.game) {
        ZORBIX_FUZZ_CHECK(!read.problem.isEmpty(), "a refused file says why");
        return 0;
    }
    ZORBIX_FUZZ_CHECK(read.game->bank == *bank.value && read.game->jackpot == *jackpot.value,
                      "the bank and the jackpot are the first and second field");

    const QByteArray written = encodeSavedGame(*read.game);
    ZORBIX_FUZZ_CHECK(
        written == QByteArray::fromStdString(formatPlain(read.game->bank) + "\r\n" +
                                             formatPlain(read.game->jackpot) + "\r\n"),
        "written as two plain decimal lines");
    const SavedGameDecode again = decodeSavedGame(written);
    ZORBIX_FUZZ_CHECK(again.game == read.game, "what was written reads the same");
    return 0;
}
