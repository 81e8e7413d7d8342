// The libVLC music player on generated WAV and MP3 files with libVLC's silent audio
// output: playing, time and length; pieces it refuses, and what it does with
// playlists and streaming manifests named as music; and a player whose libVLC did
// not start.
#include "AudioFileBounds.h"
#include "LogCapture.h"
#include "LoopbackListener.h"
#include "ServedGame.h"
#include "TestFolder.h"
#include "TextCount.h"
#include "VeltaneMusicPlayerWin32.h"
#include "WaitUntil.h"
#include "WavBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <sys/stat.h>

namespace ns_zarn {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t RATE = 8000;
constexpr unsigned PIECE_LENGTH = 10000; // milliseconds

class MusicPlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        const test::WavFormat format{1, 1, RATE, 16};
        const std::string samples = test::ToneSamples16(440.0, 0.5, RATE, RATE * PIECE_LENGTH / 1000);
        ASSERT_TRUE(test::WriteWholeFile(m_Piece, test::CanonicalWav(format, samples)));
        ASSERT_TRUE(m_Player.Initialize());
    }

    test::TestFolder m_Folder;
    const std::string m_Piece = m_Folder / "piece.wav";
    VeltaneMusicPlayerWin32 m_Player{{"--aout=adummy"}};
};

TEST_F(MusicPlayerTest, PlaysFromThePositionAndReportsTimeAndLength)
{
    EXPECT_EQ(m_Player.GetCurrentMusicLength(), 0u);
    m_Player.Open(m_Piece);
    m_Player.Play(3000, true);
    ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetCurrentMusicLength() > 0; }));
    EXPECT_NEAR(m_Player.GetCurrentMusicLength(), PIECE_LENGTH, 50);
    ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetCurrentPosition() >= 3000; }));
    EXPECT_LT(m_Player.GetCurrentPosition(), PIECE_LENGTH);
    m_Player.SetVolume(0.456f);

    const unsigned stoppedAt = m_Player.Stop();
    EXPECT_GE(stoppedAt, 3000u);
    EXPECT_LT(stoppedAt, PIECE_LENGTH);
    EXPECT_EQ(m_Player.GetCurrentMusicLength(), 0u);
    EXPECT_EQ(m_Player.GetCurrentPosition(), 0u);
    EXPECT_EQ(m_Player.Stop(), 0u);
}

TEST_F(MusicPlayerTest, OpeningThePieceThatIsOpenDoesNotRestartIt)
{
    m_Player.Open(m_Piece);
    m_Player.Play(4000, true);
    ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetCurrentPosition() >= 4000; }));
    m_Player.Open(m_Piece);
    EXPECT_GE(m_Player.GetCurrentPosition(), 4000u);
    EXPECT_GT(m_Player.GetCurrentMusicLength(), 0u);
}

TEST_F(MusicPlayerTest, StoppedPieceOpensAnewAndPlaysAgain)
{
    m_Player.Open(m_Piece);
    EXPECT_EQ(m_Player.Stop(), 0u) << "nothing was asked to play";
    m_Player.Play(0, false);
    ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetCurrentMusicLength() > 0; }));
    m_Player.Stop();
    m_Player.Open(m_Piece);
    m_Player.Play(5000, false);
    ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetCurrentPosition() >= 5000; }));
}

TEST_F(MusicPlayerTest, PieceStoppedRightAfterPlayDoesNotStartLater)
{
    // libVLC opens a piece on a thread of its own and reports it playing only then.
    m_Player.Open(m_Piece);
    m_Player.Play(0, true);
    m_Player.Stop();

    // A second player started afterwards on the same piece: once it plays, the
    // first would have been playing too had the stop been missed.
    VeltaneMusicPlayerWin32 witness({"--aout=adummy"});
    ASSERT_TRUE(witness.Initialize());
    witness.Open(m_Piece);
    witness.Play(0, true);
    ASSERT_TRUE(test::WaitUntil([&] { return witness.GetCurrentMusicLength() > 0; }));
    EXPECT_EQ(m_Player.GetCurrentMusicLength(), 0u);
}

TEST_F(MusicPlayerTest, MissingFileNeverPlays)
{
    m_Player.Open(m_Folder / "missing.wav");
    m_Player.Play(0, false);
    EXPECT_EQ(m_Player.GetCurrentPosition(), 0u);
    m_Player.Close();
    EXPECT_EQ(m_Player.GetCurrentMusicLength(), 0u);
}

