// Tests of saving the resource script safely.
#include "Resource.h"
#include "ResourceRootFixture.h"

#include <json/reader.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace ns_zarn::test {
namespace {

using ScriptSaveTest = ResourceRootFixture;

Json::Value Parse(const std::string& text)
{
    Json::Value document;
    Json::Reader reader;
    EXPECT_TRUE(reader.parse(text, document, true));
    return document;
}

TEST_F(ScriptSaveTest, SaveKeepsCommentsAndKeyOrderAndWritesItsBackup)
{
    Start();
    ASSERT_TRUE(m_Manager->Save());
    const std::string saved = Script();
    EXPECT_LT(saved.find("// Resource manager script of the codec tests"), saved.find('{'));
    // Members are written in the byte order of their keys.
    EXPECT_LT(saved.find("\"Group\""), saved.find("\"GroupType\""));
    EXPECT_LT(saved.find("\"GroupType\""), saved.find("\"Resource\""));
    EXPECT_LT(saved.find("\"ResourceFileSystem\""), saved.find("\"ResourceType\""));
    // Missing name of resource 1026 was looked up while reading and is written as null.
    EXPECT_TRUE(Parse(saved)["Resource"]["1026"]["name"].isNull());
    EXPECT_TRUE(Parse(saved)["Resource"]["1026"].isMember("name"));
    EXPECT_EQ(ReadWholeFile(m_Root / SCRIPT_BACKUP), saved);
#ifdef VELTANE_RUNTIME_BUILD
    EXPECT_FALSE(PathExists(m_Root / "ResourceScript.backup"));
#else
    EXPECT_FALSE(PathExists(m_Root / "ResourceScript.gbackup"));
#endif

    // A second start from the saved script builds the same and saves the same.
    m_Manager->Uninitilize(true);
    Start();
    ASSERT_TRUE(m_Manager->Save());
    EXPECT_EQ(Script(), saved);
}

TEST_F(ScriptSaveTest, BackupThatCannotBeWrittenLeavesTheScriptUnchanged)
{
    std::filesystem::create_directory(m_Root / SCRIPT_BACKUP);
    const std::string before = Script();
    Start();
    m_Manager->StoreGroup(m_Manager->CreateGroup(0, "bus"));
    EXPECT_FALSE(m_Manager->Save());
    EXPECT_EQ(Script(), before);
}

// The backup is cut short by a file size limit in a child process; the child
// reports whether Save said false, the parent checks the script and the backup.
TEST_F(ScriptSaveTest, ShortWriteOfTheBackupLeavesTheScriptUnchanged)
{
    const std::string before = Script();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        Start();
        // An earlier save leaves a backup of the script as it is.
        if (!m_Manager->Save())
            _exit(2);
        m_Manager->StoreGroup(m_Manager->CreateGroup(0, "a long name that makes the script larger than before"));
        const rlimit limit{static_cast<rlim_t>(before.size() / 2), static_cast<rlim_t>(before.size() / 2)};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = m_Manager->Save();
        _exit(saved ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "Save must report the failed write";
    // The script is the earlier save's, and so is the backup, whole, for a later
    // restore to take.
    const std::string saved = Script();
    EXPECT_TRUE(Parse(saved).isObject());
    EXPECT_EQ(saved.find("a long name"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(m_Root / SCRIPT_BACKUP), saved);
}

// The script or its backup planted as a link, as a folder received in an archive may
// hold one: the save writes a file of the root's own in its place, and what the link
// led to stays byte for byte.
TEST_F(ScriptSaveTest, ALinkUnderTheScriptOrItsBackupIsNeverWrittenThrough)
{
    const std::string script = Script();
    for (const char* name : {SCRIPT_BACKUP, "ResourceScript.script"}) {
        SCOPED_TRACE(name);
        TestFolder outside;
        const std::string shown = name == std::string(SCRIPT_BACKUP) ? "notes kept outside\n" : script;
        ASSERT_TRUE(WriteWholeFile(outside / "file", shown));
        std::filesystem::remove(m_Root / name);
        std::filesystem::create_symlink(outside / "file", m_Root / name);

        Start();
        m_Manager->StoreGroup(m_Manager->CreateGroup(0, "bus"));
        EXPECT_TRUE(m_Manager->Save());
        m_Manager->Uninitilize(true);

        EXPECT_EQ(ReadWholeFile(outside / "file"), shown);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(m_Root / name)));
        EXPECT_EQ(ReadWholeFile(m_Root / SCRIPT_BACKUP), Script());
        EXPECT_NE(Script().find("\"bus\""), std::string::npos);
        WriteScript(script);
    }
}

TEST_F(ScriptSaveTest, UnreadableScriptIsMovedAsideNotOverwritten)
{
    const std::string broken = "{ \"Resource\" : { \"1024\" : ";
    WriteScript(broken);
    Start();
    EXPECT_EQ(ReadWholeFile(m_Root / "ResourceScript.script.corrupt"), broken);
    EXPECT_EQ(m_Manager->GetResource(1024), nullptr);
    // The manager runs on an empty script and saves a valid one.
    const uint32_t handle = m_Manager->CreateResource("json", "fresh", false);
    EXPECT_EQ(handle, 0xFFFFFFFFu) << "no type is registered";
    ASSERT_TRUE(m_Manager->Save());
    Json::Value saved = Parse(Script());
    EXPECT_TRUE(saved.isObject());
    EXPECT_EQ(ReadWholeFile(m_Root / "ResourceScript.script.corrupt"), broken);
}

TEST_F(ScriptSaveTest, ScriptThatIsNotAnObjectIsMovedAside)
{
    WriteScript("[ 1, 2, 3 ]");
    Start();
    EXPECT_TRUE(PathExists(m_Root / "ResourceScript.script.corrupt"));
    EXPECT_TRUE(m_Manager->Save());
}

TEST_F(ScriptSaveTest, MissingScriptStartsEmpty)
{
    std::filesystem::remove(m_Root / "ResourceScript.script");
    Start();
    EXPECT_FALSE(PathExists(m_Root / "ResourceScript.script.corrupt"));
    ASSERT_TRUE(m_Manager->Save());
    EXPECT_TRUE(Parse(Script()).isObject());
}

TEST_F(ScriptSaveTest, RestoreSettingRebuildsFromTheBackup)
{
    Start();
    ASSERT_TRUE(m_Manager->Save());
    const std::string original = Script();
    m_Manager->GetResource(1024)->SetName("renamed");
    ASSERT_TRUE(m_Manager->Save());
    ASSERT_NE(Script(), original);

    WriteWholeFile(m_Root / "older.script", original);
    EXPECT_TRUE(m_Manager->RestoreSetting("older.script"));
    EXPECT_EQ(Script(), original);
    EXPECT_EQ(m_Manager->GetResource(1024)->GetName(), "settings");

    EXPECT_FALSE(m_Manager->RestoreSetting("missing.script"));
    EXPECT_EQ(Script(), original);
    EXPECT_TRUE(m_Manager->IsInitilized());
}

// Without an argument both builds restore "ResourceScript.backup"; the runtime
// build's safe save writes ".gbackup", which is not the default source.
TEST_F(ScriptSaveTest, RestoreSettingWithoutAPathReadsTheBackupInBothBuilds)
{
    Start();
    const std::string backup = R"({ "Group" : { "7" : { "name" : "from the backup" } } })";
    WriteWholeFile(m_Root / "ResourceScript.backup", backup);
    WriteWholeFile(m_Root / "ResourceScript.gbackup", R"({ "Group" : {} })");
    EXPECT_TRUE(m_Manager->RestoreSetting());
    EXPECT_EQ(Script(), backup);
    EXPECT_TRUE(m_Manager->IsInitilized());

    std::filesystem::remove(m_Root / "ResourceScript.backup");
    EXPECT_FALSE(m_Manager->RestoreSetting());
    EXPECT_EQ(Script(), backup);
}

} // namespace
} // namespace ns_zarn::test
