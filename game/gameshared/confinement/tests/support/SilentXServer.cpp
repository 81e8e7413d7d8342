// A listener on an X display's sockets that never answers.
#include "SilentXServer.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ns_zarn::test {

namespace {

// Well above the numbers X servers started with -displayfd take (from 0 up).
constexpr int FIRST_NUMBER = 600;
// Numbers are tried in turn from 600 to 999; number n uses the lock file /tmp/.X<n>-lock and the
// socket /tmp/.X11-unix/X<n>.
constexpr int LAST_NUMBER = 999;
const char* const SOCKET_FOLDER = "/tmp/.X11-unix";

// A listening Unix socket at the address; -1 when it cannot be made. The abstract
// name is the path after a zero byte.
int Listen(const std::string& path, bool abstract)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // An abstract name starts at sun_path[1], after a zero byte the initializer left there. The
    // length counts only the bytes given, with no ending zero: for /tmp/.X11-unix/X600 (19 bytes)
    // it is the offset of sun_path plus 20.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd, 16) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

SilentXServer::SilentXServer()
{
    ::mkdir(SOCKET_FOLDER, 01777);
    for (int number = FIRST_NUMBER; number <= LAST_NUMBER && m_Display.empty(); ++number) {
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        // O_EXCL makes the open fail where the lock file exists, so a number another server holds
        // is skipped.
        const int lockFile = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
        if (lockFile < 0)
            continue;
        char pid[16];
        // The pid goes right-aligned in ten characters with a newline: pid 4242 gives six spaces,
        // 4242 and a newline, 11 bytes.
        const int length = std::snprintf(pid, sizeof(pid), "%10d\n", static_cast<int>(::getpid()));
        const bool written = ::write(lockFile, pid, static_cast<size_t>(length)) == length;
        ::close(lockFile);
        const std::string socket = std::string(SOCKET_FOLDER) + "/X" + std::to_string(number);
        const int file = written ? Listen(socket, false) : -1;
        const int abstract = file >= 0 ? Listen(socket, true) : -1;
        // On a failure, what this pass made is removed before the next number; a socket file that
        // could not be bound was not made here, so it stays.
        if (abstract < 0) {
            if (file >= 0) {
                ::close(file);
                ::unlink(socket.c_str());
            }
            ::unlink(lock.c_str());
            continue;
        }
        m_Sockets[0] = file;
        m_Sockets[1] = abstract;
        m_LockFile = lock;
        m_SocketFile = socket;
        m_Display = ":" + std::to_string(number);
    }
}

SilentXServer::~SilentXServer()
{
    if (m_Display.empty())
        return;
    // Closing the sockets leaves the socket file's name in place, so it is unlinked along with the
    // lock.
    for (int socket : m_Sockets)
        ::close(socket);
    ::unlink(m_SocketFile.c_str());
    ::unlink(m_LockFile.c_str());
}

} // namespace ns_zarn::test
