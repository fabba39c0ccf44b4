// zorbix-odds: the exact odds of the machine, and a check of them by simulation.
#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
    return zorbix::runOddsTool(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                               std::cerr);
}
