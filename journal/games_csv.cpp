/*
 * Turns finished and open games into a CSV history and reads such a file back. On the way out a
 * GameRecord is flattened by gameLine into a GameLine, whose fields become words and plain
 * decimals for csvLine. On the way in parseCsv splits the text, the header must match exactly, and
 * each line's fields pass through the reading helper that mirrors its writer. The helpers
 * therefore work in pairs, and a change to one side's wording or separators needs the same change
 * on the other. One bad line refuses the whole file.
 */
#include "journal/games_csv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <charconv>

#include "engine/pay_lines.h"
#include "journal/csv.h"
#include "layout/symbol_names.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct GamesCsvText {
    // Translations are looked up under the name GamesCsv, so renaming it detaches the existing
    // ones.
    Q_DECLARE_TR_FUNCTIONS(GamesCsv)
};

const CsvRecord& header() {
    // The order is shared with the field list in gamesCsv and the indexes f[0] to f[16] in
    // readGamesCsv. Since the reader compares the whole header, a reworded caption also makes
    // earlier files unreadable.
    static const CsvRecord h{
        "Game",       "Time",           "Player",        "Name",        "Design",     "Bet",
        "Lines",      "Windows",        "Line wins",     "Jackpot won", "Won",        "Bank before",
        "Bank after", "Jackpot before", "Jackpot after", "Settled",     "Journal row"};
    return h;
}

std::string designText(int design) {
    return design >= 1 && design <= art::kDesignCount
               ? std::string(art::kDesignNames[std::size_t(design - 1)])
               : "design " + std::to_string(design);
}

int designOf(const std::string& text) {
    for (int d = 1; d <= art::kDesignCount; ++d)
        if (text == art::kDesignNames[std::size_t(d - 1)]) return d;
    // Designs count from 1, so 0 is free to mean an unknown name; readGamesCsv refuses the line on
    // it.
    return 0;
}

// The same symbol name can stand for different positions in different designs, so the design must
// be known first. Within a design the lowest matching position wins, so its names need to be
// distinct.
int positionOf(int design, std::string_view name) {
    for (int p = 1; p <= kPositionCount; ++p)
        if (name == art::symbolName(design, p)) return p;
    return 0;
}

std::vector<std::string> split(const std::string& s, std::string_view by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The separator may be several characters long and must not be empty, or start would never
    // advance. A text without it comes back as one part, even when empty.
    for (std::size_t at; (at = s.find(by, start)) != std::string::npos; start = at + by.size())
        parts.push_back(s.substr(start, at - start));
    parts.push_back(s.substr(start));
    return parts;
}

// These words are file content, not display text: readSettled compares against them, so they must
// stay untranslated and distinct.
const char* settledText(Settled s) {
    switch (s) {
        case Settled::Open:
            return "not settled";
        case Settled::AtEndOfSpin:
            return "settled";
        case Settled::ByRecovery:
            return "settled at restart";
    }
    return "";
}

std::string timeText(std::int64_t ms) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms);
    // Qt's ISO format writes an offset only for a time that carries one, hence the conversion.
    // Without it the text would be bare local time, and a reader in another zone would get a
    // different instant. Zero milliseconds, one hour ahead of UTC, gives
    // 1970-01-01T01:00:00.000+01:00.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString();
}

// Windows 1..9 as the machine shows them, by the design's names: three rows of three,
// "banana, cherry, apple / lemon, lemon, lemon / peach, apple, banana".
std::string windowsText(int design, const Outcome& o) {
    std::string text;
    for (int w = 1; w <= kWindowCount; ++w) {
        // Windows 4 and 7 start a new row: (4 - 1) % 3 is 0 and gives " / ", while window 5 gives
        // ", ".
        if (w > 1) text += (w - 1) % 3 == 0 ? " / " : ", ";
        text += art::symbolName(design, at(o, w));
    }
    return text;
}

