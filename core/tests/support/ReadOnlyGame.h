// Test helper: a game folder its player may read but not write, as a game another user
// unpacked or a packed game on a read-only disk.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace ns_zarn::test {

// The user the superuser's tests play a read-only game as.
inline constexpr uid_t PLAYING_USER = 65534; // "nobody"

// Makes game read-only for its player. For the superuser, whom no mode stops, the
// player runs as PLAYING_USER, for whom the superuser's folders are read-only: the test
// folder holding the game is opened to it, the game stays the superuser's. For any other
// user every write bit of the game's files and folders goes (a test folder gives them
// back when it is removed).
inline void MakeReadOnlyForThePlayer(const std::string& testFolder, const std::string& game)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    if (::geteuid() == 0) {
        fs::permissions(testFolder,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec,
                        ignored);
        return;
    }
    const auto readOnly = [&ignored](const fs::path& path) {
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove | fs::perm_options::nofollow, ignored);
    };
    for (auto it = fs::recursive_directory_iterator(game, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
        if (!it->is_symlink(ignored))
            readOnly(it->path());
    readOnly(game);
}

// In the player's own process, before it runs the player: the superuser's becomes
// PLAYING_USER. False when that fails.
inline bool BecomeThePlayer()
{
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(PLAYING_USER) == 0 && ::setuid(PLAYING_USER) == 0;
}

// The program and arguments that start program with arguments as the player, for a
// test that starts it through QProcess: the superuser's go through setpriv.
inline std::vector<std::string> AsThePlayer(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> command;
    if (::geteuid() == 0) {
        const std::string id = std::to_string(PLAYING_USER);
        command = {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
    }
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

} // namespace ns_zarn::test
