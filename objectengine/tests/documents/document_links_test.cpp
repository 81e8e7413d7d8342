// Tests of saving a project that holds symbolic links, as a project received in an
// archive may: nothing outside the project is written through them.
#include "ProjectFixture.h"

#include <map>
#include <vector>

namespace ns_zarn::test {

namespace {

namespace fs = std::filesystem;

const std::string NOTES = "the designer's own notes, kept outside every project\n";

class DocumentLinksTest : public ProjectFixture {
protected:
    // What stands outside the project: a file of notes, copies of the two object
    // documents, and a folder with a file in it.
    void FillOutside() const
    {
        fs::remove_all(m_Outside.Path());
        fs::create_directories(m_Outside / "shelf");
        ASSERT_TRUE(WriteWholeFile(m_Outside / "notes.txt", NOTES));
        ASSERT_TRUE(WriteWholeFile(m_Outside / "shelf/kept.txt", NOTES));
        for (const char* document : {"1.json", "3.json"})
            ASSERT_TRUE(WriteWholeFile(m_Outside / document,
                                       ReadWholeFile(OBJECT_ENGINE_SAMPLE_PROJECT "/json/" + std::string(document))));
    }

    // Every file outside with its bytes.
    std::map<std::string, std::string> OutsideFiles() const { return FilesBelow(m_Outside.Path()); }

    // The files outside that were written, made or removed since before.
    std::vector<std::string> ChangedOutside(const std::map<std::string, std::string>& before) const
    {
        std::map<std::string, std::string> now = OutsideFiles();
        std::vector<std::string> changed;
        for (const auto& [name, bytes] : before)
            if (now.count(name) == 0 || now[name] != bytes)
                changed.push_back(name);
        for (const auto& [name, bytes] : now)
            if (before.count(name) == 0)
                changed.push_back(name);
        return changed;
    }

    // The sample project as it is shipped.
    void RestoreProject()
    {
        m_Engine.Uninitialize();
        fs::remove_all(m_Project.Path());
        fs::copy(OBJECT_ENGINE_SAMPLE_PROJECT, m_Project.Path(), fs::copy_options::recursive);
    }

    void EditBothParties()
    {
        Object(SCENE).SetProperty(Prop(P_NAME), "renamed harbour");
        if (m_Engine.HaveObject(HERO)) {
            Object(HERO).SetProperty(Prop(P_NAME), "Aria the Bold");
            Object(HERO).SetSetting(2);
        }
    }

    TestFolder m_Outside;
};

} // namespace

// Each name a save writes, planted as a link to a file, a folder or nothing outside
// the project: the save puts a file of the project's own in the link's place and
// leaves everything outside byte for byte.
TEST_F(DocumentLinksTest, ALinkUnderAWrittenNameGivesWayAndWhatItLedToStaysByteForByte)
{
    struct CASE {
        const char* name;
        const char* target; // below the outside folder
    };
    const CASE cases[] = {
#ifdef VELTANE_RUNTIME_BUILD
        {"5.backup", "notes.txt"}, {"5.backup", "shelf"}, {"5.backup", "gone.txt"},
        {"5.json", "notes.txt"},   {"5.json", "shelf"},   {"5.json", "gone.txt"},
#else
        // A document that is a link is read through it, as the designer may have
        // meant; its save stays in the project.
        {"1.backup", "notes.txt"}, {"3.backup", "notes.txt"}, {"3.backup", "shelf"},
        {"3.backup", "gone.txt"},  {"1.json", "1.json"},      {"3.json", "3.json"},
#endif
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " -> " + c.target);
        RestoreProject();
        FillOutside();
        const std::map<std::string, std::string> outside = OutsideFiles();
        fs::remove(JsonFile(c.name));
        fs::create_symlink(m_Outside / c.target, JsonFile(c.name));

        Open();
        EditBothParties();
        EXPECT_TRUE(m_Engine.Save());

        EXPECT_EQ(ChangedOutside(outside), std::vector<std::string>{});
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(JsonFile(c.name))));
        // The document the name belongs to was written whole, as its backup was.
        const std::string document = std::string(c.name, 1) + ".json";
        EXPECT_FALSE(ReadJsonFile(document).empty());
        EXPECT_EQ(ReadJsonFile(document), ReadJsonFile(std::string(c.name, 1) + ".backup"));
    }
}

// A folder the documents go into that leads out of the project through a link (the
// json folder itself, or a folder a document name goes through): nothing is written
// there, and the save says so for each document.
TEST_F(DocumentLinksTest, AFolderThatLeadsOutOfTheProjectIsNotWrittenInto)
{
    struct CASE {
        const char* what;
        const char* linkedFolder; // below the project, moved outside and linked back
        const char* gameDocument;
    };
    const CASE cases[] = {
        {"the json folder", "json", "3.json"},
        {"a folder of the game document", "json/shelf", "shelf/3.json"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        RestoreProject();
        FillOutside();
        Json::Value root = JsonDocument("4.json");
        root["Root"]["GameObjectData"] = c.gameDocument;
        WriteJsonFile("4.json", root.toStyledString());
        fs::create_directories(m_Project / "json/shelf");
        fs::copy_file(JsonFile("3.json"), JsonFile("shelf/3.json"));
        fs::rename(m_Project / c.linkedFolder, m_Outside / "linked");
        fs::create_symlink(m_Outside / "linked", m_Project / c.linkedFolder);
        const std::map<std::string, std::string> outside = OutsideFiles();

        Open();
        ASSERT_TRUE(m_Engine.HaveObject(HERO)) << "the documents are read through the link";
        EditBothParties();
        EXPECT_FALSE(m_Engine.Save());

        EXPECT_EQ(ChangedOutside(outside), std::vector<std::string>{});
        const std::vector<ObjectDocumentProblem> unsaved = m_Engine.GetUnsavedDocuments();
        ASSERT_FALSE(unsaved.empty());
        for (const ObjectDocumentProblem& problem : unsaved)
            EXPECT_NE(problem.reason.find("leads out of the project"), std::string::npos) << problem.reason;
    }
}

} // namespace ns_zarn::test
