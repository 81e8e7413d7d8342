// All resource plug-ins of the graphics library at once, for hosts that take every one.
#pragma once

#include "ResourcePlugin.h"

#include <memory>
#include <vector>

namespace ns_zarn {

// The graphics library's eight resource plug-ins (particle system, character, mesh,
// skeleton, terrain, material, shader, image), new, in that order; the host hands
// them to ResourceManager::LoadPlugin and keeps them as long as the manager.
std::vector<std::unique_ptr<ResourcePlugin>> MakeGraphicsResourcePlugins();

} // namespace ns_zarn
