// Tests of what the engine says about documents it cannot take or cannot write, and of
// the left-overs of killed saves.
#include "FileSizeLimit.h"
#include "ProjectFixture.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ns_zarn::test {

namespace {

class DocumentProblemsTest : public ProjectFixture {
protected:
    // The sample's game document with the hero's name "Aria" written as these bytes.
    std::string GameDocumentNaming(const std::string& name) const
    {
        std::string text = m_SampleGameDocument;
        const size_t at = text.find("\"Aria\"");
        EXPECT_NE(at, std::string::npos);
        return text.replace(at + 1, 4, name);
    }

    // The one problem the list holds for the file.
    static const ObjectDocumentProblem* ProblemOf(const std::vector<ObjectDocumentProblem>& problems,
                                                  const std::string& file)
    {
        for (const ObjectDocumentProblem& problem : problems)
            if (problem.document == file)
                return &problem;
        return nullptr;
    }

    // The save's own files in the json folder: backups and what a copy leaves.
    std::vector<std::string> SaveLeftOvers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Project / "json")) {
            const std::string name = entry.path().filename().string();
            if (name.find(".backup") != std::string::npos || name[0] == '.')
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Edits of both parties that a later save must keep.
    void EditBothParties()
    {
        Object(SCENE).SetProperty(Prop(P_NAME), "renamed harbour");
        if (m_Engine.HaveObject(HERO))
            Object(HERO).SetProperty(Prop(P_NAME), "Aria the Bold");
        m_Engine.DestoryIObject(BRUTUS);
    }

    const std::string m_SampleGameDocument = ReadJsonFile("3.json");
};

} // namespace

// A document the engine cannot take whole builds none of its objects, is named with
// the reason when it is read and when a save skips it, and stays byte for byte.
TEST_F(DocumentProblemsTest, ADocumentThatCannotBeTakenWholeIsRefusedNamedAndLeftAsItIs)
{
    struct CASE {
        const char* what;
        std::string text;
        std::vector<std::string> reasonHolds;
    };
    const std::string game = ReadJsonFile("3.json");
    const CASE cases[] = {
        // The bytes FF FE are no UTF-8 at all, C3 would swallow the "i" after it.
        {"invalid UTF-8", GameDocumentNaming("Ar\xFF\xFE\xC3ia"), {"not UTF-8", "line 7, column 19"}},
        {"a record twice",
         game.substr(0, game.rfind('}')) + R"(, "100001" : { "id" : 100001, "class" : 10001 } })",
         {"\"100001\"", "twice", "line 67, column 3"}},
        {"a cut text", game.substr(0, game.size() / 2), {"not valid JSON"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        WriteJsonFile("3.json", c.text);
        Reopen();

        ExpectOnlyTheGameDocumentRefused(c.reasonHolds);

        EditBothParties();
        EXPECT_FALSE(m_Engine.Save());
        const std::vector<ObjectDocumentProblem> unsaved = m_Engine.GetUnsavedDocuments();
        const ObjectDocumentProblem* skipped = ProblemOf(unsaved, JsonFile("3.json"));
        ASSERT_NE(skipped, nullptr);
        EXPECT_NE(skipped->reason.find("could not be loaded"), std::string::npos) << skipped->reason;
        EXPECT_EQ(ReadJsonFile("3.json"), c.text);
        EXPECT_FALSE(PathExists(JsonFile("3.backup")));
#ifndef VELTANE_RUNTIME_BUILD
        // Nothing of it changed, so leaving it loses nothing; the other document is
        // written all the same.
        EXPECT_FALSE(skipped->changesLost);
        EXPECT_EQ(unsaved.size(), 1u);
        EXPECT_TRUE(JsonEq(JsonDocument("1.json")["200001"]["propertyData"]["1"], Json::Value("renamed harbour")));

        // An object made in its party is what the skipped save loses.
        m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ITEM), true, OBJECT_PARTY_GAME);
        EXPECT_FALSE(m_Engine.Save());
        const std::vector<ObjectDocumentProblem> losing = m_Engine.GetUnsavedDocuments();
        ASSERT_EQ(losing.size(), 1u);
        EXPECT_TRUE(losing[0].changesLost);
        EXPECT_NE(losing[0].reason.find("not saved"), std::string::npos) << losing[0].reason;
        EXPECT_EQ(ReadJsonFile("3.json"), c.text);
#else
        // No save of the game can be made from it.
        EXPECT_TRUE(skipped->changesLost);
#endif
    }
}

