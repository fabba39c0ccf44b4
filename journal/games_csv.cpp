#include "journal/games_csv.h"

#include <QDateTime>
#include <charconv>

#include "journal/csv.h"

namespace zorbix {

namespace {

const CsvRecord& header() {
    static const CsvRecord h{
        "Game",       "Time",           "Player",        "Name",        "Design", "Bet",
        "Lines",      "Windows",        "Line wins",     "Jackpot won", "Won",    "Bank before",
        "Bank after", "Jackpot before", "Jackpot after", "Settled"};
    return h;
}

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
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs).toStdString();
}

// Windows 1..9 as the machine shows them: three rows of three.
std::string windowsText(const Outcome& o) {
    const std::string digits = encodePositions(o);
    return digits.substr(0, 3) + ' ' + digits.substr(3, 3) + ' ' + digits.substr(6, 3);
}

// "1:5:2.5 4:11:0.5": line, pattern and what it paid.
std::string winsText(const std::vector<LineWinRecord>& wins) {
    std::string text;
    for (const LineWinRecord& w : wins) {
        if (!text.empty()) text += ' ';
        text +=
            std::to_string(w.line) + ':' + std::to_string(w.pattern) + ':' + formatPlain(w.amount);
    }
    return text;
}

template <typename Int>
bool readInt(const std::string& s, Int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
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

bool readWins(const std::string& s, std::vector<LineWinRecord>& out) {
    out.clear();
    std::size_t start = 0;
    while (start < s.size()) {
        std::size_t end = s.find(' ', start);
        if (end == std::string::npos) end = s.size();
        const std::string item = s.substr(start, end - start);
        const std::size_t a = item.find(':'), b = item.find(':', a + 1);
        LineWinRecord w;
        if (a == std::string::npos || b == std::string::npos ||
            !readInt(item.substr(0, a), w.line) ||
            !readInt(item.substr(a + 1, b - a - 1), w.pattern) ||
            !readMoney(item.substr(b + 1), w.amount))
            return false;
        out.push_back(w);
        start = end + 1;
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
    l.settled = !g.settlement           ? Settled::Open
                : g.settledByRecovery() ? Settled::ByRecovery
                                        : Settled::AtEndOfSpin;
    return l;
}

std::string gamesCsv(std::span<const GameLine> lines) {
    std::string out = csvLine(header());
    for (const GameLine& l : lines)
        out += csvLine({std::to_string(l.game), timeText(l.timeMs), std::to_string(l.player),
                        guardFormula(l.name), std::to_string(l.design), formatPlain(l.bet),
                        std::to_string(l.lines), windowsText(l.positions), winsText(l.wins),
                        l.jackpotWon ? "yes" : "no", formatPlain(l.won), formatPlain(l.bankBefore),
                        formatPlain(l.bankAfter), formatPlain(l.jackpotBefore),
                        formatPlain(l.jackpotAfter), settledText(l.settled)});
    return out;
}

std::string gamesCsv(std::span<const GameRecord> games,
                     const std::function<std::string(int)>& nameOf) {
    std::vector<GameLine> lines;
    lines.reserve(games.size());
    for (const GameRecord& g : games)
        lines.push_back(gameLine(g, nameOf ? nameOf(g.pull.player) : std::string()));
    return gamesCsv(lines);
}

Result<std::vector<GameLine>> readGamesCsv(std::string_view text) {
    using R = Result<std::vector<GameLine>>;
    auto refuse = [](int line, const std::string& what) {
        return R::failure(Status::failure(QStringLiteral("Line %1 of the game history file %2.")
                                              .arg(line)
                                              .arg(QString::fromStdString(what))));
    };
    const CsvParse csv = parseCsv(text);
    if (!csv.problem.empty()) return refuse(csv.problemLine, csv.problem);
    if (csv.records.empty() || csv.records.front() != header())
        return refuse(1, "is not the header of a game history");
    std::vector<GameLine> out;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const CsvRecord& f = csv.records[r];
        const int line = int(r) + 1;  // records hold no line breaks of their own here
        if (f.size() == 1 && f[0].empty()) continue;
        if (f.size() != header().size()) return refuse(line, "does not have 16 fields");
        GameLine l;
        const QDateTime time =
            QDateTime::fromString(QString::fromStdString(f[1]), Qt::ISODateWithMs);
        std::string digits = f[7];
        std::erase(digits, ' ');
        const auto positions = decodePositions(digits);
        const bool ok = readInt(f[0], l.game) && time.isValid() && readInt(f[2], l.player) &&
                        readInt(f[4], l.design) && readMoney(f[5], l.bet) &&
                        readInt(f[6], l.lines) && positions && f[7] == windowsText(*positions) &&
                        readWins(f[8], l.wins) && (f[9] == "yes" || f[9] == "no") &&
                        readMoney(f[10], l.won) && readMoney(f[11], l.bankBefore) &&
                        readMoney(f[12], l.bankAfter) && readMoney(f[13], l.jackpotBefore) &&
                        readMoney(f[14], l.jackpotAfter) && readSettled(f[15], l.settled);
        if (!ok) return refuse(line, "holds a field that is not what the game writes");
        l.timeMs = time.toMSecsSinceEpoch();
        l.name = unguardFormula(f[3]);
        l.positions = *positions;
        l.jackpotWon = f[9] == "yes";
        out.push_back(std::move(l));
    }
    return {std::move(out), Status::success()};
}

}  // namespace zorbix
