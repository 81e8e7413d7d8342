// Stores a finished light map as a "texture/png" resource.
#include "LightMapSaving.h"

#include "GraphicsLog.h"
#include "ResourceManager.h"

#include <cstdlib>

namespace ns_zarn {

namespace {
// The type name given to the image, also used to choose among resources that share the light map's
// name.
const char* const TEXTURE_TYPE = "texture/png";
// The id returned for every failure.
constexpr uint32_t INVALID_ID = 0xFFFFFFFF;
} // namespace

uint32_t SaveLightMap(LightMapGenerator* generator, uint32_t mapIndex, unsigned int width, unsigned int height,
                      void* buffer, ENUM_PIXEL_FORMAT pixelFormat)
{
    ResourceManager* manager = Singleton<ResourceManager>::GetSingletonPtr();
    // Without a manager or a generator, the buffer is freed here, since nothing else has taken it.
    if (manager == nullptr || generator == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Light map %u is not saved: no resource manager", mapIndex);
        std::free(buffer);
        return INVALID_ID;
    }
    auto* image = new Image();
    image->SetWidth(width);
    image->Setheight(height);
    image->SetDataPointer(buffer);
    image->SetEntityType(TEXTURE_TYPE);
    image->SetImageFormat(IMAGE_FORMAT_PNG);
    image->SetPixelFormat(pixelFormat);

    // The map's earlier resource is reused; one of another type that happens to
    // share the name is left alone, its serializer could not write an image.
    const std::string name = generator->GetLightMapName(mapIndex);
    // The first resource of the texture type with this name is taken. A new one is made only when
    // none exists.
    uint32_t id = INVALID_ID;
    for (uint32_t candidate : manager->GetResourceByName(name)) {
        if (manager->GetResourceTypeName(manager->GetResourceType(candidate)) == TEXTURE_TYPE) {
            id = candidate;
            break;
        }
    }
    if (id == INVALID_ID)
        id = manager->CreateResource(TEXTURE_TYPE, name, false);
    if (id == INVALID_ID) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Light map %s is not saved: no resource could be made", name.c_str());
        delete image;
        return INVALID_ID;
    }
    // The entity that SetResourceEntity hands back is deleted here.
    delete manager->SetResourceEntity(id, image);
    // The image is written and then unloaded. The result of the write is kept and reported only
    // after the script save.
    const bool written = manager->DumpResource(id, false, 1);
    manager->UnloadResource(id);
    // A failed script save is only logged; it does not change the returned id.
    if (!manager->Save())
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                          "The resource script was not written: light map %s is only listed once a "
                          "later save of the script succeeds",
                          name.c_str());
    if (!written) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Light map %s could not be written", name.c_str());
        return INVALID_ID;
    }
    return id;
}

} // namespace ns_zarn
