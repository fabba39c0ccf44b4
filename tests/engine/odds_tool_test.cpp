// Guards the odds tool's simulation against the exact values, and its command line.
#include <gtest/gtest.h>

#include <sstream>

#include "cli.h"
#include "odds/exact_odds.h"
#include "product/product.h"
#include "simulation.h"

using namespace zorbix;

// Checks the odds tool from two sides: its random simulation against the exact table, and its
// command line through runOddsTool with string streams in place of the console. The seeds are
// fixed, so the statistical tests give the same verdict on each run. The command-line tests look
// at the exit code, at which stream was written, and at a few figures that can be worked out by
// hand.
TEST(OddsSimulation, IntervalsContainTheExactValues) {
    // A 95% interval should miss the exact value about once in twenty runs: over forty seeds
    // at least 32 must hit (a sound interval fails that about once in 2,500 times), and a
    // biased simulation or a wrong variance would fall far short.
    const auto table = exactTable();
    for (int dollars : {1, 4, 8, 24}) {
        // findBetLevel points into the array of levels, and the exact table has the same order, so
        // the distance from its start is the row: 7 for $8, 9 for $24.
        const LevelOdds& exact = table[std::size_t(findBetLevel(dollars) - BetLevels().data())];
        int returnHits = 0, frequencyHits = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const SimulationResult s = simulate(*exact.level, 10000, seed);
            // contains yields true or false, which adds 1 or 0 to the count.
            returnHits += s.lineReturnInterval.contains(exact.lineReturn());
            frequencyHits += s.hitInterval.contains(exact.hitFrequency());
            ASSERT_EQ(s.spins, 10000u);
            ASSERT_DOUBLE_EQ(double(s.hits) / 10000, s.hitFrequency);
        }
        EXPECT_GE(returnHits, 32) << "$" << dollars;
        EXPECT_GE(frequencyHits, 32) << "$" << dollars;
    }
    // One long run narrows the interval around the exact value.
    const SimulationResult s = simulate(*findBetLevel(8), 400000, 2026);
    // Even at a frequency of one half, the widest case, a 95% normal interval over 400000 spins
    // spans about 2 x 1.96 x 0.00079 = 0.0031.
    EXPECT_LT(s.hitInterval.high - s.hitInterval.low, 0.004);
    EXPECT_NEAR(s.hitFrequency, table[7].hitFrequency(), 0.004);
    // The return gets a wider margin because single pays differ far more than the plain hit or
    // miss behind the frequency.
    EXPECT_NEAR(s.lineReturn, table[7].lineReturn(), 0.02);
}

TEST(OddsSimulation, SameSeedSameSpins) {
    const BetLevel& level = *findBetLevel(8);
    const SimulationResult a = simulate(level, 20000, 5), b = simulate(level, 20000, 5),
                           c = simulate(level, 20000, 6);
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_EQ(a.lineReturn, b.lineReturn);
    EXPECT_NE(a.lineReturn, c.lineReturn);
    // No spins at all is a valid request and yields no hits.
    EXPECT_EQ(simulate(level, 0, 1).hits, 0u);
}

namespace {
struct ToolRun {
    int code;
    std::string out, err;
};
// The arguments go in without a program name, and both streams are captured apart, so a test can
// tell an error from a result.
ToolRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    int code = runOddsTool(args, out, err);
    return {code, out.str(), err.str()};
}
// Counts line ends, so a last line without one would be missed.
int lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }
}  // namespace

TEST(OddsCommandLine, BadUsageIsOneLineAndExitCodeTwo) {
    // Covers unknown words, missing values, a bet that isn't a level, and spin counts that are
    // zero, negative or in exponent form. A seed on its own is refused too, since only a
    // simulation uses it.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--bet"},
        {"--bet", "9"},
        {"--bet", "eight"},
        {"--simulate"},
        {"--simulate", "0"},
        {"--simulate", "-5"},
        {"--simulate", "1e6"},
        {"--seed", "3"},
        {"--simulate", "10", "--seed", "x"},
        {"extra"},
    };
    for (const auto& args : bad) {
        const ToolRun r = run(args);
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(lines(r.err), 1);
        // Finding the name at position 0 means that the message starts with it.
        EXPECT_EQ(r.err.rfind("zorbix-odds: ", 0), 0u);
    }
}

TEST(OddsCommandLine, HelpVersionTablesAndCsv) {
    const ToolRun help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--simulate N"), std::string::npos);

    const ToolRun version = run({"--version"});
    EXPECT_EQ(version.out, std::string("zorbix-odds ") + product::kVersion + "\n");

    const ToolRun table = run({});
    EXPECT_EQ(table.code, 0);
    // At $24 both pays and stake are three times those at $8, so the return is again 505 / 512 =
    // 98.6328%.
    EXPECT_NE(table.out.find("$24      8        98.6328%"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("1 in 16777216"), std::string::npos);

    const ToolRun csv = run({"--csv"});
    std::istringstream rows(csv.out);
    std::string row;
    std::vector<std::string> all;
    while (std::getline(rows, row)) all.push_back(row);
    // A header and ten levels.
    ASSERT_EQ(all.size(), 11u);
    const auto commas = std::count(all[0].begin(), all[0].end(), ',');
    EXPECT_EQ(commas, 6 + 2 * 11);
    for (const auto& r : all) EXPECT_EQ(std::count(r.begin(), r.end(), ','), commas) << r;
    // 81.5 / 512, written out in full where the table for reading would round it.
    EXPECT_EQ(all[1].rfind("1,1,0.1591796875,", 0), 0u) << all[1];

    const ToolRun one = run({"--csv", "--bet", "16", "--simulate", "1000", "--seed", "9"});
    EXPECT_EQ(one.code, 0);
    // With --bet the table shrinks to its header and one row, and the simulation adds a header and
    // a row of its own after the blank line.
    EXPECT_EQ(lines(one.out), 2 + 1 + 2) << one.out;  // table, blank line, simulation
    // The simulated row begins with the bet, the seed and the number of spins.
    EXPECT_NE(one.out.find("\n16,9,1000,"), std::string::npos) << one.out;
}
