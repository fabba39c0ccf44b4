// Guards the player table: which positions count as used, clearing, and access-code lookup.
#include "players/player_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zorbix {
namespace {

// The two money members are fixed at $100 and zero, so entries built here differ only in name and
// code. An empty code string makes an entry that has a name but no code.
PlayerEntry player(const char* name, const char* code) {
    return {QString::fromUtf8(name), QString::fromUtf8(code), Money::dollars(100), Money()};
}

TEST(PlayerTable, StartsWithEveryPositionUnused) {
    const PlayerTable t;
    for (int p = 0; p <= PlayerTable::kLastPosition; ++p) {
        EXPECT_FALSE(t.isUsed(p)) << p;
        EXPECT_EQ(t.entry(p), PlayerEntry{}) << p;
    }
}

TEST(PlayerTable, ClearTurnsAPositionBackIntoAnUnusedOne) {
    PlayerTable t;
    t.entry(42) = {QStringLiteral("Ann"), QStringLiteral("AB3X9QZ"), Money::dollars(500),
                   Money::cents(-1250)};
    // Stops the test here if the entry never counted as used, since the checks after clear() would
    // then pass without proving anything.
    ASSERT_TRUE(t.isUsed(42));
    t.clear(42);
    EXPECT_FALSE(t.isUsed(42));
    // Comparing the whole entry catches a code, the $500 or the -$12.50 left behind, which
    // isUsed() alone might not show.
    EXPECT_EQ(t.entry(42), PlayerEntry{});
}

TEST(PlayerTable, RefusesPositionsOutsideTheTable) {
    PlayerTable t;
    // -1 and 101 lie one step beyond the accepted range of 0 to 100.
    for (int p : {-1, 101, 32767}) {
        EXPECT_THROW(t.entry(p), std::out_of_range) << p;
        EXPECT_THROW(t.clear(p), std::out_of_range) << p;
    }
    EXPECT_NO_THROW(t.entry(0));
    EXPECT_NO_THROW(t.entry(100));
}

TEST(PlayerTable, FindsAccessCodesOnlyAtUsedPositions) {
    PlayerTable t;
    t.entry(0) = player("cash-in scratch", "ZERO000");  // entry 0 is not a position
    t.entry(3) = player("Ann", "AB3X9QZ");
    t.entry(5) = {QString(), QStringLiteral("DRAWN01"), Money(), Money()};  // add in progress
    t.entry(7) = player("Bo", "");                                          // used, no code
    t.entry(9) = player("Cy", "SAME123");
    t.entry(4) = player("Di", "SAME123");  // duplicate codes reach the lower position
    t.entry(100) = player("Last", "LAST100");

    struct Case {
        const char* code;
        std::optional<int> position;
    } cases[] = {
        {"AB3X9QZ", 3},
        {"ab3x9qz", std::nullopt},
        {"SAME123", 4},
        {"LAST100", 100},
        {"", std::nullopt},
        {"DRAWN01", std::nullopt},
        {"ZERO000", std::nullopt},
        {"AB3X9Q", std::nullopt},
        {"AB3X9QZ ", std::nullopt},
    };
    // Position 9 is filled before position 4, yet SAME123 must give 4, so the order of filling
    // doesn't matter. Matching is exact: lower case, a missing last character or a trailing blank
    // finds nothing.
    for (const Case& c : cases)
        EXPECT_EQ(t.findByAccessCode(QString::fromUtf8(c.code)), c.position) << c.code;
}

TEST(PlayerTable, EmptyCodeNeverMatchesEvenWhenUnusedPositionsExist) {
    PlayerTable t;  // every position has an empty code here
    EXPECT_EQ(t.findByAccessCode(u""), std::nullopt);
    // With one used position the search has a real candidate, which the empty code must not match
    // either.
    t.entry(1) = player("Ann", "AB3X9QZ");
    EXPECT_EQ(t.findByAccessCode(u""), std::nullopt);
}

}  // namespace
}  // namespace zorbix