std::optional<Outcome> readWindows(int design, const std::string& text) {
    std::vector<std::string> names;
    // Rows are split before names, flattening the text back into window order.
    for (const std::string& row : split(text, " / "))
        for (const std::string& name : split(row, ", ")) names.push_back(name);
    if (names.size() != std::size_t(kWindowCount)) return std::nullopt;
    std::string digits;
    for (const std::string& name : names) {
        const int p = positionOf(design, name);
        if (p == 0) return std::nullopt;
        // A name found at position 3 adds the digit 3; the finished string then goes through the
        // same decoder as the journal's own column.
        digits += char('0' + p);
    }
    return decodePositions(digits);
}

// "Line 1: 2.5; Line 4: 0.5": each paying line and what it paid.
std::string winsText(const std::vector<LineWinRecord>& wins) {
    std::string text;
    for (const LineWinRecord& w : wins) {
        if (!text.empty()) text += "; ";
        // The pattern is left out of the text; readWins works it out again from the windows.
        text += "Line " + std::to_string(w.line) + ": " + formatPlain(w.amount);
    }
    return text;
}

template <typename Int>
bool readInt(const std::string& s, Int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // The whole text must be used up, so "12a" fails, and a number too large for Int is reported
    // through ec.
    return !s.empty() && ec == std::errc() && p == end;
}

bool readMoney(const std::string& s, Money& out) {
    // Only the plain form the writer uses: no blanks, no sign but '-'.
    if (s.empty() || s.front() == ' ' || s.front() == '+' || s.back() == ' ') return false;
    const MoneyParse p = parseMoney(s);
    if (!p) return false;
    out = *p.value;
    return true;
}

// The pattern of each line comes from the windows it crosses, as the game scored it.
bool readWins(const std::string& s, const Outcome& windows, std::vector<LineWinRecord>& out) {
    out.clear();
    // A game without wins is written as an empty field. It must return here, since split would
    // give one empty item and fail.
    if (s.empty()) return true;
    for (const std::string& item : split(s, "; ")) {
        const std::size_t colon = item.find(": ");
        LineWinRecord w;
        if (!item.starts_with("Line ") || colon == std::string::npos ||
            !readInt(item.substr(5, colon - 5), w.line) || w.line < 1 || w.line > kLineCount ||
            !readMoney(item.substr(colon + 2), w.amount))
            return false;
        const PayLine& line = PayLines()[std::size_t(w.line - 1)];
        w.pattern = matchPattern(at(windows, line[0]), at(windows, line[1]), at(windows, line[2]));
        // A line whose three windows form no pattern cannot have paid, so the wins contradict the
        // windows and are refused.
        if (w.pattern == 0) return false;
        out.push_back(w);
    }
    return true;
}

bool readSettled(const std::string& s, Settled& out) {
    for (Settled v : {Settled::Open, Settled::AtEndOfSpin, Settled::ByRecovery})
        if (s == settledText(v)) {
            out = v;
            return true;
        }
    return false;
}

}  // namespace

// The number is left at 0, since it depends on the game's place in the list; gamesCsv fills it in.
GameLine gameLine(const GameRecord& g, std::string playerName) {
    GameLine l;
    l.game = g.pull.id;
    l.timeMs = g.pull.timeMs;
    l.player = g.pull.player;
    l.name = std::move(playerName);
    l.design = g.pull.design;
    l.bet = g.pull.bet;
    l.lines = g.pull.lines;
    l.positions = g.pull.positions;
    l.wins = g.pull.wins;
    l.jackpotWon = g.pull.jackpotWon;
    l.won = g.won();
    l.bankBefore = g.bankBefore();
    l.bankAfter = g.bankAfter();
    l.jackpotBefore = g.pull.jackpotBefore;
    l.jackpotAfter = g.jackpotAfter();
    // The settlement's presence is tested first, so a game still without one is Open before
    // recovery is asked about.
    l.settled = !g.settlement           ? Settled::Open
                : g.settledByRecovery() ? Settled::ByRecovery
                                        : Settled::AtEndOfSpin;
    return l;
}

