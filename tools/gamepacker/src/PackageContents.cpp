// Finding the files of a game package and checking that they are there.
#include "PackageContents.h"

#include "GuardedJson.h"
#include "PackageBounds.h"

#include <json/reader.h>

#include <exception>
#include <fstream>
#include <set>

namespace ns_zarn {

namespace fs = std::filesystem;

namespace {

const char* const RESOURCE_SCRIPT = "ResourceScript.script";
// The game player's two builds, and the plug-in it loads from beside itself.
const char* const PLAYER_PROGRAMS[] = {"VeltaneGameRoot", "VeltaneGameRootWindowed"};
const char* const PLAYER_PLUGIN = "libShaderSynthRuntime.so";

// The error-code forms: a path that cannot be examined counts as missing.
bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool ReadJsonFile(const fs::path& file, Json::Value& root, std::string& error)
{
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        error = "cannot read " + file.string();
        return false;
    }
    Json::CharReaderBuilder builder;
    std::string messages;
    try {
        if (Json::parseFromStream(builder, input, &root, &messages))
            return true;
    } catch (const std::exception& failure) {
        // The reader throws when nesting exceeds its limit.
        messages = failure.what();
    }
    error = file.string() + " is not valid JSON: " + messages;
    return false;
}

// A path below the resource root: relative, without ".." or a root of its own.
bool StaysInside(const fs::path& path)
{
    if (path.empty() || path.has_root_name() || path.has_root_directory())
        return false;
    for (const fs::path& part : path)
        if (part == "..")
            return false;
    return true;
}

// Walks a folder without following a link: hands take every entry that is not one,
// and judges each link by the bounds (a link inside them is left out and said).
template <class TAKE>
bool WalkFolder(const fs::path& folder, const PackageBounds& bounds, PackageContents& contents, std::string& error,
                TAKE&& take)
{
    std::error_code failure;
    for (fs::recursive_directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
        const fs::file_type type = it->symlink_status(failure).type();
        if (failure)
            break;
        if (type != fs::file_type::symlink)
            take(it->path(), type);
        else if (!bounds.LeaveOutLink(it->path(), contents.notes, error))
            return false;
    }
    if (failure)
        error = "cannot read " + folder.string() + ": " + failure.message();
    return !failure;
}

// What an entry that is neither a file nor a folder is, for a message.
const char* KindOf(fs::file_type type)
{
    switch (type) {
    case fs::file_type::fifo:
        return "a pipe";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    default:
        return "no regular file";
    }
}

// The game's documents: each file and folder of the "json" folder, without its links
// (judged by the bounds). An entry that is neither a file nor a folder (which cannot
// be copied) is refused by its name.
bool ReadDocuments(const fs::path& jsonFolder, const PackageBounds& bounds, PackageContents& contents,
                   std::string& error)
{
    if (!bounds.Inside(jsonFolder, contents.jsonFolder, error))
        return false;
    const fs::path json = "json";
    contents.documentFolders.push_back(json);
    fs::path odd;
    fs::file_type oddType = fs::file_type::none;
    const bool walked =
        WalkFolder(contents.jsonFolder, bounds, contents, error, [&](const fs::path& entry, fs::file_type type) {
            const fs::path place = json / entry.lexically_relative(contents.jsonFolder);
            if (type == fs::file_type::directory)
                contents.documentFolders.push_back(place);
            else if (type == fs::file_type::regular)
                contents.documents.push_back({entry, place});
            else if (odd.empty()) {
                odd = entry;
                oddType = type;
            }
        });
    if (walked && !odd.empty())
        error = "the game's json folder holds " + odd.string() + ", which is " + KindOf(oddType) +
                ": a package holds only files and folders";
    return walked && odd.empty();
}

// A file the package names: taken from where its path leads, which must lie inside the
// bounds.
bool AddNamedFile(const fs::path& source, const fs::path& place, const PackageBounds& bounds, PackageContents& contents,
                  std::string& error)
{
    fs::path resolved;
    if (!bounds.Inside(source, resolved, error))
        return false;
    contents.resourceFiles.push_back({resolved, place});
    return true;
}

bool AddResourceFiles(const fs::path& editorFolder, const PackageBounds& bounds, PackageContents& contents,
                      std::string& error)
{
    const fs::path script = editorFolder / RESOURCE_SCRIPT;
    if (!IsFile(script)) {
        error = "the resource manager script " + script.string() + " is missing";
        return false;
    }
    Json::Value root;
    if (!AddNamedFile(script, RESOURCE_SCRIPT, bounds, contents, error) ||
        !ReadJsonFile(contents.resourceFiles.back().source, root, error))
        return false;
    std::set<fs::path> places;
    const Json::Value& resources = GuardedJson::Find(root, "Resource");
    for (auto it = resources.begin(); it != resources.end(); ++it) {
        const Json::Value& path = GuardedJson::Find(*it, "path");
        if (!path.isString()) {
            error = "resource " + it.name() + " of the resource manager script has no path";
            return false;
        }
        const fs::path place = fs::path(path.asString()).lexically_normal();
        if (!StaysInside(place)) {
            error = "resource " + it.name() + " names a file outside the editor's folder: " + path.asString();
            return false;
        }
        const fs::path source = editorFolder / place;
        if (!IsFile(source)) {
            error = "the file " + source.string() + " of resource " + it.name() + " is missing";
            return false;
        }
        if (places.insert(place).second && !AddNamedFile(source, place, bounds, contents, error))
            return false;
    }
    return true;
}

// The pages of the editor's general game (the folder "ui/game"), which its scripts
// show from the package's "ui" folder: the files that lie in the folder.
bool AddGamePages(const fs::path& editorFolder, const PackageBounds& bounds, PackageContents& contents,
                  std::string& error)
{
    const fs::path pages = fs::path("ui") / "game";
    if (!IsFolder(editorFolder / pages))
        return true;
    fs::path folder;
    if (!bounds.Inside(editorFolder / pages, folder, error))
        return false;
    return WalkFolder(folder, bounds, contents, error, [&](const fs::path& file, fs::file_type type) {
        if (type == fs::file_type::regular)
            contents.resourceFiles.push_back({file, pages / file.lexically_relative(folder)});
    });
}

// The player's builds that lie beside the editor, and their plug-in.
bool AddPlayerFiles(const fs::path& editorFolder, const PackageBounds& bounds, PackageContents& contents,
                    std::string& error)
{
    bool withPlayer = false;
    for (const char* program : PLAYER_PROGRAMS)
        if (IsFile(editorFolder / program)) {
            if (!AddNamedFile(editorFolder / program, program, bounds, contents, error))
                return false;
            withPlayer = true;
        }
    if (!withPlayer)
        return true;
    const fs::path plugin = editorFolder / PLAYER_PLUGIN;
    if (!IsFile(plugin)) {
        error = "the game player's plug-in " + plugin.string() + " is missing";
        return false;
    }
    return AddNamedFile(plugin, PLAYER_PLUGIN, bounds, contents, error);
}

} // namespace