TEST_F(MusicPlayerTest, APieceWithoutSoundIsLoggedOnceAndNotOpenedAgain)
{
    test::LogCapture log("VeltaneAudioPlayer");
    const std::string whole = test::ReadWholeFile(m_Piece);
    struct Broken {
        const char* name;
        std::string bytes;
        unsigned opens; // by libVLC
    };
    // A game's music cut to 20 bytes and a header with no samples after it, which
    // libVLC is given; an empty file and a text named as music, which are no music
    // and never reach libVLC.
    const Broken pieces[] = {{"cut.wav", whole.substr(0, 20), 1},
                             {"header.wav", whole.substr(0, 44), 1},
                             {"empty.wav", "", 0},
                             {"text.wav", "no music here\n", 0}};
    for (const Broken& piece : pieces) {
        SCOPED_TRACE(piece.name);
        const std::string path = m_Folder / piece.name;
        ASSERT_TRUE(test::WriteWholeFile(path, piece.bytes));
        const unsigned opened = m_Player.GetOpenCount();
        m_Player.Open(path);
        m_Player.Play(0, true);
        EXPECT_EQ(test::CountOf(log.Text(), "The music \"" + path + "\" cannot be played"), 1u) << log.Text();
        EXPECT_EQ(m_Player.GetOpenCount(), opened + piece.opens);
        EXPECT_EQ(m_Player.GetCurrentMusicLength(), 0u);

        // The next piece plays as before, and the broken one was not opened again meanwhile.
        m_Player.Open(m_Piece);
        m_Player.Play(0, false);
        ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetCurrentMusicLength() > 0; }));
        EXPECT_EQ(m_Player.GetOpenCount(), opened + piece.opens + 1);
        EXPECT_EQ(test::CountOf(log.Text(), "The music \"" + path + "\" cannot be played"), 1u);
        m_Player.Stop();
    }
}

TEST_F(MusicPlayerTest, APieceWithSoundStillLoops)
{
    // libVLC's silent output plays faster than time: the loop comes round at once.
    const std::string shortPiece = m_Folder / "short.wav";
    const test::WavFormat format{1, 1, RATE, 16};
    ASSERT_TRUE(
        test::WriteWholeFile(shortPiece, test::CanonicalWav(format, test::ToneSamples16(440.0, 0.5, RATE, RATE / 10))));
    const unsigned opened = m_Player.GetOpenCount();
    m_Player.Open(shortPiece);
    m_Player.Play(0, true);
    ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetOpenCount() >= opened + 3; }));
    m_Player.Stop();
}

// A silent MP3: frames of MPEG-1 layer III at 128 kbit/s and 44.1 kHz, 417 bytes and
// 26 ms each, led by an ID3v2 tag as most MP3 files are.
std::string SilentMp3(unsigned frames)
{
    std::string mp3 = std::string("ID3\x03\x00\x00\x00\x00\x00\x14", 10) + std::string(20, '\0');
    for (unsigned frame = 0; frame < frames; ++frame)
        mp3 += "\xFF\xFB\x90\x64" + std::string(413, '\0');
    return mp3;
}

// The player of a game whose folder is served at the game's file gate, as a player
// serves it, beside a folder of the user's.
class GameMusicTest : public MusicPlayerTest {
protected:
    // Opens and plays the piece once: true when it sounded.
    bool Plays(const std::string& path)
    {
        m_Player.Open(path);
        m_Player.Play(0, false);
        const bool sounded = test::WaitUntil([&] { return m_Player.GetCurrentMusicLength() > 0; });
        m_Player.Stop();
        return sounded;
    }

    test::ServedGame m_Gate{{m_Folder.Path()}};
    test::TestFolder m_Outside;
};

TEST_F(GameMusicTest, WavAndMp3PiecesOfTheGamePlay)
{
    const std::string mp3 = m_Folder / "piece.mp3";
    ASSERT_TRUE(test::WriteWholeFile(mp3, SilentMp3(100)));
    fs::create_directories(m_Folder / "music");
    fs::create_symlink(m_Piece, m_Folder / "music/linked.wav");

    for (const std::string& path : {m_Piece, mp3, m_Folder / "music/linked.wav", m_Folder / "music/../piece.wav"})
        EXPECT_TRUE(Plays(path)) << path;
    m_Player.Open(mp3);
    m_Player.Play(0, false);
    ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetCurrentMusicLength() > 0; }));
    EXPECT_NEAR(m_Player.GetCurrentMusicLength(), 100 * 1152 * 1000 / 44100, 100);
}

