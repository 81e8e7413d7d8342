// The libVLC music player on a generated WAV file with libVLC's silent audio
// output: playing, time and length; and a player whose libVLC did not start.
#include "LogCapture.h"
#include "TestFolder.h"
#include "VeltaneMusicPlayerWin32.h"
#include "WaitUntil.h"
#include "WavBuilder.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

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

// The lines of the log that contain the part.
size_t CountIn(const std::string& log, const std::string& part)
{
    size_t count = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(MusicPlayerTest, APieceWithoutSoundIsLoggedOnceAndNotOpenedAgain)
{
    test::LogCapture log("VeltaneAudioPlayer");
    const std::string whole = test::ReadWholeFile(m_Piece);
    struct Broken {
        const char* name;
        std::string bytes;
    };
    // A game's music cut to 20 bytes, a header with no samples after it, an empty
    // file and a text named as music.
    const Broken pieces[] = {{"cut.wav", whole.substr(0, 20)},
                             {"header.wav", whole.substr(0, 44)},
                             {"empty.wav", ""},
                             {"text.wav", "no music here\n"}};
    for (const Broken& piece : pieces) {
        SCOPED_TRACE(piece.name);
        const std::string path = m_Folder / piece.name;
        ASSERT_TRUE(test::WriteWholeFile(path, piece.bytes));
        const unsigned opened = m_Player.GetOpenCount();
        m_Player.Open(path);
        m_Player.Play(0, true);
        EXPECT_EQ(CountIn(log.Text(), "The music \"" + path + "\" cannot be played"), 1u) << log.Text();
        EXPECT_EQ(m_Player.GetOpenCount(), opened + 1);
        EXPECT_EQ(m_Player.GetCurrentMusicLength(), 0u);

        // The next piece plays as before, and the broken one was not opened again meanwhile.
        m_Player.Open(m_Piece);
        m_Player.Play(0, false);
        ASSERT_TRUE(test::WaitUntil([&] { return m_Player.GetCurrentMusicLength() > 0; }));
        EXPECT_EQ(m_Player.GetOpenCount(), opened + 2);
        EXPECT_EQ(CountIn(log.Text(), "The music \"" + path + "\" cannot be played"), 1u);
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
