// Converted models in the graphics library: the box renders in its colour and its
// photo is a real thumbnail, OGRE reads the written mesh and skeleton back, the
// puppet's animations are character clips, and a conversion on a pool thread has
// its thumbnails taken on the thread of the GL context.
#include "Character.h"
#include "ConvertManager.h"
#include "ConvertRoot.h"
#include "FbxConvertor.h"
#include "FbxFixture.h"
#include "RenderFixture.h"
#include "Resource.h"

#include <OGRE/OgreAnimation.h>
#include <OGRE/OgreAnimationTrack.h>
#include <OGRE/OgreBone.h>
#include <OGRE/OgreKeyFrame.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreSkeleton.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSkeletonSerializer.h>
#include <OGRE/OgreSubMesh.h>

#include <QEventLoop>
#include <QRunnable>
#include <QThreadPool>

namespace ns_zarn::test {
namespace {

class ConvertedModels : public RenderFixture {
protected:
    // m_Convert receives the addresses of the resource manager and of the base fixture's m_Root.
    // Members are built in declaration order, so m_Resources already exists when its manager's
    // address is taken here.
    ConvertedModels() : m_Convert(&m_Resources.Manager(), &m_Root)
    {
        // Made on this thread, the thread of the root's GL context.
        m_Convert.AddConvertor(new FbxConvertor(), "fbx");
    }
    // This body runs before any member is destroyed. Afterwards the members go in reverse order:
    // m_Convert, then m_Resources (whose destructor cleans the materials), then m_Files.
    ~ConvertedModels() override
    {
        // OGRE's meshes are made from the resources: the root goes first.
        m_Root.ShutDown();
    }

    // The photo group of the file's one model.
    uint32_t ConvertOne(const std::string& file)
    {
        ConvertParam param;
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(m_Convert.Convert(m_Files / file, param, ""));
        // Returns 0xFFFFFFFF unless the conversion produced exactly one photo group; callers
        // assert against that value. For example, a file with three models gives three ids and
        // therefore the sentinel.
        return m_Convert.GetPhotoGroupIdArray().size() == 1 ? m_Convert.GetPhotoGroupIdArray()[0] : 0xFFFFFFFF;
    }
    ResourceManager& Manager() { return m_Resources.Manager(); }
    uint32_t ModelGroup(uint32_t photoGroup) { return Manager().GetModelGroupOfPhotoGroup(photoGroup); }
    std::string FileOf(uint32_t resource) { return Manager().GetResource(resource)->GetFileAbsolutePath(); }
    QImage Photo(uint32_t photoGroup)
    {
        QImage picture;
        // If loading fails, a failure is recorded and a null image is returned, so the caller's
        // later pixel checks run on an empty picture.
        EXPECT_TRUE(picture.load(QString::fromStdString(FileOf(Manager().GetPhoto(photoGroup))), "PNG"));
        return picture;
    }
    static Ogre::DataStreamPtr Stream(const std::string& bytes)
    {
        // The stream reads straight from the string's buffer, so the string has to outlive the
        // stream; both tests keep their byte strings alive for the whole test.
        return Ogre::DataStreamPtr(new Ogre::MemoryDataStream(const_cast<char*>(bytes.data()), bytes.size()));
    }

