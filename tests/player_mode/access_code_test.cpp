// Guards the access-code draw rules, its excluded characters and frequencies, and the CSPRNG.
#include "player_mode/access_code.h"

#include <gtest/gtest.h>

#include <QHash>
#include <cctype>
#include <climits>

#include "engine/sodium_random.h"
#include "player_mode_fixture.h"

namespace zorbix {
namespace {

using test::ScriptedRandom;
using Draw = ScriptedRandom::Draw;

struct CharCase {
    const char* what;
    std::vector<Draw> draws;  // one character's draws
    char expected;
};

// The case's own words: gtest would otherwise print its bytes, padding and pointers included,
// into the test's name, which then changes from one build to the next.
void PrintTo(const CharCase& c, std::ostream* os) {
    *os << c.what << " gives '" << c.expected << "'";
}

class AccessCodeCharacter : public ::testing::TestWithParam<CharCase> {};

TEST_P(AccessCodeCharacter, FollowsTheClassAndCharacterDraws) {
    const CharCase& c = GetParam();
    // The same character seven times: each position runs the same rules.
    std::vector<Draw> script;
    for (int i = 0; i < kAccessCodeLength; ++i)
        script.insert(script.end(), c.draws.begin(), c.draws.end());
    ScriptedRandom random(script);
    EXPECT_EQ(GenerateAccessCode(random), QString(kAccessCodeLength, QLatin1Char(c.expected)));
    EXPECT_EQ(random.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, AccessCodeCharacter,
    ::testing::Values(CharCase{"lowest digit", {{1, 62, 1}, {3, 10, 3}}, '2'},
                      CharCase{"highest digit", {{1, 62, 10}, {3, 10, 10}}, '9'},
                      CharCase{"first lowercase", {{1, 62, 11}, {1, 26, 1}}, 'a'},
                      CharCase{"i j l redrawn as lowercase",
                               {{1, 62, 36}, {1, 26, 9}, {1, 26, 10}, {1, 26, 12}, {1, 26, 15}},
                               'o'},
                      CharCase{"last lowercase", {{1, 62, 36}, {1, 26, 26}}, 'z'},
                      CharCase{
                          "O redrawn as uppercase", {{1, 62, 37}, {1, 26, 15}, {1, 26, 9}}, 'I'},
                      CharCase{"last uppercase", {{1, 62, 62}, {1, 26, 26}}, 'Z'}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Probability of each character the rules allow: class weight times the share within it.
QHash<QChar, double> expectedShares() {
    QHash<QChar, double> p;
    for (char c = '2'; c <= '9'; ++c) p[QChar(c)] = 10.0 / 62 / 8;
    for (char c = 'a'; c <= 'z'; ++c)
        if (c != 'i' && c != 'j' && c != 'l') p[QChar(c)] = 26.0 / 62 / 23;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (c != 'O') p[QChar(c)] = 26.0 / 62 / 25;
    return p;
}

TEST(AccessCode, ManyCodesNeverHoldAnExcludedCharacterButIAndLowercaseOOccur) {
    SeededRandom random(20261222);
    bool sawUpperI = false, sawLowerO = false;
    for (int n = 0; n < 20000; ++n) {
        const QString code = GenerateAccessCode(random);
        ASSERT_EQ(code.size(), kAccessCodeLength);
        for (QChar c : code) {
            ASSERT_FALSE(QStringView(u"01ijlO").contains(c)) << code.toStdString();
            ASSERT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << code.toStdString();
        }
        sawUpperI |= code.contains(u'I');
        sawLowerO |= code.contains(u'o');
    }
    EXPECT_TRUE(sawUpperI);
    EXPECT_TRUE(sawLowerO);
}

TEST(AccessCode, EveryPositionMatchesTheDrawRulesByChiSquare) {
    const QHash<QChar, double> shares = expectedShares();
    ASSERT_EQ(shares.size(), 56);
    double total = 0;
    for (double s : shares) total += s;
    ASSERT_NEAR(total, 1.0, 1e-12);

    constexpr int kCodes = 100000;
    std::vector<QHash<QChar, int>> counts(kAccessCodeLength);
    // A fixed seed keeps the test deterministic. With correct rules each position still
    // exceeds the 99% point for about one seed in a hundred; this seed is not one of those.
    SeededRandom random(1);
    for (int n = 0; n < kCodes; ++n) {
        const QString code = GenerateAccessCode(random);
        for (int i = 0; i < kAccessCodeLength; ++i) ++counts[std::size_t(i)][code[i]];
    }
    // 56 categories, 55 degrees of freedom: the 99% point of chi-square is 82.29.
    for (int i = 0; i < kAccessCodeLength; ++i) {
        double chi2 = 0;
        for (auto it = shares.begin(); it != shares.end(); ++it) {
            const double expected = it.value() * kCodes;
            const double d = counts[std::size_t(i)].value(it.key()) - expected;
            chi2 += d * d / expected;
        }
        EXPECT_EQ(counts[std::size_t(i)].size(), 56) << "position " << i;
        EXPECT_LT(chi2, 82.29) << "position " << i;
    }
}

TEST(SodiumRandom, StaysWithinBothEndsAndReachesThem) {
    SodiumRandom random;
    bool sawLo = false, sawHi = false;
    for (int n = 0; n < 2000; ++n) {
        const int v = random.uniform(3, 10);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 10);
        sawLo |= v == 3;
        sawHi |= v == 10;
    }
    EXPECT_TRUE(sawLo && sawHi);
    EXPECT_EQ(random.uniform(7, 7), 7);
    const int any = random.uniform(INT_MIN, INT_MAX);  // the full range must not overflow
    (void)any;
    EXPECT_THROW(random.uniform(2, 1), std::invalid_argument);
}

// A settings.ini edited by hand can give players one code; start-up names every group of
// positions that share one, and only used positions count.
TEST(SharedAccessCodes, EveryGroupIsNamedAndUnusedPositionsDoNotCount) {
    PlayerTable players;
    EXPECT_EQ(sharedAccessCodesText(players), QString());
    const auto set = [&](int p, const char* name, const char* code) {
        players.entry(p) = {QString::fromLatin1(name), QString::fromLatin1(code), {}, {}};
    };
    set(2, "Ann", "AB3X9QZ");
    set(9, "Twin", "AB3X9QZ");
    set(4, "Bo", "k2m9p4r");
    set(40, "", "k2m9p4r");  // an add window still open
    EXPECT_EQ(players.sharedAccessCodes(), (std::vector<std::vector<int>>{{2, 9}}));
    set(5, "Cy", "k2m9p4r");
    set(77, "Di", "AB3X9QZ");
    EXPECT_EQ(players.sharedAccessCodes(), (std::vector<std::vector<int>>{{2, 9, 77}, {4, 5}}));
    EXPECT_EQ(sharedAccessCodesText(players),
              "In settings.ini more than one player has the same access code (positions 2, 9 "
              "and 77; 4 and 5). Buy refuses such a code until each of these players has one "
              "of their own: change it in the file while the game is not running.");
}

}  // namespace
}  // namespace zorbix
