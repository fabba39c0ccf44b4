// Guards the distribution of a spin's line pay against a plain count of all 8^9 outcomes.
#include "odds/pay_distribution.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

using namespace zorbix;

namespace {

// The tier a line pays, straight from the pay table: three alike pay by symbol, a cherry in
// the lead pays T5 with a second cherry and T6 alone.
int tierOf(int a, int b, int c) {
    static const int tripleTier[9] = {0, 2, 1, 1, 3, 4, 4, 2, 3};
    if (a == b && b == c) return tripleTier[a];
    if (a == 3) return b == 3 || c == 3 ? 5 : 6;
    return 0;
}

using Counted = std::map<TierCounts, std::uint64_t>;

Counted asMap(const TierDistribution& d) {
    Counted m;
    for (const TierCountWays& t : d) {
        EXPECT_EQ(m.count(t.counts), 0u) << "a combination listed twice";
        m[t.counts] += t.ways;
    }
    return m;
}

// Outcomes are counted by a code that packs the tier counts in base 9, through a dense index
// of the codes that can occur.
struct Codes {
    std::vector<std::uint16_t> index = std::vector<std::uint16_t>(531441, 0xFFFF);
    std::vector<TierCounts> counts;
    std::array<std::uint32_t, 512> ofTriple{};
    Codes() {
        for (std::uint32_t code = 0; code < index.size(); ++code) {
            TierCounts c{};
            int lines = 0;
            std::uint32_t rest = code;
            for (auto& digit : c) {
                digit = std::uint8_t(rest % 9);
                lines += digit;
                rest /= 9;
            }
            if (lines > 8) continue;
            index[code] = std::uint16_t(counts.size());
            counts.push_back(c);
        }
        const std::uint32_t tierCode[7] = {0, 1, 9, 81, 729, 6561, 59049};
        for (int a = 1; a <= 8; ++a)
            for (int b = 1; b <= 8; ++b)
                for (int c = 1; c <= 8; ++c)
                    ofTriple[std::size_t((a - 1) * 64 + (b - 1) * 8 + c - 1)] =
                        tierCode[tierOf(a, b, c)];
    }
};

// Every outcome, line by line; window 9 innermost so the lines that miss it are scored once
// per eight outcomes.
std::array<Counted, kLineCount> countEveryOutcome() {
    const int lines[8][3] = {{4, 5, 6}, {1, 2, 3}, {7, 8, 9}, {1, 5, 9},
                             {7, 5, 3}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}};
    const Codes codes;
    using Tally = std::array<std::vector<std::uint64_t>, kLineCount>;
    std::array<Tally, 8> parts;
    auto slice = [&](int first, Tally& out) {
        for (auto& t : out) t.assign(codes.counts.size(), 0);
        int w[10] = {0, first, 1, 1, 1, 1, 1, 1, 1, 1};
        auto line = [&](int n) {
            const int* l = lines[n];
            return codes
                .ofTriple[std::size_t((w[l[0]] - 1) * 64 + (w[l[1]] - 1) * 8 + w[l[2]] - 1)];
        };
        for (;;) {
            w[9] = 1;  // the lines through window 9 are scored again below; keep it in range here
            std::uint32_t without9[8];
            for (int n = 0; n < 8; ++n) without9[n] = line(n);
            for (w[9] = 1; w[9] <= 8; ++w[9]) {
                std::uint32_t code = 0;
                for (int n = 0; n < 8; ++n) {
                    code += n == 2 || n == 3 || n == 7 ? line(n) : without9[n];
                    ++out[std::size_t(n)][codes.index[code]];
                }
            }
            int i = 2;
            while (i <= 8 && ++w[i] > 8) w[i++] = 1;
            if (i > 8) break;
        }
    };
    std::vector<std::thread> workers;
    for (int first = 1; first <= 8; ++first)
        workers.emplace_back([&, first] { slice(first, parts[std::size_t(first - 1)]); });
    for (auto& t : workers) t.join();
    std::array<Counted, kLineCount> all;
    for (const auto& part : parts)
        for (std::size_t n = 0; n < all.size(); ++n)
            for (std::size_t c = 0; c < codes.counts.size(); ++c)
                if (part[n][c]) all[n][codes.counts[c]] += part[n][c];
    return all;
}

}  // namespace

TEST(PayDistribution, EqualsACountOfEveryOutcome) {
    const auto counted = countEveryOutcome();
    const auto computed = tierDistributions(3);
    for (std::size_t n = 0; n < counted.size(); ++n) {
        SCOPED_TRACE(std::to_string(n + 1) + " lines");
        std::uint64_t total = 0;
        for (const TierCountWays& t : computed[n]) total += t.ways;
        EXPECT_EQ(total, 134217728u);
        EXPECT_EQ(asMap(computed[n]), counted[n]);
    }
    for (unsigned threads : {1u, 8u, 64u})
        for (std::size_t n = 0; n < counted.size(); ++n)
            EXPECT_EQ(asMap(tierDistributions(threads)[n]), counted[n]) << threads << " threads";
}

TEST(PayDistribution, OneLineIsTheTierOfOneTriple) {
    // Line 1 alone: 512^2 outcomes of the other windows for each of its triples.
    const Counted one = asMap(tierDistributions()[0]);
    auto ways = [&](int tier) {
        TierCounts c{};
        if (tier) c[std::size_t(tier - 1)] = 1;
        return one.at(c) / (512u * 512u);
    };
    EXPECT_EQ(one.size(), 7u);
    EXPECT_EQ(ways(0), 441u);
    EXPECT_EQ(ways(1), 2u);  // three 2, three cherries
    EXPECT_EQ(ways(2), 2u);
    EXPECT_EQ(ways(3), 2u);
    EXPECT_EQ(ways(4), 2u);
    EXPECT_EQ(ways(5), 14u);
    EXPECT_EQ(ways(6), 49u);
}

TEST(PayDistribution, PaysOfALevelMergeEqualAmountsInOrder) {
    // At $1, four T6 lines ($0.30) pay what one T5 line ($1.20) pays.
    const TierDistribution tiers = {
        {{0, 0, 0, 0, 0, 4}, 3}, {{1, 0, 0, 0, 0, 1}, 5}, {{0, 0, 0, 0, 0, 0}, 7},
        {{0, 0, 0, 0, 1, 0}, 2}, {{0, 0, 0, 0, 0, 2}, 1},
    };
    const auto pays = payDistribution(tiers, *findBetLevel(1));
    ASSERT_EQ(pays.size(), 4u);
    EXPECT_EQ(pays[0].pay, Money());
    EXPECT_EQ(pays[0].ways, 7u);
    EXPECT_EQ(pays[1].pay, Money::cents(60));
    EXPECT_EQ(pays[1].ways, 1u);
    EXPECT_EQ(pays[2].pay, Money::cents(120));
    EXPECT_EQ(pays[2].ways, 5u);
    EXPECT_EQ(pays[3].pay, Money::cents(1030));
    EXPECT_EQ(pays[3].ways, 5u);
    // $16 pays twice what $8 pays, combination for combination.
    const auto at8 = payDistribution(tiers, *findBetLevel(8));
    const auto at16 = payDistribution(tiers, *findBetLevel(16));
    ASSERT_EQ(at8.size(), at16.size());
    for (std::size_t i = 0; i < at8.size(); ++i) {
        EXPECT_EQ(at16[i].pay, at8[i].pay * 2);
        EXPECT_EQ(at16[i].ways, at8[i].ways);
    }
}
