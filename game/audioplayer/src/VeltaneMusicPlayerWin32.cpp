// Plays music through a libVLC media list player.
#include "VeltaneMusicPlayerWin32.h"

#include "AudioPlayerLog.h"
#include "MusicMedia.h"

#include <cstring>

#include <vlc/vlc.h>

namespace ns_zarn {

namespace {

// Headless, no video, no user configuration, no Lua playlist scripts (tried on every
// piece otherwise); plug-ins come from libVLC's own folder. Quiet on the console: a
// piece that cannot be played is logged by the player, and libVLC would report as an
// error each module it tries in vain on a piece read through callbacks.
const char* const PLAYER_OPTIONS[] = {"--intf=dummy", "--ignore-config", "--no-video", "--no-lua", "--quiet"};

// What libVLC's decoder logs each time it could make no sound output for the sound it
// decoded: with no sound device or server it tries again with every block.
const char* const NO_OUTPUT_REPORT = "failed to create audio output";

const libvlc_event_e PIECE_EVENTS[] = {libvlc_MediaPlayerOpening, libvlc_MediaPlayerLengthChanged,
                                       libvlc_MediaPlayerEndReached, libvlc_MediaPlayerEncounteredError};

} // namespace

void VeltaneMusicPlayerWin32::LibVlcRelease::operator()(libvlc_instance_t* instance) const
{
    libvlc_release(instance);
}

void VeltaneMusicPlayerWin32::LibVlcRelease::operator()(libvlc_media_list_player_t* listPlayer) const
{
    libvlc_media_list_player_release(listPlayer);
}

void VeltaneMusicPlayerWin32::LibVlcRelease::operator()(libvlc_media_player_t* mediaPlayer) const
{
    libvlc_media_player_release(mediaPlayer);
}

void VeltaneMusicPlayerWin32::LibVlcRelease::operator()(libvlc_media_list_t* mediaList) const
{
    libvlc_media_list_release(mediaList);
}

VeltaneMusicPlayerWin32::VeltaneMusicPlayerWin32(std::vector<std::string> extraOptions)
    : m_ExtraOptions(std::move(extraOptions))
{
}

VeltaneMusicPlayerWin32::~VeltaneMusicPlayerWin32()
{
    Uninitialize();
}

bool VeltaneMusicPlayerWin32::Initialize()
{
    Uninitialize();
    std::vector<const char*> options(std::begin(PLAYER_OPTIONS), std::end(PLAYER_OPTIONS));
    for (const std::string& option : m_ExtraOptions)
        options.push_back(option.c_str());
    m_Instance.reset(libvlc_new(static_cast<int>(options.size()), options.data()));
    if (!m_Instance) {
        VELTANE_LOG_ERROR(AUDIO_PLAYER_LOGGER, "libVLC did not start: music stays silent");
        return false;
    }
    {
        const std::lock_guard<std::mutex> lock(m_Events.lock);
        m_Events.outputFailures = 0;
        m_Events.silenceEnded = false;
        m_Events.outputKnown = false;
        m_Events.closing = false;
    }
    m_NoSoundOutput.store(false);
    libvlc_log_set(m_Instance.get(), &VeltaneMusicPlayerWin32::OnLibVlcLog, &m_Events);
    m_ListPlayer.reset(libvlc_media_list_player_new(m_Instance.get()));
    m_MediaPlayer.reset(libvlc_media_player_new(m_Instance.get()));
    if (!m_ListPlayer || !m_MediaPlayer) {
        VELTANE_LOG_ERROR(AUDIO_PLAYER_LOGGER, "libVLC made no player: music stays silent");
        Uninitialize();
        return false;
    }
    libvlc_media_list_player_set_media_player(m_ListPlayer.get(), m_MediaPlayer.get());
    WatchPieceEvents(true);
    m_OutputWatch = std::thread(&VeltaneMusicPlayerWin32::WatchSoundOutput, this);
    return true;
}

void VeltaneMusicPlayerWin32::Uninitialize()
{
    if (m_OutputWatch.joinable()) {
        {
            const std::lock_guard<std::mutex> lock(m_Events.lock);
            m_Events.closing = true;
        }
        m_Events.changed.notify_all();
        m_OutputWatch.join();
    }
    Close();
    // The players hold references of their own; the instance goes last.
    m_MediaList.reset();
    if (m_MediaPlayer)
        WatchPieceEvents(false);
    m_MediaPlayer.reset();
    m_ListPlayer.reset();
    m_Instance.reset();
}

void VeltaneMusicPlayerWin32::Open(const std::string& path)
{
    if (!m_Instance || path == m_OpenPath || m_NoSoundOutput.load())
        return;
    Stop();
    m_OpenPath = path;
    m_OpenPlayable = false;
    // A new list even when the media cannot be made, so the previous piece cannot
    // play again in its place.
    m_MediaList.reset(libvlc_media_list_new(m_Instance.get()));
    if (!m_MediaList)
        return;
    std::string refusal;
    if (libvlc_media_t* media = NewMusicMedia(m_Instance.get(), path, refusal)) {
        m_OpenPlayable = true;
        libvlc_media_list_add_media(m_MediaList.get(), media);
        // The list keeps a reference of its own.
        libvlc_media_release(media);
    } else {
        LogUnplayable(refusal);
    }
    libvlc_media_list_player_set_media_list(m_ListPlayer.get(), m_MediaList.get());
}

void VeltaneMusicPlayerWin32::LogUnplayable(const std::string& reason) const
{
    // Said whatever the game's log configuration, as the game's other refused files are.
    VeltaneLogSystem::LogErrorOrSay(AUDIO_PLAYER_LOGGER,
                                    "The music \"%s\" cannot be played: %s. It is not tried again.", m_OpenPath.c_str(),
                                    reason.c_str());
}

void VeltaneMusicPlayerWin32::Close()
{
    Stop();
    m_OpenPath.clear();
    m_OpenPlayable = false;
}

void VeltaneMusicPlayerWin32::WatchPieceEvents(bool watch)
{
    auto change = [this, watch](libvlc_event_manager_t* events, libvlc_event_e type) {
        if (watch)
            libvlc_event_attach(events, type, &VeltaneMusicPlayerWin32::OnPieceEvent, &m_Events);
        else
            libvlc_event_detach(events, type, &VeltaneMusicPlayerWin32::OnPieceEvent, &m_Events);
    };
    for (libvlc_event_e type : PIECE_EVENTS)
        change(libvlc_media_player_event_manager(m_MediaPlayer.get()), type);
    change(libvlc_media_list_player_event_manager(m_ListPlayer.get()), libvlc_MediaListPlayerPlayed);
}

// On libVLC's threads, which must not call back into libVLC here: only the flags change.
void VeltaneMusicPlayerWin32::OnPieceEvent(const libvlc_event_t* event, void* events)
{
    auto* piece = static_cast<PieceEvents*>(events);
    {
        const std::lock_guard<std::mutex> lock(piece->lock);
        switch (event->type) {
        case libvlc_MediaPlayerOpening:
            ++piece->opened;
            break;
        case libvlc_MediaPlayerLengthChanged:
            piece->sounded = piece->sounded || event->u.media_player_length_changed.new_length > 0;
            break;
        case libvlc_MediaListPlayerPlayed:
            piece->listEnded = true;
            break;
        case libvlc_MediaPlayerEndReached:
            piece->ended = true;
            break;
        default:
            piece->failed = true;
            break;
        }
    }
    piece->changed.notify_all();
}

void VeltaneMusicPlayerWin32::OnLibVlcLog(void* events, int level, const vlc_log_t*, const char* format, va_list)
{
    if (level != LIBVLC_ERROR || !format || std::strcmp(format, NO_OUTPUT_REPORT) != 0)
        return;
    auto* piece = static_cast<PieceEvents*>(events);
    {
        const std::lock_guard<std::mutex> lock(piece->lock);
        ++piece->outputFailures;
    }
    piece->changed.notify_all();
}

void VeltaneMusicPlayerWin32::OnSilenceEnd(const libvlc_event_t*, void* events)
{
    auto* piece = static_cast<PieceEvents*>(events);
    {
        const std::lock_guard<std::mutex> lock(piece->lock);
        piece->silenceEnded = true;
    }
    piece->changed.notify_all();
}

void VeltaneMusicPlayerWin32::WatchSoundOutput()
{
    const bool hasOutput = HasSoundOutput();
    std::unique_lock<std::mutex> lock(m_Events.lock);
    m_Events.outputKnown = true;
    m_Events.changed.notify_all();
    unsigned handled = m_Events.outputFailures;
    if (!hasOutput) {
        lock.unlock();
        SilenceForGood();
        lock.lock();
    }
    for (;;) {
        m_Events.changed.wait(lock, [&] { return m_Events.closing || m_Events.outputFailures != handled; });
        if (m_Events.closing)
            return;
        handled = m_Events.outputFailures;
        lock.unlock();
        // A piece asked to play meanwhile fails again and is stopped again.
        SilenceForGood();
        lock.lock();
    }
}

bool VeltaneMusicPlayerWin32::HasSoundOutput()
{
    // A piece of music would have libVLC try many blocks before it could be stopped;
    // the silence is one.
    const LibVlcHandle<libvlc_media_player_t> player(libvlc_media_player_new(m_Instance.get()));
    libvlc_media_t* silence = NewSilenceMedia(m_Instance.get());
    if (!player || !silence) {
        if (silence)
            libvlc_media_release(silence);
        return true;
    }
    libvlc_media_player_set_media(player.get(), silence);
    libvlc_media_release(silence);
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(player.get());
    for (libvlc_event_e type : {libvlc_MediaPlayerEndReached, libvlc_MediaPlayerEncounteredError})
        libvlc_event_attach(events, type, &VeltaneMusicPlayerWin32::OnSilenceEnd, &m_Events);
    libvlc_media_player_play(player.get());
    std::unique_lock<std::mutex> lock(m_Events.lock);
    m_Events.changed.wait_for(
        lock, OPEN_WAIT, [this] { return m_Events.closing || m_Events.silenceEnded || m_Events.outputFailures > 0; });
    const bool hasOutput = m_Events.outputFailures == 0;
    lock.unlock();
    libvlc_media_player_stop(player.get());
    for (libvlc_event_e type : {libvlc_MediaPlayerEndReached, libvlc_MediaPlayerEncounteredError})
        libvlc_event_detach(events, type, &VeltaneMusicPlayerWin32::OnSilenceEnd, &m_Events);
    return hasOutput;
}

void VeltaneMusicPlayerWin32::SilenceForGood()
{
    if (!m_NoSoundOutput.exchange(true))
        VeltaneLogSystem::LogErrorOrSay(AUDIO_PLAYER_LOGGER, "libVLC finds no sound output: the music stays silent.");
    libvlc_media_list_player_stop(m_ListPlayer.get());
}

void VeltaneMusicPlayerWin32::Play(unsigned position, bool loop)
{
    // A piece refused when it was opened was said then, and has nothing to wait for.
    if (!m_Instance || !m_OpenPlayable)
        return;
    {
        std::unique_lock<std::mutex> lock(m_Events.lock);
        m_Events.changed.wait_for(lock, OPEN_WAIT, [this] { return m_Events.outputKnown; });
    }
    // Without a sound output nothing plays.
    if (m_NoSoundOutput.load())
        return;
    // A piece playing already is known to sound; libVLC tells the length only once.
    const bool sounding = IsPlaying() && libvlc_media_player_get_length(m_MediaPlayer.get()) > 0;
    {
        const std::lock_guard<std::mutex> lock(m_Events.lock);
        m_Events.sounded = sounding;
        m_Events.ended = false;
        m_Events.failed = false;
        m_Events.listEnded = false;
    }
    // Once through until the piece is known to sound: looped, a piece without sound
    // would be opened again the moment it ends, a hundred times a second.
    libvlc_media_list_player_set_playback_mode(m_ListPlayer.get(), libvlc_playback_mode_default);
    libvlc_media_list_player_play(m_ListPlayer.get());
    libvlc_media_player_set_time(m_MediaPlayer.get(), position);
    m_PlayRequested = true;
    VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, "win32-----play");

