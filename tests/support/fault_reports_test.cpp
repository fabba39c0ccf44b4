// Guards the fakes' fault reports: a test that runs off the end of its script, asks for a
// range it did not script, or cannot write its fixture fails there, instead of passing quietly.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <vector>

#include "file_bytes.h"
#include "scripted_random.h"

namespace zorbix::test {
namespace {

TEST(ScriptedRandomFaults, FailTheRunningTestAndAreCounted) {
    const struct {
        const char* what;
        std::vector<ScriptedRandom::Draw> ranged;
        std::vector<int> plain;
        int lo, hi, expected;
        const char* report;
    } cases[] = {
        {"nothing queued", {}, {}, 3, 10, 3, "unscripted draw in [3, 10]"},
        {"value outside the range", {}, {9}, 1, 8, 9, "scripted value 9 outside"},
        {"another range than scripted", {{1, 62, 5}}, {}, 1, 26, 5, "scripted for [1, 62]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random(c.ranged);
        random.pushAll(c.plain);
        int drawn = 0;
        EXPECT_NONFATAL_FAILURE(drawn = random.uniform(c.lo, c.hi), c.report);
        EXPECT_EQ(drawn, c.expected);
        EXPECT_EQ(random.faults(), 1);
    }
}

TEST(ScriptedRandomFaults, NoneForDrawsAsScripted) {
    ScriptedRandom random({{1, 62, 62}});
    random.push({8, 1});
    EXPECT_EQ(random.uniform(1, 62), 62);
    EXPECT_EQ(random.uniform(1, 8), 8);
    EXPECT_EQ(random.uniform(1, 1), 1);
    EXPECT_EQ(random.faults(), 0);
    EXPECT_EQ(random.draws(), 3);
    EXPECT_EQ(random.pending(), 0u);
}

TEST(FixtureWriteFaults, FailTheRunningTest) {
    bool written = true;
    EXPECT_NONFATAL_FAILURE(written = writeBytes("/nonexistent/folder/file", "x"),
                            "cannot write /nonexistent/folder/file");
    EXPECT_FALSE(written);
}

}  // namespace
}  // namespace zorbix::test