    // The folder that holds the FBX sources written by each test.
    TestFolder m_Files;
    ConvertRoot m_Resources;
    ConvertManager m_Convert;
};

TEST_F(ConvertedModels, TheBoxRendersInItsColourAndItsPhotoShowsIt)
{
    ASSERT_TRUE(WriteBoxFbx(m_Files / "box.fbx"));
    const uint32_t photoGroup = ConvertOne("box.fbx");
    ASSERT_NE(photoGroup, 0xFFFFFFFFu);

    const uint32_t window = m_Root.CreateRenderWindow("301", VISIABLE_MASK_WORLD_EDITOR);
    m_Root.InitialiseResource();
    m_Root.SetWindowBackground(Color::BLACK, window);
    m_Root.AddLight(0, 10, 10, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE);
    // The entity is built from the model group that belongs to the photo group which ConvertOne
    // returned.
    const uint32_t box = m_Root.AddEntityByGroup(ModelGroup(photoGroup), VISIABLE_MASK_SCENE_ENTITY, 0);
    ASSERT_NE(box, GRAPHICS_NONE_ID);
    uint32_t faces = 0;
    EXPECT_TRUE(m_Root.GetObjectFaceNumber(box, faces));
    // 12 is six square faces of two triangles each, as AddBoxGeometry builds them.
    EXPECT_EQ(faces, 12u);
    // The unit cube is scaled to 4 units, so it covers the centre of the frame that the next lines
    // sample.
    m_Root.SetObjectScale(box, 4.0f);
    ASSERT_TRUE(m_Root.RenderOneFrame(window));
    const QImage frame = m_Root.GetFrameImage(window);
    const QColor centre = PixelAt(frame, WIDTH / 2, HEIGHT / 2);
    // The box's diffuse colour is (1, 0, 0) under a white light, so red dominates and green and
    // blue stay low.
    EXPECT_GT(centre.red(), 100) << "the box's red material";
    EXPECT_LT(centre.green(), 30);
    EXPECT_LT(centre.blue(), 30);
    // The corner must be within 3 of black, the background set above, showing the box does not
    // fill the frame.
    EXPECT_TRUE(Near(PixelAt(frame, 2, 2), 0, 0, 0, 3)) << "the background around it";

    // The photo is the graphics library's thumbnail of the red box.
    const QImage photo = Photo(photoGroup);
    EXPECT_EQ(photo.size(), QSize(128, 128));
    const QColor middle(photo.pixel(64, 64));
    // Red must beat blue by more than 40 at the centre, while the corner's red stays below 80.
    EXPECT_GT(middle.red(), middle.blue() + 40) << "the red box fills the middle";
    EXPECT_LT(QColor(photo.pixel(1, 1)).red(), 80);
}

TEST_F(ConvertedModels, OgreReadsTheWrittenMeshAndSkeletonBack)
{
    ASSERT_TRUE(WritePuppetFbx(m_Files / "puppet.fbx"));
    // The puppet's two bones, one clip and two-box mesh come from FbxFixture::AddPuppet and Write.
    const uint32_t modelGroup = ModelGroup(ConvertOne("puppet.fbx"));
    const std::string meshBytes = ReadWholeFile(FileOf(Manager().GetMeshFromModelGroup(modelGroup)));
    const std::string skeletonBytes = ReadWholeFile(FileOf(Manager().GetSkeletonFromModelGroup(modelGroup)));

    // Passing true makes the skeleton manual, so OGRE will not look for it in a resource location;
    // importSkeleton fills it from the bytes.
    Ogre::SkeletonPtr skeleton = Ogre::static_pointer_cast<Ogre::Skeleton>(
        Ogre::SkeletonManager::getSingleton().create("test/puppet", Ogre::RGN_DEFAULT, true));
    Ogre::DataStreamPtr stream = Stream(skeletonBytes);
    Ogre::SkeletonSerializer().importSkeleton(stream, skeleton.get());
    ASSERT_EQ(skeleton->getNumBones(), 2u);
    EXPECT_EQ(skeleton->getBone(0)->getName(), "Root");
    EXPECT_EQ(skeleton->getBone(1)->getName(), "Arm");
    EXPECT_EQ(skeleton->getBone(1)->getParent(), skeleton->getBone(0));
    // Arm sits one unit up from Root, matching the translation that Write gives the Arm node.
    EXPECT_TRUE(skeleton->getBone(1)->getPosition().positionEquals(Ogre::Vector3(0, 1, 0), 1e-4f));
    ASSERT_TRUE(skeleton->hasAnimation("Wave"));
    Ogre::Animation* wave = skeleton->getAnimation("Wave");
    // Wave has five keys a quarter second apart, so its length is (5 - 1) * 0.25 = 1.0 s.
    EXPECT_NEAR(wave->getLength(), 1.0f, 1e-4f);
    // Track handle 1 is Arm, the second bone.
    ASSERT_TRUE(wave->hasNodeTrack(1));
    Ogre::NodeAnimationTrack* track = wave->getNodeTrack(1);
    ASSERT_EQ(track->getNumKeyFrames(), 5u);
    // Key 1 is at 0.25 s, where the fixture turns Arm by 60 degrees about z.
    Ogre::TransformKeyFrame* raised = track->getNodeKeyFrame(1);
    EXPECT_NEAR(raised->getTime(), 0.25f, 1e-4f);
    EXPECT_TRUE(
        raised->getRotation().equals(Ogre::Quaternion(Ogre::Degree(60), Ogre::Vector3::UNIT_Z), Ogre::Degree(0.1f)));
    EXPECT_TRUE(raised->getScale().positionEquals(Ogre::Vector3::UNIT_SCALE, 1e-4f));

    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("test/puppet", Ogre::RGN_DEFAULT);
    stream = Stream(meshBytes);
    Ogre::MeshSerializer().importMesh(stream, mesh.get());
    ASSERT_EQ(mesh->getNumSubMeshes(), 1u);
    const Ogre::SubMesh* sub = mesh->getSubMesh(0);
    EXPECT_FALSE(sub->useSharedVertices);
    // 72 indices = 2 boxes × 12 triangles × 3 indices.
    EXPECT_EQ(sub->indexData->indexCount, 72u) << "two boxes of 12 triangles";
    EXPECT_GE(sub->vertexData->vertexCount, 24u);
    EXPECT_FALSE(sub->getBoneAssignments().empty());
    // The lower box is centred at y 0.5 and the upper one at y 1.5, both with unit edges, so
    // together they span y 0 to 2 and x, z from -0.5 to 0.5.
    EXPECT_TRUE(mesh->getBounds().getMinimum().positionEquals(Ogre::Vector3(-0.5f, 0.0f, -0.5f), 1e-4f));
    EXPECT_TRUE(mesh->getBounds().getMaximum().positionEquals(Ogre::Vector3(0.5f, 2.0f, 0.5f), 1e-4f));

    // Both managers are singletons, so the objects named "test/puppet" are removed to free those
    // names for other tests in the process.
    Ogre::MeshManager::getSingleton().remove(mesh);
    Ogre::SkeletonManager::getSingleton().remove(skeleton);
}

TEST_F(ConvertedModels, ThePuppetsAnimationsAreClipsOfACharacterMadeFromIt)
{
    const struct {
        bool (*write)(const std::string&);
        std::vector<std::string> clips;
        std::vector<uint32_t> keyframes;
    } puppets[] = {{WritePuppetFbx, {"Wave"}, {5}},
                   // A skeleton keeps its animations by name.
                   {WriteTwoClipPuppetFbx, {"Bow", "Wave"}, {3, 5}}};
    for (const auto& puppet : puppets) {
        // Each pass overwrites the same file and converts it again.
        ASSERT_TRUE(puppet.write(m_Files / "puppet.fbx"));
        const uint32_t photoGroup = ConvertOne("puppet.fbx");
        const uint32_t modelGroup = ModelGroup(photoGroup);
        // Including the clip count gives each pass its own resource name, "hero1" and then
        // "hero2".
        const uint32_t resource = m_Root.CreateCharacterResource("hero" + std::to_string(puppet.clips.size()));
        auto* character = dynamic_cast<Character*>(m_Root.GetGraphicsObject(m_Root.AddCharacter(resource, 0x281, 0)));
        ASSERT_NE(character, nullptr);
        // The part takes the photo group's name.
        const std::string partName = Manager().GetGroupName(photoGroup);
        CharacterResourceData::Component::Part* part =
            character->GetResourceData().CreateComponent("body")->CreatePart(partName);
        part->mesh = Manager().GetMeshFromModelGroup(modelGroup);
        part->material = Manager().GetMaterialFromModelGroup(modelGroup);
        part->skeleton = Manager().GetSkeletonFromModelGroup(modelGroup);
        part->photoGroup = photoGroup;
        ASSERT_TRUE(character->GetResourceData().GetComponent("body")->UsePart(partName));
        ASSERT_TRUE(character->GetResourceData().SetMainComponent("body"));
        ASSERT_TRUE(character->Refresh());

        EXPECT_EQ(character->GetAllClips(), puppet.clips);
        // The main clip is expected to be the first name in the list that GetAllClips returns.
        EXPECT_EQ(character->GetMainClipName(), puppet.clips.front());
        for (size_t c = 0; c < puppet.clips.size(); ++c) {
            EXPECT_EQ(character->GetNumKeyframes(puppet.clips[c]), puppet.keyframes[c]) << puppet.clips[c];
            // Both values start at 9, so a call that returns true without writing them fails the
            // checks below.
            uint32_t low = 9, high = 9;
            ASSERT_TRUE(character->GetStartEndKeyframe(puppet.clips[c], low, high));
            EXPECT_EQ(low, 0u);
            // The last keyframe index is count - 1: 4 for Wave and 2 for Bow.
            EXPECT_EQ(high, puppet.keyframes[c] - 1) << puppet.clips[c];
        }
    }
}

TEST_F(ConvertedModels, OnAPoolThreadTheThumbnailIsTakenOnTheGlThread)
{
    ASSERT_TRUE(WriteBoxFbx(m_Files / "box.fbx"));
    // Written on the pool thread and read only after waitForDone.
    bool converted = false;
    QEventLoop loop;
    // The job waits for the thumbnail, which this thread takes in its event loop.
    QThreadPool::globalInstance()->start(QRunnable::create([&] {
        ConvertParam param;
        converted = m_Convert.Convert(m_Files / "box.fbx", param, "");
        // A queued call runs quit on the loop's own thread, this one, once Convert has returned.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    }));
    // exec returns only when the queued quit posted by the job arrives.
    loop.exec();
    // Waits until the runnable has really finished, so its write to converted is complete before
    // it is read.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(converted);
    ASSERT_EQ(m_Convert.GetPhotoGroupIdArray().size(), 1u);
    const QColor middle(Photo(m_Convert.GetPhotoGroupIdArray()[0]).pixel(64, 64));
    // The same red-over-blue check as the box test's photo.
    EXPECT_GT(middle.red(), middle.blue() + 40) << "a rendered thumbnail, not the placeholder";
}

} // namespace
} // namespace ns_zarn::test
