// An X display whose server accepts every connection and never answers, as a frozen
// X server or a stalled forwarded display does.
#pragma once

#include <string>

namespace ns_zarn::test {

// Takes a display number no X server has (its lock file, as a server takes it) and
// listens on its socket, in the file system and under the abstract name, without ever
// accepting: the kernel completes each connection and holds what the client sends.
class SilentXServer {
public:
    SilentXServer();
    ~SilentXServer();
    SilentXServer(const SilentXServer&) = delete;
    SilentXServer& operator=(const SilentXServer&) = delete;

    // ":<number>"; empty when no number could be taken.
    const std::string& Display() const { return m_Display; }

private:
    std::string m_Display;
    std::string m_LockFile;
    std::string m_SocketFile;
    int m_Sockets[2] = {-1, -1};
};

} // namespace ns_zarn::test
