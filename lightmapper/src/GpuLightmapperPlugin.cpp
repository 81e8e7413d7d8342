// The light-map plug-in's entry points: registers and removes the three GPU light-map methods.
#include "GraphicsLog.h"
#include "LightMapGenerator.h"
#include "LightMapMethodRTOctree.h"
#include "LightMapMethodRadiosity.h"
#include "LightMapMethodRayTracing.h"
#include "OpenCLUtil.h"

// The graphics library's entry points of the plug-in: the generator owns the three
// methods once they are added.
extern "C" void LoadGPUModule()
{
    ns_zarn::LightMapGenerator* generator = ns_zarn::LightMapGenerator::GetSingletonPtr();
    if (generator == nullptr) {
        VELTANE_LOG_ERROR(ns_zarn::GRAPHICS_LOGGER,
                          "No light-map generator: the GPU light-map methods are not registered");
        return;
    }
    generator->AddMethod(ns_zarn::LIGHTMAP_METHOD_RADIOSITY, new ns_zarn::LightMapMethodRadiosity());
    generator->AddMethod(ns_zarn::LIGHTMAP_METHOD_RAYTRACING, new ns_zarn::LightMapMethodRayTracing());
    generator->AddMethod(ns_zarn::LIGHTMAP_METHOD_RTOCTREE, new ns_zarn::LightMapMethodRTOctree());
}

extern "C" void UnloadGPUModule()
{
    ns_zarn::LightMapGenerator* generator = ns_zarn::LightMapGenerator::GetSingletonPtr();
    if (generator != nullptr) {
        generator->RemoveMethod(ns_zarn::LIGHTMAP_METHOD_RADIOSITY);
        generator->RemoveMethod(ns_zarn::LIGHTMAP_METHOD_RAYTRACING);
        generator->RemoveMethod(ns_zarn::LIGHTMAP_METHOD_RTOCTREE);
    }
    // The methods that used the OpenCL device are gone; the device goes with the
    // plug-in's memory, which holds the only pointer to it.
    ns_zarn::OpenCLUtil::ReleaseSingleton();
}
