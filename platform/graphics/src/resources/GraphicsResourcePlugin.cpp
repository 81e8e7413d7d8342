// Registration of the graphics library's serializers with the resource manager.
#include "GraphicsResourcePlugin.h"

#include "GraphicsLog.h"
#include "ResourceManager.h"
#include "ResourceSerializer.h"

namespace ns_zarn {

GraphicsResourcePlugin::GraphicsResourcePlugin() = default;

GraphicsResourcePlugin::~GraphicsResourcePlugin() = default;

// The plug-in owns its serializers for its whole life; Install and Uninstall pass the manager only
// raw pointers to them.
void GraphicsResourcePlugin::AddSerializer(std::unique_ptr<ResourceSerializer> serializer)
{
    m_Serializers.push_back(std::move(serializer));
}

void GraphicsResourcePlugin::Install()
{
    ResourceManager* manager = ResourceManager::GetSingletonPtr();
    // Without a resource manager singleton nothing is registered, while Uninstall below returns
    // quietly in the same case instead of logging.
    if (manager == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No resource manager to install the graphics serializers in");
        return;
    }
    // Serializers are added in the order AddSerializer received them.
    for (const auto& serializer : m_Serializers)
        manager->AddResourceSerializer(serializer.get());
}

void GraphicsResourcePlugin::Uninstall()
{
    ResourceManager* manager = ResourceManager::GetSingletonPtr();
    if (manager == nullptr)
        return;
    for (const auto& serializer : m_Serializers)
        manager->RemoveResourceSerializer(serializer.get());
}

} // namespace ns_zarn
