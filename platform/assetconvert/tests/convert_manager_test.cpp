// Dispatch by extension, ownership of the convertors and the extension rule.
#include "ConvertManager.h"
#include "FileConvertor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ns_zarn {
namespace {

// Remembers what it was asked and answers what the test chose; counts its deletion.
class RecordingConvertor : public FileConvertor {
public:
    // The counter lives outside the convertor, so a test can still read it after the manager has
    // deleted it.
    RecordingConvertor(bool answer, int* deletions) : m_Answer(answer), m_Deletions(deletions) {}
    ~RecordingConvertor() override { ++*m_Deletions; }
    bool Convert(std::string sourcePath, ConvertParam& param, const std::string& prefix) override
    {
        // Path, prefix and kind are joined with '|', so one comparison checks all three together.
        m_Calls.push_back(sourcePath + "|" + prefix + "|" + (param.isCharacterPart ? "part" : "model"));
        return m_Answer;
    }
    // Holds whatever manager it is handed, so a test can check that registering it set this.
    void SetConvertManager(ConvertManager* manager) override { m_Manager = manager; }
    ConvertManager* GetConvertManager() override { return m_Manager; }

    std::vector<std::string> m_Calls;

private:
    bool m_Answer;
    int* m_Deletions;
    ConvertManager* m_Manager = nullptr;
};

// Only the last dot counts, even when it lies in a folder name. With no dot the whole path is
// lower-cased, and a trailing dot leaves nothing.
TEST(FileConvertorExtension, IsTheLowerCasedTextAfterTheLastDot)
{
    const struct {
        const char* path;
        const char* extension;
    } cases[] = {
        {"/music/theme.MP3", "mp3"},  {"archive.tar.GZ", "gz"}, {"/folder.d/noextension", "d/noextension"},
        {"NoDotAtAll", "nodotatall"}, {"trailing.", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileConvertor::GetExtension(c.path), c.extension) << c.path;
}

TEST(ConvertManager, HandsTheFileToTheConvertorOfItsExtensionWhateverTheCase)
{
    int deletions = 0;
    // No resource manager is given, because these convertors never use one.
    ConvertManager manager(nullptr, nullptr);
    auto* audio = new RecordingConvertor(true, &deletions);
    auto* image = new RecordingConvertor(false, &deletions);
    manager.AddConvertor(audio, "mp3");
    // Registered as "WAV" yet handed "shot.wav": extensions are compared lower-cased on both
    // sides.
    manager.AddConvertor(audio, "WAV");
    manager.AddConvertor(image, "png");
    ConvertParam param;
    param.isCharacterPart = true;

    EXPECT_TRUE(manager.Convert("/in/Song.MP3", param, ""));
    EXPECT_TRUE(manager.Convert("/in/shot.wav", param, "x"));
    // The image convertor answers false, and the manager passes that answer on.
    EXPECT_FALSE(manager.Convert("/in/icon.Png", param, "item@"));

    EXPECT_EQ(audio->m_Calls, (std::vector<std::string>{"/in/Song.MP3||part", "/in/shot.wav|x|part"}));
    EXPECT_EQ(image->m_Calls, (std::vector<std::string>{"/in/icon.Png|item@|part"}));
    EXPECT_EQ(audio->GetConvertManager(), &manager);
    EXPECT_EQ(image->GetConvertManager(), &manager);
}

TEST(ConvertManager, RefusesFilesNoConvertorServes)
{
    int deletions = 0;
    ConvertManager manager(nullptr, nullptr);
    auto* audio = new RecordingConvertor(true, &deletions);
    manager.AddConvertor(audio, "mp3");
    // A null convertor registered for fbx leaves .fbx files refused.
    manager.AddConvertor(nullptr, "fbx");
    ConvertParam param;

    EXPECT_FALSE(manager.Convert("/in/model.fbx", param, ""));
    // With no dot the extension is the whole path lower-cased, "/in/mp3", which matches no
    // registration.
    EXPECT_FALSE(manager.Convert("/in/mp3", param, ""));
    EXPECT_FALSE(manager.Convert("", param, ""));
    EXPECT_TRUE(audio->m_Calls.empty());
}

TEST(ConvertManager, DeletesEachConvertorOnceWhateverItServes)
{
    int deletions = 0;
    {
        ConvertManager manager(nullptr, nullptr);
        auto* shared = new RecordingConvertor(true, &deletions);
        manager.AddConvertor(shared, "jpg");
        manager.AddConvertor(shared, "png");
        manager.AddConvertor(shared, "gif");
        // A replaced registration leaves the earlier convertor owned.
        manager.AddConvertor(new RecordingConvertor(true, &deletions), "png");
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 2);
}

TEST(ConvertManager, StartsWithoutAResultOfItsOwn)
{
    ConvertManager manager(nullptr, nullptr);
    // The manager starts with no photo groups, and the setter replaces the list as a whole.
    EXPECT_EQ(manager.lastResourceId, 0xFFFFFFFFu);
    EXPECT_TRUE(manager.GetPhotoGroupIdArray().empty());
    manager.SetPhotoGroupIdArray({7, 9});
    EXPECT_EQ(manager.GetPhotoGroupIdArray(), (std::vector<uint32_t>{7, 9}));
}

} // namespace
} // namespace ns_zarn
