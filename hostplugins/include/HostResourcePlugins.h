// Every resource plug-in a host program loads: the JSON and text codecs and the graphics library's.
#pragma once

#include "GraphicsResourcePlugins.h"
#include "JsoncppResourcePlugin.h"
#include "ResourceManager.h"
#include "TextResourcePlugin.h"

#include <memory>
#include <vector>

namespace ns_zarn {

// New plug-ins of every kind, each loaded into the manager; the host keeps them as
// long as the manager.
inline std::vector<std::unique_ptr<ResourcePlugin>> LoadHostResourcePlugins(ResourceManager& manager)
{
    std::vector<std::unique_ptr<ResourcePlugin>> plugins = MakeGraphicsResourcePlugins();
    plugins.push_back(std::make_unique<JsoncppResourcePlugin>());
    plugins.push_back(std::make_unique<TextResourcePlugin>());
    for (const std::unique_ptr<ResourcePlugin>& plugin : plugins)
        manager.LoadPlugin(plugin.get());
    return plugins;
}

} // namespace ns_zarn
