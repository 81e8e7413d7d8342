// A pipe (FIFO) that tells whether anyone opened it to read, and never lets a reader wait for good.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn::test {

// Makes a pipe at path. Opening a pipe to read waits for a writer: a watcher thread
// waits as that writer, and a reader it meets gets an end of file at once and is
// noted. So a program that reads the pipe goes on (and the test sees it did), where
// it would otherwise wait for good. The pipe stays where it is when the object goes.
class WatchedPipe {
public:
    explicit WatchedPipe(const std::string& path)
        : m_Made(::mkfifo(path.c_str(), 0644) == 0),
          // Not a reader or a writer: it only names the pipe, wherever it is moved.
          m_Handle(m_Made ? ::open(path.c_str(), O_PATH | O_CLOEXEC) : -1)
    {
        if (m_Handle >= 0)
            m_Watcher = std::thread([this] { watch(); });
    }
    ~WatchedPipe()
    {
        if (m_Watcher.joinable()) {
            m_Stopping = true;
            // A reader of our own lets the waiting watcher go.
            const int reader = ::open(handlePath().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            m_Watcher.join();
            if (reader >= 0)
                ::close(reader);
        }
        if (m_Handle >= 0)
            ::close(m_Handle);
    }
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;

    bool made() const { return m_Handle >= 0; }
    bool wasOpened() const { return m_Opened; }

private:
    std::string handlePath() const { return "/proc/self/fd/" + std::to_string(m_Handle); }

    void watch()
    {
        for (;;) {
            const int writer = ::open(handlePath().c_str(), O_WRONLY | O_CLOEXEC);
            if (writer < 0)
                return;
            if (m_Stopping) {
                ::close(writer);
                return;
            }
            m_Opened = true;
            ::close(writer);
        }
    }

    bool m_Made;
    int m_Handle;
    std::atomic<bool> m_Stopping{false};
    std::atomic<bool> m_Opened{false};
    std::thread m_Watcher;
};

} // namespace ns_zarn::test
