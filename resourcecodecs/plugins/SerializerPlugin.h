// SerializerPlugin: a resource plug-in that installs one serializer of its own.
#pragma once

#include "ResourceManager.h"
#include "ResourcePlugin.h"

#include <string>

namespace ns_zarn {

// A resource plug-in that installs one serializer of its own with the resource
// manager singleton. Hosts compile these plug-ins into themselves.
template <typename Serializer>
class SerializerPlugin : public ResourcePlugin {
public:
    const std::string& GetPathName() const override { return m_PathName; }
    void Install() override { ResourceManager::GetSingleton().AddResourceSerializer(&m_Serializer); }
    void Initialise() override {}
    void Shutdown() override {}
    void Uninstall() override { ResourceManager::GetSingleton().RemoveResourceSerializer(&m_Serializer); }

private:
    Serializer m_Serializer;
    std::string m_PathName; // the plug-in has no file of its own
};

} // namespace ns_zarn
