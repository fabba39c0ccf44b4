// The main of every GoogleTest program that uses the fakes: a fake's fault report fails the
// test that is running, at the moment it happens.
#include <gtest/gtest.h>

#include "test_fault.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zorbix::test::setFaultReporter([](const std::string& what) { ADD_FAILURE() << what; });
    return RUN_ALL_TESTS();
}
