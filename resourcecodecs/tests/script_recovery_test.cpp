// Tests of starting on a resource script that cannot be read: every copy set aside
// stays, the resources come back from a backup that reads, and the manager says
// what it did.
#include "LogCapture.h"
#include "Resource.h"
#include "ResourceManagerLog.h"
#include "ResourceRootFixture.h"

namespace ns_zarn::test {
namespace {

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

} // namespace
} // namespace ns_zarn::test
