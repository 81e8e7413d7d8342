// One OpenAL buffer: the sample data of one sound.
#pragma once

#include <AL/al.h>

#include <memory>
#include <string>

namespace ns_zarn {

class WavFileRecorder;

// The sample layouts OpenAL plays; any other combination of width and channels has
// no format, which OpenAL refuses.
enum ENUM_BUFFER_FORMAT : ALenum {
    BUFFER_FORMAT_NONE = 0,
    BUFFER_FORMAT_MONO8 = AL_FORMAT_MONO8,
    BUFFER_FORMAT_MONO16 = AL_FORMAT_MONO16,
    BUFFER_FORMAT_STEREO8 = AL_FORMAT_STEREO8,
    BUFFER_FORMAT_STEREO16 = AL_FORMAT_STEREO16,
};

// Needs a current OpenAL context for every call, also for its destruction.
class VeltaneSoundBuffer {
public:
    VeltaneSoundBuffer() = default;
    // Deletes the OpenAL buffer; a source playing it must be gone first.
    ~VeltaneSoundBuffer();
    VeltaneSoundBuffer(const VeltaneSoundBuffer&) = delete;
    VeltaneSoundBuffer& operator=(const VeltaneSoundBuffer&) = delete;

    // How the samples reach OpenAL: read straight into its own storage where the
    // runtime offers that, or always read into a block of ours that OpenAL copies (the
    // way of runtimes without it; tests take it to compare the two).
    enum class SampleTransfer { MapWhereOffered, CopyAlways };

    // A new buffer holding the samples of a WAV file; null when the file does not
    // open, has no samples, has samples OpenAL does not play (FormatRefusal) or
    // OpenAL refused them.
    static std::unique_ptr<VeltaneSoundBuffer>
    CreateFromWavFile(const std::string& path, SampleTransfer transfer = SampleTransfer::MapWhereOffered);
    // The same from a reader whose FindAudioData found samples that OpenAL plays
    // (FormatRefusal empty): the samples it found are read, the chunks not walked again.
    static std::unique_ptr<VeltaneSoundBuffer>
    CreateFromFoundWav(WavFileRecorder& reader, SampleTransfer transfer = SampleTransfer::MapWhereOffered);
    // Why OpenAL would not play the samples of a WAV file whose format the reader
    // found ("its samples have 24 bits and 1 channel, ..."); empty when it would.
    static std::string FormatRefusal(const WavFileRecorder& reader);

    void GenerateBuffer();
    void Deletebuffer();
    // The OpenAL buffer name, 0 when none was generated.
    ALuint Getbuffer() const { return m_Buffer; }

    // Copies the samples into the buffer (OpenAL keeps its own copy); only whole
    // sample frames are taken. False, with the buffer left empty, for a format or
    // frequency OpenAL does not take, or when OpenAL refused the samples.
    bool SetBuffer(const char* data, short bits, short channels, unsigned size, unsigned frequency);

private:
    static ENUM_BUFFER_FORMAT GetBufferFormat(short bits, short channels);
    // Whether OpenAL takes samples at frequency: it holds them in a signed size.
    static bool IsPlayableFrequency(unsigned frequency);
    // The size of the whole sample frames in size bytes.
    static unsigned WholeFrames(unsigned size, short bits, short channels);
    // Fills the buffer with the reader's samples read straight into OpenAL's own
    // storage, where OpenAL offers it; false when it does not, or the read fell short,
    // and the caller takes the plain way.
    bool ReadInPlace(WavFileRecorder& reader);

    ALuint m_Buffer = 0;
};

} // namespace ns_zarn
