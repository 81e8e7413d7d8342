// Runs part of a test in a child process of its own, so that what it does to its
// process (a confinement, which lasts for the process's life) leaves the test
// program as it was.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ns_zarn::test {

struct ChildResult {
    bool exited = false;              // ended normally, by the body's return
    std::vector<std::string> answers; // what the body returned, in order
};

// Forks; the child runs the body (one thread: the others of the test program are not
// copied) and ends with _exit, giving back the body's answers.
ChildResult RunInChild(const std::function<std::vector<std::string>()>& body);

} // namespace ns_zarn::test
