/*
 * Holds the one reporter that reportFault calls, or prints to stderr while it is empty.
 */
#include "test_fault.h"

#include <cstdio>
#include <utility>

namespace zorbix::test {
namespace {

FaultReporter& reporter() {
    // Built on first use, so initialisation order cannot matter.
    static FaultReporter r;
    return r;
}

}  // namespace

void setFaultReporter(FaultReporter r) { reporter() = std::move(r); }

void reportFault(const std::string& what) {
    if (reporter())
        reporter()(what);
    else
        std::fprintf(stderr, "test fake: %s\n", what.c_str());
}

}  // namespace zorbix::test
