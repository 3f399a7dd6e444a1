/*
 * Answers each line of standard input until it ends, flushing every answer for a script that waits
 * on it.
 */
#include <iostream>

#include "playtest/driver.h"

int main(int argc, char** argv) {
    return RunFromCommandLine(argc, argv, Host::Script, [](const LaunchOptions& options) {
        Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.Answer(line) << std::endl;
    });
}
