// The sound effects: the OpenAL device and context, and the table of sounds.
#include "VeltaneSoundManager.h"

#include "AudioFileBounds.h"
#include "AudioPlayerLog.h"
#include "WavFileRecorder.h"

namespace ns_zarn {

void VeltaneSoundManager::ContextDestroy::operator()(ALCcontext* context) const
{
    if (alcGetCurrentContext() == context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

VeltaneSoundManager::VeltaneSoundManager() : m_Sounds(INITIAL_BUCKETS)
{
    m_Sounds.max_load_factor(1.0f);
}

VeltaneSoundManager::~VeltaneSoundManager()
{
    Uninitialize();
}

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
    ReleaseAllSound();
    m_Listener.reset();
    // The context before the device it lives on.
    m_Context.reset();
    m_Device.reset();
}

void VeltaneSoundManager::ZrPlaySound(const std::string& path, bool loop)
{
    if (!IsAudible())
        return;
    auto found = m_Sounds.find(path);
    if (found != m_Sounds.end()) {
        found->second->Play(loop);
        return;
    }
    std::string why;
    std::unique_ptr<VeltaneSoundSource> source = LoadSound(path, why);
    if (!source) {
        // A game may ask for a sound it cannot have in every frame: each is named once.
        FileGate::SayRefusal(AUDIO_PLAYER_LOGGER, path, "The sound \"%s\" is not played: %s.", path.c_str(),
                             why.c_str());
        return;
    }
    source->SetVolume(m_Volume);
    source->Play(loop);
    m_Sounds.emplace(path, std::move(source));
}

std::unique_ptr<VeltaneSoundSource> VeltaneSoundManager::LoadSound(const std::string& path, std::string& why)
{
    WavFileRecorder reader;
    if (!reader.Open(path)) {
        why = FileGate::Describe(reader.GetOpenVerdict());
        return nullptr;
    }
    // A sound is read whole into memory: one past its bound is refused by its size.
    why = FileSizeRefusal(reader.GetFileSize(), SOUND_FILE_BOUND);
    if (!why.empty())
        return nullptr;
    // The source first: without one, the file is not read for nothing.
    std::unique_ptr<VeltaneSoundSource> source = NewSource(why);
    if (!source)
        return nullptr;
    std::unique_ptr<VeltaneSoundBuffer> buffer = ReadBuffer(reader, why);
    if (!buffer)
        return nullptr;
    source->SetBuffer(std::move(buffer));
    return source;
}

std::unique_ptr<VeltaneSoundSource> VeltaneSoundManager::NewSource(std::string& why)
{
    auto source = std::make_unique<VeltaneSoundSource>();
    if (source->Initialize())
        return source;
    ReleaseStoppedSound();
    if (source->Initialize())
        return source;
    why = "every sound source of OpenAL is playing another sound; it is tried again when it is played next";
    return nullptr;
}

std::unique_ptr<VeltaneSoundBuffer> VeltaneSoundManager::ReadBuffer(WavFileRecorder& reader, std::string& why)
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
    std::unique_ptr<VeltaneSoundBuffer> buffer = VeltaneSoundBuffer::CreateFromWav(reader);
    if (!buffer)
        why = "its samples could not be read into OpenAL";
    return buffer;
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
        sound.second->SetVolume(volume);
}

bool VeltaneSoundManager::SoundIsStopped(const std::string& path)
{
    VeltaneSoundSource* source = GetSoundSource(path);
    return source && source->IsStopped();
}

void VeltaneSoundManager::ReleaseSound(const std::string& path)
{
    m_Sounds.erase(path);
}

void VeltaneSoundManager::ReleaseStoppedSound()
{
    for (auto it = m_Sounds.begin(); it != m_Sounds.end();) {
        if (it->second->IsStopped())
            it = m_Sounds.erase(it);
        else
            ++it;
    }
}

void VeltaneSoundManager::ReleaseAllSound()
{
    SoundTable empty(INITIAL_BUCKETS);
    m_Sounds.swap(empty);
}

VeltaneSoundSource* VeltaneSoundManager::GetSoundSource(const std::string& path) const
{
    auto found = m_Sounds.find(path);
    return found != m_Sounds.end() ? found->second.get() : nullptr;
}

} // namespace ns_zarn
