// Resources through the graphics root: loading, deleting, pictures and pausing.
#include "BinaryResource.h"
#include "GraphicsResourceTypes.h"
#include "JsonResource.h"
#include "SceneFixture.h"

#include <OGRE/OgreSkeleton.h>
#include <OGRE/OgreSkeletonManager.h>
#include <QImage>

namespace ns_zarn::test {
namespace {

// Fixture that only shortens the path to the resource manager the scene fixture holds.
class Resources : public SceneFixture {
protected:
    ResourceManager& Manager() { return m_Resources->Manager(); }
};

TEST_F(Resources, EveryGraphicsTypeIsServed)
{
    // A resource of each type is made, written and read back through its serializer.
    for (const char* type :
         {RESOURCE_TYPE_MATERIAL, RESOURCE_TYPE_PARTICLE, RESOURCE_TYPE_EFFECT, RESOURCE_TYPE_CHARACTER}) {
        // For each JSON-backed type: the manager takes the new document, and the entity it
        // replaces comes back to the caller to be deleted.
        const uint32_t id = Manager().CreateResource(type, std::string("a ") + type, false);
        auto* document = new JsonResource(type);
        document->GetDocument()["kind"] = type;
        delete Manager().SetResourceEntity(id, document);
        // Dumped, unloaded and loaded again, so the "kind" read back has passed through the type's
        // serializer and the file, not the object in memory.
        ASSERT_TRUE(Manager().DumpResource(id, false, 1)) << type;
        Manager().UnloadResource(id);
        ASSERT_TRUE(Manager().LoadResource(id, false, 1)) << type;
        auto* read = dynamic_cast<JsonResource*>(Manager().GetResourceEntity(id));
        ASSERT_NE(read, nullptr) << type;
        EXPECT_EQ(read->GetDocument()["kind"].asString(), type);
    }
    // Shader and photo resources hold raw bytes and get the same round trip.
    for (const char* type : {RESOURCE_TYPE_SHADER, RESOURCE_TYPE_PHOTO}) {
        const uint32_t id = Manager().CreateResource(type, std::string("a ") + type, false);
        auto* bytes = new BinaryResource(type);
        bytes->GetBytes() = {1, 2, 3};
        delete Manager().SetResourceEntity(id, bytes);
        ASSERT_TRUE(Manager().DumpResource(id, false, 1)) << type;
        Manager().UnloadResource(id);
        ASSERT_TRUE(Manager().LoadResource(id, false, 1)) << type;
        EXPECT_EQ(dynamic_cast<BinaryResource*>(Manager().GetResourceEntity(id))->GetBytes(),
                  (std::vector<uint8_t>{1, 2, 3}));
    }
}

TEST_F(Resources, LoadingReadiesMeshesSkeletonsAndMaterials)
{
    EXPECT_TRUE(m_Root.LoadResource(SampleResourceRoot::BOX_MESH));
    EXPECT_TRUE(m_Root.LoadResource(SampleResourceRoot::CHARACTER_SKELETON));
    EXPECT_TRUE(m_Root.LoadResource(SampleResourceRoot::RED_MATERIAL));
    // 4242 is an id no resource has, so loading fails.
    EXPECT_FALSE(m_Root.LoadResource(4242));
    EXPECT_TRUE(m_Root.RefreshRuntimeTexture("red")) << "a material name shows the material again";
    // Deleting a resource removes it from the manager and its file from the resource folder; a
    // second delete finds nothing and fails.
    EXPECT_TRUE(m_Root.DeleteResource(SampleResourceRoot::GROUND_MESH));
    EXPECT_FALSE(Manager().HaveResource(SampleResourceRoot::GROUND_MESH));
    EXPECT_FALSE(PathExists(m_Resources->Folder() / "mesh/ground.mesh"));
    EXPECT_FALSE(m_Root.DeleteResource(SampleResourceRoot::GROUND_MESH));
}

// OGRE frees a skeleton's bones and tracks only when the skeleton was loaded, and
// loads one made by hand only when a mesh asks for it: a skeleton read alone would
// keep them for good.
TEST_F(Resources, ASkeletonReadAloneIsLoaded)
{
    ASSERT_TRUE(m_Root.LoadResource(SampleResourceRoot::CHARACTER_SKELETON));
    // The skeleton is looked up in OGRE by its name built from the resource id, in the default
    // resource group.
    const Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().getByName(
        "zarn/skeleton/" + std::to_string(SampleResourceRoot::CHARACTER_SKELETON), Ogre::RGN_DEFAULT);
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(skeleton->isLoaded());
    EXPECT_GT(skeleton->getNumBones(), 0);
}

TEST_F(Resources, APictureOfAMeshBecomesItsPhotoAndLoadsAsAPng)
{
    // With a material given, the picture is stored as the photo resource already paired with the
    // box mesh, and the file reads as a 128 x 128 PNG with the red box in its centre and a dark
    // corner.
    const uint32_t photo = m_Root.TakePicture(SampleResourceRoot::BOX_MESH, SampleResourceRoot::RED_MATERIAL);
    EXPECT_EQ(photo, SampleResourceRoot::BOX_PHOTO) << "the photo of the mesh's photo group";
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(m_Resources->Folder() / "photo/1029.photo"), "PNG"));
    EXPECT_EQ(picture.size(), QSize(128, 128));
    const QColor centre(picture.pixel(64, 64));
    EXPECT_GT(centre.red(), centre.blue() + 40) << "the red box fills the middle";
    const QColor corner(picture.pixel(1, 1));
    EXPECT_LT(corner.red(), 80);

    // A mesh without a paired photo gets a new photo resource whose file also loads.
    const uint32_t character = m_Root.TakePicture(SampleResourceRoot::CHARACTER_MESH);
    ASSERT_NE(character, GRAPHICS_NONE_ID);
    EXPECT_NE(character, photo);
    EXPECT_EQ(Manager().GetResourceTypeName(Manager().GetResourceType(character)), RESOURCE_TYPE_PHOTO);
    EXPECT_TRUE(picture.load(QString::fromStdString(Manager().GetResource(character)->GetFileAbsolutePath())));
    // No picture is taken for an unknown id or for a resource that is no mesh.
    EXPECT_EQ(m_Root.TakePicture(4242), GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.TakePicture(SampleResourceRoot::RED_MATERIAL), GRAPHICS_NONE_ID) << "a material is no mesh";
}

TEST_F(Resources, PausedRenderingDrawsNothing)
{
    // With rendering paused a frame request draws nothing and reports false; turning the flag back
    // on lets frames render again.
    m_Root.SetRenderingFlag(false);
    EXPECT_FALSE(m_Root.RenderOneFrame(m_Editor));
    EXPECT_FALSE(m_Root.GetRenderingFlag());
    m_Root.SetRenderingFlag(true);
    EXPECT_TRUE(m_Root.RenderOneFrame(m_Editor));
}

} // namespace
} // namespace ns_zarn::test
