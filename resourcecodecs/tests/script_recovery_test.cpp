// Tests of starting on a resource script that cannot be read: every copy set aside
// stays, the resources come back from a backup that reads, and the manager says
// what it did.
#include "CoreLog.h"
#include "JsonStreamIO.h"
#include "LogCapture.h"
#include "Resource.h"
#include "ResourceManagerLog.h"
#include "ResourceRootFixture.h"
#include "ServedGame.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ns_zarn::test {
namespace {

namespace fs = std::filesystem;

// What stands under a name, links not followed: a link's target, a file's bytes (the
// size of one past a mebibyte, never read), or the kind of anything else (a pipe is
// never opened).
std::string Entry(const fs::path& path)
{
    const fs::file_status status = fs::symlink_status(path);
    switch (status.type()) {
    case fs::file_type::symlink:
        return "link to " + fs::read_symlink(path).string();
    case fs::file_type::regular:
        if (const uintmax_t size = fs::file_size(path); size > (uintmax_t{1} << 20))
            return "file of " + std::to_string(size) + " bytes";
        return "file holding " + ReadWholeFile(path);
    case fs::file_type::fifo:
        return "pipe";
    case fs::file_type::directory:
        return "folder";
    case fs::file_type::not_found:
        return "nothing";
    default:
        return "something else";
    }
}

// A script that begins as JSON and holds a byte more than a JSON document may have.
void PastTheBound(const fs::path& script)
{
    ASSERT_TRUE(WriteWholeFile(script, "{ \"Resource\" : {} }"));
    fs::resize_file(script, JsonStreamIO::DOCUMENT_BOUND.bytes + 1);
}

class ScriptRecoveryTest : public ResourceRootFixture {
protected:
    std::string Aside(const std::string& suffix = "") const
    {
        return m_Root / ("ResourceScript.script.corrupt" + suffix);
    }
    // The first half of the script as it is now, as a cut copy leaves it.
    std::string CutScript() const
    {
        const std::string whole = Script();
        WriteScript(whole.substr(0, whole.size() / 2));
        return whole.substr(0, whole.size() / 2);
    }
    bool HasTheFixtureResources() const
    {
        Resource* settings = m_Manager->GetResource(1024);
        return settings != nullptr && settings->GetName() == "settings" && m_Manager->GetResource(1026) != nullptr;
    }
};

// A script cut twice without a backup: both cut copies stay, each start says where
// its copy went.
TEST_F(ScriptRecoveryTest, EachUnreadableScriptIsKeptAndEachStartSaysWhere)
{
    const std::string firstCut = CutScript();
    LogCapture log(RESOURCE_MANAGER_LOGGER);
    Start();
    ResourceScriptRecovery recovery = m_Manager->GetScriptRecovery();
    EXPECT_TRUE(recovery.unreadable);
    EXPECT_EQ(recovery.setAsidePath, Aside());
    EXPECT_EQ(recovery.restoredFrom, "");
    EXPECT_EQ(m_Manager->GetResource(1024), nullptr);
    EXPECT_TRUE(log.Contains("set the unreadable script aside as [" + Aside() + "] and starts without resources"))
        << log.Text();
    m_Manager->Uninitilize(true);

    const std::string secondCut = "{ \"Resource\" : { \"1025\" : ";
    WriteScript(secondCut);
    Start();
    recovery = m_Manager->GetScriptRecovery();
    EXPECT_TRUE(recovery.unreadable);
    EXPECT_EQ(recovery.setAsidePath, Aside(".1"));
    EXPECT_EQ(ReadWholeFile(Aside()), firstCut);
    EXPECT_EQ(ReadWholeFile(Aside(".1")), secondCut);
    // The empty start is saved as a valid script; the copies stay as they are.
    ASSERT_TRUE(m_Manager->Save());
    EXPECT_EQ(ReadWholeFile(Aside()), firstCut);
    EXPECT_EQ(ReadWholeFile(Aside(".1")), secondCut);
}

// After a save the backup holds the script whole: a script cut later is rebuilt
// from it, and nothing of the registry is lost.
TEST_F(ScriptRecoveryTest, ACutScriptIsRebuiltFromItsWholeBackup)
{
    Start();
    ASSERT_TRUE(m_Manager->Save());
    const std::string saved = Script();
    m_Manager->Uninitilize(true);

    const std::string cut = CutScript();
    Start();
    const ResourceScriptRecovery& recovery = m_Manager->GetScriptRecovery();
    EXPECT_TRUE(recovery.unreadable);
    EXPECT_EQ(recovery.setAsidePath, Aside());
    EXPECT_EQ(recovery.restoredFrom, m_Root / SCRIPT_BACKUP);
    EXPECT_TRUE(HasTheFixtureResources());
    EXPECT_EQ(ReadWholeFile(Aside()), cut);
    EXPECT_EQ(Script(), saved);
    EXPECT_EQ(ReadWholeFile(m_Root / SCRIPT_BACKUP), saved);

    // The next start reads the script again and has nothing to tell.
    m_Manager->Uninitilize(true);
    Start();
    EXPECT_FALSE(m_Manager->GetScriptRecovery().unreadable);
    EXPECT_EQ(m_Manager->GetScriptRecovery().setAsidePath, "");
    EXPECT_TRUE(HasTheFixtureResources());
}

// Both builds also take the editor's backup, "ResourceScript.backup": a player
// started in the editor's folder finds the editor's saves there.
TEST_F(ScriptRecoveryTest, TheEditorsBackupServesBothBuilds)
{
    WriteWholeFile(m_Root / "ResourceScript.backup", Script());
    CutScript();
    Start();
    EXPECT_EQ(m_Manager->GetScriptRecovery().restoredFrom, m_Root / "ResourceScript.backup");
    EXPECT_TRUE(HasTheFixtureResources());
}

// A backup that does not read either is left as it is, and the start is an empty
// one; a whole script or a missing one is no recovery at all.
TEST_F(ScriptRecoveryTest, AnUnreadableBackupLeavesAnEmptyStartAndItselfUnchanged)
{
    const std::string brokenBackup = "{ \"Group\" : ";
    WriteWholeFile(m_Root / SCRIPT_BACKUP, brokenBackup);
    CutScript();
    Start();
    EXPECT_TRUE(m_Manager->GetScriptRecovery().unreadable);
    EXPECT_EQ(m_Manager->GetScriptRecovery().restoredFrom, "");
    EXPECT_EQ(m_Manager->GetResource(1024), nullptr);
    EXPECT_FALSE(PathExists(m_Root / "ResourceScript.script"));
    EXPECT_EQ(ReadWholeFile(m_Root / SCRIPT_BACKUP), brokenBackup);
    EXPECT_FALSE(PathExists(Aside(".1")));
}

#ifdef VELTANE_RUNTIME_BUILD
// The player's own backup that does not read is passed over, untouched, for the
// editor's one that does.
TEST_F(ScriptRecoveryTest, ABackupThatDoesNotReadIsPassedOverForTheNext)
{
    const std::string brokenBackup = "{ \"Group\" : ";
    WriteWholeFile(m_Root / SCRIPT_BACKUP, brokenBackup);
    WriteWholeFile(m_Root / "ResourceScript.backup", Script());
    CutScript();
    Start();
    EXPECT_EQ(m_Manager->GetScriptRecovery().restoredFrom, m_Root / "ResourceScript.backup");
    EXPECT_TRUE(HasTheFixtureResources());
    EXPECT_EQ(ReadWholeFile(m_Root / SCRIPT_BACKUP), brokenBackup);
    EXPECT_EQ(Script(), ReadWholeFile(m_Root / "ResourceScript.backup"));
}
#endif

TEST_F(ScriptRecoveryTest, AReadableOrMissingScriptIsNoRecovery)
{
    Start();
    EXPECT_FALSE(m_Manager->GetScriptRecovery().unreadable);
    m_Manager->Uninitilize(true);
    std::filesystem::remove(m_Root / "ResourceScript.script");
    Start();
    EXPECT_FALSE(m_Manager->GetScriptRecovery().unreadable);
    EXPECT_EQ(m_Manager->GetScriptRecovery().setAsidePath, "");
    EXPECT_FALSE(PathExists(Aside()));
}

// A script the game's file gate refuses was never read, so nothing says it is damaged:
// it stays where it is at every start, named in the log with the reason, is neither set
// aside nor saved over, and no backup is copied over it. A player refuses a link out of
// the game's folders; both builds refuse what is no regular file, and a script past the
// bound of a JSON document (a sparse file, measured and never read).
TEST_F(ScriptRecoveryTest, AScriptTheGateRefusesStaysWhereItIsAtEveryStart)
{
    TestFolder outside;
    const fs::path script = m_Root / "ResourceScript.script";
    const std::string whole = Script();
    struct CASE {
        const char* what;
        std::function<void(const fs::path& script)> make;
        bool served; // a player's gate, serving the root
        const char* reason;
    };
    const CASE cases[] = {
        {"a link out of the game",
         [&](const fs::path& script) {
             WriteWholeFile(outside / "ResourceScript.script", whole);
             fs::create_symlink(outside / "ResourceScript.script", script);
         },
         true, "leads out of the folders"},
        {"a pipe in a player", [](const fs::path& script) { ASSERT_EQ(::mkfifo(script.c_str(), 0600), 0); }, true,
         "not a regular file"},
        {"a pipe in the editor", [](const fs::path& script) { ASSERT_EQ(::mkfifo(script.c_str(), 0600), 0); }, false,
         "not a regular file"},
        {"a folder", [](const fs::path& script) { fs::create_directory(script); }, false, "not a regular file"},
        {"a link to nothing", [](const fs::path& script) { fs::create_symlink("gone/ResourceScript.script", script); },
         false, "missing"},
        {"a script past the bound in a player", PastTheBound, true, "a JSON document may have"},
        {"a script past the bound in the editor", PastTheBound, false, "a JSON document may have"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        m_Manager->Uninitilize(true);
        fs::remove(script);
        // A backup that reads, which is not to be copied over the refused script.
        WriteWholeFile(m_Root / SCRIPT_BACKUP, whole);
        c.make(script);
        const std::string before = Entry(script);
        std::optional<ServedGame> served;
        if (c.served)
            served.emplace(std::vector<std::string>{m_Root.Path()});

        for (int start = 0; start < 2; ++start) {
            LogCapture log(RESOURCE_MANAGER_LOGGER);
            m_Manager->Uninitilize(true);
            Start();
            const ResourceScriptRecovery& recovery = m_Manager->GetScriptRecovery();
            EXPECT_TRUE(recovery.unreadable);
            EXPECT_NE(recovery.refusal.find(c.reason), std::string::npos) << recovery.refusal;
            EXPECT_EQ(recovery.setAsidePath, "");
            EXPECT_EQ(recovery.restoredFrom, "");
            EXPECT_EQ(m_Manager->GetResource(1024), nullptr);
            EXPECT_FALSE(m_Manager->Save());
            EXPECT_EQ(Entry(script), before);
            EXPECT_FALSE(PathExists(Aside()));
            EXPECT_EQ(ReadWholeFile(m_Root / SCRIPT_BACKUP), whole);
            const std::string said = log.Text();
            EXPECT_NE(said.find("[" + m_Manager->GetRootFolder() + "/ResourceScript.script]: it"), std::string::npos)
                << said;
            EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        }
    }
}

// The editor serves no folders: a designer's script reached through a link is read as
// it always was.
TEST_F(ScriptRecoveryTest, TheEditorReadsAScriptThroughALinkOut)
{
    TestFolder outside;
    const fs::path script = m_Root / "ResourceScript.script";
    fs::copy_file(script, outside / "ResourceScript.script");
    fs::remove(script);
    fs::create_symlink(outside / "ResourceScript.script", script);
    Start();
    EXPECT_FALSE(m_Manager->GetScriptRecovery().unreadable);
    EXPECT_TRUE(HasTheFixtureResources());
}

// A damaged script is set aside all the same when its backups are refused: each backup
// is judged by the gate like any file, not read, left as it is and named with the
// reason, and the start is an empty one.
TEST_F(ScriptRecoveryTest, ABackupTheGateRefusesIsNeitherReadNorChanged)
{
    TestFolder outside;
    WriteWholeFile(outside / "backup", Script());
    struct CASE {
        const char* what;
        std::function<void(const fs::path& backup)> make;
        bool served; // a player's gate, serving the root
        const char* reason;
    };
    const auto pipe = [](const fs::path& backup) { ASSERT_EQ(::mkfifo(backup.c_str(), 0600), 0); };
    const CASE cases[] = {
        {"a link out of the game", [&](const fs::path& backup) { fs::create_symlink(outside / "backup", backup); },
         true, "it leads out of the folders"},
        {"a pipe in a player", pipe, true, "it is not a regular file"},
        {"a pipe in the editor", pipe, false, "it is not a regular file"},
    };
    const std::string whole = Script();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        m_Manager->Uninitilize(true);
        fs::remove(Aside());
        WriteScript(whole);
        CutScript();
        for (const char* name : {SCRIPT_BACKUP, "ResourceScript.backup"}) {
            fs::remove(m_Root / name);
            c.make(m_Root / name);
        }
        const std::string before = Entry(m_Root / SCRIPT_BACKUP);
        std::optional<ServedGame> served;
        if (c.served)
            served.emplace(std::vector<std::string>{m_Root.Path()});
        LogCapture log(std::vector<std::string>{RESOURCE_MANAGER_LOGGER, CORE_LOGGER});
        Start();
        const ResourceScriptRecovery& recovery = m_Manager->GetScriptRecovery();
        EXPECT_EQ(recovery.setAsidePath, Aside());
        EXPECT_EQ(recovery.restoredFrom, "");
        EXPECT_EQ(m_Manager->GetResource(1024), nullptr);
        EXPECT_EQ(Entry(m_Root / SCRIPT_BACKUP), before);
        EXPECT_EQ(Entry(m_Root / "ResourceScript.backup"), before);
        EXPECT_EQ(ReadWholeFile(outside / "backup"), whole);
        const std::string said = log.Text(CORE_LOGGER);
        EXPECT_NE(said.find(m_Manager->GetRootFolder() + "/" + SCRIPT_BACKUP + ": " + c.reason), std::string::npos)
            << said;
    }
}

} // namespace
} // namespace ns_zarn::test
