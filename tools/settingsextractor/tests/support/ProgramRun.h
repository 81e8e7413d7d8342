// Test helper: runs a program and collects its exit code and output.
#pragma once

#include <string>
#include <vector>

namespace ns_zarn::test {

struct ProgramResult {
    int exitStatus = -1; // the status of a normal exit; -1 when the program did not exit normally
    std::string console; // everything the program wrote to standard output
};

// Runs a program with the given arguments (no shell involved), standard input
// closed, and waits for it to end.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace ns_zarn::test
