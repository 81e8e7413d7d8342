// A test's body run in a forked child, its answers sent back through a pipe.
#include "ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ns_zarn::test {

// The body's answers travel through the pipe as newline-ended lines, so an answer that itself
// holds a newline comes back as two answers.
ChildResult RunInChild(const std::function<std::vector<std::string>()>& body)
{
    ChildResult result;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return result;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string text;
        for (const std::string& answer : body())
            text += answer + '\n';
        size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t written = ::write(pipe[1], text.data() + sent, text.size() - sent);
            if (written <= 0)
                ::_exit(1);
            sent += static_cast<size_t>(written);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    // The parent has already closed its write end, so read meets end of file once the child exits;
    // when fork fails (child -1), nothing is read or waited for.
    while (child > 0 && (got = ::read(pipe[0], buffer, sizeof(buffer))) > 0)
        text.append(buffer, static_cast<size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    // exited is true only for exit status 0, which the child gives after writing every byte;
    // answers are still parsed when it is false.
    if (child > 0 && ::waitpid(child, &status, 0) == child)
        result.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    for (size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.answers.push_back(text.substr(start, end - start));
    return result;
}

} // namespace ns_zarn::test