// A document the root names that is not there: the editor starts it empty and writes
// it at its next save; a player has nothing to make it from, so its game would lack
// all the document holds (without the metadata, every object), and it says so on
// standard error when its log configuration gives the engine no log file.
TEST_F(DocumentProblemsTest, AMissingDocumentTheRootNamesIsSaidByAPlayerOnly)
{
    const std::pair<const char*, const char*> documents[] = {
        {"0.json", "MetaData"}, {"1.json", "WorldEditObjectData"}, {"3.json", "GameObjectData"}};
    for (const auto& [file, member] : documents) {
        SCOPED_TRACE(file);
        const std::string text = ReadJsonFile(file);
        ASSERT_TRUE(std::filesystem::remove(JsonFile(file)));
        m_Engine.Uninitialize();
        ::testing::internal::CaptureStderr();
        Open();
        const std::string said = ::testing::internal::GetCapturedStderr();
#ifdef VELTANE_RUNTIME_BUILD
        EXPECT_NE(said.find("ObjectEngine: Document [" + JsonFile(file) + "] that the root document names as [" +
                            member + "] is missing"),
                  std::string::npos)
            << said;
#else
        EXPECT_EQ(said.find("is missing"), std::string::npos) << said;
#endif
        // Missing is not damaged: nothing on disk is kept from a save.
        EXPECT_TRUE(m_Engine.GetUnloadedDocuments().empty());
        WriteJsonFile(file, text);
    }
}

// A document past the bound of a JSON document is refused by its size, measured before
// a byte of it is read (a sparse file of gigabytes would take the memory whole), and
// named with its size and the bound; it stays as it was.
TEST_F(DocumentProblemsTest, ADocumentPastTheBoundIsRefusedByItsSizeUnread)
{
    const uint64_t size = uint64_t{5} << 30;
    std::filesystem::resize_file(JsonFile("3.json"), size);
    Reopen();

    ExpectOnlyTheGameDocumentRefused({"5368709120 bytes", "the 256 MiB a JSON document may have"});
    EXPECT_EQ(std::filesystem::file_size(JsonFile("3.json")), size);
}

// Well-formed UTF-8 of every length loads and is written back as it was; the forms
// Unicode rules out are refused, and never at the cost of the character after them.
TEST_F(DocumentProblemsTest, OnlyWellFormedUtf8TextIsTaken)
{
    struct CASE {
        const char* name;
        bool taken;
    };
    const CASE cases[] = {
        {"Ærø \xE6\xB8\xAF\xE5\x8F\xA3 \xF0\x9F\x9A\xA2", true}, // two, three and four bytes a character
        {"\xEF\xBF\xBD", true},                                  // the replacement character itself
        {"Harb\xFF\xFE\xC3our", false},
        {"Harb\xC3", false},         // a sequence cut by the end of the text
        {"\xC0\xAF", false},         // an overlong "/"
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xE6\xB8 ok", false},      // a sequence cut by plain text
        {"\x80 lone continuation", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = GameDocumentNaming(c.name);
        WriteJsonFile("3.json", text);
        Reopen();
        EXPECT_EQ(m_Engine.HaveObject(HERO), c.taken);
        EXPECT_EQ(m_Engine.GetUnloadedDocuments().empty(), c.taken);
        if (!c.taken)
            continue;
        EXPECT_EQ(Object(HERO)[P_NAME].AsString(), c.name);
        Object(SCENE).SetProperty(Prop(P_NAME), "touched");
        ASSERT_TRUE(m_Engine.Save());
        Reopen();
        EXPECT_EQ(Object(HERO)[P_NAME].AsString(), c.name);
    }
}

// A disk that fills up during a save: the save says which documents it did not
// write and why, the documents keep their old text, no partial backup stays, and a
// later save keeps every edit.
TEST_F(DocumentProblemsTest, AFullDiskFailsTheSaveVisiblyAndALaterSaveKeepsEverything)
{
    Open();
    const std::string game = ReadJsonFile("3.json");
    const std::string world = ReadJsonFile("1.json");
    EditBothParties();
    const EngineState edited = State();
    {
        FileSizeLimit limit(64); // every backup outgrows it
        EXPECT_FALSE(m_Engine.Save());
    }
#ifdef VELTANE_RUNTIME_BUILD
    const std::vector<std::string> written = {"5.json"};
#else
    const std::vector<std::string> written = {"1.json", "3.json"};
#endif
    const std::vector<ObjectDocumentProblem> unsaved = m_Engine.GetUnsavedDocuments();
    ASSERT_EQ(unsaved.size(), written.size());
    for (const std::string& name : written) {
        const ObjectDocumentProblem* problem = ProblemOf(unsaved, JsonFile(name));
        ASSERT_NE(problem, nullptr) << name;
        EXPECT_NE(problem->reason.find(std::strerror(EFBIG)), std::string::npos) << problem->reason;
    }
    EXPECT_EQ(ReadJsonFile("3.json"), game);
    EXPECT_EQ(ReadJsonFile("1.json"), world);
    EXPECT_EQ(SaveLeftOvers(), std::vector<std::string>{});

    ASSERT_TRUE(m_Engine.Save());
    EXPECT_TRUE(m_Engine.GetUnsavedDocuments().empty());
#ifndef VELTANE_RUNTIME_BUILD
    Reopen();
    EXPECT_EQ(State(), edited);
#endif
}

// Each document a save cannot write is named with its own reason: a read-only one says
// so, and not what a full disk would; a missing folder says it is missing. Nothing is
// written for either, and once the cause is gone a save keeps every edit.
TEST_F(DocumentProblemsTest, EachUnwrittenDocumentIsNamedWithItsOwnReason)
{
#ifdef VELTANE_RUNTIME_BUILD
    const std::string written = "5.json", backup = "5.backup";
#else
    const std::string written = "3.json", backup = "3.backup";
#endif
    struct CASE {
        const char* what;
        const char* gameDocument; // as the root document names it
        bool readOnly;
        std::string reason;
    };
    const CASE cases[] = {
        {"a read-only document", "3.json", true, "it is read-only"},
        {"a missing folder", "gone/3.json", false, std::strerror(ENOENT)},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        Json::Value root = JsonDocument("4.json");
        root["Root"]["GameObjectData"] = c.gameDocument;
        WriteJsonFile("4.json", root.toStyledString());
        const std::string before = m_SampleGameDocument;
        if (c.readOnly) {
            WriteJsonFile(written, before);
            ASSERT_EQ(::chmod(JsonFile(written).c_str(), 0444), 0);
        }
        Reopen();
        EditBothParties();
        m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_ITEM), true, OBJECT_PARTY_GAME).SetSetting(2);

        EXPECT_FALSE(m_Engine.Save());
        const std::vector<ObjectDocumentProblem> unsaved = m_Engine.GetUnsavedDocuments();
        ASSERT_EQ(unsaved.size(), 1u);
        EXPECT_NE(unsaved[0].reason.find(c.reason), std::string::npos) << unsaved[0].reason;
        for (const char* other : {"refused", "room", static_cast<const char*>(std::strerror(ENOSPC))})
            EXPECT_EQ(unsaved[0].reason.find(other), std::string::npos) << unsaved[0].reason;
        for (const std::string& left : SaveLeftOvers())
            EXPECT_NE(left[0], '.') << "a temporary file stays: " << left;
        if (!c.readOnly)
            continue;
        EXPECT_EQ(ReadJsonFile(written), before);
        EXPECT_FALSE(PathExists(JsonFile(backup)));

        ASSERT_EQ(::chmod(JsonFile(written).c_str(), 0644), 0);
        ASSERT_TRUE(m_Engine.Save());
        EXPECT_NE(ReadJsonFile(written), before);
    }
}