    std::unique_lock<std::mutex> lock(m_Events.lock);
    const bool decided = m_Events.changed.wait_for(lock, OPEN_WAIT, [this] {
        return m_Events.sounded || m_Events.ended || m_Events.failed || m_Events.outputFailures > 0;
    });
    // Without a sound output the watch stops the piece and says why.
    if (m_Events.outputFailures > 0)
        return;
    if (decided && !m_Events.sounded) {
        // The list player goes past a piece's end (not an error) on a thread of its
        // own: it is waited for, or it would stop the next piece asked to play.
        if (m_Events.ended)
            m_Events.changed.wait_for(lock, OPEN_WAIT, [this] { return m_Events.listEnded; });
        lock.unlock();
        LogUnplayable("libVLC finds no sound in it");
        return;
    }
    if (!loop)
        return;
    lock.unlock();
    libvlc_media_list_player_set_playback_mode(m_ListPlayer.get(), libvlc_playback_mode_loop);
    // A piece shorter than the wait may have ended before it was told to loop.
    lock.lock();
    const bool ended = m_Events.ended;
    lock.unlock();
    if (ended)
        libvlc_media_list_player_play(m_ListPlayer.get());
}

unsigned VeltaneMusicPlayerWin32::GetOpenCount()
{
    const std::lock_guard<std::mutex> lock(m_Events.lock);
    return m_Events.opened;
}