// Whatever libVLC would make of a piece's content, it reads the piece alone: a
// playlist, a streaming manifest or an address named as music, also behind a real
// header, sends nothing to the address it names.
TEST_F(GameMusicTest, PlaylistsAndManifestsNamedAsMusicReachNoAddress)
{
    test::LogCapture log("VeltaneAudioPlayer");
    test::LoopbackListener listener;
    ASSERT_TRUE(listener.IsListening());
    const std::string at = listener.Address();
    const std::string manifest = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<manifest xmlns=\"http://ns.adobe.com/f4m/1.0\"><id>x</id>"
                                 "<streamType>live</streamType><bootstrapInfo profile=\"named\" id=\"b\" url=\"" +
                                 at + "/hds.bootstrap\"></bootstrapInfo><media streamId=\"a\" url=\"" + at +
                                 "/hds-media\" bootstrapInfoId=\"b\" bitrate=\"100\"></media></manifest>\n";
    struct Disguised {
        const char* name;
        std::string bytes;
    };
    const Disguised pieces[] = {
        {"m3u.mp3", "#EXTM3U\n" + at + "/vlc-m3u.mp3\n"},
        {"pls.wav", "[playlist]\nNumberOfEntries=1\nFile1=" + at + "/pls.mp3\n"},
        {"xspf.mp3", "<?xml version=\"1.0\"?>\n<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"><trackList>"
                     "<track><location>" +
                         at + "/xspf.mp3</location></track></trackList></playlist>\n"},
        {"address.wav", at + "/address.mp3\n"},
        {"hls.mp3", "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n" + at + "/hls.ts\n#EXT-X-ENDLIST\n"},
        {"hds.mp3", manifest},
        // Headers the player takes for music, with a manifest right after them.
        {"manifest-in-riff.wav", "RIFFAAAAWAVELISTAAAA" + manifest},
        {"manifest-after-frame.mp3", SilentMp3(0) + "\xFF\xFB\x90\x64" + manifest},
    };
    for (const Disguised& piece : pieces) {
        SCOPED_TRACE(piece.name);
        const std::string path = m_Folder / piece.name;
        ASSERT_TRUE(test::WriteWholeFile(path, piece.bytes));
        m_Player.Open(path);
        m_Player.Play(0, true);
        EXPECT_EQ(m_Player.GetCurrentMusicLength(), 0u);
        m_Player.Stop();
        EXPECT_EQ(test::CountOf(log.Text(), "The music \"" + path + "\" cannot be played"), 1u) << log.Text();
    }
    EXPECT_TRUE(Plays(m_Piece));
    // Every thread of libVLC has ended: whatever it would have sent has arrived.
    m_Player.Uninitialize();
    EXPECT_EQ(listener.Stop(), "");
}

// A piece the game's file gate refuses is named once with the reason and never
// reaches libVLC, so nothing waits for it: a pipe is not opened to wait for a writer.
TEST_F(GameMusicTest, PiecesTheGameGateRefusesAreNamedOnceAndNeverOpened)
{
    test::LogCapture log("VeltaneAudioPlayer");
    const std::string outsidePiece = m_Outside / "home.wav";
    ASSERT_TRUE(test::WriteWholeFile(outsidePiece, test::ReadWholeFile(m_Piece)));
    fs::create_symlink(outsidePiece, m_Folder / "linked-out.wav");
    fs::create_directory_symlink(m_Outside.Path(), m_Folder / "home");
    ASSERT_EQ(mkfifo((m_Folder / "pipe.wav").c_str(), 0600), 0);
    fs::create_directories(m_Folder / "folder.mp3");
    struct Refused {
        std::string path;
        const char* why;
    };
    const Refused pieces[] = {
        {m_Folder / "linked-out.wav", "it leads out of the folders it belongs to"},
        {m_Folder / "home/home.wav", "it leads out of the folders it belongs to"},
        {m_Folder / "../" + fs::path(m_Outside.Path()).filename().string() + "/home.wav",
         "it leads out of the folders it belongs to"},
        {outsidePiece, "it leads out of the folders it belongs to"},
        {"/dev/zero", "it leads out of the folders it belongs to"},
        {m_Folder / "pipe.wav", "it is not a regular file"},
        {m_Folder / "folder.mp3", "it is not a regular file"},
        {m_Folder / "missing.wav", "it is missing"},
    };
    const unsigned opened = m_Player.GetOpenCount();
    for (const Refused& piece : pieces) {
        SCOPED_TRACE(piece.path);
        for (int round = 0; round < 2; ++round) {
            m_Player.Open(piece.path);
            m_Player.Play(0, true);
            EXPECT_EQ(m_Player.GetCurrentMusicLength(), 0u);
        }
        EXPECT_EQ(test::CountOf(log.Text(), "The music \"" + piece.path + "\" cannot be played: " + piece.why), 1u)
            << log.Text();
        m_Player.Close();
    }
    EXPECT_EQ(m_Player.GetOpenCount(), opened);
    EXPECT_TRUE(Plays(m_Piece));
}

