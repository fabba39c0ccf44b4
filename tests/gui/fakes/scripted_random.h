#pragma once
// A random source that hands out queued values, so a test decides every draw of a spin. An
// unscripted draw, or a value outside the asked range, is counted for the test to check.

#include <deque>
#include <initializer_list>

#include "engine/random.h"

namespace zorbix {

class ScriptedRandom : public RandomSource {
public:
    void push(std::initializer_list<int> values) { m_values.insert(m_values.end(), values); }
    std::size_t pending() const { return m_values.size(); }
    int faults() const { return m_faults; }

    int uniform(int lo, int hi) override {
        if (m_values.empty()) {
            ++m_faults;
            return lo;
        }
        const int v = m_values.front();
        m_values.pop_front();
        if (v < lo || v > hi) ++m_faults;
        return v;
    }

private:
    std::deque<int> m_values;
    int m_faults = 0;
};

}  // namespace zorbix
