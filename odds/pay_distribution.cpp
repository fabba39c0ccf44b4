#include "odds/pay_distribution.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <thread>

namespace zorbix {

namespace {

// An outcome's tiers packed as a base-9 number, one digit per tier: at most eight lines pay,
// so no digit ever carries and adding two codes adds their counts.
constexpr std::uint32_t kBase = 9;
constexpr std::uint32_t kCodeCount = 531441;  // 9^6

constexpr std::uint32_t tierCode(int tier) {
    std::uint32_t code = tier ? 1 : 0;
    for (int t = 1; t < tier; ++t) code *= kBase;
    return code;
}

// Enumerating 8^9 outcomes one by one is too slow for a window. The centre and the four
// corners are enumerated instead (8^5); the four edges then fall into two pairs, 4 and 6 on
// the middle row, 2 and 8 on the middle column, and no line holds an edge of both pairs. With
// the five fixed, each pair's 64 values give a short list of tier codes, and the two lists
// combine by addition.
constexpr std::array<int, 5> kFixedWindows = {5, 1, 3, 7, 9};
constexpr std::array<std::array<int, 2>, 2> kEdgePairs = {{{4, 6}, {2, 8}}};

struct Geometry {
    std::array<std::uint32_t, 512> codeOfTriple{};
    std::vector<int> fixedLines;                // lines on fixed windows only, ascending
    std::array<std::vector<int>, 2> pairLines;  // lines through each edge pair, ascending
    std::vector<std::uint16_t> index;           // code -> compact index
    std::vector<std::uint32_t> codes;           // compact index -> code
};

Geometry makeGeometry() {
    Geometry g;
    for (int a = 1; a <= kPositionCount; ++a)
        for (int b = 1; b <= kPositionCount; ++b)
            for (int c = 1; c <= kPositionCount; ++c) {
                const int p = matchPattern(a, b, c);
                g.codeOfTriple[std::size_t(((a - 1) << 6) | ((b - 1) << 3) | (c - 1))] =
                    p ? tierCode(pattern(p).tier) : 0;
            }
    auto fixed = [](int w) {
        return std::find(kFixedWindows.begin(), kFixedWindows.end(), w) != kFixedWindows.end();
    };
    for (int line = 1; line <= kLineCount; ++line) {
        int owner = -1;  // -1: fixed windows only
        for (int w : PayLines()[std::size_t(line - 1)]) {
            if (fixed(w)) continue;
            int pair = 0;
            while (pair < 2 && std::find(kEdgePairs[std::size_t(pair)].begin(),
                                         kEdgePairs[std::size_t(pair)].end(),
                                         w) == kEdgePairs[std::size_t(pair)].end())
                ++pair;
            if (pair == 2 || (owner >= 0 && owner != pair))
                throw std::logic_error("a line crosses both edge pairs");
            owner = pair;
        }
        (owner < 0 ? g.fixedLines : g.pairLines[std::size_t(owner)]).push_back(line);
    }
    g.index.assign(kCodeCount, 0xFFFF);
    for (std::uint32_t code = 0; code < kCodeCount; ++code) {
        std::uint32_t lines = 0;
        for (std::uint32_t c = code; c; c /= kBase) lines += c % kBase;
        if (lines <= std::uint32_t(kLineCount)) {
            g.index[code] = std::uint16_t(g.codes.size());
            g.codes.push_back(code);
        }
    }
    return g;
}

// A handful of distinct codes with their counts; a pair's 64 values give few.
struct CodeList {
    std::array<std::uint32_t, 64> code{};
    std::array<std::uint64_t, 64> ways{};
    int size = 0;
    void add(std::uint32_t c, std::uint64_t n) {
        for (int i = 0; i < size; ++i)
            if (code[std::size_t(i)] == c) {
                ways[std::size_t(i)] += n;
                return;
            }
        code[std::size_t(size)] = c;
        ways[std::size_t(size++)] = n;
    }
};

using Histogram = std::vector<std::uint64_t>;  // by compact index

// All outcomes whose first fixed window shows `first`, counted for every line count.
std::array<Histogram, kLineCount> countSlice(const Geometry& g, int first) {
    std::array<Histogram, kLineCount> hist;
    for (auto& h : hist) h.assign(g.codes.size(), 0);
    const auto& lines = PayLines();
    std::array<int, kWindowCount + 1> shown{};
    auto lineCode = [&](int line) {
        const PayLine& l = lines[std::size_t(line - 1)];
        return g.codeOfTriple[std::size_t(((shown[std::size_t(l[0])] - 1) << 6) |
                                          ((shown[std::size_t(l[1])] - 1) << 3) |
                                          (shown[std::size_t(l[2])] - 1))];
    };
    // lists[pair][k]: codes of the pair's first k lines over its 64 values.
    std::array<std::array<CodeList, kLineCount + 1>, 2> lists;
    std::array<int, kFixedWindows.size()> v{};
    v.fill(1);
    v[0] = first;
    for (;;) {
        for (std::size_t i = 0; i < v.size(); ++i) shown[std::size_t(kFixedWindows[i])] = v[i];

        for (std::size_t pair = 0; pair < 2; ++pair) {
            auto& l = lists[pair];
            const auto& pl = g.pairLines[pair];
            for (std::size_t k = 0; k <= pl.size(); ++k) l[k].size = 0;
            l[0].add(0, 64);
            const auto [x, y] = kEdgePairs[pair];
            for (int a = 1; a <= kPositionCount; ++a) {
                shown[std::size_t(x)] = a;
                for (int b = 1; b <= kPositionCount; ++b) {
                    shown[std::size_t(y)] = b;
                    std::uint32_t code = 0;
                    for (std::size_t k = 0; k < pl.size(); ++k) {
                        code += lineCode(pl[k]);
                        l[k + 1].add(code, 1);
                    }
                }
            }
        }

        std::uint32_t fixedCode = 0;
        std::size_t nextFixed = 0;
        std::array<std::size_t, 2> active{};
        for (int n = 1; n <= kLineCount; ++n) {
            if (nextFixed < g.fixedLines.size() && g.fixedLines[nextFixed] == n)
                fixedCode += lineCode(g.fixedLines[nextFixed++]);
            for (std::size_t pair = 0; pair < 2; ++pair)
                if (active[pair] < g.pairLines[pair].size() && g.pairLines[pair][active[pair]] == n)
                    ++active[pair];
            const CodeList& a = lists[0][active[0]];
            const CodeList& b = lists[1][active[1]];
            Histogram& h = hist[std::size_t(n - 1)];
            for (int i = 0; i < a.size; ++i)
                for (int j = 0; j < b.size; ++j)
                    h[g.index[a.code[std::size_t(i)] + b.code[std::size_t(j)] + fixedCode]] +=
                        a.ways[std::size_t(i)] * b.ways[std::size_t(j)];
        }

        std::size_t i = 1;  // odometer over the other fixed windows
        while (i < v.size() && ++v[i] > kPositionCount) v[i++] = 1;
        if (i == v.size()) break;
    }
    return hist;
}

}  // namespace

std::array<TierDistribution, kLineCount> tierDistributions(unsigned threads) {
    const Geometry g = makeGeometry();
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min(threads, unsigned(kPositionCount));
    std::array<std::array<Histogram, kLineCount>, kPositionCount> slices;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (unsigned first = t + 1; first <= unsigned(kPositionCount); first += threads)
                slices[first - 1] = countSlice(g, int(first));
        });
    for (auto& w : workers) w.join();

    std::array<TierDistribution, kLineCount> result;
    for (std::size_t n = 0; n < std::size_t(kLineCount); ++n)
        for (std::size_t c = 0; c < g.codes.size(); ++c) {
            std::uint64_t ways = 0;
            for (const auto& s : slices) ways += s[n][c];
            if (!ways) continue;
            TierCounts counts{};
            std::uint32_t code = g.codes[c];
            for (auto& count : counts) {
                count = std::uint8_t(code % kBase);
                code /= kBase;
            }
            result[n].push_back({counts, ways});
        }
    return result;
}

std::vector<PayWays> payDistribution(const TierDistribution& tiers, const BetLevel& level) {
    std::map<Money, std::uint64_t> byPay;
    for (const TierCountWays& t : tiers) {
        Money pay;
        for (int tier = 1; tier <= kTierCount; ++tier)
            pay += level.tier(tier) * t.counts[std::size_t(tier - 1)];
        byPay[pay] += t.ways;
    }
    std::vector<PayWays> result;
    for (const auto& [pay, ways] : byPay) result.push_back({pay, ways});
    return result;
}

}  // namespace zorbix
