// What a confined process can still do, each attempt answered "ok" or the name of the
// error it met ("EACCES"): for the tests' child processes and the probe inside a player.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ns_zarn::test {

inline std::string ErrorName(int error)
{
    const char* name = strerrorname_np(error);
    return name != nullptr ? name : std::to_string(error);
}

inline std::string Answer(bool done)
{
    return done ? "ok" : ErrorName(errno);
}

// Opens the file and reads a byte of it.
inline std::string TryRead(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return Answer(false);
    char byte = 0;
    const bool read = ::read(file, &byte, 1) >= 0;
    const std::string answer = Answer(read);
    ::close(file);
    return answer;
}

inline std::string TryList(const std::string& folder)
{
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return Answer(false);
    ::closedir(listing);
    return "ok";
}

// Makes (or empties) the file and writes a byte into it.
inline std::string TryWrite(const std::string& path)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return Answer(false);
    const bool written = ::write(file, "x", 1) == 1;
    const std::string answer = Answer(written);
    ::close(file);
    return answer;
}

inline std::string TrySocket(int family, int type, int protocol = 0)
{
    const int socket = ::socket(family, type, protocol);
    const std::string answer = Answer(socket >= 0);
    if (socket >= 0)
        ::close(socket);
    return answer;
}

// A TCP connection to the port on the IPv4 loopback address.
inline std::string TryConnect(uint16_t port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return Answer(false);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::string answer =
        Answer(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0);
    ::close(socket);
    return answer;
}

} // namespace ns_zarn::test
