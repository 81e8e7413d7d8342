// Test helper: a game folder with two ways out through links, and what lies at their ends.
#pragma once

#include "TestFolder.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace ns_zarn::test {

// Everything below a folder, links not followed: each entry by its path relative to the
// folder, with a file's content, or what else it is.
inline std::map<std::string, std::string> EverythingBelow(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink())
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            entries[name] = "folder";
        else
            entries[name] = ReadWholeFile(entry.path());
    }
    return entries;
}

// Two folders of the user's outside a game, a home folder and a folder of documents,
// that the game's "home" and "json" lead to through links; and what the two hold, to
// show that nothing outside the game was changed.
class WaysOutOfAGame {
public:
    // The two folders, made by the caller.
    WaysOutOfAGame(std::string home, std::string documents) : m_Home(std::move(home)), m_Documents(std::move(documents))
    {
    }

    // Makes the game's "home" a link to the home folder and its "json" one to the
    // folder of documents (the documents the game's json folder held move there
    // first), and takes what the two folders hold then as AsLinked().
    void LinkInto(const std::string& game)
    {
        namespace fs = std::filesystem;
        const fs::path json = fs::path(game) / "json";
        if (fs::is_directory(fs::symlink_status(json))) {
            for (const auto& entry : fs::directory_iterator(json))
                fs::rename(entry.path(), fs::path(m_Documents) / entry.path().filename());
            fs::remove(json);
        }
        fs::create_directory_symlink(m_Home, fs::path(game) / "home");
        fs::create_directory_symlink(m_Documents, json);
        m_AsLinked = Outside();
    }

    // Everything in the two folders (EverythingBelow), the documents under "documents/".
    std::map<std::string, std::string> Outside() const
    {
        std::map<std::string, std::string> outside = EverythingBelow(m_Home);
        for (const auto& [name, what] : EverythingBelow(m_Documents))
            outside["documents/" + name] = what;
        return outside;
    }

    // Outside() as it was when the links were made.
    const std::map<std::string, std::string>& AsLinked() const { return m_AsLinked; }

private:
    std::string m_Home;
    std::string m_Documents;
    std::map<std::string, std::string> m_AsLinked;
};

} // namespace ns_zarn::test