unsigned VeltaneMusicPlayerWin32::Stop()
{
    if (!m_Instance || (!m_PlayRequested && !IsPlaying()))
        return 0;
    const unsigned time = GetCurrentPosition();
    libvlc_media_list_player_stop(m_ListPlayer.get());
    m_PlayRequested = false;
    m_OpenPath.clear();
    VELTANE_LOG_INFO(AUDIO_PLAYER_LOGGER, "win32-----stop");
    return time;
}

void VeltaneMusicPlayerWin32::SetVolume(float volume)
{
    if (m_Instance)
        libvlc_audio_set_volume(m_MediaPlayer.get(), static_cast<int>(volume * 100));
}

bool VeltaneMusicPlayerWin32::IsPlaying() const
{
    return m_Instance && libvlc_media_player_is_playing(m_MediaPlayer.get());
}

unsigned VeltaneMusicPlayerWin32::GetCurrentMusicLength()
{
    if (!IsPlaying())
        return 0;
    const libvlc_time_t length = libvlc_media_player_get_length(m_MediaPlayer.get());
    return length > 0 ? static_cast<unsigned>(length) : 0;
}

unsigned VeltaneMusicPlayerWin32::GetCurrentPosition()
{
    if (!IsPlaying())
        return 0;
    const libvlc_time_t time = libvlc_media_player_get_time(m_MediaPlayer.get());
    return time > 0 ? static_cast<unsigned>(time) : 0;
}

} // namespace ns_zarn
