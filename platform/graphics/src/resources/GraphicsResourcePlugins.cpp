// All resource plug-ins of the graphics library at once.
#include "GraphicsResourcePlugins.h"

#include "CharacterResourcePlugin.h"
#include "ImageResourcePlugin.h"
#include "MaterialResourcePlugin.h"
#include "MeshResourcePlugin.h"
#include "ParticleSystemResourcePlugin.h"
#include "ShaderResourcePlugin.h"
#include "SkeletonSerializerPlugin.h"
#include "TerrainResourcePlugin.h"

namespace ns_zarn {

// Each call builds a new set of eight plug-ins, which the caller owns; no plug-in is shared
// between calls.
std::vector<std::unique_ptr<ResourcePlugin>> MakeGraphicsResourcePlugins()
{
    std::vector<std::unique_ptr<ResourcePlugin>> plugins;
    // The plug-ins keep this order in the list; each one's constructor adds its own serializers,
    // so the image plug-in, last, brings both the image serializer and a binary one for photos.
    plugins.push_back(std::make_unique<ParticleSystemResourcePlugin>());
    plugins.push_back(std::make_unique<CharacterResourcePlugin>());
    plugins.push_back(std::make_unique<MeshResourcePlugin>());
    plugins.push_back(std::make_unique<SkeletonSerializerPlugin>());
    plugins.push_back(std::make_unique<TerrainResourcePlugin>());
    plugins.push_back(std::make_unique<MaterialResourcePlugin>());
    plugins.push_back(std::make_unique<ShaderResourcePlugin>());
    plugins.push_back(std::make_unique<ImageResourcePlugin>());
    return plugins;
}

} // namespace ns_zarn
