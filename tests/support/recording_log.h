#pragma once
// One log shared by the recording view and sound bank: texts, displays and sounds in the order
// they happened, when a test checks the order across the two.

#include <string>
#include <vector>

namespace zorbix::test {

using Log = std::vector<std::string>;

}  // namespace zorbix::test
