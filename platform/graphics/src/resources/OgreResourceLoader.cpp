// Mesh and skeleton resources turned into OGRE's own.
#include "OgreResourceLoader.h"

#include "BinaryResource.h"
#include "GraphicsLog.h"
#include "GraphicsResourceTypes.h"
#include "OgreFileChunks.h"
#include "GraphicsTypes.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "SceneMaterials.h"

#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSkeletonSerializer.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreVertexIndexData.h>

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

// The bytes of a resource file for OGRE's serializers, which take a file cut short
// without a word: they read what is left and go on. A read that gets some but not
// all of the bytes it asks for means the file ends inside a value. (A read that
// gets none is OGRE looking for one more chunk at the end; a text line is read by
// the block and may rightly get less.)
class WholeFileStream : public Ogre::MemoryDataStream {
public:
    explicit WholeFileStream(std::vector<uint8_t>& bytes)
        : Ogre::MemoryDataStream(bytes.data(), bytes.size(), false, true)
    {
    }
    size_t read(void* buffer, size_t count) override
    {
        const size_t got = Ogre::MemoryDataStream::read(buffer, count);
        m_CutShort = m_CutShort || (got > 0 && got < count && !m_ReadingLine);
        return got;
    }
    Ogre::String getLine(bool trimAfter) override
    {
        m_ReadingLine = true;
        Ogre::String line = Ogre::MemoryDataStream::getLine(trimAfter);
        m_ReadingLine = false;
        return line;
    }
    bool ReadWhole() const { return !m_CutShort; }

private:
    bool m_ReadingLine = false;
    bool m_CutShort = false;
};

// The file of a resource as the resource root names it, for messages.
std::string FileOf(uint32_t id)
{
    ResourceManager* manager = ResourceManager::GetSingletonPtr();
    Resource* resource = manager != nullptr ? manager->GetResource(id) : nullptr;
    return resource != nullptr ? resource->GetFileRelativePath() : std::string("no file");
}

// Runs OGRE's serializer on the resource's bytes; false (logged with the file's
// path) when the file does not read whole, holds what OGRE cannot take or OGRE
// fails on it.
template <typename Import>
bool ImportWhole(BinaryResource& resource, OgreFileKind kind, uint32_t id, Import&& import)
{
    const char* typeName = kind == OgreFileKind::MESH ? RESOURCE_TYPE_MESH : RESOURCE_TYPE_SKELETON;
    const std::string file = FileOf(id);
    if (!ChunksFillFile(resource.GetBytes(), kind)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The %s resource %u (%s) is cut short or no OGRE file", typeName, id,
                          file.c_str());
        return false;
    }
    const std::string refusal = OgreFileRefusal(resource.GetBytes(), kind);
    if (!refusal.empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The %s resource %u (%s) is refused: %s", typeName, id, file.c_str(),
                          refusal.c_str());
        return false;
    }
    try {
        auto stream = std::make_shared<WholeFileStream>(resource.GetBytes());
        import(Ogre::DataStreamPtr(stream));
        if (stream->ReadWhole())
            return true;
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The %s resource %u (%s) is cut short", typeName, id, file.c_str());
    } catch (const Ogre::Exception& error) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The %s resource %u (%s) is broken: %s", typeName, id, file.c_str(),
                          error.getDescription().c_str());
    } catch (const std::exception& error) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The %s resource %u (%s) is broken: %s", typeName, id, file.c_str(),
                          error.what());
    }
    return false;
}
// Whether every bone the mesh's vertices are assigned to is a bone of the
// skeleton: the renderer takes each bone's matrix by that number.
bool BonesWithin(const Ogre::Mesh& mesh, unsigned short bones)
{
    auto within = [bones](const Ogre::Mesh::VertexBoneAssignmentList& assignments) {
        for (const auto& assignment : assignments)
            if (assignment.second.boneIndex >= bones)
                return false;
        return true;
    };
    if (!within(mesh.getBoneAssignments()))
        return false;
    for (const Ogre::SubMesh* sub : mesh.getSubMeshes())
        if (!within(sub->getBoneAssignments()))
            return false;
    return true;
}

// OGRE frees a mesh's parts only when it was loaded, which a mesh refused half-way
// through its file never is.
void FreeHalfReadMesh(Ogre::Mesh& mesh)
{
    while (mesh.getNumSubMeshes() > 0)
        mesh.destroySubMesh(0);
    delete mesh.sharedVertexData;
    mesh.sharedVertexData = nullptr;
    mesh.removeAllAnimations();
    mesh.removeAllPoses();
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

bool OgreResourceLoader::IsSkeletonResource(uint32_t resource)
{
    ResourceManager& manager = ResourceManager::GetSingleton();
    return manager.HaveResource(resource) &&
           manager.GetResourceTypeName(manager.GetResourceType(resource)) == RESOURCE_TYPE_SKELETON;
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
    const bool read = ImportWhole(*binary, OgreFileKind::SKELETON, skeletonResource, [&](Ogre::DataStreamPtr stream) {
        Ogre::SkeletonSerializer().importSkeleton(stream, skeleton.get());
    });
    // Only a loaded skeleton frees its bones and tracks when it goes, read whole or
    // not, and OGRE loads a manual one only when a mesh asks for it. Loading it
    // reads nothing more.
    skeleton->load();
    if (!read) {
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
    // A skeleton named but broken leaves the mesh unusable, not unskinned. An id of
    // another kind names no skeleton (the runtime build's "none" is 0, which may be
    // a game's first document).
    std::string skeleton;
    if (IsSkeletonResource(skeletonResource)) {
        if (!GetSkeleton(skeletonResource)) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The mesh resource %u is refused: its skeleton %u does not load",
                              meshResource, skeletonResource);
            return Ogre::MeshPtr();
        }
        skeleton = SkeletonName(skeletonResource);
    }
    Ogre::MeshPtr mesh = meshes.createManual(name, Ogre::RGN_DEFAULT);
    bool read = ImportWhole(*binary, OgreFileKind::MESH, meshResource, [&](Ogre::DataStreamPtr stream) {
        LinkingListener linking(skeleton);
        Ogre::MeshSerializer serializer;
        serializer.setListener(&linking);
        serializer.importMesh(stream, mesh.get());
        mesh->load();
    });
    if (read && !skeleton.empty() && !BonesWithin(*mesh, GetSkeleton(skeletonResource)->getNumBones())) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                          "The mesh resource %u (%s) is refused: its vertices name bones the "
                          "skeleton %u lacks",
                          meshResource, FileOf(meshResource).c_str(), skeletonResource);
        read = false;
    }
    if (!read) {
        FreeHalfReadMesh(*mesh);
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
