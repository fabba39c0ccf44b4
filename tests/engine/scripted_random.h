/*
 * Values queued by a test come back first in, first out through the ordinary random source
 * interface, whatever range the caller asks for; a value outside that range fails the test but is
 * still returned.
 */
#pragma once
// A random source that hands out queued values, so a test decides every draw of a spin.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "engine/random.h"

namespace zorbix::fakes {

class ScriptedRandom : public RandomSource {
public:
    void push(std::initializer_list<int> values) { m_values.insert(m_values.end(), values); }
    template <typename Range>
    void pushAll(const Range& values) {
        m_values.insert(m_values.end(), std::begin(values), std::end(values));
    }
    std::size_t pending() const { return m_values.size(); }
    int draws() const { return m_draws; }

    int uniform(int lo, int hi) override {
        ++m_draws;
        // An empty queue fails the test without stopping it; returning lo keeps the caller running
        // on a value in range.
        if (m_values.empty()) {
            ADD_FAILURE() << "unscripted draw in [" << lo << ", " << hi << "]";
            return lo;
        }
        int v = m_values.front();
        m_values.pop_front();
        EXPECT_GE(v, lo) << "scripted value outside the requested range";
        EXPECT_LE(v, hi) << "scripted value outside the requested range";
        return v;
    }

private:
    std::deque<int> m_values;
    int m_draws = 0;
};

}  // namespace zorbix::fakes