bool ReadPackageContents(const fs::path& editorFolder, const fs::path& jsonFolder, bool withResources,
                         PackageContents& contents, std::string& error)
{
    if (!IsFolder(editorFolder)) {
        error = "the editor's folder " + editorFolder.string() + " is missing";
        return false;
    }
    if (!IsFolder(jsonFolder)) {
        error = "the game's json folder " + jsonFolder.string() + " is missing";
        return false;
    }
    std::error_code ignored;
    fs::path folder = fs::absolute(jsonFolder, ignored).lexically_normal();
    if (!folder.has_filename()) // written with a closing separator
        folder = folder.parent_path();
    const fs::path project = folder.parent_path();
    contents.name = project.filename().string();
    if (contents.name.empty())
        contents.name = "game";
    PackageBounds bounds;
    if (!bounds.Resolve(editorFolder, project, error))
        return false;
    contents.editorFolder = bounds.Editor();
    contents.projectFolder = bounds.Project();
    if (!ReadDocuments(folder, bounds, contents, error))
        return false;
    return !withResources || (AddResourceFiles(editorFolder, bounds, contents, error) &&
                              AddGamePages(editorFolder, bounds, contents, error) &&
                              AddPlayerFiles(editorFolder, bounds, contents, error));
}

} // namespace ns_zarn
