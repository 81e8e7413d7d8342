// The check of the numbers a 2D effect is given, and how its refusals are said.
#include "EffectValueCheck.h"

#include "FileGate.h"
#include "GraphicsLog.h"
#include "Resource.h"
#include "ResourceManager.h"

#include <sstream>

namespace ns_zarn {

namespace {
// The effect's file, empty when the resource manager does not know the resource.
std::string FileOf(uint32_t resourceId)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    Resource* resource = resources != nullptr ? resources->GetResource(resourceId) : nullptr;
    return resource != nullptr ? resource->GetFileAbsolutePath() : std::string();
}
} // namespace

bool AcceptEffectValue(uint32_t resourceId, const std::string& resourceName, const char* what, VALUE_KIND kind,
                       float value)
{
    const std::string refusal = ValueBoundRefusal(kind, value);
    if (refusal.empty())
        return true;
    std::ostringstream refused;
    refused << what << " " << value << " is refused: " << refusal;
    SayEffectRefusal(resourceId, resourceName, what, refused.str());
    return false;
}

std::string SubImageRefusal(uint32_t columns, uint32_t rows, uint32_t count)
{
    if (columns == 0 || rows == 0)
        return "a sheet has at least one column and one row";
    for (uint32_t side : {columns, rows}) {
        std::string refusal = ValueBoundRefusal(VALUE_KIND::SHEET_COUNT, side);
        if (!refusal.empty())
            return refusal;
    }
    if (count == 0 || count > columns * rows)
        return "the count of sub-images must be at least 1 and at most the columns times the rows";
    return std::string();
}

void SayEffectRefusal(uint32_t resourceId, const std::string& resourceName, const char* what, const std::string& reason)
{
    const std::string file = FileOf(resourceId);
    // A resource without a file is named by its id instead.
    const std::string named = (file.empty() ? "2D effect " + std::to_string(resourceId) : file) + ": " + what;
    FileGate::SayRefusal(GRAPHICS_LOGGER, named, "The 2D effect %u \"%s\" (%s): %s", resourceId, resourceName.c_str(),
                         file.empty() ? "no file" : file.c_str(), reason.c_str());
}

} // namespace ns_zarn
