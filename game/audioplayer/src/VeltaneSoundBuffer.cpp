// The OpenAL buffer of one sound.
#include "VeltaneSoundBuffer.h"

#include "HeapReuse.h"
#include "WavFileRecorder.h"

#include <limits>

namespace ns_zarn {

namespace {

// OpenAL Soft can hand out a buffer's own storage for writing (the map-buffer
// extension; "AL_SOFTX_map_buffer" while it was experimental, 1.19, with the same
// entry points and flags): the samples are then read from the file straight into
// OpenAL's memory, one copy of the sound instead of two (the read into our memory,
// then OpenAL's copy of it).
using BufferStorageFunction = void(AL_APIENTRY*)(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size,
                                                 ALsizei frequency, ALuint flags);
using MapBufferFunction = void*(AL_APIENTRY*)(ALuint buffer, ALsizei offset, ALsizei length, ALuint access);
using UnmapBufferFunction = void(AL_APIENTRY*)(ALuint buffer);
constexpr ALuint MAP_WRITE_BIT = 0x00000002;

struct BufferMapping {
    BufferStorageFunction storage = nullptr;
    MapBufferFunction map = nullptr;
    UnmapBufferFunction unmap = nullptr;
};

// The current context's mapping functions, or false when its OpenAL offers none.
bool FindBufferMapping(BufferMapping* mapping)
{
    if (!alIsExtensionPresent("AL_SOFT_map_buffer") && !alIsExtensionPresent("AL_SOFTX_map_buffer"))
        return false;
    mapping->storage = reinterpret_cast<BufferStorageFunction>(alGetProcAddress("alBufferStorageSOFT"));
    mapping->map = reinterpret_cast<MapBufferFunction>(alGetProcAddress("alMapBufferSOFT"));
    mapping->unmap = reinterpret_cast<UnmapBufferFunction>(alGetProcAddress("alUnmapBufferSOFT"));
    return mapping->storage && mapping->map && mapping->unmap;
}

} // namespace

std::unique_ptr<VeltaneSoundBuffer> VeltaneSoundBuffer::CreateFromWavFile(const std::string& path,
                                                                          SampleTransfer transfer)
{
    WavFileRecorder reader;
    if (!reader.Open(path) || !reader.FindAudioData() || !FormatRefusal(reader).empty())
        return nullptr;
    return CreateFromFoundWav(reader, transfer);
}

std::unique_ptr<VeltaneSoundBuffer> VeltaneSoundBuffer::CreateFromFoundWav(WavFileRecorder& reader,
                                                                           SampleTransfer transfer)
{
    // A load that reads the sound into a block of ours, which OpenAL copies and that
    // is freed right after: without the policy, every such load would fault in fresh
    // pages for both copies.
    KeepFreedHeapForReuse();
    auto buffer = std::make_unique<VeltaneSoundBuffer>();
    buffer->GenerateBuffer();
    if (buffer->Getbuffer() == 0)
        return nullptr;
    if (transfer == SampleTransfer::MapWhereOffered && buffer->ReadInPlace(reader))
        return buffer;
    WavAudioData samples;
    if (!reader.ReadFoundAudioData(samples) ||
        !buffer->SetBuffer(samples.Data(), static_cast<short>(reader.GetAudioBitsPerSample()),
                           static_cast<short>(reader.GetAudioChannels()), samples.Size(), reader.GetAudioSampleRate()))
        return nullptr;
    reader.Close();
    return buffer;
}

std::string VeltaneSoundBuffer::FormatRefusal(const WavFileRecorder& reader)
{
    if (!reader.HasFormat())
        return "it has no format chunk";
    const unsigned bits = reader.GetAudioBitsPerSample();
    const unsigned channels = reader.GetAudioChannels();
    if (GetBufferFormat(static_cast<short>(bits), static_cast<short>(channels)) == BUFFER_FORMAT_NONE)
        return "its samples have " + std::to_string(bits) + " bits and " + std::to_string(channels) +
               (channels == 1 ? " channel" : " channels") + ", where 8 or 16 bits and 1 or 2 channels play";
    if (!IsPlayableFrequency(reader.GetAudioSampleRate()))
        return "its sample rate of " + std::to_string(reader.GetAudioSampleRate()) + " Hz is not one OpenAL plays";
    return {};
}

bool VeltaneSoundBuffer::ReadInPlace(WavFileRecorder& reader)
{
    const short bits = static_cast<short>(reader.GetAudioBitsPerSample());
    const short channels = static_cast<short>(reader.GetAudioChannels());
    const ENUM_BUFFER_FORMAT format = GetBufferFormat(bits, channels);
    const uint32_t size = WholeFrames(reader.GetAudioDataSize(), bits, channels);
    BufferMapping mapping;
    // A sound shorter than a frame goes the plain way, which keeps it as before.
    if (format == BUFFER_FORMAT_NONE || size == 0 || !FindBufferMapping(&mapping))
        return false;
    alGetError(); // an error of the caller's is not this load's
    mapping.storage(m_Buffer, format, nullptr, static_cast<ALsizei>(size),
                    static_cast<ALsizei>(reader.GetAudioSampleRate()), MAP_WRITE_BIT);
    char* storage = static_cast<char*>(mapping.map(m_Buffer, 0, static_cast<ALsizei>(size), MAP_WRITE_BIT));
    if (!storage) {
        alGetError(); // the refusal of this attempt, not the caller's error
        return false;
    }
    const uint32_t read = reader.ReadAudioData(storage, size);
    mapping.unmap(m_Buffer);
    // A file that shrank since its size was taken goes the plain way, which keeps
    // what is left of it.
    return read == size;
}

VeltaneSoundBuffer::~VeltaneSoundBuffer()
{
    Deletebuffer();
}

void VeltaneSoundBuffer::GenerateBuffer()
{
    Deletebuffer();
    alGetError();
    alGenBuffers(1, &m_Buffer);
    if (alGetError() != AL_NO_ERROR)
        m_Buffer = 0;
}

void VeltaneSoundBuffer::Deletebuffer()
{
    if (m_Buffer == 0)
        return;
    alDeleteBuffers(1, &m_Buffer);
    m_Buffer = 0;
}

bool VeltaneSoundBuffer::SetBuffer(const char* data, short bits, short channels, unsigned size, unsigned frequency)
{
    const ENUM_BUFFER_FORMAT format = GetBufferFormat(bits, channels);
    if (format == BUFFER_FORMAT_NONE || !IsPlayableFrequency(frequency))
        return false;
    alGetError();
    alBufferData(m_Buffer, format, data, static_cast<ALsizei>(WholeFrames(size, bits, channels)),
                 static_cast<ALsizei>(frequency));
    return alGetError() == AL_NO_ERROR;
}

bool VeltaneSoundBuffer::IsPlayableFrequency(unsigned frequency)
{
    return frequency > 0 && frequency <= static_cast<unsigned>(std::numeric_limits<ALsizei>::max());
}

unsigned VeltaneSoundBuffer::WholeFrames(unsigned size, short bits, short channels)
{
    // OpenAL refuses a trailing part of a frame, and with it the whole sound.
    const unsigned frame = static_cast<unsigned>(bits / 8 * channels);
    return frame == 0 ? 0 : size / frame * frame;
}

ENUM_BUFFER_FORMAT VeltaneSoundBuffer::GetBufferFormat(short bits, short channels)
{
    if (bits == 8 && channels == 1)
        return BUFFER_FORMAT_MONO8;
    if (bits == 8 && channels == 2)
        return BUFFER_FORMAT_STEREO8;
    if (bits == 16 && channels == 1)
        return BUFFER_FORMAT_MONO16;
    if (bits == 16 && channels == 2)
        return BUFFER_FORMAT_STEREO16;
    return BUFFER_FORMAT_NONE;
}

} // namespace ns_zarn
