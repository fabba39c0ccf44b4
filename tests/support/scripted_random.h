#pragma once
// A random source that hands out queued values, so a test decides every draw. A draw with
// nothing queued (it gets the low end of its range), a value outside the asked range, or a
// range other than the one a value was queued for is a fault: counted and reported.

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace zorbix::test {

class ScriptedRandom : public RandomSource {
public:
    // A value for a draw that must ask for exactly [lo, hi].
    struct Draw {
        int lo, hi, value;
    };

    ScriptedRandom() = default;
    explicit ScriptedRandom(const std::vector<Draw>& draws) {
        for (const Draw& d : draws) m_script.push_back({d.value, std::pair(d.lo, d.hi)});
    }

    void push(std::initializer_list<int> values) { pushAll(values); }
    template <typename Range>
    void pushAll(const Range& values) {
        for (auto it = std::begin(values); it != std::end(values); ++it)
            m_script.push_back({int(*it), std::nullopt});
    }

    std::size_t pending() const { return m_script.size(); }
    int draws() const { return m_draws; }
    int faults() const { return m_faults; }

    int uniform(int lo, int hi) override;

private:
    struct Entry {
        int value;
        std::optional<std::pair<int, int>> range;  // the range the draw must ask for
    };
    void fault(const std::string& what);

    std::deque<Entry> m_script;
    int m_draws = 0;
    int m_faults = 0;
};

}  // namespace zorbix::test
