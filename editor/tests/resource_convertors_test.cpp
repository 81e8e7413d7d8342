// The editor's audio and user-interface image convertors: what they accept and the
// resources they make.
#include "ConvertManager.h"
#include "EditorTestEnvironment.h"
#include "ProgramFolderStage.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "TestFolder.h"
#include "utilsmodule/audioconvertor.h"
#include "utilsmodule/uiresourceconvertor.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <string>

namespace ns_zarn {
namespace {

class ResourceConvertors : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Resources.Initilize(m_Stage.path().toStdString());
        m_Manager.AddConvertor(m_Audio, "mp3");
        m_Manager.AddConvertor(m_Audio, "wav");
        m_Manager.AddConvertor(m_Images, "jpg");
        m_Manager.AddConvertor(m_Images, "png");
        m_Manager.AddConvertor(m_Images, "gif");
    }

    void TearDown() override { m_Resources.Uninitilize(true); }

    std::string Source(const std::string& name, const std::string& content = "data")
    {
        const std::string path = m_Sources / name;
        test::WriteWholeFile(path, content);
        return path;
    }

    test::ProgramFolderStage m_Stage;
    test::TestFolder m_Sources;
    ResourceManager m_Resources;
    ConvertManager m_Manager{&m_Resources, nullptr};
    AudioConvertor* m_Audio = new AudioConvertor(&m_Manager);
    UIResourceConvertor* m_Images = new UIResourceConvertor(&m_Manager);
};

TEST_F(ResourceConvertors, CopyTheFileIntoAResourceOfItsLowerCaseType)
{
    const struct {
        const char* file;
        const char* prefix;
        const char* type;
        bool prefixed;
    } cases[] = {
        {"theme.mp3", "", "mp3", false},       {"Step.WAV", "ignored@", "wav", false},
        {"icon.png", "item@", "ui/png", true}, {"Portrait.JPG", "actor@", "ui/jpg", true},
        {"spin.gif", "", "ui/gif", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string source = Source(c.file, c.file);
        ConvertParam param;
        ASSERT_TRUE(m_Manager.Convert(source, param, c.prefix));
        const uint32_t id = m_Manager.lastResourceId;
        Resource* resource = m_Resources.GetResource(id);
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(m_Resources.GetResourceTypeName(m_Resources.GetResourceType(id)), c.type);
        EXPECT_EQ(resource->GetName(), (c.prefixed ? std::string(c.prefix) : std::string()) + source);
        EXPECT_EQ(test::ReadWholeFile(resource->GetFileAbsolutePath()), c.file);
    }
}

TEST_F(ResourceConvertors, RefuseWhatIsNotTheirsAndKeepTheLastResult)
{
    ConvertParam param;
    ASSERT_TRUE(m_Manager.Convert(Source("first.wav"), param, ""));
    const uint32_t kept = m_Manager.lastResourceId;

    // Each convertor checks the extension itself, whatever the manager hands it.
    EXPECT_FALSE(m_Audio->Convert(Source("picture.png"), param, ""));
    EXPECT_FALSE(m_Images->Convert(Source("sound.mp3"), param, ""));
    EXPECT_FALSE(m_Audio->Convert(Source("noextension"), param, ""));
    EXPECT_FALSE(m_Images->Convert(Source("png"), param, ""));
    // A source file that is not there makes no resource.
    EXPECT_FALSE(m_Manager.Convert(m_Sources / "missing.mp3", param, ""));
    EXPECT_FALSE(m_Manager.Convert(m_Sources / "missing.png", param, "item@"));

    EXPECT_EQ(m_Manager.lastResourceId, kept);
    EXPECT_TRUE(m_Resources.GetResourceByName(m_Sources / "picture.png").empty());
}

// An empty file is no sound and no picture: refused with the reason, and nothing made.
TEST_F(ResourceConvertors, RefuseAnEmptyFileAndSaySo)
{
    ConvertParam param;
    for (const char* name : {"silence.wav", "quiet.mp3", "blank.png"}) {
        SCOPED_TRACE(name);
        const std::string source = Source(name, "");
        EXPECT_FALSE(m_Manager.Convert(source, param, ""));
        EXPECT_EQ(m_Manager.GetLastError(), "the file is empty");
        EXPECT_TRUE(m_Resources.GetResourceByName(source).empty());
    }
}

// A file past the bound of its kind is refused by its size before a byte of it is read
// or copied: the game would refuse it too (music past 1 GiB, a picture past 256 MiB).
// The sources are sparse files: a RIFF header and a picture of 2 x 2 pixels followed by
// gigabytes of zeros. Nothing is copied into the resources' folder.
TEST_F(ResourceConvertors, RefuseAFilePastTheBoundOfItsKindUncopied)
{
    QByteArray picture;
    QBuffer buffer(&picture);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && QImage(2, 2, QImage::Format_RGB32).save(&buffer, "PNG"));
    const struct {
        const char* name;
        std::string start;
        uint64_t size;
        const char* bound;
    } cases[] = {
        {"riff.wav", "RIFF", uint64_t{3} << 30, "the 1024 MiB a piece of music may have"},
        {"long.mp3", "ID3", (uint64_t{1} << 30) + 1, "the 1024 MiB a piece of music may have"},
        {"padded.png", picture.toStdString(), uint64_t{3} << 30, "the 256 MiB a picture may have"},
        {"padded.gif", "GIF89a", (uint64_t{256} << 20) + 1, "the 256 MiB a picture may have"},
    };
    const auto stored = [this] {
        size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Stage.path().toStdString()))
            files += entry.is_regular_file() ? 1 : 0;
        return files;
    };
    const size_t before = stored();
    ConvertParam param;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = Source(c.name, c.start);
        std::filesystem::resize_file(source, c.size);

        EXPECT_FALSE(m_Manager.Convert(source, param, "item@"));

        EXPECT_EQ(m_Manager.GetLastError(), "it holds " + std::to_string(c.size) + " bytes, more than " + c.bound);
        EXPECT_TRUE(m_Resources.GetResourceByName(source).empty());
        EXPECT_TRUE(m_Resources.GetResourceByName("item@" + source).empty());
    }
    EXPECT_EQ(stored(), before);
}

TEST_F(ResourceConvertors, KnowTheirManager)
{
    EXPECT_EQ(m_Audio->GetConvertManager(), &m_Manager);
    ConvertManager other(&m_Resources, nullptr);
    m_Images->SetConvertManager(&other);
    EXPECT_EQ(m_Images->GetConvertManager(), &other);
    m_Images->SetConvertManager(&m_Manager);
}

} // namespace
} // namespace ns_zarn
