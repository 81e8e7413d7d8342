// Characters: resources with components and parts, clips from the skeleton's
// animations, previews, the animation controller and saving.
#include "Character.h"
#include "Resource.h"
#include "SceneFixture.h"

#include <OGRE/OgreAnimationState.h>
#include <OGRE/OgreEntity.h>
#include <json/json.h>

#include <QImage>

namespace ns_zarn::test {
namespace {

// Characters are added to the m_Preview window that SceneFixture provides.
class Characters : public SceneFixture {
protected:
    // A character resource of one component whose part is the sample character.
    uint32_t MakeResource()
    {
        // The resource is filled through a temporary character, which is dressed, saved and then
        // removed. Add then gives each test a new character read from the saved resource.
        const uint32_t resource = m_Root.CreateCharacterResource("hero");
        EXPECT_NE(resource, GRAPHICS_NONE_ID);
        Character* character = Add(resource);
        EXPECT_TRUE(SampleResourceRoot::DressInSampleBody(character->GetResourceData()));
        EXPECT_TRUE(character->SaveResource());
        m_Root.RemoveObject(character->GetId());
        return resource;
    }
    Character* Add(uint32_t resource)
    {
        // dynamic_cast yields null when the object is not a Character, which the tests check with
        // ASSERT_NE.
        return dynamic_cast<Character*>(m_Root.GetGraphicsObject(m_Root.AddCharacter(resource, 0x281, m_Preview)));
    }
    static float TimeOf(Character& character, const std::string& animation)
    {
        // Returns the play position of an animation state on the "body" component's entity. There
        // are no checks, so the character must have that component and that animation, as
        // characters made by MakeResource do.
        return character.GetCompEntityByName("body")->getAnimationState(animation)->getTimePosition();
    }
};

TEST_F(Characters, ANewResourceIsAnEmptyCharacter)
{
    // A resource with no components gives a character with no clips.
    Character* character = Add(m_Root.CreateCharacterResource("nobody"));
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(static_cast<GraphicsObject*>(character)->GetType(), OBJECT_TYPE_CHARACTER);
    EXPECT_TRUE(character->GetAllClips().empty());
    EXPECT_TRUE(character->GetResourceData().GetComponentNames().empty());
    // AddCharacter returns GRAPHICS_NONE_ID both for a resource of another kind and for an id that
    // names no resource.
    EXPECT_EQ(m_Root.AddCharacter(SampleResourceRoot::BOX_MESH, 0x281, 0), GRAPHICS_NONE_ID)
        << "a mesh is no character";
    EXPECT_EQ(m_Root.AddCharacter(4242, 0x281, 0), GRAPHICS_NONE_ID);
}

TEST_F(Characters, ComponentsAndPartsKeepWhatTheDialogWrites)
{
    // Works on the resource data directly, without a character in a scene.
    CharacterResourceData data;
    CharacterResourceData::Component& head = *data.CreateComponent("head");
    data.CreateComponent("body");
    // Components list in the order they were created ("head" before "body"), unlike parts.
    EXPECT_EQ(data.GetComponentNames(), (std::vector<std::string>{"head", "body"}));
    // Only an existing component can become the main one; the refused call leaves it empty.
    EXPECT_FALSE(data.SetMainComponent("tail"));
    EXPECT_EQ(data.GetMainComponent(), "");
    EXPECT_TRUE(data.SetMainComponent("body"));
    EXPECT_EQ(data.GetMainComponent(), "body");
    EXPECT_EQ(head.GetUsedPart(), nullptr);
    // The test expects the photoGroup written through the pointer from CreatePart to be what
    // GetUsedPart later returns.
    head.CreatePart("helmet")->photoGroup = 77;
    head.CreatePart("hat");
    EXPECT_FALSE(head.UsePart("crown"));
    EXPECT_TRUE(head.UsePart("helmet"));
    EXPECT_EQ(head.GetUsedPart()->photoGroup, 77u);
    // "hat" comes before "helmet" although it was created after it.
    EXPECT_EQ(head.GetAllParts().begin()->first, "hat") << "parts come in name order";
    EXPECT_TRUE(data.DeleteComponent("head"));
    EXPECT_EQ(data.GetComponent("head"), nullptr);
}

TEST_F(Characters, ClipsComeFromTheSkeletonsAnimations)
{
    Character* character = Add(MakeResource());
    ASSERT_NE(character, nullptr);
    // The sample skeleton gives one whole-animation clip per animation, named after it and in this
    // order; the controller reports the same names.
    EXPECT_EQ(character->GetAllClips(), (std::vector<std::string>{"Idle", "Wave"}));
    EXPECT_EQ(character->GetAnimationController().GetAnimationNames(), (std::vector<std::string>{"Idle", "Wave"}));
    // Idle has 3 key frames and Wave has 5; an unknown clip counts 0.
    EXPECT_EQ(character->GetNumKeyframes("Idle"), 3u);
    EXPECT_EQ(character->GetNumKeyframes("Wave"), 5u);
    EXPECT_EQ(character->GetNumKeyframes("Jump"), 0u);
    // Both start at 9, so the test shows that the call overwrites them. Wave spans key frames 0 to
    // 4, the last index of its 5 frames.
    uint32_t low = 9, high = 9;
    ASSERT_TRUE(character->GetStartEndKeyframe("Wave", low, high));
    EXPECT_EQ(low, 0u);
    EXPECT_EQ(high, 4u);
    EXPECT_EQ(character->GetMainClipName(), "Idle");
    EXPECT_GT(character->GetFaceNumber(), 0u);
}

TEST_F(Characters, ClipsAreEditedClonedRenamedAndDeleted)
{
    Character* character = Add(MakeResource());
    // A clone copies the source clip's range under a new name. It is refused when the name is
    // taken or the source is unknown.
    EXPECT_TRUE(character->CloneClip("Wave", "Half wave"));
    EXPECT_FALSE(character->CloneClip("Wave", "Idle")) << "the name is taken";
    EXPECT_FALSE(character->CloneClip("Jump", "Leap"));
    // Half wave is narrowed to frames 1 to 2. An end of 5 is past Wave's last index, 4, and a
    // start of 3 lies after the end, 2.
    EXPECT_TRUE(character->SetClipStartKeyframe("Half wave", 1));
    EXPECT_TRUE(character->SetClipEndKeyframe("Half wave", 2));
    EXPECT_FALSE(character->SetClipEndKeyframe("Half wave", 5)) << "past the last key frame";
    EXPECT_FALSE(character->SetClipStartKeyframe("Half wave", 3)) << "after the end";
    // Renaming onto an existing clip's name is refused.
    EXPECT_FALSE(character->ChangeClipName("Half wave", "Wave"));
    EXPECT_TRUE(character->ChangeClipName("Half wave", "Salute"));
    EXPECT_TRUE(character->DeleteClip("Idle"));
    EXPECT_FALSE(character->DeleteClip("Idle"));
    EXPECT_EQ(character->GetAllClips(), (std::vector<std::string>{"Wave", "Salute"}));
    ASSERT_TRUE(character->SaveResource());

    // Saved clips come back with the resource; deleted whole-animation clips are
    // made again from the skeleton.
    Character* again = Add(character->GetResourceId());
    // On reload, the saved clips Wave and Salute come first; Idle is appended because it is made
    // again from the skeleton's animation.
    EXPECT_EQ(again->GetAllClips(), (std::vector<std::string>{"Wave", "Salute", "Idle"}));
    uint32_t low = 0, high = 0;
    ASSERT_TRUE(again->GetStartEndKeyframe("Salute", low, high));
    EXPECT_EQ(low, 1u);
    EXPECT_EQ(high, 2u);
}

TEST_F(Characters, APreviewPlaysTheClipBetweenItsKeyFrames)
{
    Character* character = Add(MakeResource());
    character->CloneClip("Wave", "Middle");
    character->SetClipStartKeyframe("Middle", 1); // 0.25 s
    character->SetClipEndKeyframe("Middle", 3);   // 0.75 s
    // Starting the preview puts Wave at the clip's start, 0.25 s.
    ASSERT_TRUE(character->ClipPreview("Middle", false));
    EXPECT_FALSE(character->ClipPreview("Jump", true));
    EXPECT_EQ(character->GetPreviewClip(), "Middle");
    EXPECT_FLOAT_EQ(TimeOf(*character, "Wave"), 0.25f);
    // 0.25 + 0.1 = 0.35.
    character->Update(0.1f);
    EXPECT_FLOAT_EQ(TimeOf(*character, "Wave"), 0.35f);
    // 0.35 + 1.0 = 1.35 passes the clip's end of 0.75, so a preview that does not loop holds at
    // 0.75.
    character->Update(1.0f);
    EXPECT_FLOAT_EQ(TimeOf(*character, "Wave"), 0.75f) << "played once, it stays at its end";
    ASSERT_TRUE(character->ClipPreview("Middle", true));
    // Looping from 0.25, 0.6 s reaches 0.85, which is 0.1 past the end, so the play position wraps
    // to 0.25 + 0.1 = 0.35 within the 0.5 s range.
    character->Update(0.6f);
    EXPECT_NEAR(TimeOf(*character, "Wave"), 0.35f, 1e-5f) << "looping, it wraps to its start";
}

TEST_F(Characters, AClipThatEndsBeforeItStartsIsNotRead)
{
    const uint32_t resource = MakeResource();
    // The absolute path of the saved resource file: the resource folder joined with the file's
    // relative path.
    const std::string file =
        m_Resources->Folder() / m_Resources->Manager().GetResource(resource)->GetFileRelativePath();
    Json::Value document;
    ASSERT_TRUE(Json::Reader().parse(ReadWholeFile(file), document));
    // A clip whose start (3) lies after its end (1) is appended to the file's "clips" array.
    Json::Value backwards;
    backwards["name"] = "Backwards";
    backwards["animation"] = "Wave";
    backwards["start"] = 3;
    backwards["end"] = 1;
    document["clips"].append(backwards);
    ASSERT_TRUE(WriteWholeFile(file, document.toStyledString()));
    // Unloading makes the next Add read the edited file rather than the resource already loaded.
    m_Resources->Manager().UnloadResource(resource);

    Character* character = Add(resource);
    ASSERT_NE(character, nullptr);
    // Only the backwards clip is dropped; the clips made from the skeleton remain.
    EXPECT_EQ(character->GetAllClips(), (std::vector<std::string>{"Idle", "Wave"}));
    EXPECT_FALSE(character->ClipPreview("Backwards", true));
    // An update still runs after the refused preview.
    character->Update(0.1f);
}

TEST_F(Characters, TheAnimationControllerPlaysAndStopsByName)
{
    Character* character = Add(MakeResource());
    GraphicsAnimationController& animations = character->GetAnimationController();
    // The controller plays animations by name, and an unknown name is refused.
    EXPECT_FALSE(animations.PlayAnimation("Jump", true));
    ASSERT_TRUE(animations.PlayAnimation("Idle", false));
    // Half a second into a single play, Idle is still playing at 0.5.
    character->Update(0.5f);
    EXPECT_TRUE(animations.IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(TimeOf(*character, "Idle"), 0.5f);
    // Two more seconds take Idle past its end, so it stops.
    character->Update(2.0f);
    EXPECT_FALSE(animations.IsPlaying("Idle")) << "played once, it ends";
    ASSERT_TRUE(animations.PlayAnimation("Wave", true));
    // Looping for 1.25 s leaves Wave at 0.25, which fits a length of 1.0 s (frames 0 to 4, 0.25 s
    // apart).
    character->Update(1.25f);
    EXPECT_NEAR(animations.GetTime("Wave"), 0.25f, 1e-5f);
    EXPECT_TRUE(animations.StopAnimation("Wave"));
    EXPECT_FALSE(animations.IsPlaying("Wave"));
}

TEST_F(Characters, APictureOfACharacterShowsItsParts)
{
    const uint32_t resource = MakeResource();
    // TakePicture returns the id of a new resource whose file holds the image.
    const uint32_t photo = m_Root.TakePicture(resource);
    ASSERT_NE(photo, GRAPHICS_NONE_ID);
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(m_Resources->Manager().GetResource(photo)->GetFileAbsolutePath())));
    // The pixel near the corner stands for the background, and the centre pixel must differ from
    // it.
    EXPECT_NE(picture.pixel(64, 64), picture.pixel(1, 1)) << "the body stands in the middle";
}

} // namespace
} // namespace ns_zarn::test
