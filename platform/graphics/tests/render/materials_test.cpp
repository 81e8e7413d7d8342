// Materials: settings read back, resources named by id, and what they show.
#include "GraphicsRoot.h"
#include "JsonResource.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Pass.h"
#include "SceneFixture.h"
#include "TestFolder.h"
#include "TextureUnit.h"

#include <functional>

namespace ns_zarn::test {
namespace {

// Fixture for material tests: the scene fixture plus the material manager every test makes its
// materials through, with a root and windows for the tests that render frames.
class Materials : public SceneFixture {
protected:
    // A reference to the singleton, not a copy, so CleanAllResources and GetMaterial in the tests
    // act on the same manager the root uses when it binds materials.
    MaterialManager& m_Materials = MaterialManager::GetSingleton();
};

// Getters that return bool give back the enabled flag passed to the setter and write the stored
// value into their out-parameter, so the flag and the value are checked separately.
TEST_F(Materials, GettersAnswerWhatTheSettersStored)
{
    Material& material = *m_Materials.Create("settings");
    Color colour;
    float value = 0.0f;
    std::string text;
    EXPECT_TRUE(material.SetAmbient(true, Color(0.1f, 0.2f, 0.3f)));
    EXPECT_TRUE(material.GetAmbient(colour));
    EXPECT_EQ(colour, Color(0.1f, 0.2f, 0.3f));
    // Set with false: GetDiffuse then returns that false flag rather than a failure, yet still
    // writes the stored colour.
    material.SetDiffuse(false, Color(0.4f, 0.5f, 0.6f));
    EXPECT_FALSE(material.GetDiffuse(colour)) << "the flag comes back with the colour";
    EXPECT_EQ(colour, Color(0.4f, 0.5f, 0.6f));
    material.SetSpecular(true, Color::WHITE, 32.0f);
    EXPECT_TRUE(material.GetSpecular(colour, value));
    EXPECT_EQ(value, 32.0f);
    material.SetToonShading(true, 0.25f);
    EXPECT_TRUE(material.GetToonShading(value));
    EXPECT_EQ(value, 0.25f);
    material.SetNormalMap(true, "bumps.png", false);
    EXPECT_TRUE(material.GetNormalMap(text));
    EXPECT_EQ(text, "bumps.png");
    // A light number of 0 is refused and leaves the earlier 3 in place, which the getter then
    // shows.
    EXPECT_TRUE(material.SetLightNumber(3));
    EXPECT_FALSE(material.SetLightNumber(0));
    EXPECT_EQ(material.GetLightNumber(), 3);
    // The integer overload takes a blending mode; 5 is refused and 2 kept. The bool overload below
    // is read back through GetBlendingBoolean instead.
    EXPECT_TRUE(material.SetBlending(2));
    EXPECT_FALSE(material.SetBlending(5));
    EXPECT_EQ(material.GetBlending(), 2);
    EXPECT_TRUE(material.SetBlending(false));
    EXPECT_FALSE(material.GetBlendingBoolean());
    // Each switch goes true and then false, so a getter stuck on one value fails one of the two
    // rounds.
    for (bool on : {true, false}) {
        material.SetShadow(on);
        material.SetAlphaTest(on);
        material.SetDepthWrite(on);
        material.SetDepthCheck(on);
        material.SetVertexLighting(on);
        material.SetLightAttenuation(on);
        EXPECT_EQ(material.GetShadow(), on);
        EXPECT_EQ(material.GetAlphaTest(), on);
        EXPECT_EQ(material.GetDepthWrite(), on);
        EXPECT_EQ(material.GetDepthCheck(), on);
        EXPECT_EQ(material.GetVertexLighting(), on);
        EXPECT_EQ(material.GetLightAttenuation(), on);
        // The spot light switch lives on the material's default pass, not on the material itself.
        Pass& pass = *material.GetDefaultPass();
        pass.SetSpotLight(on);
        EXPECT_EQ(pass.GetSpotLight(), on);
    }
}

TEST_F(Materials, TexturesArePassUnitsWithScalesAndAddressing)
{
    Pass& pass = *m_Materials.Create("textured")->GetDefaultPass();
    // SetTexture with true returns the unit that shows the named texture; asking again for the
    // same name gives that same unit, not a second one.
    TextureUnit* unit = pass.SetTexture(true, "stone.png");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(pass.SetTexture(true, "stone.png"), unit) << "a texture shown already keeps its unit";
    EXPECT_TRUE(unit->SetTexturecoordScale(Vector2(2.0f, 4.0f)));
    // A zero on either axis of the scale is refused; the y of 4 read back later is from the
    // accepted call. Addressing mode 7 is likewise refused and 2 kept.
    EXPECT_FALSE(unit->SetTexturecoordScale(Vector2(0.0f, 4.0f)));
    EXPECT_TRUE(unit->SetAddressingMode(2));
    EXPECT_FALSE(unit->SetAddressingMode(7));
    EXPECT_EQ(unit->GetAddressingMode(), 2);
    EXPECT_EQ(unit->GetTexturecoordScale().y, 4.0f);
    // The list overload makes one unit per name, in list order; false with a single name then
    // removes only that name, leaving b.png.
    pass.SetTexture(true, std::vector<std::string>{"a.png", "b.png"});
    EXPECT_EQ(pass.GetTexture(), (std::vector<std::string>{"a.png", "b.png"}));
    pass.SetTexture(false, "a.png");
    EXPECT_EQ(pass.GetTexture(), (std::vector<std::string>{"b.png"}));
    // After the empty list with false clears every texture, index 0 has no unit and GetTextureUnit
    // returns null.
    pass.SetTexture(false, std::vector<std::string>());
    EXPECT_TRUE(pass.GetTexture().empty()) << "false with an empty list removes every texture";
    EXPECT_EQ(pass.GetTextureUnit(0), nullptr);
}

TEST_F(Materials, IndicesAreResourceHandlesExceptForTheLibrarysOwn)
{
    Material* made = m_Materials.Create("gold");
    // Creating an existing name returns the existing object, so only one resource named "gold" is
    // registered, as the handle count shows.
    EXPECT_EQ(m_Materials.Create("gold"), made) << "a name made already is answered";
    const std::vector<uint32_t> handles = m_Resources->Manager().GetResourceByName("gold");
    ASSERT_EQ(handles.size(), 1u);
    EXPECT_EQ(made->GetIndex(), handles[0]);
    EXPECT_EQ(m_Materials.GetMaterial(made->GetIndex()), made);
    // The library's own material "Zarn/Unwrap" gets an index at or above OWN_INDEX_BASE and is not
    // registered with the resource manager.
    EXPECT_GE(m_Materials.Create("Zarn/Unwrap")->GetIndex(), MaterialManager::OWN_INDEX_BASE);
    EXPECT_TRUE(m_Resources->Manager().GetResourceByName("Zarn/Unwrap").empty());
    EXPECT_EQ(m_Materials.GetMaterial(4242u), nullptr);
    EXPECT_EQ(m_Materials.GetMaterial(std::string("nothing")), nullptr);

    // Recreate keeps the index but resets the settings: the 2 set here comes back as 4.
    made->SetLightNumber(2);
    Material* again = m_Materials.Recreate("gold");
    EXPECT_EQ(again->GetIndex(), made->GetIndex());
    EXPECT_EQ(again->GetLightNumber(), 4) << "recreating resets the settings";
}

TEST_F(Materials, SavedMaterialsLoadBackAndTheirFilesAreNamedById)
{
    const std::string name = "Ps/Material//Smoke";
    Material* made = m_Materials.Create(name);
    made->SetDepthWrite(false);
    made->SetBlending(0);
    made->GetDefaultPass()->SetTexture(true, "smoke.png")->SetAddressingMode(2);
    const uint32_t index = made->GetIndex();
    // The file is named by index, e.g. index 7 gives material/7.material, so the slashes in this
    // name never turn into folders.
    ASSERT_TRUE(m_Root.SaveResource(index));
    EXPECT_TRUE(PathExists(m_Resources->Folder() / ("material/" + std::to_string(index) + ".material")));
    EXPECT_FALSE(PathExists(m_Resources->Folder() / "Ps")) << "a name never becomes a path";

    // Both the manager's Material objects and the loaded resource are dropped, so GetMaterial has
    // to build the material again from the saved file.
    m_Materials.CleanAllResources();
    m_Resources->Manager().UnloadResource(index);
    Material* loaded = m_Materials.GetMaterial(index);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetName(), name);
    EXPECT_FALSE(loaded->GetDepthWrite());
    EXPECT_EQ(loaded->GetBlending(), 0);
    ASSERT_NE(loaded->GetDefaultPass()->GetTextureUnit(0), nullptr);
    EXPECT_EQ(loaded->GetDefaultPass()->GetTextureUnit(0)->GetAddressingMode(), 2);
    // A library-own material has no resource behind it, so SaveResource fails for it.
    EXPECT_FALSE(m_Root.SaveResource(m_Materials.Create("Zarn/Own")->GetIndex())) << "own materials have no resource";
}

// The ten settings the material editor shows, each away from its default, survive
// a dump of the resource and a load from its file.
TEST_F(Materials, TheEditorsTenSettingsRoundTripThroughTheResourceFile)
{
    Material& made = *m_Materials.Create("round trip");
    made.SetAmbient(true, Color(0.1f, 0.2f, 0.3f, 0.4f));
    made.SetDiffuse(true, Color(0.5f, 0.6f, 0.7f, 0.8f));
    made.SetSpecular(true, Color(0.9f, 0.8f, 0.7f, 1.0f), 12.5f);
    made.SetLightAttenuation(true);
    made.SetLightNumber(2);
    made.SetToonShading(true, 0.75f);
    made.SetShadow(true);
    made.SetAlphaTest(true);
    made.SetNormalMap(true, "7.tga", false);
    made.SetBlending(true);
    made.SetDepthWrite(false);
    const uint32_t index = made.GetIndex();
    // The dump writes the file that the reload below reads back; every setting above is away from
    // its default so a lost one shows.
    ASSERT_TRUE(m_Resources->Manager().DumpResource(index, false, 1));

    m_Materials.CleanAllResources();
    m_Resources->Manager().UnloadResource(index);
    Material* loaded = m_Materials.GetMaterial(index);
    ASSERT_NE(loaded, nullptr);
    Color colour;
    float value = 0.0f;
    std::string normalMap;
    EXPECT_TRUE(loaded->GetAmbient(colour));
    EXPECT_EQ(colour, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(loaded->GetDiffuse(colour));
    EXPECT_EQ(colour, Color(0.5f, 0.6f, 0.7f, 0.8f));
    EXPECT_TRUE(loaded->GetSpecular(colour, value));
    EXPECT_EQ(colour, Color(0.9f, 0.8f, 0.7f, 1.0f));
    EXPECT_EQ(value, 12.5f);
    EXPECT_TRUE(loaded->GetLightAttenuation());
    EXPECT_EQ(loaded->GetLightNumber(), 2);
    EXPECT_TRUE(loaded->GetToonShading(value));
    EXPECT_EQ(value, 0.75f);
    EXPECT_TRUE(loaded->GetShadow());
    EXPECT_TRUE(loaded->GetAlphaTest());
    EXPECT_TRUE(loaded->GetNormalMap(normalMap));
    EXPECT_EQ(normalMap, "7.tga");
    EXPECT_TRUE(loaded->GetBlendingBoolean());
    EXPECT_FALSE(loaded->GetDepthWrite());
}

// Settings are written into the resource once, when it is saved or the material
// forgotten: a change after a save reaches the next save, and a forgotten material
// comes back with the changes it was never saved with.
TEST_F(Materials, ChangesReachEverySaveAndSurviveTheMaterialBeingForgotten)
{
    Material& made = *m_Materials.Create("changed twice");
    const uint32_t index = made.GetIndex();
    // Forgets the material and unloads its resource, then rebuilds from the file; the result is
    // dereferenced unchecked, so it is used only after a dump has written that file.
    const auto reloaded = [this, index]() -> Material& {
        m_Materials.CleanAllResources();
        m_Resources->Manager().UnloadResource(index);
        return *m_Materials.GetMaterial(index);
    };
    made.SetDiffuse(true, Color(0.1f, 0.2f, 0.3f, 1.0f));
    ASSERT_TRUE(m_Resources->Manager().DumpResource(index, false, 1));
    made.SetDiffuse(true, Color(0.4f, 0.5f, 0.6f, 1.0f));
    made.SetLightNumber(1);
    // The second dump must write again although the file already exists, or the reload would show
    // the first colour.
    ASSERT_TRUE(m_Resources->Manager().DumpResource(index, false, 1));
    Color colour;
    Material& saved = reloaded();
    EXPECT_TRUE(saved.GetDiffuse(colour));
    EXPECT_EQ(colour, Color(0.4f, 0.5f, 0.6f, 1.0f)) << "the second save holds the second colour";
    EXPECT_EQ(saved.GetLightNumber(), 1);

    // This change is never dumped: only the Material objects are dropped and the resource stays
    // loaded, so GetMaterial rebuilds from a resource that already holds the change.
    saved.SetAlphaTest(true);
    m_Materials.CleanAllResources();
    Material* forgotten = m_Materials.GetMaterial(index);
    ASSERT_NE(forgotten, nullptr);
    EXPECT_TRUE(forgotten->GetAlphaTest()) << "the resource kept the unsaved change";
    // Dumping now puts the change into the file, so the full reload from file shows it too.
    ASSERT_TRUE(m_Resources->Manager().DumpResource(index, false, 1));
    EXPECT_TRUE(reloaded().GetAlphaTest());
}

// A save writes the material's file only when the material or its document changed:
// each kind of change below reaches the file, and setting what a material holds
// already leaves the file alone.
TEST_F(Materials, ASaveWritesTheFileExactlyWhenTheMaterialChanged)
{
    Material& material = *m_Materials.Create("saved when changed");
    const uint32_t index = material.GetIndex();
    Pass& pass = *material.GetDefaultPass();
    // Unit 0 is made before the first dump so the addressing case below has a unit to change.
    ASSERT_NE(pass.SetTexture(true, "stone.png"), nullptr);
    ASSERT_TRUE(m_Resources->Manager().DumpResource(index, false, 1));
    const std::string file = m_Resources->Folder() / ("material/" + std::to_string(index) + ".material");
    const std::string untouched = "left alone by the save";
    // Marks the file, makes the change and saves: true when the save wrote the file.
    const auto saveWrites = [&](const std::function<void()>& change) {
        // The marker overwrites the file, so any write by the dump shows as different content; the
        // dump returns true whether or not it wrote.
        EXPECT_TRUE(WriteWholeFile(file, untouched));
        change();
        EXPECT_TRUE(m_Resources->Manager().DumpResource(index, false, 1));
        return ReadWholeFile(file) != untouched;
    };

    // Cases run in order on one material, and each expectation depends on the state left before
    // it: "the same ambient again" writes nothing only because the previous case set that grey
    // with false, and "ambient flag alone" writes because only the flag goes from false to true.
    const Color grey(0.25f, 0.25f, 0.25f, 1.0f);
    const struct {
        const char* change;
        std::function<void()> make;
        bool writes;
    } cases[] = {
        {"nothing", [] {}, false},
        {"ambient colour", [&] { material.SetAmbient(false, grey); }, true},
        {"the same ambient again", [&] { material.SetAmbient(false, grey); }, false},
        {"ambient flag alone", [&] { material.SetAmbient(true, grey); }, true},
        {"specular shininess alone", [&] { material.SetSpecular(false, Color(0, 0, 0, 1), 8.0f); }, true},
        {"the same specular again", [&] { material.SetSpecular(false, Color(0, 0, 0, 1), 8.0f); }, false},
        {"toon value alone", [&] { material.SetToonShading(false, 0.5f); }, true},
        {"normal map name", [&] { material.SetNormalMap(false, "7.tga", false); }, true},
        {"light number", [&] { material.SetLightNumber(2); }, true},
        {"the same light number", [&] { material.SetLightNumber(2); }, false},
        {"blending", [&] { material.SetBlending(true); }, true},
        {"depth writing", [&] { material.SetDepthWrite(false); }, true},
        {"the same blending and depth writing",
         [&] {
             material.SetBlending(true);
             material.SetDepthWrite(false);
         },
         false},
        {"shadow, alpha test and attenuation",
         [&] {
             material.SetShadow(true);
             material.SetAlphaTest(true);
             material.SetLightAttenuation(true);
         },
         true},
        {"spot light of the pass", [&] { pass.SetSpotLight(true); }, true},
        {"texture addressing", [&] { pass.GetTextureUnit(0)->SetAddressingMode(2); }, true},
        {"another texture", [&] { pass.SetTexture(true, "moss.png"); }, true},
        // The pass above goes with the reset: no case after it uses it.
        {"settings reset", [&] { material.ResetSettings(); }, true},
        {"the document edited directly",
         [&] {
             // Editing the resource's JSON document directly, past the Material, still counts as a
             // change the next save writes.
             auto& document = dynamic_cast<JsonResource&>(*m_Resources->Manager().GetResourceEntity(index));
             document.GetDocument()["lightNumber"] = 3;
         },
         true},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(saveWrites(entry.make), entry.writes) << entry.change;

    // After the cases a last change is saved and read back through a full reload, so the file
    // holds light number 1.
    EXPECT_TRUE(saveWrites([&] { material.SetLightNumber(1); }));
    m_Materials.CleanAllResources();
    m_Resources->Manager().UnloadResource(index);
    Material* loaded = m_Materials.GetMaterial(index);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetLightNumber(), 1) << "the last save holds the last change";
}

TEST_F(Materials, ABoundMaterialColoursTheObjectAndRebindingShowsItsChanges)
{
    // A white light so that the materials' colours show in the frame; the box is scaled up so it
    // covers the centre pixel.
    m_Root.AddLight(0, 10, 10, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE);
    const uint32_t box = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
    m_Root.SetObjectScale(box, 4.0f);
    QColor centre = PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(centre.red(), 100) << "the model group's red material";
    EXPECT_LT(centre.green(), 30);

    Material* blue = m_Materials.Create("blue");
    blue->SetDiffuse(true, Color(0, 0, 1));
    blue->SetAmbient(true, Color(0, 0, 0.6f));
    // Binding by index replaces the model group's red material on the box, so the centre turns
    // blue.
    ASSERT_TRUE(m_Root.BindMaterial(box, blue->GetIndex()));
    centre = PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(centre.blue(), 100);
    EXPECT_LT(centre.red(), 30);

    blue->SetDiffuse(true, Color(0, 1, 0));
    blue->SetAmbient(true, Color(0, 0.6f, 0));
    // RebindMaterial takes only the material index and shows its new settings on the box bound to
    // it.
    ASSERT_TRUE(m_Root.RebindMaterial(blue->GetIndex()));
    centre = PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(centre.green(), 100);
    EXPECT_LT(centre.blue(), 30);

    blue->SetDiffuse(true, Color(1, 1, 0));
    blue->SetAmbient(true, Color(0.6f, 0.6f, 0));
    // Setting colours without a reload or rebind leaves the frame as it was: the centre is still
    // green, with red below 30.
    centre = PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    EXPECT_LT(centre.red(), 30) << "settings show after a reload";
    // Reload applies the yellow, so red and green both rise above 100.
    ASSERT_TRUE(blue->Reload());
    centre = PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(centre.red(), 100);
    EXPECT_GT(centre.green(), 100);

    // An unknown material index, an unknown object id and an unknown index to rebind each make the
    // call return false.
    EXPECT_FALSE(m_Root.BindMaterial(box, 4242));
    EXPECT_FALSE(m_Root.BindMaterial(999, blue->GetIndex()));
    EXPECT_FALSE(m_Root.RebindMaterial(4242));
}

} // namespace
} // namespace ns_zarn::test
