// Finding the files of a game package and checking that they are there.
#include "PackageContents.h"

#include "GuardedJson.h"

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

bool AddResourceFiles(const fs::path& editorFolder, PackageContents& contents, std::string& error)
{
    const fs::path script = editorFolder / RESOURCE_SCRIPT;
    if (!IsFile(script)) {
        error = "the resource manager script " + script.string() + " is missing";
        return false;
    }
    Json::Value root;
    if (!ReadJsonFile(script, root, error))
        return false;
    contents.resourceFiles.push_back({script, RESOURCE_SCRIPT});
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
        if (places.insert(place).second)
            contents.resourceFiles.push_back({source, place});
    }
    return true;
}

// The pages of the editor's general game (the folder "ui/game"), which its scripts
// show from the package's "ui" folder. Links are not followed: only files that lie
// in the folder go into the package.
bool AddGamePages(const fs::path& editorFolder, PackageContents& contents, std::string& error)
{
    const fs::path pages = fs::path("ui") / "game";
    if (!IsFolder(editorFolder / pages))
        return true;
    std::error_code failure;
    for (fs::recursive_directory_iterator it(editorFolder / pages, failure), end; !failure && it != end;
         it.increment(failure)) {
        if (it->symlink_status(failure).type() == fs::file_type::regular)
            contents.resourceFiles.push_back({it->path(), it->path().lexically_relative(editorFolder)});
    }
    if (failure) {
        error = "cannot read the game's pages in " + (editorFolder / pages).string() + ": " + failure.message();
        return false;
    }
    return true;
}

// The player's builds that lie beside the editor, and their plug-in.
bool AddPlayerFiles(const fs::path& editorFolder, PackageContents& contents, std::string& error)
{
    bool withPlayer = false;
    for (const char* program : PLAYER_PROGRAMS)
        if (IsFile(editorFolder / program)) {
            contents.resourceFiles.push_back({editorFolder / program, program});
            withPlayer = true;
        }
    if (!withPlayer)
        return true;
    const fs::path plugin = editorFolder / PLAYER_PLUGIN;
    if (!IsFile(plugin)) {
        error = "the game player's plug-in " + plugin.string() + " is missing";
        return false;
    }
    contents.resourceFiles.push_back({plugin, PLAYER_PLUGIN});
    return true;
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
    contents.jsonFolder = jsonFolder;
    std::error_code ignored;
    fs::path folder = fs::absolute(jsonFolder, ignored).lexically_normal();
    if (!folder.has_filename()) // written with a closing separator
        folder = folder.parent_path();
    contents.name = folder.parent_path().filename().string();
    if (contents.name.empty())
        contents.name = "game";
    return !withResources ||
           (AddResourceFiles(editorFolder, contents, error) && AddGamePages(editorFolder, contents, error) &&
            AddPlayerFiles(editorFolder, contents, error));
}

} // namespace ns_zarn
