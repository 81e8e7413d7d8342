// Test helper: runs a program and collects its exit code and output.
#include "ProgramRun.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ns_zarn::test {

// Pipe or fork failure returns a result with exitStatus -1 and empty console, since nothing else
// is set on those paths.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    ProgramResult result;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv needs a null-terminated array; the pointers borrow from program and arguments, which
    // outlive the call.
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return result;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return result;
    }
    if (child == 0) {
        const int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails; _exit avoids running the parent's copied exit handlers and
        // flushing its buffers.
        _exit(127);
    }
    // The parent closes its write end so read reaches end of file once the child finishes.
    close(pipeEnds[1]);
    char buffer[4096];
    for (;;) {
        // An interrupted read is retried; any other error stops reading, keeping what was
        // collected.
        const ssize_t count = read(pipeEnds[0], buffer, sizeof(buffer));
        if (count > 0)
            result.console.append(buffer, static_cast<size_t>(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    // Retries waitpid on interruption so the child is always reaped.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(status))
        result.exitStatus = WEXITSTATUS(status);
    return result;
}

} // namespace ns_zarn::test
