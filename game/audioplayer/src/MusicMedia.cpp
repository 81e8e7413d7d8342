// The libVLC media of a game's music file: the file opened through the gate and read through callbacks.
#include "MusicMedia.h"

#include "AudioFileBounds.h"
#include "GameAudioFile.h"
#include "MusicFileStart.h"

#include <memory>
#include <new>

#include <vlc/vlc.h>

namespace ns_zarn {

namespace {

// The open piece, owned by its media and freed with it: libVLC reads it while any
// player of the media plays, and frees the media only once they have stopped.
struct MusicSource {
    GameAudioFile file;
    uint64_t start = 0;
};

// One reading of the piece: libVLC opens it anew for each round of a loop.
struct MusicReading {
    const MusicSource* source;
    uint64_t size;
    uint64_t position;
};

int OpenReading(void* source, void** reading, uint64_t* size)
{
    const auto* music = static_cast<const MusicSource*>(source);
    const uint64_t fileSize = music->file.GetSize();
    if (fileSize <= music->start)
        return -1;
    *size = fileSize - music->start;
    *reading = new (std::nothrow) MusicReading{music, *size, 0};
    return *reading != nullptr ? 0 : -1;
}

ssize_t Read(void* reading, unsigned char* buffer, size_t length)
{
    auto* piece = static_cast<MusicReading*>(reading);
    if (piece->position >= piece->size)
        return 0;
    const uint64_t left = piece->size - piece->position;
    const size_t read =
        piece->source->file.ReadAt(piece->source->start + piece->position, buffer, left < length ? left : length);
    piece->position += read;
    return static_cast<ssize_t>(read);
}

int Seek(void* reading, uint64_t offset)
{
    static_cast<MusicReading*>(reading)->position = offset;
    return 0;
}

void CloseReading(void* reading)
{
    delete static_cast<MusicReading*>(reading);
}

void FreeSource(const libvlc_event_t*, void* source)
{
    delete static_cast<MusicSource*>(source);
}

} // namespace

libvlc_media_t* NewMusicMedia(libvlc_instance_t* instance, const std::string& path, std::string& refusal)
{
    auto source = std::make_unique<MusicSource>();
    if (!source->file.Open(path)) {
        refusal = FileGate::Describe(source->file.GetVerdict());
        return nullptr;
    }
    refusal = FileSizeRefusal(source->file.GetSize(), MUSIC_FILE_BOUND);
    if (!refusal.empty())
        return nullptr;
    const MusicStart start = FindMusicStart(source->file);
    if (start.format == MUSIC_FORMAT::NONE) {
        refusal = "it is neither a WAV nor an MP3 file";
        return nullptr;
    }
    source->start = start.offset;
    libvlc_media_t* media =
        libvlc_media_new_callbacks(instance, &OpenReading, &Read, &Seek, &CloseReading, source.get());
    if (media != nullptr &&
        libvlc_event_attach(libvlc_media_event_manager(media), libvlc_MediaFreed, &FreeSource, source.get()) != 0) {
        libvlc_media_release(media);
        media = nullptr;
    }
    if (media == nullptr) {
        refusal = "libVLC cannot take it";
        return nullptr;
    }
    // No other demultiplexer is tried: "wav" reads RIFF/WAVE alone, "es" elementary
    // audio streams.
    libvlc_media_add_option(media, start.format == MUSIC_FORMAT::WAV ? ":demux=wav" : ":demux=es");
    source.release(); // freed with the media
    return media;
}

} // namespace ns_zarn