std::string gamesCsv(std::span<const GameLine> lines) {
    std::string out = csvLine(header());
    for (const GameLine& l : lines)
        out +=
            csvLine({std::to_string(l.number), timeText(l.timeMs), std::to_string(l.player),
                     guardFormula(l.name), designText(l.design), formatPlain(l.bet),
                     std::to_string(l.lines), windowsText(l.design, l.positions), winsText(l.wins),
                     l.jackpotWon ? "yes" : "no", formatPlain(l.won), formatPlain(l.bankBefore),
                     formatPlain(l.bankAfter), formatPlain(l.jackpotBefore),
                     formatPlain(l.jackpotAfter), settledText(l.settled), std::to_string(l.game)});
    return out;
}

std::string gamesCsv(std::span<const GameRecord> games,
                     const std::function<std::string(int)>& nameOf, std::int64_t firstNumber) {
    std::vector<GameLine> lines;
    lines.reserve(games.size());
    for (const GameRecord& g : games) {
        // Calling an empty std::function throws, so a missing nameOf is tested and gives an empty
        // name.
        lines.push_back(gameLine(g, nameOf ? nameOf(g.pull.player) : std::string()));
        // With firstNumber 11, three games get 11, 12 and 13.
        lines.back().number = firstNumber++;
    }
    return gamesCsv(lines);
}

Result<std::vector<GameLine>> readGamesCsv(std::string_view text) {
    using R = Result<std::vector<GameLine>>;
    // The given text completes the sentence after the line number, so it has to begin with a verb,
    // as in "is not the header of a game history".
    auto refuse = [](int line, const std::string& what) {
        return R::failure(Status::failure(GamesCsvText::tr("Line %1 of the game history file %2.")
                                              .arg(line)
                                              .arg(QString::fromStdString(what))));
    };
    const CsvParse csv = parseCsv(text);
    if (!csv.problem.empty()) return refuse(csv.problemLine, csv.problem);
    // The emptiness test must come first, as front() needs a record.
    if (csv.records.empty() || csv.records.front() != header())
        return refuse(1, "is not the header of a game history");
    std::vector<GameLine> out;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const CsvRecord& f = csv.records[r];
        const int line = int(r) + 1;  // records hold no line breaks of their own here
        // A blank line parses as one empty field; it is skipped but still counts towards the line
        // number.
        if (f.size() == 1 && f[0].empty()) continue;
        // Must precede the field reads below, which index up to f[16].
        if (f.size() != header().size())
            return refuse(line, "does not have " + std::to_string(header().size()) + " fields");
        GameLine l;
        // An unreadable time raises no error here; it gives an invalid QDateTime, which isValid
        // catches below.
        const QDateTime time =
            QDateTime::fromString(QString::fromStdString(f[1]), Qt::ISODateWithMs);
        l.design = designOf(f[4]);
        const auto positions = readWindows(l.design, f[7]);
        // The order matters: positions is tested before readWins dereferences it, and && stops at
        // the first failure.
        const bool ok = readInt(f[0], l.number) && time.isValid() && readInt(f[2], l.player) &&
                        l.design != 0 && readMoney(f[5], l.bet) && readInt(f[6], l.lines) &&
                        positions && readWins(f[8], *positions, l.wins) && readInt(f[16], l.game) &&
                        (f[9] == "yes" || f[9] == "no") && readMoney(f[10], l.won) &&
                        readMoney(f[11], l.bankBefore) && readMoney(f[12], l.bankAfter) &&
                        readMoney(f[13], l.jackpotBefore) && readMoney(f[14], l.jackpotAfter) &&
                        readSettled(f[15], l.settled);
        if (!ok) return refuse(line, "holds a field that is not what the game writes");
        // The offset in the text fixes the instant, so the result does not depend on the reading
        // machine's zone.
        l.timeMs = time.toMSecsSinceEpoch();
        l.name = unguardFormula(f[3]);
        l.positions = *positions;
        l.jackpotWon = f[9] == "yes";
        out.push_back(std::move(l));
    }
    return {std::move(out), Status::success()};
}

}  // namespace zorbix
