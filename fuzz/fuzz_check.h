#pragma once
// A property check for fuzz targets: a broken property must stop the run like a crash does,
// so libFuzzer saves the input and the corpus replay fails on it.

#include <cstdio>
#include <cstdlib>

namespace zorbix::fuzz {

[[noreturn]] inline void propertyFailed(const char* condition, const char* what, const char* file,
                                        int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n  (%s)\n", file, line, what, condition);
    std::abort();
}

}  // namespace zorbix::fuzz

#define ZORBIX_FUZZ_CHECK(condition, what)                                                      \
    do {                                                                                        \
        if (!(condition)) ::zorbix::fuzz::propertyFailed(#condition, what, __FILE__, __LINE__); \
    } while (0)
