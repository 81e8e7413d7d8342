// Mesh and skeleton resources turned into OGRE's own.
#include "OgreResourceLoader.h"

#include "BinaryResource.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "GraphicsTypes.h"
#include "ResourceManager.h"
#include "SceneMaterials.h"

#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSkeletonSerializer.h>

namespace ns_zarn {

namespace {
// Points the mesh at our skeleton, and at the fallback material where the file
// names a material OGRE does not know.
class LinkingListener : public Ogre::MeshSerializerListener {
public:
    explicit LinkingListener(const std::string& skeleton) : m_Skeleton(skeleton) {}
    void processMaterialName(Ogre::Mesh*, Ogre::String* name) override
    {
        if (!Ogre::MaterialManager::getSingleton().resourceExists(*name, Ogre::RGN_DEFAULT))
            *name = SceneMaterials::DEFAULT;
    }
    void processSkeletonName(Ogre::Mesh*, Ogre::String* name) override { *name = m_Skeleton; }
    void processMeshCompleted(Ogre::Mesh*) override {}

private:
    std::string m_Skeleton;
};

Ogre::DataStreamPtr StreamOf(BinaryResource& resource)
{
    std::vector<uint8_t>& bytes = resource.GetBytes();
    return Ogre::DataStreamPtr(new Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true));
}
} // namespace

std::string OgreResourceLoader::MeshName(uint32_t resource)
{
    return "zarn/mesh/" + std::to_string(resource);
}

std::string OgreResourceLoader::SkeletonName(uint32_t resource)
{
    return "zarn/skeleton/" + std::to_string(resource);
}

BinaryResource* OgreResourceLoader::LoadBinary(uint32_t resource, const char* typeName)
{
    ResourceManager* manager = ResourceManager::GetSingletonPtr();
    if (manager == nullptr || !manager->HaveResource(resource)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No %s resource %u", typeName, resource);
        return nullptr;
    }
    if (manager->GetResourceEntity(resource) == nullptr && !manager->LoadResource(resource, false, 1)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The %s resource %u does not load", typeName, resource);
        return nullptr;
    }
    auto* binary = dynamic_cast<BinaryResource*>(manager->GetResourceEntity(resource));
    if (binary == nullptr || binary->GetEntityType() != typeName) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Resource %u is no %s", resource, typeName);
        return nullptr;
    }
    return binary;
}

Ogre::SkeletonPtr OgreResourceLoader::GetSkeleton(uint32_t skeletonResource)
{
    Ogre::SkeletonManager& skeletons = Ogre::SkeletonManager::getSingleton();
    const std::string name = SkeletonName(skeletonResource);
    if (Ogre::SkeletonPtr known = skeletons.getByName(name, Ogre::RGN_DEFAULT))
        return known;
    BinaryResource* binary = LoadBinary(skeletonResource, RESOURCE_TYPE_SKELETON);
    if (binary == nullptr)
        return Ogre::SkeletonPtr();
    Ogre::SkeletonPtr skeleton =
        Ogre::static_pointer_cast<Ogre::Skeleton>(skeletons.create(name, Ogre::RGN_DEFAULT, true));
    try {
        Ogre::DataStreamPtr stream = StreamOf(*binary);
        Ogre::SkeletonSerializer().importSkeleton(stream, skeleton.get());
    } catch (const Ogre::Exception& error) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Skeleton resource %u is broken: %s", skeletonResource,
                          error.getDescription().c_str());
        skeletons.remove(skeleton);
        return Ogre::SkeletonPtr();
    }
    return skeleton;
}

Ogre::MeshPtr OgreResourceLoader::GetMesh(uint32_t meshResource, uint32_t skeletonResource)
{
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    const std::string name = MeshName(meshResource);
    if (Ogre::MeshPtr known = meshes.getByName(name, Ogre::RGN_DEFAULT))
        return known;
    BinaryResource* binary = LoadBinary(meshResource, RESOURCE_TYPE_MESH);
    if (binary == nullptr)
        return Ogre::MeshPtr();
    std::string skeleton;
    // No skeleton is "none", which the runtime build writes as 0, a resource id of its own.
    if (skeletonResource != GRAPHICS_NONE_ID && ResourceManager::GetSingleton().HaveResource(skeletonResource) &&
        GetSkeleton(skeletonResource))
        skeleton = SkeletonName(skeletonResource);
    Ogre::MeshPtr mesh = meshes.createManual(name, Ogre::RGN_DEFAULT);
    try {
        LinkingListener linking(skeleton);
        Ogre::MeshSerializer serializer;
        serializer.setListener(&linking);
        Ogre::DataStreamPtr stream = StreamOf(*binary);
        serializer.importMesh(stream, mesh.get());
        mesh->load();
    } catch (const Ogre::Exception& error) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Mesh resource %u is broken: %s", meshResource,
                          error.getDescription().c_str());
        meshes.remove(mesh);
        return Ogre::MeshPtr();
    }
    return mesh;
}

Ogre::MeshPtr OgreResourceLoader::GetMeshByName(const std::string& name, uint32_t& resourceId)
{
    resourceId = 0xFFFFFFFF;
    if (ResourceManager* manager = ResourceManager::GetSingletonPtr()) {
        for (uint32_t candidate : manager->GetResourceByName(name))
            if (manager->GetResourceTypeName(manager->GetResourceType(candidate)) == RESOURCE_TYPE_MESH) {
                resourceId = candidate;
                return GetMesh(candidate, 0xFFFFFFFF);
            }
    }
    if (!Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(name)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No mesh named %s", name.c_str());
        return Ogre::MeshPtr();
    }
    try {
        return Ogre::MeshManager::getSingleton().load(name, Ogre::RGN_AUTODETECT);
    } catch (const Ogre::Exception& error) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Mesh %s does not load: %s", name.c_str(), error.getDescription().c_str());
        return Ogre::MeshPtr();
    }
}

} // namespace ns_zarn
