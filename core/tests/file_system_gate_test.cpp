// Tests of the file system's gate: what it writes, removes and reads for a game or a project.
#include "CoreLog.h"
#include "FileCopy.h"
#include "FileSystem.h"
#include "LogCapture.h"
#include "ServedGame.h"
#include "StreamModes.h"
#include "TestFolder.h"
#include "WaysOutOfAGame.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace ns_zarn;
using ns_zarn::test::LogCapture;
using ns_zarn::test::PathExists;
using ns_zarn::test::READ_BINARY;
using ns_zarn::test::ReadWholeFile;
using ns_zarn::test::ServedGame;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WaysOutOfAGame;
using ns_zarn::test::WRITE_BINARY;
using ns_zarn::test::WriteWholeFile;

namespace fs = std::filesystem;

namespace {

// A game folder whose links lead to a folder of the user's: "home" to the user's home
// folder (with what looks like temporary files of writes to names a game may give,
// ".bashrc.backup" among them), "json" to a folder of documents, "script/linked.js" to
// a script, beside the game's own files, a pipe and a device.
class GameWithWaysOut : public ::testing::Test {
protected:
    GameWithWaysOut()
        : m_Files(m_Root / "game", false, VeltaneFileSystem::UTF8_CODE),
          m_WaysOut(m_Root / "home", m_Root / "documents")
    {
        for (const char* folder : {"game/script", "game/shelf", "home/folder", "documents"})
            fs::create_directories(m_Root / folder);
        for (const char* file :
             {"game/inside.txt", "game/shelf/a.txt", "home/.bashrc", "home/.bashrc.backup", "home/.notes.txt.abc123",
              "home/kept.txt", "home/folder/deep.txt", "home/start.js", "documents/1.json", "documents/.3.json.abc123"})
            EXPECT_TRUE(WriteWholeFile(m_Root / file, file));
        m_WaysOut.LinkInto(m_Root / "game");
        fs::create_symlink(m_Root / "home/start.js", m_Root / "game/script/linked.js");
        fs::create_symlink("../inside.txt", m_Root / "game/script/inside-link.js");
        fs::create_symlink("/dev/zero", m_Root / "game/zero.mesh");
        EXPECT_EQ(::mkfifo((m_Root / "game/page.html").c_str(), 0600), 0);
    }

