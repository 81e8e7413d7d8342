// The music player over libVLC: one piece at a time in a media list, so it can loop.
#pragma once

#include "VeltaneMusicPlayer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct libvlc_event_t;
struct vlc_log_t; // libvlc_log_t
struct libvlc_instance_t;
struct libvlc_media_list_player_t;
struct libvlc_media_player_t;
struct libvlc_media_list_t;

namespace ns_zarn {

// Without a libVLC instance (libVLC missing or refusing its options) every call
// does nothing and the queries answer 0. Open, Play, Stop and Close are called by
// one thread at a time; the volume and time queries may come from another
// thread, libVLC's own locking covers them.
//
// libVLC reads only the file it is given, as WAV or MPEG audio (see MusicMedia.h): a
// piece the game's file gate refuses (missing, leading out of the game's folders, a
// pipe) or that is neither is logged once when it is opened, and Play returns at once.
// A piece plays once until libVLC finds sound in it (a length); only then does it
// loop. A piece without sound (a file libVLC cannot read, cut short or empty) is
// logged once and not opened again, where a loop would open it again and again.
//
// Without a sound output (no sound device, no sound server) libVLC would try to make
// one again for every block of sound it decodes, dozens of times a second, each try
// with lines of the sound system's own on standard error. So the player first plays
// one block of silence to learn whether libVLC has a sound output, and Play waits for
// the answer (see OPEN_WAIT). The first time libVLC reports that it has none, then
// or later, the player says so once, stops the music, and leaves it silent until it
// is initialised again: later pieces are not opened.
class VeltaneMusicPlayerWin32 : public VeltaneMusicPlayer {
public:
    // How long Play waits for libVLC to find sound in a piece or give up on it, and
    // for the answer on the sound output; a piece it has not decided on by then is
    // taken as one that plays, and an output as one that works.
    static constexpr std::chrono::seconds OPEN_WAIT{5};

    // Options given to libVLC after the player's own; tests choose a silent audio
    // output with them.
    explicit VeltaneMusicPlayerWin32(std::vector<std::string> extraOptions = {});
    ~VeltaneMusicPlayerWin32() override;
    VeltaneMusicPlayerWin32(const VeltaneMusicPlayerWin32&) = delete;
    VeltaneMusicPlayerWin32& operator=(const VeltaneMusicPlayerWin32&) = delete;

    bool Initialize() override;
    void Uninitialize() override;
    void Open(const std::string& path) override;
    void Close() override;
    // Waits until libVLC has found sound in the piece or given up on it (see OPEN_WAIT).
    void Play(unsigned position, bool loop) override;
    // Stops a piece that was asked to play, also one still opening.
    unsigned Stop() override;
    // libVLC's volume is the gain times 100, truncated.
    void SetVolume(float volume) override;
    unsigned GetCurrentMusicLength() override;
    unsigned GetCurrentPosition() override;
    // How many times libVLC has begun to open a piece since Initialize, each round
    // of a loop counted: what the player has asked of libVLC, for its tests.
    unsigned GetOpenCount();

private:
    // What libVLC reports of the piece playing, from its own threads.
    struct PieceEvents {
        std::mutex lock;
        std::condition_variable changed;
        bool sounded = false;   // libVLC gave it a length
        bool ended = false;     // it came to its end
        bool failed = false;    // libVLC gave up on it
        bool listEnded = false; // the list player has gone past its end, to the end of its list
        unsigned opened = 0;
        unsigned outputFailures = 0; // libVLC's reports that it could make no sound output
        bool silenceEnded = false;   // the block of silence played to learn of the output has ended
        bool outputKnown = false;    // the silence told whether there is a sound output
        bool closing = false;        // the output watch is to end
    };
    static void OnPieceEvent(const libvlc_event_t* event, void* events);
    // libVLC's log, on its own threads: only its report of a missing sound output is
    // taken, as libVLC tells of that in no other way.
    static void OnLibVlcLog(void* events, int level, const vlc_log_t* context, const char* format, va_list arguments);
    static void OnSilenceEnd(const libvlc_event_t* event, void* events);
    // The thread that learns whether libVLC has a sound output, then stops the music
    // each time libVLC reports a missing one (libVLC cannot be called from its own
    // threads), saying so the first time.
    void WatchSoundOutput();
    // Plays the block of silence on a player of its own; false when libVLC reported no
    // sound output meanwhile.
    bool HasSoundOutput();
    // Says once that there is no sound output, and stops the music.
    void SilenceForGood();
    // Attaches OnPieceEvent to the players' events, or detaches it.
    void WatchPieceEvents(bool watch);

    struct LibVlcRelease {
        void operator()(libvlc_instance_t* instance) const;
        void operator()(libvlc_media_list_player_t* listPlayer) const;
        void operator()(libvlc_media_player_t* mediaPlayer) const;
        void operator()(libvlc_media_list_t* mediaList) const;
    };
    template <typename T>
    using LibVlcHandle = std::unique_ptr<T, LibVlcRelease>;

    bool IsPlaying() const;
    // One line naming the open piece and why it cannot be played.
    void LogUnplayable(const std::string& reason) const;

    std::vector<std::string> m_ExtraOptions;
    std::string m_OpenPath;
    // Whether the open piece went to libVLC: false for one refused.
    bool m_OpenPlayable = false;
    // Set by Play, cleared by Stop: libVLC reports a piece as playing only once it
    // has opened it, and a piece asked to play must stop all the same.
    bool m_PlayRequested = false;
    LibVlcHandle<libvlc_instance_t> m_Instance;
    LibVlcHandle<libvlc_media_list_player_t> m_ListPlayer;
    LibVlcHandle<libvlc_media_player_t> m_MediaPlayer;
    LibVlcHandle<libvlc_media_list_t> m_MediaList;
    PieceEvents m_Events;
    std::atomic<bool> m_NoSoundOutput{false};
    std::thread m_OutputWatch;
};

} // namespace ns_zarn