// A piece past the bound of music is refused by its size and named once; libVLC never
// gets it. Its WAV header is whole: only its size (a sparse file) is too large.
TEST_F(GameMusicTest, APiecePastTheBoundOfMusicIsNamedOnceAndNeverOpened)
{
    test::LogCapture log("VeltaneAudioPlayer");
    const std::string large = m_Folder / "large.wav";
    ASSERT_TRUE(test::WriteWholeFile(large, test::ReadWholeFile(m_Piece)));
    fs::resize_file(large, MUSIC_FILE_BOUND.bytes + 1);
    const unsigned opened = m_Player.GetOpenCount();
    for (int round = 0; round < 2; ++round) {
        m_Player.Open(large);
        m_Player.Play(0, true);
        EXPECT_EQ(m_Player.GetCurrentMusicLength(), 0u);
    }
    EXPECT_EQ(test::CountOf(log.Text(), "The music \"" + large +
                                            "\" cannot be played: it holds 1073741825 bytes, more than the 1024 MiB a "
                                            "piece of music may have"),
              1u)
        << log.Text();
    m_Player.Close();
    EXPECT_EQ(m_Player.GetOpenCount(), opened);
}

// libVLC reads the very file the gate judged when the piece was opened: its name
// swapped afterwards for a link to a file outside the game's folders (by anything
// that can change the folder while the game plays) leads libVLC nowhere else, in the
// first round of a loop or any later one.
TEST_F(GameMusicTest, APieceSwappedForALinkOnceOpenedIsStillTheFileJudged)
{
    const test::WavFormat format{1, 1, RATE, 16};
    const std::string outsidePiece = m_Outside / "home.wav";
    ASSERT_TRUE(test::WriteWholeFile(outsidePiece, test::ReadWholeFile(m_Piece)));
    const std::string swapped = m_Folder / "swapped.wav";
    ASSERT_TRUE(
        test::WriteWholeFile(swapped, test::CanonicalWav(format, test::ToneSamples16(440.0, 0.5, RATE, RATE / 5))));
    const unsigned opened = m_Player.GetOpenCount();
    m_Player.Open(swapped);
    fs::remove(swapped);
    fs::create_symlink(outsidePiece, swapped);

    m_Player.Play(0, true);
    ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetOpenCount() >= opened + 3; }));
    ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetCurrentMusicLength() > 0; }));
    EXPECT_NEAR(m_Player.GetCurrentMusicLength(), 200, 20);
    m_Player.Stop();
}

// Without a sound output libVLC would try to make one for every block of sound it
// decodes, each try with lines of ALSA's own on standard error (here an ALSA device
// that no machine has, one line a try): a looping piece, dozens of lines a second. The
// player learns of it from one block of silence, says once that there is none, and
// leaves the music silent: no piece is played, and once the silence has had its say
// nothing more is written.
TEST(MusicPlayerWithoutSoundOutput, SaysSoOnceAndLeavesTheMusicSilent)
{
    test::LogCapture log("VeltaneAudioPlayer");
    test::TestFolder folder;
    const test::WavFormat format{1, 1, RATE, 16};
    const std::string piece = folder / "piece.wav";
    const std::string next = folder / "next.wav";
    for (const std::string& path : {piece, next})
        ASSERT_TRUE(
            test::WriteWholeFile(path, test::CanonicalWav(format, test::ToneSamples16(440.0, 0.5, RATE, RATE * 10))));
    VeltaneMusicPlayerWin32 player({"--aout=alsa", "--alsa-audio-device=hw:99,0"});
    ASSERT_TRUE(player.Initialize());
    testing::internal::CaptureStderr();

    player.Open(piece);
    player.Play(0, true);
    const std::string noOutput = "libVLC finds no sound output: the music stays silent.";
    const bool said = test::WaitUntil([&] { return log.Contains(noOutput); });
    const bool stopped = said && test::WaitUntil([&] { return player.GetCurrentMusicLength() == 0; });
    // What the silence made libVLC write (a try for each of its few blocks) is left out.
    testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    const unsigned opened = player.GetOpenCount();
    player.Open(next);
    player.Play(0, true);
    EXPECT_EQ(player.GetOpenCount(), opened);
    EXPECT_EQ(player.GetCurrentMusicLength(), 0u);
    // Every thread of libVLC has ended: whatever it would have written is written.
    player.Uninitialize();
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(said);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(test::CountOf(log.Text(), noOutput), 1u) << log.Text();
    EXPECT_EQ(written, "");
}

TEST(MusicPlayerWithoutLibVlc, EveryCallDoesNothing)
{
    test::TestFolder folder;
    VeltaneMusicPlayerWin32 player({"--no-such-option-for-the-test"});
    EXPECT_FALSE(player.Initialize());
    player.Open(folder / "piece.wav");
    player.Play(1000, true);
    player.SetVolume(0.5f);
    EXPECT_EQ(player.GetCurrentMusicLength(), 0u);
    EXPECT_EQ(player.GetCurrentPosition(), 0u);
    EXPECT_EQ(player.Stop(), 0u);
    player.Close();
    player.Uninitialize();
}

} // namespace
} // namespace ns_zarn
