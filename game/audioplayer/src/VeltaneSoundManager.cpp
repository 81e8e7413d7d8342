// The sound effects: the OpenAL device and context, and the table of sounds.
#include "VeltaneSoundManager.h"

#include "AudioFileBounds.h"
#include "AudioPlayerLog.h"
#include "WavFileRecorder.h"

#include <unordered_set>

namespace ns_zarn {

// A context that is still current is first made not current, since OpenAL will not destroy the
// context in use.
void VeltaneSoundManager::ContextDestroy::operator()(ALCcontext* context) const
{
    if (alcGetCurrentContext() == context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

// The table starts with INITIAL_BUCKETS buckets, and a load factor of 1 rehashes it only once it
// holds more sounds than buckets; heldSampleBound is the byte ceiling that ReadBuffer keeps for
// the samples of all loaded sounds.
VeltaneSoundManager::VeltaneSoundManager(uint64_t heldSampleBound)
    : m_Sounds(INITIAL_BUCKETS), m_HeldSampleBound(heldSampleBound)
{
    m_Sounds.max_load_factor(1.0f);
}

VeltaneSoundManager::~VeltaneSoundManager()
{
    Uninitialize();
}

// Anything from an earlier call is released first. The listener is placed only after the context
// is current, because the alListener calls act on the current context.
bool VeltaneSoundManager::Initialize()
{
    Uninitialize();
    m_Device.reset(alcOpenDevice(nullptr));
    if (!m_Device) {
        VELTANE_LOG_ERROR(AUDIO_PLAYER_LOGGER, "no sound device: sounds stay silent");
        return false;
    }
    m_Context.reset(alcCreateContext(m_Device.get(), nullptr));
    if (!m_Context || !alcMakeContextCurrent(m_Context.get())) {
        VELTANE_LOG_ERROR(AUDIO_PLAYER_LOGGER, "no sound context: sounds stay silent");
        m_Context.reset();
        m_Device.reset();
        return false;
    }
    m_Listener = std::make_unique<VeltaneSoundListener>();
    m_Listener->initialize();
    return true;
}

void VeltaneSoundManager::Uninitialize()
{
    // Sources and buffers are deleted while their context is still current, since OpenAL deletes
    // them through it.
    ReleaseAllSound();
    m_Listener.reset();
    // The context before the device it lives on.
    m_Context.reset();
    m_Device.reset();
}

// A path already in the table plays its own source again. A new sound gets the manager's volume
// before it plays. The table is keyed by path, so two paths to one file get two sources that may
// share one buffer.
void VeltaneSoundManager::ZrPlaySound(const std::string& path, bool loop)
{
    if (!IsAudible())
        return;
    auto found = m_Sounds.find(path);
    if (found != m_Sounds.end()) {
        found->second.source->Play(loop);
        return;
    }
    std::string why;
    Sound sound = LoadSound(path, why);
    if (!sound.source) {
        // A game may ask for a sound it cannot have in every frame: each is named once.
        FileGate::SayRefusal(AUDIO_PLAYER_LOGGER, path, "The sound \"%s\" is not played: %s.", path.c_str(),
                             why.c_str());
        return;
    }
    sound.source->SetVolume(m_Volume);
    sound.source->Play(loop);
    m_Sounds.emplace(path, std::move(sound));
}

// Each failure returns a Sound with no source, which is what ZrPlaySound tests, and leaves the
// reason in why.
VeltaneSoundManager::Sound VeltaneSoundManager::LoadSound(const std::string& path, std::string& why)
{
    WavFileRecorder reader;
    if (!reader.Open(path)) {
        why = FileGate::Describe(reader.GetOpenVerdict());
        return {};
    }
    // A sound is read whole into memory: one past its bound is refused by its size.
    why = FileSizeRefusal(reader.GetFileSize(), SOUND_FILE_BOUND);
    if (!why.empty())
        return {};
    // The source first: without one, the file is not read for nothing.
    Sound sound;
    sound.source = NewSource(why);
    if (!sound.source)
        return {};
    sound.file = reader.GetFileIdentity();
    std::shared_ptr<VeltaneSoundBuffer> buffer;
    // A file that another sound already holds shares that sound's buffer and byte count instead of
    // being read twice.
    if (const Sound* holder = FindHolder(sound.file)) {
        buffer = holder->source->GetBuffer();
        sound.sampleBytes = holder->sampleBytes;
    } else {
        buffer = ReadBuffer(reader, sound.sampleBytes, why);
        if (!buffer)
            return {};
    }
    sound.source->SetBuffer(std::move(buffer));
    return sound;
}

std::unique_ptr<VeltaneSoundSource> VeltaneSoundManager::NewSource(std::string& why)
{
    auto source = std::make_unique<VeltaneSoundSource>();
    if (source->Initialize())
        return source;
    // Stopped sounds give up their sources, and the second try may then get one.
    ReleaseStoppedSound();
    if (source->Initialize())
        return source;
    why = "every sound source of OpenAL is playing another sound; it is tried again when it is played next";
    return nullptr;
}

const VeltaneSoundManager::Sound* VeltaneSoundManager::FindHolder(const AudioFileIdentity& file) const
{
    for (const auto& sound : m_Sounds)
        if (sound.second.file == file)
            return &sound.second;
    return nullptr;
}

std::shared_ptr<VeltaneSoundBuffer> VeltaneSoundManager::ReadBuffer(WavFileRecorder& reader, uint64_t& sampleBytes,
                                                                    std::string& why)
{
    if (!reader.FindAudioData()) {
        why = reader.PassedChunkBound() ? "its format and samples are not among its first " +
                                              std::to_string(WavFileRecorder::MAX_CHUNKS) + " chunks"
                                        : "it holds no samples";
        return nullptr;
    }
    why = VeltaneSoundBuffer::FormatRefusal(reader);
    if (!why.empty())
        return nullptr;
    sampleBytes = reader.GetAudioDataSize();
    // For example, with a bound of 64 MiB, 60 MiB held and 8 MiB new, the sum of 68 MiB passes the
    // bound: stopped sounds are released and the sum is checked again. The message shows the bound
    // in whole MiB, rounded down.
    if (GetHeldSampleBytes() + sampleBytes > m_HeldSampleBound)
        ReleaseStoppedSound();
    if (const uint64_t held = GetHeldSampleBytes(); held + sampleBytes > m_HeldSampleBound) {
        constexpr unsigned MEBIBYTE_SHIFT = 20;
        why = "its " + std::to_string(sampleBytes) + " bytes of samples and the " + std::to_string(held) +
              " held by the sounds not stopped would pass the " + std::to_string(m_HeldSampleBound >> MEBIBYTE_SHIFT) +
              " MiB sounds may hold; it is tried again when it is played next";
        return nullptr;
    }
    std::shared_ptr<VeltaneSoundBuffer> buffer = VeltaneSoundBuffer::CreateFromFoundWav(reader);
    if (!buffer)
        why = "its samples could not be read into OpenAL";
    return buffer;
}

// A buffer that several sounds share is counted once, by its address. For example, two sounds on
// one 1 MiB buffer and a third with 2 MiB hold 3 MiB.
uint64_t VeltaneSoundManager::GetHeldSampleBytes() const
{
    std::unordered_set<const VeltaneSoundBuffer*> counted;
    uint64_t held = 0;
    for (const auto& sound : m_Sounds)
        if (counted.insert(sound.second.source->GetBuffer().get()).second)
            held += sound.second.sampleBytes;
    return held;
}

void VeltaneSoundManager::ZrStopSound(const std::string& path)
{
    if (VeltaneSoundSource* source = GetSoundSource(path))
        source->Stop();
}

void VeltaneSoundManager::ZrPauseSound(const std::string& path)
{
    if (VeltaneSoundSource* source = GetSoundSource(path))
        source->Pause();
}

void VeltaneSoundManager::SetVolume(float volume)
{
    m_Volume = volume;
    for (auto& sound : m_Sounds)
        sound.second.source->SetVolume(volume);
}

// A path that is not in the table reads as not stopped.
bool VeltaneSoundManager::SoundIsStopped(const std::string& path)
{
    VeltaneSoundSource* source = GetSoundSource(path);
    return source && source->IsStopped();
}

void VeltaneSoundManager::ReleaseSound(const std::string& path)
{
    // Erasing destroys the sound's source, which deletes its OpenAL source and lets go of its
    // buffer.
    m_Sounds.erase(path);
}

void VeltaneSoundManager::ReleaseStoppedSound()
{
    // A source that has never played is not stopped, so this keeps sounds that are loaded but not
    // yet started.
    for (auto it = m_Sounds.begin(); it != m_Sounds.end();) {
        if (it->second.source->IsStopped())
            it = m_Sounds.erase(it);
        else
            ++it;
    }
}

void VeltaneSoundManager::ReleaseAllSound()
{
    // Swapping with a fresh table, rather than calling clear, also returns the bucket count to
    // INITIAL_BUCKETS; the old sounds are destroyed with empty.
    SoundTable empty(INITIAL_BUCKETS);
    m_Sounds.swap(empty);
}

VeltaneSoundSource* VeltaneSoundManager::GetSoundSource(const std::string& path) const
{
    auto found = m_Sounds.find(path);
    return found != m_Sounds.end() ? found->second.source.get() : nullptr;
}

} // namespace ns_zarn
