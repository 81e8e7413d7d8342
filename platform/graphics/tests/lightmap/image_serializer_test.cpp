// Tests of the "texture/png" serializer.
#include "ForgedPictures.h"
#include "GraphicsLog.h"
#include "Image.h"
#include "ImageSerializer.h"
#include "LogCapture.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ns_zarn {
namespace {

// The fixture writes a resource script that gives "texture/png" the number 13 and the permanent
// folder "textures". It starts the manager on that folder and registers the serializer.
class ImageSerializerTest : public ::testing::Test {
protected:
    ImageSerializerTest()
    {
        test::WriteWholeFile(m_Root / "ResourceScript.script",
                             R"({ "ResourceType" : { "texture/png" : 13 },
                                  "ResourceFileSystem" : { "permanent" : { "texture/png" : "textures" } } })");
        m_Manager.Initilize(m_Root.Path());
        m_Manager.AddResourceSerializer(&m_Serializer);
    }
    // Uninitilize runs in the destructor body, before any member is destroyed, so the serializer
    // is still alive while the manager shuts down.
    ~ImageSerializerTest() override { m_Manager.Uninitilize(true); }

    test::TestFolder m_Root;
    ResourceManager m_Manager;
    ImageSerializer m_Serializer;
};

TEST_F(ImageSerializerTest, DumpWritesAPngFileThatLoadsBackAsTheSameImage)
{
    // The type is given in a different letter case from the script, and an id is still expected.
    const uint32_t id = m_Manager.CreateResource("Texture/PNG", "map", false);
    // 0xFFFFFFFF is the id that marks a failed creation.
    ASSERT_NE(id, 0xFFFFFFFFu);
    auto* image = new Image();
    image->SetWidth(3);
    image->Setheight(2);
    image->SetPixelFormat(PIXEL_FORMAT_L16);
    image->SetEntityType("texture/png");
    // The values span the whole 16-bit range, so a swapped byte order or a cut to 8 bits would
    // make the final memcmp fail.
    const uint16_t texels[6] = {0, 1000, 2000, 30000, 40000, 65535};
    void* data = std::malloc(sizeof(texels));
    std::memcpy(data, texels, sizeof(texels));
    image->SetDataPointer(data);
    EXPECT_EQ(m_Manager.SetResourceEntity(id, image), nullptr);
    ASSERT_TRUE(m_Manager.DumpResource(id, false, 1));
    // Unloading first means the load below must come from the written file.
    m_Manager.UnloadResource(id);
    EXPECT_FALSE(m_Manager.IsLoaded(id));

    const std::string file = test::ReadWholeFile(m_Root / m_Manager.GetResource(id)->GetFileRelativePath());
    ASSERT_GT(file.size(), 8u);
    // These are the eight signature bytes that every PNG file starts with.
    EXPECT_EQ(file.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);

    ASSERT_TRUE(m_Manager.LoadResource(id, false, 1));
    auto* loaded = dynamic_cast<Image*>(m_Manager.GetResourceEntity(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetWidth(), 3u);
    EXPECT_EQ(loaded->GetHeight(), 2u);
    EXPECT_EQ(std::memcmp(loaded->GetDataPointer(), texels, sizeof(texels)), 0);
    m_Manager.UnloadResource(id);
}

// An image with no size and no texels is given, and Dump must report failure.
TEST_F(ImageSerializerTest, AnImageWithoutTexelsIsNotWritten)
{
    const uint32_t id = m_Manager.CreateResource("texture/png", "empty", false);
    auto* image = new Image();
    image->SetPixelFormat(PIXEL_FORMAT_L8);
    m_Manager.SetResourceEntity(id, image);
    EXPECT_FALSE(m_Manager.DumpResource(id, false, 1));
    m_Manager.UnloadResource(id);
}

// A grey PNG whose header says 20000 x 20000 pixels (400 MB decoded, in a file of a
// hundred bytes) is refused before it is decoded, named in the log with its size.
TEST_F(ImageSerializerTest, APngOfMorePixelsThanAPictureMayHaveIsRefusedUndecoded)
{
    const std::string png = test::ForgedPng(20000, 20000, true);
    const uint32_t id =
        m_Manager.CreateResourceByBytes(std::vector<uint8_t>(png.begin(), png.end()), "texture/png", "vast", false);
    ASSERT_NE(id, 0xFFFFFFFFu);
    // The log is captured before the load so that the refusal message is caught.
    test::LogCapture log(GRAPHICS_LOGGER);
    EXPECT_FALSE(m_Manager.LoadResource(id, false, 1));
    EXPECT_EQ(m_Manager.GetResourceEntity(id), nullptr);
    // The message has to name the file, the size it claims and the 16384 x 16384 limit.
    EXPECT_TRUE(log.Contains(m_Manager.GetResource(id)->GetFileRelativePath() +
                             " is refused: it is 20000 x 20000 pixels, more than the 16384 x 16384 a picture may have"))
        << log.Text();
}

} // namespace
} // namespace ns_zarn
