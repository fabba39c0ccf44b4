#pragma once
// The command line of zorbix-odds, callable from tests: returns the exit code.

#include <ostream>
#include <string>
#include <vector>

namespace zorbix {

// args excludes the program name. Exit codes: 0 done, 2 bad usage.
int runOddsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zorbix
