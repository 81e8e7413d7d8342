// Tests of saving a project that holds symbolic links, as a project received in an
// archive may: nothing outside the project is written through them.
#include "FileGate.h"
#include "ProjectFixture.h"
#include "ServedGame.h"

#include <functional>
#include <map>
#include <vector>

#include <sys/stat.h>

namespace ns_zarn::test {

namespace {

namespace fs = std::filesystem;

const std::string NOTES = "the designer's own notes, kept outside every project\n";

// A folder the documents go into, below the project, that is moved outside and linked
// back: the json folder itself, or a folder the game document's name goes through.
struct LinkedFolder {
    const char* what;
    const char* folder;
    const char* gameDocument; // as 4.json names it
};

const LinkedFolder LINKED_FOLDERS[] = {
    {"the json folder", "json", "3.json"},
    {"a folder of the game document", "json/shelf", "shelf/3.json"},
};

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

    // Moves what stands under name in the project outside, and links it back.
    void LinkOut(const std::string& name) const
    {
        fs::rename(m_Project / name, m_Outside / "linked");
        fs::create_symlink(m_Outside / "linked", m_Project / name);
    }

    // The sample project as shipped, its game document named by 4.json as the case
    // names it (a copy of 3.json stands in json/shelf), and the case's folder linked out.
    void LinkFolderOut(const LinkedFolder& linked)
    {
        RestoreProject();
        FillOutside();
        Json::Value root = JsonDocument("4.json");
        root["Root"]["GameObjectData"] = linked.gameDocument;
        WriteJsonFile("4.json", root.toStyledString());
        fs::create_directories(m_Project / "json/shelf");
        fs::copy_file(JsonFile("3.json"), JsonFile("shelf/3.json"));
        LinkOut(linked.folder);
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
    for (const LinkedFolder& linked : LINKED_FOLDERS) {
        SCOPED_TRACE(linked.what);
        LinkFolderOut(linked);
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

// Opening removes what killed saves left beside the documents, but never in a folder
// that leads out of the project through a link, whatever the link: the json folder
// itself, or a folder a document name goes through. What looks like a killed save's
// file there is the user's own, and stays.
TEST_F(DocumentLinksTest, OpeningRemovesNothingOutsideTheProject)
{
    for (const LinkedFolder& linked : LINKED_FOLDERS) {
        SCOPED_TRACE(linked.what);
        LinkFolderOut(linked);
        // Written through the link where it leads out.
        for (const char* left : {".3.json.abc123", ".3.backup.Ab12Cd", ".1.json.Zz99Zz", ".5.json.Qw12Er"}) {
            ASSERT_TRUE(WriteWholeFile(m_Project / (std::string("json/shelf/") + left), "the user's own"));
            ASSERT_TRUE(WriteWholeFile(JsonFile(left), "the user's own"));
        }
        const std::map<std::string, std::string> outside = OutsideFiles();

        Open();
        EXPECT_EQ(ChangedOutside(outside), std::vector<std::string>{});
        EXPECT_TRUE(m_Engine.HaveObject(HERO)) << "the documents are read through the link";
    }
}

// A player (its gate serving the game's folder) reads no document outside the game,
// however it is reached (the json folder, a document or the metadata behind a link),
// and no document that is no regular file (a pipe would hold the player): each such
// document is refused with why, builds no objects, and nothing outside is changed.
// A link that stays inside the game is followed.
TEST_F(DocumentLinksTest, APlayerReadsNoDocumentFromOutsideTheGame)
{
    struct CASE {
        const char* what;
        std::function<void()> plant;
        const char* refused; // the document named, below the json folder
        FILE_ACCESS why;
        bool heroBuilt;
    };
    const CASE cases[] = {
        {"the json folder", [&] { LinkOut("json"); }, "4.json", FILE_ACCESS::OUTSIDE, false},
        {"the game document", [&] { LinkOut("json/3.json"); }, "3.json", FILE_ACCESS::OUTSIDE, false},
        {"the metadata", [&] { LinkOut("json/0.json"); }, "0.json", FILE_ACCESS::OUTSIDE, true},
        {"a pipe",
         [&] {
             fs::remove(JsonFile("3.json"));
             ASSERT_EQ(::mkfifo(JsonFile("3.json").c_str(), 0600), 0);
         },
         "3.json", FILE_ACCESS::NOT_A_FILE, false},
        {"a link inside",
         [&] {
             fs::rename(JsonFile("3.json"), m_Project / "kept.json");
             fs::create_symlink("../kept.json", JsonFile("3.json"));
         },
         nullptr, FILE_ACCESS::ALLOWED, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        RestoreProject();
        FillOutside();
        c.plant();
        const std::map<std::string, std::string> outside = OutsideFiles();
        {
            const ServedGame served({m_Project.Path()});
            Open();
            const std::vector<ObjectDocumentProblem> unloaded = m_Engine.GetUnloadedDocuments();
            if (c.refused == nullptr) {
                EXPECT_TRUE(unloaded.empty());
            } else {
                ASSERT_EQ(unloaded.size(), 1u);
                EXPECT_EQ(unloaded[0].document, JsonFile(c.refused));
                EXPECT_EQ(unloaded[0].reason, FileGate::Describe(c.why));
            }
            EXPECT_EQ(m_Engine.HaveObject(HERO), c.heroBuilt);
            m_Engine.Uninitialize();
        }
        EXPECT_EQ(ChangedOutside(outside), std::vector<std::string>{});
    }
}

} // namespace ns_zarn::test