    TestFolder m_Root;
    FileSystem m_Files;
    WaysOutOfAGame m_WaysOut;
};

// Every clean-up of what killed writes left, whatever the name it is given, stays out
// of a folder that leads out of the game: the user's ".bashrc.backup" and the
// documents' ".3.json.abc123" stay. The game's own folder is still cleaned.
TEST_F(GameWithWaysOut, CleanUpsNeverRemoveOutsideTheGame)
{
    const auto everything = [](const std::string&) { return true; };
    const std::vector<std::pair<const char*, std::function<size_t()>>> cases = {
        {"home/bashrc", [&] { return m_Files.RemoveStaleCopies("home/bashrc"); }},
        {"home/notes.txt", [&] { return m_Files.RemoveStaleCopies("home/notes.txt"); }},
        {"json/3.json", [&] { return m_Files.RemoveStaleCopies("json/3.json"); }},
        {"home/folder/../bashrc", [&] { return m_Files.RemoveStaleCopies("home/folder/../bashrc"); }},
        {"../home/bashrc", [&] { return m_Files.RemoveStaleCopies("../home/bashrc"); }},
        {"the home folder itself", [&] { return m_Files.RemoveStaleCopies(m_Root / "home/bashrc"); }},
        {"folder home", [&] { return m_Files.RemoveStaleCopiesIn("home", everything); }},
        {"folder home/", [&] { return m_Files.RemoveStaleCopiesIn("home/", everything); }},
        {"folder json", [&] { return m_Files.RemoveStaleCopiesIn("json", everything); }},
        {"folder ..", [&] { return m_Files.RemoveStaleCopiesIn("..", everything); }},
    };
    for (const auto& [what, clean] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(clean(), 0u);
        EXPECT_EQ(m_WaysOut.Outside(), m_WaysOut.AsLinked());
    }
    ASSERT_TRUE(WriteWholeFile(m_Root / "game/.inside.txt.abc123", "half a copy"));
    EXPECT_EQ(m_Files.RemoveStaleCopies("inside.txt"), 1u);
    EXPECT_FALSE(PathExists(m_Root / "game/.inside.txt.abc123"));
}

// Writes, copies and removals through a link that leads out of the game, or by a
// name that climbs out of it, are refused and leave the outside as it was; the same
// inside the game are done.
TEST_F(GameWithWaysOut, WritesAndRemovalsStayInsideTheGame)
{
    const auto streamWrites = [this](const std::string& name, uint8_t mode) {
        VeltaneDataStream* stream = m_Files.CreateFileStream(name, mode);
        const bool written = stream != nullptr && stream->Open() && stream->Write("x", 1) == 1 && stream->Close();
        m_Files.DestoryFileStream(stream);
        return written;
    };
    const std::string outsideFile = m_Root / "home/new.txt";
    const std::vector<std::pair<std::string, std::function<bool(const std::string& folder)>>> cases = {
        {"replace", [&](const std::string& f) { return m_Files.ReplaceFileContents(f + "/kept.txt", "x"); }},
        {"replace through a stream",
         [&](const std::string& f) {
             return m_Files.ReplaceFileThroughStream(
                 f + "/kept.txt", [](VeltaneDataStream& stream) { return stream.Open() && stream.Write("x", 1) == 1; });
         }},
        {"write stream", [&](const std::string& f) { return streamWrites(f + "/new.txt", WRITE_BINARY); }},
        {"append stream",
         [&](const std::string& f) { return streamWrites(f + "/kept.txt", STREAM_MODE_OUT | STREAM_MODE_APPEND); }},
        {"create file", [&](const std::string& f) { return m_Files.CreateNewFile(f + "/new.txt"); }},
        {"create folder", [&](const std::string& f) { return m_Files.CreateFolder(f + "/made/deeper"); }},
        {"delete file", [&](const std::string& f) { return m_Files.DeleteExistedFile(f + "/kept.txt"); }},
        {"delete folder", [&](const std::string& f) { return m_Files.DeleteFolder(f + "/folder", false); }},
        {"copy to", [&](const std::string& f) { return m_Files.VeltaneCopyFile("inside.txt", f + "/copy.txt", true); }},
        {"copy folder to",
         [&](const std::string& f) {
             m_Files.VeltaneCopyFolder("shelf", f + "/shelf");
             return PathExists(fs::path(m_Root / "game") / f / "shelf");
         }},
    };
    for (const auto& [what, write] : cases) {
        SCOPED_TRACE(what);
        for (const std::string& out :
             {std::string("home"), std::string("home/folder/.."), std::string("../home"), m_Root / "home"}) {
            EXPECT_FALSE(write(out)) << out;
            EXPECT_EQ(m_WaysOut.Outside(), m_WaysOut.AsLinked()) << out;
        }
        fs::create_directories(m_Root / "game/mine/folder");
        ASSERT_TRUE(WriteWholeFile(m_Root / "game/mine/kept.txt", "mine"));
        EXPECT_TRUE(write("mine"));
        fs::remove_all(m_Root / "game/mine");
    }
    // A shared stream writes where a link under its name leads: one out is refused.
    ASSERT_TRUE(WriteWholeFile(m_Root / "home/shared.txt", "shared"));
    fs::create_symlink(m_Root / "home/shared.txt", m_Root / "game/shared.txt");
    EXPECT_EQ(m_Files.CreatePreloadedFileStream("shared.txt", STREAM_MODE_IN | STREAM_MODE_OUT), nullptr);
    EXPECT_EQ(ReadWholeFile(m_Root / "home/shared.txt"), "shared");
}

// A file system may serve more than its root: a project's documents rooted at "json"
// may be written in the project folder above it, and no further.
TEST(FileSystemServedFolder, ItServesTheFolderItIsGiven)
{
    TestFolder root;
    fs::create_directories(root / "project/json");
    FileSystem documents(root / "project/json", false, VeltaneFileSystem::UTF8_CODE, root / "project");
    EXPECT_EQ(documents.JudgeWrite("1.json"), FILE_ACCESS::ALLOWED);
    EXPECT_EQ(documents.JudgeWrite("../notes.json"), FILE_ACCESS::ALLOWED);
    EXPECT_EQ(documents.JudgeWrite("../../notes.json"), FILE_ACCESS::OUTSIDE);
    EXPECT_TRUE(documents.ReplaceFileContents("../notes.json", "kept"));
    EXPECT_FALSE(documents.ReplaceFileContents("../../notes.json", "lost"));
    EXPECT_EQ(ReadWholeFile(root / "project/notes.json"), "kept");
    EXPECT_FALSE(PathExists(root / "notes.json"));
}

// In a player (the game's gate serving the game) every read is judged where it leads
// and by its kind when it is made, also by a file system made before the game was
// served: a script or a document behind a link out of the game, a pipe and a device
// are not read, by any of the readers.
TEST_F(GameWithWaysOut, APlayerReadsOnlyTheGamesOwnFiles)
{
    struct CASE {
        const char* name;
        bool read;
    };
    const CASE cases[] = {
        {"inside.txt", true},     {"script/inside-link.js", true}, {"script/linked.js", false}, {"json/1.json", false},
        {"home/kept.txt", false}, {"../home/kept.txt", false},     {"page.html", false},        {"zero.mesh", false},
    };
    const auto streamReads = [this](const std::string& name) {
        VeltaneDataStream* stream = m_Files.CreateFileStream(name, READ_BINARY);
        std::string text;
        if (stream != nullptr && stream->Open())
            stream->GetAsString(text);
        m_Files.DestoryFileStream(stream);
        return !text.empty();
    };
    const auto sharedReads = [this](const std::string& name) {
        VeltaneDataStream* stream = m_Files.CreatePreloadedFileStream(name, READ_BINARY);
        const bool read = stream != nullptr && stream->IsOpen() && stream->GetSize() > 0;
        m_Files.DestroyPreloadedFileStream(stream);
        return read;
    };
    const auto copied = [this](const std::string& name) {
        const bool copiedNow = CopyFileContents(m_Root / ("game/" + name), m_Root / "game/copy.txt");
        fs::remove(m_Root / "game/copy.txt");
        return copiedNow;
    };
    // Before the game is served, as in the editor, a link out is read as the designer made it.
    EXPECT_TRUE(streamReads("script/linked.js"));
    const ServedGame served({m_Root / "game"});
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_Files.JudgeRead(c.name) == FILE_ACCESS::ALLOWED, c.read);
        EXPECT_EQ(streamReads(c.name), c.read);
        EXPECT_EQ(sharedReads(c.name), c.read);
        EXPECT_EQ(m_Files.GetFileSize(c.name) != std::numeric_limits<uint64_t>::max(), c.read);
        EXPECT_EQ(copied(c.name), c.read);
    }
    // A write under a link out gives way to a file of the game's own, holding nothing
    // of what the link led to.
    VeltaneDataStream* stream = m_Files.CreateFileStream("script/linked.js", STREAM_MODE_IN | STREAM_MODE_OUT);
    ASSERT_NE(stream, nullptr);
    m_Files.DestoryFileStream(stream);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_Root / "game/script/linked.js")));
    EXPECT_EQ(ReadWholeFile(m_Root / "game/script/linked.js"), "");
    EXPECT_EQ(m_WaysOut.Outside(), m_WaysOut.AsLinked());
}

// A refused file is named in the log once, however often it is asked for.
TEST_F(GameWithWaysOut, ARefusedReadIsNamedOnce)
{
    const ServedGame served({m_Root / "game"});
    LogCapture log(CORE_LOGGER);
    for (int time = 0; time < 3; ++time) {
        VeltaneDataStream* stream = m_Files.CreateFileStream("script/linked.js", READ_BINARY);
        EXPECT_FALSE(stream->Open());
        m_Files.DestoryFileStream(stream);
    }
    const std::string text = log.Text();
    const std::string named = m_Root / "game/script/linked.js";
    const size_t first = text.find(named);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(named, first + 1), std::string::npos) << text;
    EXPECT_NE(text.find(FileGate::Describe(FILE_ACCESS::OUTSIDE)), std::string::npos) << text;
}

} // namespace
