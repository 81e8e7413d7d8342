// The OpenAL buffer of one sound.
#include "VeltaneSoundBuffer.h"

#include "AudioPlayerLog.h"
#include "HeapReuse.h"
#include "WavFileRecorder.h"

namespace ns_zarn {

std::unique_ptr<VeltaneSoundBuffer> VeltaneSoundBuffer::CreateFromWavFile(const std::string& path)
{
    // Each load reads the whole sound into a block that OpenAL copies and that is
    // freed right after: without the policy, every load would fault in fresh pages
    // for both copies.
    KeepFreedHeapForReuse();
    WavFileRecorder reader;
    WavAudioData samples;
    if (!reader.Open(path) || !reader.GetAudioData(samples))
        return nullptr;
    auto buffer = std::make_unique<VeltaneSoundBuffer>();
    buffer->GenerateBuffer();
    buffer->SetBuffer(samples.Data(), static_cast<short>(reader.GetAudioBitsPerSample()),
                      static_cast<short>(reader.GetAudioChannels()), samples.Size(), reader.GetAudioSampleRate());
    reader.Close();
    return buffer;
}

VeltaneSoundBuffer::~VeltaneSoundBuffer()
{
    Deletebuffer();
}

void VeltaneSoundBuffer::GenerateBuffer()
{
    Deletebuffer();
    alGenBuffers(1, &m_Buffer);
}

void VeltaneSoundBuffer::Deletebuffer()
{
    if (m_Buffer == 0)
        return;
    alDeleteBuffers(1, &m_Buffer);
    m_Buffer = 0;
}

void VeltaneSoundBuffer::SetBuffer(const char* data, short bits, short channels, unsigned size, unsigned frequency)
{
    const ENUM_BUFFER_FORMAT format = GetBufferFormat(bits, channels);
    if (format == BUFFER_FORMAT_NONE) {
        VELTANE_LOG_ERROR(AUDIO_PLAYER_LOGGER, "no sound format for %d bits and %d channels: the sound stays silent",
                          bits, channels);
        return;
    }
    // OpenAL refuses a trailing part of a frame, and with it the whole sound.
    const unsigned frame = static_cast<unsigned>(bits / 8 * channels);
    alBufferData(m_Buffer, format, data, static_cast<ALsizei>(size / frame * frame), static_cast<ALsizei>(frequency));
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
