// The libVLC medias of the music: a game's file read through the gate by callbacks, and a moment of silence.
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

// 400 frames of silence, mono, 16 bits at 8000 Hz: "RIFF" and the size of what follows,
// "WAVE", a 16-byte "fmt " chunk and the header of the "data" chunk, then the samples.
constexpr uint32_t SILENCE_SAMPLE_BYTES = 800;
constexpr char SILENCE_HEAD[] = "RIFF\x44\x03\0\0WAVE"
                                "fmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x80\x3E\0\0\x02\0\x10\0"
                                "data\x20\x03\0\0";
constexpr uint64_t SILENCE_HEAD_SIZE = sizeof SILENCE_HEAD - 1;
static_assert(SILENCE_HEAD_SIZE == 44 && 36 + SILENCE_SAMPLE_BYTES == 0x344 && SILENCE_SAMPLE_BYTES == 0x320);
constexpr uint64_t SILENCE_SIZE = SILENCE_HEAD_SIZE + SILENCE_SAMPLE_BYTES;

int OpenSilence(void*, void** reading, uint64_t* size)
{
    *size = SILENCE_SIZE;
    *reading = new (std::nothrow) uint64_t{0};
    return *reading != nullptr ? 0 : -1;
}

ssize_t ReadSilence(void* reading, unsigned char* buffer, size_t length)
{
    auto* position = static_cast<uint64_t*>(reading);
    size_t read = 0;
    for (; read < length && *position < SILENCE_SIZE; ++read, ++*position)
        buffer[read] = *position < SILENCE_HEAD_SIZE ? static_cast<unsigned char>(SILENCE_HEAD[*position]) : 0;
    return static_cast<ssize_t>(read);
}

int SeekSilence(void* reading, uint64_t offset)
{
    *static_cast<uint64_t*>(reading) = offset;
    return 0;
}

void CloseSilence(void* reading)
{
    delete static_cast<uint64_t*>(reading);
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

libvlc_media_t* NewSilenceMedia(libvlc_instance_t* instance)
{
    libvlc_media_t* media =
        libvlc_media_new_callbacks(instance, &OpenSilence, &ReadSilence, &SeekSilence, &CloseSilence, nullptr);
    if (media != nullptr)
        libvlc_media_add_option(media, ":demux=wav");
    return media;
}

} // namespace ns_zarn
