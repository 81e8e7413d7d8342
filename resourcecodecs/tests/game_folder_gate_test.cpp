// Tests of a resource root with links out of it: nothing outside is removed at start, nor read in a player.
#include "ResourceRootFixture.h"
#include "ServedGame.h"
#include "StringHelper.h"
#include "TextEntity.h"
#include "WaysOutOfAGame.h"

#include <filesystem>
#include <string>

namespace ns_zarn::test {
namespace {

namespace fs = std::filesystem;

// The fixture's root with two ways out: the text resource's file is named
// "home/bashrc", "home" being a link to the user's home folder, which holds files
// that look like what killed writes of "bashrc" leave ("." + name + "." + six
// letters); the "json" folder is a link to a folder of documents outside, holding one
// that looks like a killed write of "1024.json".
class GameFolderGate : public ResourceRootFixture {
protected:
    GameFolderGate() : m_WaysOut(m_Home.Path(), m_Documents.Path())
    {
        for (const char* file : {"bashrc", ".bashrc.backup", ".bashrc.Ab12Cd"})
            WriteWholeFile(m_Home / file, std::string("the user's ") + file);
        WriteWholeFile(m_Documents / ".1024.json.abc123", "the user's own");
        m_WaysOut.LinkInto(m_Root.Path());
        WriteScript(StringHelper::ReplaceAll(Script(), "text/1025.text", "home/bashrc"));
    }

    TestFolder m_Home;
    TestFolder m_Documents;
    WaysOutOfAGame m_WaysOut;
};

TEST_F(GameFolderGate, StartingRemovesNothingOutsideTheRoot)
{
    ASSERT_TRUE(WriteWholeFile(m_Root / ".ResourceScript.script.Ty34Ui", "half a save"));
    Start();
    EXPECT_EQ(m_WaysOut.Outside(), m_WaysOut.AsLinked());
    EXPECT_EQ(m_WaysOut.Outside().count(".bashrc.backup"), 1u);
    EXPECT_EQ(m_WaysOut.Outside().count("documents/.1024.json.abc123"), 1u);
    // The root's own left-overs still go.
    EXPECT_FALSE(PathExists(m_Root / ".ResourceScript.script.Ty34Ui"));
}

TEST_F(GameFolderGate, APlayerReadsNoResourceFromOutsideTheGame)
{
    // In the editor a designer's links are followed, as they always were.
    Start();
    ASSERT_TRUE(m_Manager->LoadResource(1025, false, 1));
    EXPECT_EQ(*dynamic_cast<TextEntity*>(m_Manager->GetResourceEntity(1025))->GetEntityPtr(), "the user's bashrc");
    m_Manager->Uninitilize(true);

    const ServedGame served({m_Manager->GetRootFolder()});
    Start();
    for (uint32_t handle : {1024u, 1025u, 1026u}) {
        SCOPED_TRACE(handle);
        EXPECT_FALSE(m_Manager->LoadResource(handle, false, 1));
        EXPECT_FALSE(m_Manager->IsLoaded(handle));
        EXPECT_EQ(m_Manager->CreateResourceStream(handle), nullptr);
        EXPECT_EQ(m_Manager->LoadDataStream(handle), nullptr);
        m_Manager->UnloadDataStream(handle);
    }
    // A file of the game's own is read.
    fs::remove(m_Root / "json");
    fs::create_directory(m_Root / "json");
    fs::copy_file(m_Documents / "1024.json", m_Root / "json/1024.json");
    EXPECT_TRUE(m_Manager->LoadResource(1024, false, 1));
    EXPECT_EQ(m_WaysOut.Outside(), m_WaysOut.AsLinked());
}

} // namespace
} // namespace ns_zarn::test
