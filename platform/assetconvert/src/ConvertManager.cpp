// Dispatch of source files to their convertors.
#include "ConvertManager.h"

#include "AssetConvertLog.h"
#include "FileConvertor.h"
#include "StringHelper.h"

#include <algorithm>

namespace ns_zarn {

ConvertManager::ConvertManager(ResourceManager* resourceManager, GraphicsRoot* graphicsRoot)
    : m_ResourceManager(resourceManager), m_GraphicsRoot(graphicsRoot)
{
}

// The unique pointers delete each convertor once, however many extensions it serves, since
// AddConvertor stores each pointer only once.
ConvertManager::~ConvertManager() = default;

void ConvertManager::AddConvertor(FileConvertor* convertor, const std::string& extension)
{
    if (convertor == nullptr) {
        VELTANE_LOG_ERROR(ASSET_CONVERT_LOGGER, "ConvertManager refuses a null convertor for [%s]", extension.c_str());
        return;
    }
    // A convertor already held is not stored again, so registering it for a second extension still
    // leaves it a single owner.
    const bool owned =
        std::any_of(m_Convertors.begin(), m_Convertors.end(),
                    [convertor](const std::unique_ptr<FileConvertor>& held) { return held.get() == convertor; });
    if (!owned)
        m_Convertors.emplace_back(convertor);
    convertor->SetConvertManager(this);
    std::string key = extension;
    // Lower-cased to match GetExtension, so "FBX" and "fbx" registrations and paths reach the same
    // convertor.
    StringHelper::ToLowerCase(key);
    m_ByExtension[key] = convertor;
}

bool ConvertManager::Convert(std::string sourcePath, ConvertParam& param, const std::string& prefix)
{
    // Cleared first, so a failed lookup never shows the previous conversion's reason or notes.
    m_LastError.clear();
    m_LastNotes.clear();
    // For "Crate.FBX" this gives "fbx"; a path with no dot is looked up whole.
    const std::string extension = FileConvertor::GetExtension(sourcePath);
    const auto found = m_ByExtension.find(extension);
    if (found == m_ByExtension.end()) {
        VELTANE_LOG_ERROR(ASSET_CONVERT_LOGGER, "ConvertManager has no convertor for [%s]", sourcePath.c_str());
        m_LastError = "no convertor takes files ending in ." + extension;
        return false;
    }
    return found->second->Convert(std::move(sourcePath), param, prefix);
}

} // namespace ns_zarn
