// The game logic fixture with a running audio player (OpenAL's null driver) and
// a resource manager whose script names a sound and a piece of music.
#pragma once

#include "GameLogicFixture.h"
#include "OpenAlEnvironment.h"
#include "ResourceManager.h"
#include "TestFolder.h"
#include "VeltaneAudioPlayer.h"
#include "WavBuilder.h"

#include <filesystem>

namespace ns_zarn::test {

class AudioHandlerFixture : public GameLogicFixture {
protected:
    static constexpr uint32_t SOUND_RESOURCE = 2000;
    static constexpr uint32_t MUSIC_RESOURCE = 2001;

    void SetUp() override
    {
        GameLogicFixture::SetUp();
        const WavFormat format{1, 1, 22050, 16};
        ASSERT_TRUE(WriteWholeFile(m_Root / "tone.wav", CanonicalWav(format, ToneSamples16(440.0, 0.5, 22050, 2205))));
        ASSERT_TRUE(WriteWholeFile(m_Root / "ResourceScript.script",
                                   R"({ "ResourceType" : { "sound" : 20, "music" : 21 },
                                        "Resource" : { "2000" : { "id" : 2000, "path" : "tone.wav", "type" : 20 },
                                                       "2001" : { "id" : 2001, "path" : "theme.ogg", "type" : 21 } } })"));
        // The runtime build roots the resources below the program's folder.
        m_Resources.Initilize(
            std::filesystem::relative(m_Root.Path(), std::filesystem::read_symlink("/proc/self/exe").parent_path()));
        m_Audio.Initialize(1000, 0.0f);
    }

    void TearDown() override
    {
        m_Audio.Uninitialize();
        m_Resources.Uninitilize(true);
        GameLogicFixture::TearDown();
    }

    // A request object as a script makes one for messages 135 and 136.
    IObject& NewRequest() { return NewObject(); }

    std::string CurrentMusic()
    {
        std::string name;
        m_Audio.GetCurrentMusicName(name);
        return name;
    }

    TestFolder m_Root;
    ResourceManager m_Resources;
    VeltaneAudioPlayer m_Audio;
};

} // namespace ns_zarn::test
