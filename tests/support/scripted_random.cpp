/*
 * Serves draws from the front of the script and still returns a value after a fault, so the code
 * under test runs on.
 */
#include "scripted_random.h"

#include "test_fault.h"

namespace zorbix::test {

namespace {
std::string range(int lo, int hi) {
    return "[" + std::to_string(lo) + ", " + std::to_string(hi) + "]";
}
}  // namespace

int ScriptedRandom::uniform(int lo, int hi) {
    ++m_draws;
    if (m_script.empty()) {
        fault("unscripted draw in " + range(lo, hi));
        return lo;
    }
    const Entry e = m_script.front();
    m_script.pop_front();
    // The range check comes first, so one draw raises at most one fault: 5 queued for [1, 62] but
    // drawn in [1, 26] reports the range.
    if (e.range && *e.range != std::pair(lo, hi))
        fault("draw in " + range(lo, hi) + ", scripted for " +
              range(e.range->first, e.range->second));
    else if (e.value < lo || e.value > hi)
        fault("scripted value " + std::to_string(e.value) + " outside the requested range " +
              range(lo, hi));
    return e.value;
}

void ScriptedRandom::fault(const std::string& what) {
    ++m_faults;
    reportFault("ScriptedRandom: " + what);
}

}  // namespace zorbix::test