// A folder that cannot be written (here its place taken by a file, which holds for
// the superuser too): the save names both documents, and once the folder is back a
// save keeps every edit.
TEST_F(DocumentProblemsTest, AFolderThatCannotBeWrittenFailsTheSaveAndALaterSaveKeepsEverything)
{
    Open();
    EditBothParties();
    const EngineState edited = State();
    const std::string folder = m_Project / "json";
    std::filesystem::rename(folder, folder + ".aside");
    ASSERT_TRUE(WriteWholeFile(folder, "not a folder"));

    EXPECT_FALSE(m_Engine.Save());
    const std::vector<ObjectDocumentProblem> unsaved = m_Engine.GetUnsavedDocuments();
    ASSERT_FALSE(unsaved.empty());
    for (const ObjectDocumentProblem& problem : unsaved)
        EXPECT_NE(problem.reason.find(std::strerror(ENOTDIR)), std::string::npos) << problem.reason;

    std::filesystem::remove(folder);
    std::filesystem::rename(folder + ".aside", folder);
    ASSERT_TRUE(m_Engine.Save());
#ifndef VELTANE_RUNTIME_BUILD
    Reopen();
    EXPECT_EQ(State(), edited);
#endif
}

// Opening removes what a killed save of the project's documents left beside them;
// another program's running save, other names and other folders keep theirs.
TEST_F(DocumentProblemsTest, OpeningRemovesTheTemporaryFilesOfKilledSavesOnly)
{
    const std::vector<std::string> stale = {".1.json.Ab12Cd",   ".3.json.k9XyZ0",   ".5.json.Qw12Er",
                                            ".1.backup.Ab12Cd", ".3.backup.k9XyZ0", ".5.backup.Qw12Er"};
    const std::vector<std::string> kept = {".3.json.Run123", ".4.json.Ab12Cd", ".0.json.Ab12Cd", ".3.json.tmp",
                                           "3.json.Ab12Cd"};
    for (const std::string& name : stale)
        ASSERT_TRUE(WriteWholeFile(JsonFile(name), "the first half of a document"));
    for (const std::string& name : kept)
        ASSERT_TRUE(WriteWholeFile(JsonFile(name), "not left by a killed save"));
    ASSERT_TRUE(WriteWholeFile(m_Project / ".3.json.Ab12Cd", "the project folder itself"));
    const int running = ::open(JsonFile(".3.json.Run123").c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    Open();
    ::close(running);

    for (const std::string& name : stale)
        EXPECT_FALSE(PathExists(JsonFile(name))) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(PathExists(JsonFile(name))) << name;
    EXPECT_TRUE(PathExists(m_Project / ".3.json.Ab12Cd"));
    EXPECT_TRUE(m_Engine.HaveObject(HERO));
}

} // namespace ns_zarn::test
