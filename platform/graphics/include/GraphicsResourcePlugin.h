// GraphicsResourcePlugin: the common part of the graphics library's resource plug-ins.
#pragma once

#include "ResourcePlugin.h"

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

class ResourceSerializer;

// The common part of the graphics library's resource plug-ins: each owns its
// serializers and registers them with the resource manager singleton on Install.
// Hosts make plug-ins with new and hand them to ResourceManager::LoadPlugin.
class GraphicsResourcePlugin : public ResourcePlugin {
public:
    ~GraphicsResourcePlugin() override;
    const std::string& GetPathName() const override { return m_PathName; }
    void Install() override;
    void Initialise() override {}
    void Shutdown() override {}
    void Uninstall() override;

protected:
    GraphicsResourcePlugin();
    void AddSerializer(std::unique_ptr<ResourceSerializer> serializer);

private:
    std::vector<std::unique_ptr<ResourceSerializer>> m_Serializers;
    std::string m_PathName; // the plug-in has no file of its own
};

} // namespace ns_zarn
