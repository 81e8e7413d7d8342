#include "Image.h"
#include "ImageSerializer.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace ns_zarn {
namespace {

class ImageSerializerTest : public ::testing::Test {
protected:
    ImageSerializerTest() {
        test::WriteWholeFile(m_root / "ResourceScript.script",
                             R"({ "ResourceType" : { "texture/png" : 13 },
                                  "ResourceFileSystem" : { "permanent" : { "texture/png" : "textures" } } })");
        m_manager.Initilize(m_root.Path());
        m_manager.AddResourceSerializer(&m_serializer);
    }
    ~ImageSerializerTest() override { m_manager.Uninitilize(true); }

    test::TestFolder m_root;
    ResourceManager m_manager;
    ImageSerializer m_serializer;
};

TEST_F(ImageSerializerTest, DumpWritesAPngFileThatLoadsBackAsTheSameImage)
{
    const uint32_t id = m_manager.CreateResource("Texture/PNG", "map", false);
    ASSERT_NE(id, 0xFFFFFFFFu);
    auto* image = new Image();
    image->SetWidth(3);
    image->Setheight(2);
    image->SetPixelFormat(PIXEL_FORMAT_L16);
    image->SetEntityType("texture/png");
    const uint16_t texels[6] = {0, 1000, 2000, 30000, 40000, 65535};
    void* data = std::malloc(sizeof(texels));
    std::memcpy(data, texels, sizeof(texels));
    image->SetDataPointer(data);
    EXPECT_EQ(m_manager.SetResourceEntity(id, image), nullptr);
    ASSERT_TRUE(m_manager.DumpResource(id, false, 1));
    m_manager.UnloadResource(id);
    EXPECT_FALSE(m_manager.IsLoaded(id));

    const std::string file = test::ReadWholeFile(m_root / m_manager.GetResource(id)->GetFileRelativePath());
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(file.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);

    ASSERT_TRUE(m_manager.LoadResource(id, false, 1));
    auto* loaded = dynamic_cast<Image*>(m_manager.GetResourceEntity(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetWidth(), 3u);
    EXPECT_EQ(loaded->GetHeight(), 2u);
    EXPECT_EQ(std::memcmp(loaded->GetDataPointer(), texels, sizeof(texels)), 0);
    m_manager.UnloadResource(id);
}

TEST_F(ImageSerializerTest, AnImageWithoutTexelsIsNotWritten)
{
    const uint32_t id = m_manager.CreateResource("texture/png", "empty", false);
    auto* image = new Image();
    image->SetPixelFormat(PIXEL_FORMAT_L8);
    m_manager.SetResourceEntity(id, image);
    EXPECT_FALSE(m_manager.DumpResource(id, false, 1));
    m_manager.UnloadResource(id);
}

} // namespace
} // namespace ns_zarn
