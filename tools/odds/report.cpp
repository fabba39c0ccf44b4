/*
 * Turns exact odds and simulation results into text, each as a table or as CSV. The table forms
 * collect all their cells as strings and hand them to printAligned, while the CSV forms stream
 * each row directly. Shares arrive as fractions: tables show them as percentages, and CSV keeps
 * the fraction to ten decimals. Headers and rows are written separately, so a column added to one
 * needs the same place in the other.
 */
#include "report.h"

#include <cstdio>
#include <string>

namespace zorbix {

namespace {

// The format must take exactly one double; text past 63 characters would be cut off.
std::string fmt(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string percent(double share) { return fmt("%.4f%%", 100 * share); }

std::string oneIn(const LevelOdds& o) {
    // Without this, a level with no jackpot outcomes would divide by zero below. That division
    // drops the remainder, so 7.9 would print as "1 in 7".
    if (!o.jackpotOutcomes) return "-";
    return "1 in " + std::to_string(kOutcomes / o.jackpotOutcomes);
}

// Indexed from 0 like LevelOdds::patterns, so the two must keep the same order; the printed number
// is the index plus one.
const char* kPatternNames[kPatternCount] = {
    "three 1", "three 2", "three 3 (cherry)", "three 4",         "three 5",    "three 6",
    "three 7", "three 8", "cherry cherry -",  "cherry - cherry", "cherry - -",
};

// The first `left` columns left-aligned, the rest right-aligned, each as wide as its widest cell.
void printAligned(std::ostream& out, const std::vector<std::vector<std::string>>& rows,
                  std::size_t left = 1) {
    // Widths need a pass of their own, because padding the first line can depend on the last.
    std::vector<std::size_t> width;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Grows the list as longer rows turn up, so rows may differ in length.
            if (width.size() <= i) width.push_back(0);
            width[i] = std::max(width[i], row[i].size());
        }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string pad(width[i] - row[i].size(), ' ');
            const std::string gap = i == 0 ? "" : "  ";
            // With width 5, a right-aligned "$8" becomes the gap, three spaces and "$8";
            // left-aligned, the spaces follow it.
            line += i < left ? gap + row[i] + pad : gap + pad + row[i];
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << '\n';
    }
}

std::string bet(const LevelOdds& o) { return "$" + std::to_string(o.level->dollars); }

}  // namespace

void printOddsTable(std::ostream& out, const std::vector<LevelOdds>& table) {
    std::vector<std::vector<std::string>> rows = {{"Bet", "Lines", "Return (lines)",
                                                   "Jackpot at $4000", "Total return",
                                                   "Hit frequency", "Jackpot odds"}};
    for (const LevelOdds& o : table)
        rows.push_back({bet(o), std::to_string(o.activeLines()), percent(o.lineReturn()),
                        fmt("%.6f%%", 100 * o.jackpotShare()), percent(o.totalReturn()),
                        percent(o.hitFrequency()), oneIn(o)});
    printAligned(out, rows);

    out << '\n';
    std::vector<std::vector<std::string>> patterns = {{"Pattern", "", "Chance per line"}};
    for (const LevelOdds& o : table) patterns[0].push_back(bet(o));
    for (int p = 0; p < kPatternCount; ++p) {
        // Ways and chance are read from the first level and printed once for all levels, so the
        // table must not be empty. One way prints as "1/512 = 0.1953%".
        const PatternOdds& first = table.front().patterns[std::size_t(p)];
        std::vector<std::string> row = {
            std::to_string(p + 1), kPatternNames[p],
            std::to_string(first.ways) + "/512 = " + percent(first.probability())};
        for (const LevelOdds& o : table)
            row.push_back(formatDollars2(o.patterns[std::size_t(p)].pay));
        patterns.push_back(row);
    }
    printAligned(out, patterns, 2);
}

void printOddsCsv(std::ostream& out, const std::vector<LevelOdds>& table) {
    out << "bet,lines,line_return,jackpot_share_at_4000,total_return,hit_frequency,"
           "jackpot_one_in";
    for (int p = 1; p <= kPatternCount; ++p)
        out << ",pattern" << p << "_chance,pattern" << p << "_pay";
    out << '\n';
    for (const LevelOdds& o : table) {
        // The last of these fields stays empty for a level without jackpot outcomes, where the
        // table shows a dash.
        out << o.level->dollars << ',' << o.activeLines() << ',' << fmt("%.10f", o.lineReturn())
            << ',' << fmt("%.10f", o.jackpotShare()) << ',' << fmt("%.10f", o.totalReturn()) << ','
            << fmt("%.10f", o.hitFrequency()) << ','
            << (o.jackpotOutcomes ? std::to_string(kOutcomes / o.jackpotOutcomes) : "");
        for (const PatternOdds& p : o.patterns)
            out << ',' << fmt("%.10f", p.probability()) << ',' << formatPlain(p.pay);
        out << '\n';
    }
}

void printSimulationTable(std::ostream& out, const std::vector<SimulationRow>& rows,
                          std::uint64_t seed) {
    out << "Simulation, seed " << seed << "; intervals are 95%\n";
    std::vector<std::vector<std::string>> cells = {
        {"Bet", "Spins", "Return (lines)", "95% interval", "Exact", "Hit frequency", "95% interval",
         "Exact", "Jackpots", "Total return"}};
    for (const SimulationRow& r : rows) {
        const SimulationResult& s = r.observed;
        // Each interval is folded into one "low .. high" cell, while the CSV gives its ends two
        // columns.
        cells.push_back(
            {bet(*r.exact), std::to_string(s.spins), percent(s.lineReturn),
             percent(s.lineReturnInterval.low) + " .. " + percent(s.lineReturnInterval.high),
             percent(r.exact->lineReturn()), percent(s.hitFrequency),
             percent(s.hitInterval.low) + " .. " + percent(s.hitInterval.high),
             percent(r.exact->hitFrequency()), std::to_string(s.jackpots), percent(s.totalReturn)});
    }
    printAligned(out, cells);
}

void printSimulationCsv(std::ostream& out, const std::vector<SimulationRow>& rows,
                        std::uint64_t seed) {
    out << "bet,seed,spins,line_return,line_return_low,line_return_high,exact_line_return,"
           "hit_frequency,hit_low,hit_high,exact_hit_frequency,jackpots,total_return\n";
    for (const SimulationRow& r : rows) {
        const SimulationResult& s = r.observed;
        // The LevelOdds behind exact must still be alive here. The seed repeats on each row, as
        // there is no heading line to carry it.
        out << r.exact->level->dollars << ',' << seed << ',' << s.spins << ','
            << fmt("%.10f", s.lineReturn) << ',' << fmt("%.10f", s.lineReturnInterval.low) << ','
            << fmt("%.10f", s.lineReturnInterval.high) << ',' << fmt("%.10f", r.exact->lineReturn())
            << ',' << fmt("%.10f", s.hitFrequency) << ',' << fmt("%.10f", s.hitInterval.low) << ','
            << fmt("%.10f", s.hitInterval.high) << ',' << fmt("%.10f", r.exact->hitFrequency())
            << ',' << s.jackpots << ',' << fmt("%.10f", s.totalReturn) << '\n';
    }
}

}  // namespace zorbix
