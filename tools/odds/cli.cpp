/*
 * Parses the options into local settings, then prints the exact odds and, when spins were asked
 * for, simulates each level left in the table. Parsing finishes before any odds are computed, so a
 * bad argument yields one line on err and exit code 2. The same table feeds both halves: the odds
 * printers read it, and the simulation rows point into it to set observed against exact figures.
 */
#include "cli.h"

#include <charconv>
#include <optional>

#include "product/product.h"
#include "report.h"

namespace zorbix {

namespace {

constexpr const char* kUsage =
    "Usage: zorbix-odds [--csv] [--bet B] [--simulate N [--seed S]]\n"
    "\n"
    "Prints the exact odds of every bet level: active lines, return to player from the pay\n"
    "lines, the jackpot's share while it stands at $4000, hit frequency (chance that a spin\n"
    "pays anything), jackpot odds, and each pattern's chance per line with its pay.\n"
    "\n"
    "  --csv          comma-separated values instead of aligned columns\n"
    "  --bet B        only bet level B (1..8, 16 or 24)\n"
    "  --simulate N   also play N spins per level through the game's own spin steps and\n"
    "                 show the observed return and hit frequency with 95% intervals\n"
    "  --seed S       seed of the simulation (default 1)\n"
    "  --help         this text\n"
    "  --version      the program version\n";

template <typename T>
std::optional<T> number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the test on ptr refuses "12x"; a
    // value too large for T sets ec instead.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

int usageError(std::ostream& err, const std::string& what) {
    err << "zorbix-odds: " << what << " (try --help)\n";
    return 2;
}

}  // namespace

int runOddsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool csv = false;
    const BetLevel* only = nullptr;
    std::optional<std::uint64_t> spins;
    std::optional<std::uint64_t> seed;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            // Steps i onto the option's value so the loop skips it. The next word is taken
            // whatever it looks like: "--bet --csv" complains of bet level '--csv'.
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        } else if (a == "--version") {
            out << "zorbix-odds " << product::kVersion << '\n';
            return 0;
        } else if (a == "--csv") {
            csv = true;
        } else if (a == "--bet") {
            const std::string* v = value();
            if (!v) return usageError(err, "--bet needs a bet level");
            auto dollars = number<int>(*v);
            // Text that is no number and a number with no level both end as null and share the
            // message below.
            only = dollars ? findBetLevel(*dollars) : nullptr;
            if (!only) return usageError(err, "no bet level '" + *v + "'; use 1..8, 16 or 24");
        } else if (a == "--simulate") {
            const std::string* v = value();
            if (!v) return usageError(err, "--simulate needs a number of spins");
            spins = number<std::uint64_t>(*v);
            if (!spins || *spins == 0) return usageError(err, "bad number of spins '" + *v + "'");
        } else if (a == "--seed") {
            const std::string* v = value();
            if (!v) return usageError(err, "--seed needs a number");
            seed = number<std::uint64_t>(*v);
            if (!seed) return usageError(err, "bad seed '" + *v + "'");
        } else {
            return usageError(err, "unknown option '" + a + "'");
        }
    }
    // Checked after the loop, so --seed may come before --simulate.
    if (seed && !spins) return usageError(err, "--seed only goes with --simulate");

    std::vector<LevelOdds> table = exactTable();
    // Levels are compared by address, so the table must point at the same BetLevel objects
    // findBetLevel returns.
    if (only) std::erase_if(table, [&](const LevelOdds& o) { return o.level != only; });

    if (csv)
        printOddsCsv(out, table);
    else
        printOddsTable(out, table);
    if (!spins) return 0;

    std::vector<SimulationRow> rows;
    // Each row keeps a pointer into table, which must not change size from here on.
    for (const LevelOdds& o : table)
        rows.push_back({&o, simulate(*o.level, *spins, seed.value_or(1))});
    out << '\n';
    if (csv)
        printSimulationCsv(out, rows, seed.value_or(1));
    else
        printSimulationTable(out, rows, seed.value_or(1));
    return 0;
}

}  // namespace zorbix
