// Each sample project as committed, packed by the real packer as a designer packs it
// and its package played by the real player: the games show their start pages, the
// projects without a scene the page that says so, and no player says a word of the
// game's making on standard error. A document a project names that is missing is said
// there, not left to an empty game. The Harbour sample's metadata document stays the
// template's.
#include "FixtureGameRun.h"
#include "GamePicture.h"
#include "ProgramRun.h"
#include "TestFolder.h"
#include "X11WindowControl.h"
#include "X11WindowWatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

namespace fs = std::filesystem;

const fs::path SAMPLES = SAMPLES_FOLDER;

// What a played package showed and said.
struct PLAYED {
    QRgb shown = 0; // the page's colour that showed first, 0 for none
    int exitCode = -1;
    std::string errors;
};

class SamplePackages : public ::testing::Test {
protected:
    // The editor's folder as docs/lumora.md makes it to open the Harbour sample: the
    // resource root the build stages beside the editor, the sample's resources over
    // it and the meshes the sample mesh tool writes, with the game player beside it.
    fs::path HarbourEditor() const
    {
        const fs::path editor = m_Editor.Path();
        if (fs::exists(editor / "ResourceScript.script"))
            return editor;
        for (const fs::directory_entry& entry : fs::directory_iterator(EDITOR_PROGRAM_FOLDER))
            if (entry.is_directory())
                fs::copy(entry.path(), editor / entry.path().filename(), fs::copy_options::recursive);
        for (const char* file :
             {"ResourceScript.script", "VeltaneGameRoot", "VeltaneGameRootWindowed", "libShaderSynthRuntime.so"})
            fs::copy_file(fs::path(EDITOR_PROGRAM_FOLDER) / file, editor / file);
        fs::copy(SAMPLES / "harbour" / "resources", editor,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(editor / "mesh");
        const ProgramResult meshes = RunProgram(SAMPLE_MESH_GENERATOR_PROGRAM, {(editor / "mesh").string()});
        EXPECT_EQ(meshes.exitStatus, 0) << meshes.console;
        return editor;
    }

    // Packs the committed documents of the sample (its folder's "json") with the
    // editor's folder given; the package's folder, empty when the pack failed.
    fs::path Pack(const std::string& sample, const fs::path& editor) const
    {
        const fs::path project = fs::path(m_Projects.Path()) / sample;
        fs::create_directories(project);
        fs::copy(SAMPLES / sample / "json", project / "json", fs::copy_options::recursive);
        const ProgramResult packed = RunProgram(
            GAME_PACKER_PROGRAM, {editor.string(), (project / "json").string(), m_Packages.Path(), "1", "1"});
        EXPECT_EQ(packed.exitStatus, 0) << packed.console;
        const fs::path package = fs::path(m_Packages.Path()) / sample;
        return packed.exitStatus == 0 ? package : fs::path();
    }

    // Plays the package from its own folder, as a packed game is played, until one of
    // the pages shows (or not within the bound), then closes its window.
    PLAYED Play(const fs::path& package) const
    {
        ProgramLaunch launch;
        launch.program = QString::fromStdString((package / "VeltaneGameRootWindowed").string());
        launch.arguments = QStringList{QString::fromStdString(package.string()), "0"};
        launch.workingFolder = QString::fromStdString(package.string());
        launch.outputFile = QString::fromStdString(m_Outputs / "player.out");
        launch.errorFile = QString::fromStdString(m_Outputs / "player.err");
        launch.onDisplay = true;
        ProgramRun player(launch);
        EXPECT_TRUE(player.Started()) << "the program test needs an X display (xvfb-run)";
        PLAYED played;
        const unsigned long window = player.WaitForWindow(RUN_TIME_LIMIT_MS);
        if (window != 0) {
            const std::vector<QRgb> pages = {PLAY_BUTTON, SAMPLE_START_BUTTON, NOTICE_PANEL};
            WaitForPicture(player, window, [&](const QImage& picture) {
                for (const QRgb page : pages)
                    if (CentreOfColour(picture, page, 6, 40).x() >= 0)
                        played.shown = page;
                return played.shown != 0;
            });
            player.Watch().requestClose(window);
        }
        EXPECT_TRUE(player.WaitForExit(RUN_TIME_LIMIT_MS));
        played.exitCode = player.ExitCode();
        played.errors = ReadWholeFile(m_Outputs / "player.err");
        return played;
    }

    TestFolder m_Editor;
    TestFolder m_Projects;
    TestFolder m_Packages;
    TestFolder m_Outputs;
};

TEST_F(SamplePackages, EachSamplePacksAndPlaysAsCommitted)
{
    struct CASE {
        const char* sample;
        bool ownFolder; // packed from its staged game folder, not from an editor's
        QRgb shows;
    };
    const CASE cases[] = {
        // The editor's sample project: the general game plays its start scene.
        {"harbour", false, PLAY_BUTTON},
        // The sample game, packed from the folder the build stages it in.
        {"game", true, SAMPLE_START_BUTTON},
        // The project template, and the object engine's own sample (documents of
        // classes of its own): no scene of the editor's to play.
        {"template", false, NOTICE_PANEL},
        {"project", false, NOTICE_PANEL},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.sample);
        const fs::path package = Pack(c.sample, c.ownFolder ? fs::path(SAMPLE_GAME_FOLDER) : HarbourEditor());
        ASSERT_FALSE(package.empty());
        const PLAYED played = Play(package);
        EXPECT_EQ(played.shown, c.shows) << played.errors;
        EXPECT_EQ(played.exitCode, 0) << played.errors;
        EXPECT_EQ(LoggedErrorLines(played.errors), std::vector<std::string>{}) << played.errors;
    }
}

// The Harbour sample's metadata document is the one the editor writes from its template
// into a project it opens: a change of the template shows here, not as the sample
// changing the first time a designer opens it.
TEST(SampleDocuments, TheHarbourSampleHoldsTheTemplatesMetadataDocument)
{
    const std::string harbour = ReadWholeFile(SAMPLES / "harbour" / "json" / "0.json");
    ASSERT_FALSE(harbour.empty());
    EXPECT_EQ(harbour, ReadWholeFile(SAMPLES / "template" / "json" / "0.json"));
}

// The Harbour sample as it was committed before it held its metadata document: the
// game has no object to play, and the player says which document it lacks.
TEST_F(SamplePackages, AMissingDocumentIsSaidOnStandardError)
{
    const fs::path package = Pack("harbour", HarbourEditor());
    ASSERT_FALSE(package.empty());
    ASSERT_TRUE(fs::remove(package / "json" / "0.json"));

    const PLAYED played = Play(package);

    EXPECT_EQ(played.shown, NOTICE_PANEL) << played.errors;
    EXPECT_EQ(played.exitCode, 0) << played.errors;
    const std::string said = "ObjectEngine: Document [" + (package / "json" / "0.json").string() +
                             "] that the root document names as [MetaData] is missing";
    EXPECT_EQ(LoggedErrorLines(played.errors), std::vector<std::string>{said + ": the game has nothing of it"})
        << played.errors;
}

} // namespace
