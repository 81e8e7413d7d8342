// The page path of a load-page message, kept inside the working folder's "ui".
#include "PagePath.h"

#include "GameLogicLog.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace ns_zarn {

namespace {

bool IsAbsolute(const std::string& page)
{
    // page is never empty here, because PagePath tests empty before calling.
    if (page.front() == '/')
        return true;
    const size_t colon = page.find(':');
    // With no '/' at all, find returns npos, so any colon counts: "C:/x" (colon 1, slash 2) and
    // "a:b" are absolute, while "dir/a:b" (colon 5, slash 3) is not.
    return colon != std::string::npos && colon < page.find('/');
}

bool LeavesTheFolder(const std::string& page)
{
    std::istringstream parts(page);
    std::string part;
    // Parts are split on '/' only, so "a/../b" is refused while "a..b" and ".../x" pass.
    while (std::getline(parts, part, '/')) {
        if (part == "..")
            return true;
    }
    return false;
}

} // namespace

bool PagePath(const std::string& pageName, std::string& path)
{
    std::string page = pageName;
    // Backslashes become '/' before any check, so "..\\x" is caught as a ".." part and the joined
    // path uses '/' throughout.
    std::replace(page.begin(), page.end(), '\\', '/');
    if (page.empty() || IsAbsolute(page) || LeavesTheFolder(page)) {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Page \"%s\" refused: pages load from the folder \"ui\" only",
                          pageName.c_str());
        return false;
    }
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Page \"%s\": no working folder (%s)", pageName.c_str(),
                          error.message().c_str());
        return false;
    }
    // On success the result is the working folder, then "/ui/", then the normalised name; path is
    // left untouched on refusal.
    path = folder.string() + "/ui/" + page;
    return true;
}

} // namespace ns_zarn
