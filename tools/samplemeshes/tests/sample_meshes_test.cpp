// The sample meshes and skeleton, written and read back with OGRE's serialisers.
#include "SampleMeshes.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <OGRE/OgreAnimation.h>
#include <OGRE/OgreAnimationTrack.h>
#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreDefaultHardwareBufferManager.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreBone.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSkeleton.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSkeletonSerializer.h>
#include <OGRE/OgreSubMesh.h>

#include <fstream>
#include <memory>

namespace ns_zarn::test {
namespace {

// Each test gets a fresh log manager, Root, default hardware buffer manager and test folder, with
// no render system. The writer and OGRE's serialisers run entirely in memory and on files.
class SampleMeshes : public ::testing::Test {
protected:
    SampleMeshes()
    {
        // The log is the default log and writes no file.
        m_Log.createLog("sample_meshes_test.log", true, false, true);
        m_Root.reset(new Ogre::Root("", "", ""));
        m_Buffers.reset(new Ogre::DefaultHardwareBufferManager());
        Ogre::MaterialManager::getSingleton().initialise();
    }
    ~SampleMeshes() override
    {
        // The buffer manager goes before the Root, the reverse of creation. The remaining members
        // (the folder first, then the log manager) are destroyed after this body.
        m_Buffers.reset();
        m_Root.reset();
    }

    static Ogre::DataStreamPtr Open(const std::string& path)
    {
        auto* file = new std::ifstream(path, std::ios::binary);
        // The true flag makes the data stream own and delete the ifstream when it closes.
        return Ogre::DataStreamPtr(new Ogre::FileStreamDataStream(path, file, true));
    }

    Ogre::MeshPtr ReadMesh(const std::string& file)
    {
        // The mesh read back gets its own name under "read/", so it cannot collide with a mesh
        // already in the manager.
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("read/" + file, Ogre::RGN_DEFAULT);
        Ogre::DataStreamPtr stream = Open(m_Folder / file);
        Ogre::MeshSerializer().importMesh(stream, mesh.get());
        return mesh;
    }

    Ogre::LogManager m_Log;
    std::unique_ptr<Ogre::Root> m_Root;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> m_Buffers;
    TestFolder m_Folder;
};

TEST_F(SampleMeshes, AFolderThatIsNotThereIsRefusedAndALaterWriteStillWorks)
{
    // A missing folder makes the write fail. The box mesh the writer registered under
    // "zarn/sample/box.mesh" must be gone afterwards, or the second write would meet a name
    // already taken.
    EXPECT_FALSE(samples::WriteSampleMeshes(m_Folder / "missing"));
    EXPECT_FALSE(Ogre::MeshManager::getSingleton().resourceExists("zarn/sample/box.mesh", Ogre::RGN_DEFAULT));
    EXPECT_TRUE(samples::WriteSampleMeshes(m_Folder.Path()));
}

TEST_F(SampleMeshes, BoxAndGroundReadBackWithLightMapCoordinates)
{
    ASSERT_TRUE(samples::WriteSampleMeshes(m_Folder.Path()));
    Ogre::MeshPtr box = ReadMesh(samples::BOX_FILE);
    ASSERT_EQ(box->getNumSubMeshes(), 1u);
    // There are 24 vertices, 4 per face, because each of the 6 faces has its own corners. There
    // are 36 indices: 6 faces of 2 triangles of 3 corners each.
    EXPECT_EQ(box->getSubMesh(0)->vertexData->vertexCount, 24u);
    EXPECT_EQ(box->getSubMesh(0)->indexData->indexCount, 36u);
    // An edge of 1 gives bounds of 1 in every axis.
    EXPECT_EQ(box->getBounds().getSize(), Ogre::Vector3(1.0f));
    // Texture coordinate set 1 holds the light-map coordinates.
    EXPECT_NE(
        box->getSubMesh(0)->vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, 1),
        nullptr);

    Ogre::MeshPtr ground = ReadMesh(samples::GROUND_FILE);
    // The ground is two triangles of 3 indices. Its bounds are 20 wide and flat in y.
    EXPECT_EQ(ground->getSubMesh(0)->indexData->indexCount, 6u);
    EXPECT_FLOAT_EQ(ground->getBounds().getSize().x, 20.0f);
    EXPECT_FLOAT_EQ(ground->getBounds().getSize().y, 0.0f);
}

TEST_F(SampleMeshes, TheCharacterHasTwoBonesAndTwoAnimations)
{
    ASSERT_TRUE(samples::WriteSampleMeshes(m_Folder.Path()));
    Ogre::SkeletonPtr skeleton = Ogre::static_pointer_cast<Ogre::Skeleton>(
        Ogre::SkeletonManager::getSingleton().create("read/skeleton", Ogre::RGN_DEFAULT, true));
    Ogre::DataStreamPtr stream = Open(m_Folder / samples::SKELETON_FILE);
    Ogre::SkeletonSerializer().importSkeleton(stream, skeleton.get());
    ASSERT_EQ(skeleton->getNumBones(), 2u);
    // Bone handle 1 is the arm bone.
    EXPECT_EQ(skeleton->getBone(1)->getName(), "Arm");
    ASSERT_EQ(skeleton->getNumAnimations(), 2u);
    // The tracks are looked up by handle 1, the bone the arm tracks were made for.
    EXPECT_EQ(skeleton->getAnimation("Idle")->getNodeTrack(1)->getNumKeyFrames(), 3u);
    EXPECT_EQ(skeleton->getAnimation("Wave")->getNodeTrack(1)->getNumKeyFrames(), 5u);
    EXPECT_FLOAT_EQ(skeleton->getAnimation("Wave")->getLength(), 1.0f);

    // The mesh names the skeleton file; it is made known first so the mesh can link it.
    Ogre::SkeletonManager::getSingleton().create(samples::SKELETON_FILE, Ogre::RGN_DEFAULT, true);
    Ogre::MeshPtr character = ReadMesh(samples::CHARACTER_FILE);
    EXPECT_EQ(character->getSkeletonName(), samples::SKELETON_FILE);
    const Ogre::SubMesh::VertexBoneAssignmentList& links = character->getSubMesh(0)->getBoneAssignments();
    // Half of the 48 links point at bone 1 and the rest at bone 0, the body.
    ASSERT_EQ(links.size(), 48u);
    size_t onArm = 0;
    for (const auto& link : links)
        onArm += link.second.boneIndex == 1 ? 1 : 0;
    EXPECT_EQ(onArm, 24u) << "the arm box hangs on the arm bone";
}

} // namespace
} // namespace ns_zarn::test
