// OgreResourceLoader: turns mesh and skeleton resources into OGRE meshes and skeletons.
#pragma once

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSkeleton.h>

#include <cstdint>
#include <string>

namespace ns_zarn {

class BinaryResource;

// Turns mesh and skeleton resources of the resource manager into OGRE meshes and
// skeletons, once each. OGRE names them by resource id ("zarn/mesh/12"), never by
// a name a user gave. A resource not loaded yet is loaded first.
class OgreResourceLoader {
public:
    // The mesh of a mesh resource, linked to the skeleton resource when one is given
    // (a skeleton the file names is not looked for). Null (logged) on failure: a
    // file OGRE refuses or that does not read whole (cut short), or a skeleton given
    // that does not load.
    Ogre::MeshPtr GetMesh(uint32_t meshResource, uint32_t skeletonResource);
    // A mesh by name: the mesh resource of that name, else a mesh file OGRE finds in
    // its resource folders. Null (logged) when there is neither.
    Ogre::MeshPtr GetMeshByName(const std::string& name, uint32_t& resourceId);
    Ogre::SkeletonPtr GetSkeleton(uint32_t skeletonResource);

    static std::string MeshName(uint32_t resource);
    static std::string SkeletonName(uint32_t resource);

private:
    // The loaded resource of that type, or null (logged).
    static BinaryResource* LoadBinary(uint32_t resource, const char* typeName);
    // Whether the id is that of a skeleton resource.
    static bool IsSkeletonResource(uint32_t resource);
};

} // namespace ns_zarn
