// The sample meshes: a box, a ground plane and a two-bone character.
#include "SampleMeshes.h"

#include "MeshBuilder.h"
#include "SampleSkeleton.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSkeletonSerializer.h>

namespace ns_zarn::samples {

Ogre::MeshPtr MakeBoxMesh(const std::string& name, float edge)
{
    MeshBuilder builder;
    const float half = edge * 0.5f;
    // The box is centred on the origin, and its six faces use cells 0 to 5 of a 3 x 3 light map.
    builder.AddBox(Ogre::Vector3(-half), Ogre::Vector3(half), 0, 3);
    return builder.Build(name, "Zarn/SampleBox");
}

Ogre::MeshPtr MakeGroundMesh(const std::string& name, float edge)
{
    MeshBuilder builder;
    const float half = edge * 0.5f;
    // Seen from +y the corners run counter-clockwise, so the normal is (0, edge*edge, 0) before
    // normalising, pointing up. Cell 0 of a 1 x 1 grid spans the whole light map except the gaps.
    const Ogre::Vector3 corners[4] = {{-half, 0, half}, {half, 0, half}, {half, 0, -half}, {-half, 0, -half}};
    builder.AddQuad(corners, 0, 1);
    return builder.Build(name, "Zarn/SampleGround");
}

Ogre::MeshPtr MakeCharacterMesh(const std::string& name, const std::string& skeletonName)
{
    MeshBuilder builder;
    // The body box stands on y = 0 and the head box sits on top of it. Their cells are 0-5 and
    // 6-11 of a 4 x 4 grid, and each box moves with its own bone.
    builder.AddBox(Ogre::Vector3(-0.3f, 0.0f, -0.2f), Ogre::Vector3(0.3f, 1.0f, 0.2f), 0, 4, ROOT_BONE);
    builder.AddBox(Ogre::Vector3(-0.1f, 1.0f, -0.1f), Ogre::Vector3(0.1f, 1.8f, 0.1f), 6, 4, ARM_BONE);
    return builder.Build(name, "Zarn/SampleCharacter", skeletonName);
}

bool WriteSampleMeshes(const std::string& folder)
{
    const std::string prefix = "zarn/sample/";
    bool written = true;
    try {
        // The character mesh names its skeleton as SKELETON_FILE, so the skeleton is written under
        // that same file name.
        Ogre::SkeletonPtr skeleton = MakeTwoBoneSkeleton(SKELETON_FILE);
        Ogre::SkeletonSerializer().exportSkeleton(skeleton.get(), folder + "/" + SKELETON_FILE);
        Ogre::MeshSerializer meshes;
        meshes.exportMesh(MakeBoxMesh(prefix + BOX_FILE, 1.0f).get(), folder + "/" + BOX_FILE);
        meshes.exportMesh(MakeGroundMesh(prefix + GROUND_FILE, 20.0f).get(), folder + "/" + GROUND_FILE);
        meshes.exportMesh(MakeCharacterMesh(prefix + CHARACTER_FILE, SKELETON_FILE).get(),
                          folder + "/" + CHARACTER_FILE);
    } catch (const Ogre::Exception&) {
        // The first OGRE exception skips every export that follows it.
        written = false;
    }
    // A write that failed part-way made only some of them; OGRE aborts on removing an unknown one.
    for (const char* file : {BOX_FILE, GROUND_FILE, CHARACTER_FILE})
        if (Ogre::MeshManager::getSingleton().resourceExists(prefix + file, Ogre::RGN_DEFAULT))
            Ogre::MeshManager::getSingleton().remove(prefix + file, Ogre::RGN_DEFAULT);
    // After the call the managers hold none of these resources, whether or not every write
    // succeeded.
    if (Ogre::SkeletonManager::getSingleton().resourceExists(SKELETON_FILE, Ogre::RGN_DEFAULT))
        Ogre::SkeletonManager::getSingleton().remove(SKELETON_FILE, Ogre::RGN_DEFAULT);
    return written;
}

} // namespace ns_zarn::samples
