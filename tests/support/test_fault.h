#pragma once
// How a fake tells the running test that it was used wrongly: a draw nothing was queued for, a
// fixture file it could not write. GoogleTest programs start from zorbix_test_main, which makes
// every report a failure of the current test; elsewhere a report is a line on stderr and the
// fakes' own counters carry it (Qt tests check those).

#include <functional>
#include <string>

namespace zorbix::test {

using FaultReporter = std::function<void(const std::string& what)>;

// Replaces the reporter; an empty one restores the line on stderr.
void setFaultReporter(FaultReporter reporter);
void reportFault(const std::string& what);

}  // namespace zorbix::test
