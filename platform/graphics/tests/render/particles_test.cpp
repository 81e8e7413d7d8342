// Particle systems: templates as resources, emitters and affectors by id, string
// parameters set, read and restored, saving and taking up a saved template.
#include "GraphicsResourceTypes.h"
#include "Material.h"
#include "MaterialManager.h"
#include "ParticleSystem.h"
#include "SceneFixture.h"

#include <OGRE/OgreParticleEmitter.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreParticleSystemRenderer.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace ns_zarn::test {
namespace {

// Fixture for every test below: each test starts with a fresh particle template resource named
// "Sparks", and Add places a new system of that template in the preview viewport.
class Particles : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // The template's name is taken from here on, which is why the first test expects a second
        // "Sparks" to be refused; a fatal failure here stops the test body from running.
        m_Template = m_Root.CreateParticleSystemTemplateResource("Sparks");
        ASSERT_NE(m_Template, GRAPHICS_NONE_ID);
    }
    ParticleSystem* Add()
    {
        // The system is added with the particle-preview visibility mask and the preview viewport,
        // which is what keeps it out of the editor's frames; the dynamic_cast yields null if the
        // object found is no ParticleSystem, so callers assert on it before use.
        return dynamic_cast<ParticleSystem*>(
            m_Root.GetGraphicsObject(m_Root.AddParticleSystem(m_Template, VISIABLE_MASK_PARTICLE_PREVIEW, m_Preview)));
    }
    static std::string Emitter(const ParticleSystem& system, uint32_t id, const char* name)
    {
        std::string value = "<none>";
        system.GetEmitterParameter(id, name, value);
        return value;
    }
    // Set by SetUp; GRAPHICS_NONE_ID until then.
    uint32_t m_Template = GRAPHICS_NONE_ID;
};

TEST_F(Particles, TemplatesAreResourcesWithUniqueNames)
{
    EXPECT_EQ(m_Root.CreateParticleSystemTemplateResource("Sparks"), GRAPHICS_NONE_ID) << "the name exists";
    // A copy needs a name of its own, and is made from the template's id; it is then stored under
    // the particle resource type.
    const uint32_t copy = m_Root.CreateParticleSystemTemplateResource("More sparks", m_Template);
    ASSERT_NE(copy, GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Resources->Manager().GetResourceTypeName(m_Resources->Manager().GetResourceType(copy)),
              RESOURCE_TYPE_PARTICLE);
    // The id given is a mesh resource, so no system is made and no id comes back.
    EXPECT_EQ(m_Root.AddParticleSystem(SampleResourceRoot::BOX_MESH, 1, 0), GRAPHICS_NONE_ID)
        << "a mesh is no template";
    // Deleting works once: the second call finds no template, and a mesh id is refused by the
    // template deleter.
    EXPECT_TRUE(m_Root.DeleteParticleSystemTemplateResource(copy));
    EXPECT_FALSE(m_Root.DeleteParticleSystemTemplateResource(copy));
    EXPECT_FALSE(m_Root.DeleteParticleSystemTemplateResource(SampleResourceRoot::BOX_MESH));
}

TEST_F(Particles, EmittersAndAffectorsHaveIdsTypesAndNames)
{
    ParticleSystem* system = Add();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(static_cast<GraphicsObject*>(system)->GetType(), OBJECT_TYPE_PARTICLE_SYSTEM);
    // The "Sparks" template holds one Point emitter with id 1 and one ColourFader affector with id
    // 2, so id 0 names neither kind.
    ASSERT_EQ(system->GetAllEmitterIds(), (std::vector<uint32_t>{1}));
    ASSERT_EQ(system->GetAllAffectorIds(), (std::vector<uint32_t>{2}));
    EXPECT_EQ(system->GetEmitterType(1), "Point");
    EXPECT_EQ(system->GetAffectorType(2), "ColourFader");
    EXPECT_EQ(Emitter(*system, 1, "name"), "default");
    EXPECT_EQ(system->GetEmitterType(0), "") << "id 0 names nothing";

    const uint32_t box = system->AddEmitter("wide", "Box");
    const uint32_t scaler = system->AddAffector("Scaler");
    // An unknown emitter or affector type gives GRAPHICS_NONE_ID rather than an empty entry.
    EXPECT_EQ(system->AddEmitter("odd", "NoSuchEmitter"), GRAPHICS_NONE_ID);
    EXPECT_EQ(system->AddAffector("NoSuchAffector"), GRAPHICS_NONE_ID);
    EXPECT_EQ(Emitter(*system, box, "name"), "wide");
    EXPECT_EQ(system->GetAffectorType(scaler), "Scaler");
    // A second removal of the same id fails, and removing id 0 fails; afterwards the wrapper's id
    // list and OGRE's own emitter count both show only the template's emitter.
    EXPECT_TRUE(system->RemoveEmitter(box));
    EXPECT_FALSE(system->RemoveEmitter(box));
    EXPECT_FALSE(system->RemoveAffector(0));
    EXPECT_EQ(system->GetAllEmitterIds(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(system->GetOgreSystem()->getNumEmitters(), 1u);
}

TEST_F(Particles, ParametersAreSetReadAndRestored)
{
    ParticleSystem* system = Add();
    // A set value reads back as the same text, for the system's own attributes as well as the
    // renderer's.
    EXPECT_TRUE(system->SetParticleSystemParameter("quota", "50"));
    EXPECT_EQ(system->GetParticleSystemParameter("quota"), "50");
    // An unknown attribute is refused when set and reads back as an empty string.
    EXPECT_FALSE(system->SetParticleSystemParameter("no_such_attribute", "1"));
    EXPECT_EQ(system->GetParticleSystemParameter("no_such_attribute"), "");
    // The renderer's attributes read back as they are set.
    EXPECT_EQ(system->GetParticleSystemParameter("billboard_type"), "point");
    EXPECT_TRUE(system->SetParticleSystemParameter("billboard_type", "oriented_self"));
    EXPECT_EQ(system->GetParticleSystemParameter("billboard_type"), "oriented_self");
    EXPECT_TRUE(system->SetParticleSystemParameter("common_up_vector", "0 0 1"));
    EXPECT_EQ(system->GetParticleSystemParameter("common_up_vector"), "0 0 1");
    // A material must exist before a system takes it by name; once created, the name reads back
    // unchanged.
    EXPECT_FALSE(system->SetParticleSystemParameter("material", "no such material"));
    Material* smoke = MaterialManager::GetSingleton().Create("Ps/Material//Smoke");
    smoke->SetVertexLighting(true);
    EXPECT_TRUE(system->SetParticleSystemParameter("material", smoke->GetName()));
    EXPECT_EQ(system->GetParticleSystemParameter("material"), "Ps/Material//Smoke");

    EXPECT_TRUE(system->SetEmitterParameter(1, "emission_rate", "99"));
    EXPECT_EQ(Emitter(*system, 1, "emission_rate"), "99");
    // Id 7 names no emitter in this system, so the set fails.
    EXPECT_FALSE(system->SetEmitterParameter(7, "emission_rate", "1"));
    EXPECT_EQ(Emitter(*system, 1, "no_such_attribute"), "<none>");
    EXPECT_TRUE(system->SetAffectorParameter(2, "red", "-0.9"));
    std::string red;
    ASSERT_TRUE(system->GetAffectorParameter(2, "red", red));
    EXPECT_EQ(red, "-0.9");

    // Restoring goes back to the template's stored values, not the previous ones: emission rate
    // 40, red -0.3, quota 200 and the template's material, whatever was set in between.
    EXPECT_TRUE(system->RestoreEmitterParameters(1));
    EXPECT_EQ(Emitter(*system, 1, "emission_rate"), "40");
    EXPECT_TRUE(system->RestoreAffectorParameters(2));
    ASSERT_TRUE(system->GetAffectorParameter(2, "red", red));
    EXPECT_EQ(red, "-0.3");
    EXPECT_TRUE(system->RestoreParticleSystemParameter());
    EXPECT_EQ(system->GetParticleSystemParameter("quota"), "200");
    EXPECT_EQ(system->GetParticleSystemParameter("material"), "zarn/particle");

    // An emitter the template lacks goes back to the values of a new one.
    const uint32_t extra = system->AddEmitter("extra", "Box");
    // The rate of a newly made Box emitter is noted before changing it, as it is what a restore
    // has to give back; the emitter keeps its name through the restore.
    const std::string rate = Emitter(*system, extra, "emission_rate");
    system->SetEmitterParameter(extra, "emission_rate", "123");
    EXPECT_TRUE(system->RestoreEmitterParameters(extra));
    EXPECT_EQ(Emitter(*system, extra, "emission_rate"), rate);
    EXPECT_EQ(Emitter(*system, extra, "name"), "extra");
    // Id 0 names no emitter, so there is nothing to restore.
    EXPECT_FALSE(system->RestoreEmitterParameters(0));

    system->setEmitting(false);
    EXPECT_FALSE(system->getEmitting());
}

// Emitter values are read without OGRE's string interface; they must read exactly
// as its attribute commands write them, whatever the number.
TEST_F(Particles, EmitterValuesReadAsOgreWritesThem)
{
    ParticleSystem* system = Add();
    ASSERT_NE(system, nullptr);
    const uint32_t box = system->AddEmitter("box", "Box");
    const uint32_t ring = system->AddEmitter("ring", "Ring");
    const char* const values[] = {"0", "-0.5", "0.333333333", "1234567", "1e-07", "12.5", "359.99", "100000"};
    const char* const reals[] = {
        "angle",        "emission_rate",    "velocity",         "velocity_min",    "velocity_max",
        "time_to_live", "time_to_live_min", "time_to_live_max", "duration",        "duration_min",
        "duration_max", "repeat_delay",     "repeat_delay_min", "repeat_delay_max"};
    const char* const groups[] = {"colour", "colour_range_start", "colour_range_end", "direction", "position"};
    // OGRE's emitter index follows the order in which emitters were added: the template's emitter
    // at 0, then box, then ring, matching the ids walked below.
    unsigned short index = 0;
    for (const uint32_t emitter : {1u, box, ring}) {
        const Ogre::ParticleEmitter* raw = system->GetOgreSystem()->getEmitter(index++);
        ASSERT_NE(raw, nullptr);
        for (const char* value : values) {
            // A four-word value for colours, directions and positions, e.g. "-0.5 0.1 -0.5 0.75"
            // for the value "-0.5".
            const std::string group = std::string(value) + " 0.1 " + value + " 0.75";
            for (const char* name : reals)
                system->SetEmitterParameter(emitter, name, value);
            for (const char* name : groups)
                system->SetEmitterParameter(emitter, name, group);
            // Every attribute OGRE lists for this emitter is checked, including the ones not set
            // here, against the text OGRE's own getParameter writes.
            for (const Ogre::ParameterDef& attribute : raw->getParameters()) {
                const std::string text = raw->getParameter(attribute.name);
                EXPECT_EQ(Emitter(*system, emitter, attribute.name.c_str()), text)
                    << raw->getType() << " " << attribute.name << " after " << value;
                // As numbers: the words of the text, missing ones 0.
                std::istringstream words(text);
                // Expected numbers start at 0 and read numbers at -1, so a slot the reader leaves
                // unwritten shows; e.g. "12.5" gives {12.5, 0, 0, 0}, as a word read past the end
                // of the text stays empty and strtod turns it into 0.
                std::vector<float> expected(4, 0.0f), numbers(4, -1.0f);
                for (float& number : expected) {
                    std::string word;
                    words >> word;
                    number = static_cast<float>(std::strtod(word.c_str(), nullptr));
                }
                EXPECT_TRUE(system->GetEmitterNumbers(emitter, attribute.name, numbers.data(), 4));
                EXPECT_EQ(numbers, expected) << raw->getType() << " " << attribute.name << " after " << value;
            }
        }
    }
    // Buffer filled with -1 so the test sees the reader overwrite it even when it fails.
    float numbers[2] = {-1.0f, -1.0f};
    EXPECT_FALSE(system->GetEmitterNumbers(box, "no_such_attribute", numbers, 2));
    // 4711 names no emitter of this system.
    EXPECT_FALSE(system->GetEmitterNumbers(4711, "angle", numbers, 2));
    EXPECT_EQ(std::vector<float>(numbers, numbers + 2), std::vector<float>(2, 0.0f)) << "a failed read gives zeros";
}

TEST_F(Particles, SystemAndRendererValuesReadAsOgreWritesThem)
{
    ParticleSystem* system = Add();
    ASSERT_NE(system, nullptr);
    Ogre::ParticleSystem* raw = system->GetOgreSystem();
    // The renderer must exist, as its attribute list is compared as well as the system's.
    ASSERT_NE(raw->getRenderer(), nullptr);
    // Each round sets every attribute to the next value of its list (wrapping), until
    // the longest list (the origins) has had all of its values.
    const struct {
        std::vector<const char*> names;
        std::vector<const char*> values;
    } attributes[] = {
        {{"particle_width", "particle_height", "iteration_interval", "nonvisible_update_timeout"},
         {"0", "0.333333333", "1234567", "1e-07", "12.5", "2"}},
        {{"quota"}, {"1", "250", "4096"}},
        {{"cull_each", "sorted", "local_space", "point_rendering", "accurate_facing"}, {"true", "false"}},
        {{"billboard_type"},
         {"point", "oriented_common", "oriented_self", "perpendicular_common", "perpendicular_self"}},
        {{"billboard_origin"},
         {"top_left", "top_center", "top_right", "center_left", "center", "center_right", "bottom_left",
          "bottom_center", "bottom_right"}},
        {{"billboard_rotation_type"}, {"texcoord", "vertex"}},
        {{"common_direction", "common_up_vector"}, {"0 1 0", "0.333333333 -0.5 1e-07", "-2 0 1234567"}},
    };
    // Nine rounds, the length of the billboard_origin list; shorter lists wrap by round % size,
    // e.g. in round 4 quota takes values[4 % 3], "250", and the booleans take values[0], "true".
    for (size_t round = 0; round < 9; ++round) {
        for (const auto& attribute : attributes)
            for (const char* name : attribute.names)
                system->SetParticleSystemParameter(name, attribute.values[round % attribute.values.size()]);
        // Both string interfaces are walked, the system's and its renderer's, and each of their
        // attribute names must read the same through the wrapper's one getter.
        for (const Ogre::StringInterface* object : {static_cast<const Ogre::StringInterface*>(raw),
                                                    static_cast<const Ogre::StringInterface*>(raw->getRenderer())})
            for (const Ogre::ParameterDef& definition : object->getParameters())
                EXPECT_EQ(system->GetParticleSystemParameter(definition.name), object->getParameter(definition.name))
                    << definition.name << " in round " << round;
    }
}

TEST_F(Particles, ASavedTemplateIsTakenUpByTheOtherSystems)
{
    ParticleSystem* edited = Add();
    ParticleSystem* other = Add();
    edited->SetEmitterParameter(1, "emission_rate", "77");
    const uint32_t added = edited->AddAffector("Scaler");
    // Saving writes the edited system into the template, so afterwards a restore gives back the
    // saved 77, and the added Scaler stays.
    ASSERT_TRUE(edited->SaveResource());
    EXPECT_TRUE(edited->RestoreEmitterParameters(1));
    EXPECT_EQ(Emitter(*edited, 1, "emission_rate"), "77") << "the saved values are the template's now";
    EXPECT_EQ(edited->GetAffectorType(added), "Scaler");

    // The other system keeps the old template values until the refresh, which is given the
    // template and the id of the system that saved it.
    EXPECT_EQ(Emitter(*other, 1, "emission_rate"), "40");
    m_Root.RefreshParticleSystems(m_Template, edited->GetId());
    EXPECT_EQ(Emitter(*other, 1, "emission_rate"), "77");
    // Two affectors: the template's ColourFader and the saved Scaler.
    EXPECT_EQ(other->GetAllAffectorIds().size(), 2u);

    // A new system of the saved template, after the resource was read again.
    m_Resources->Manager().UnloadResource(m_Template);
    ParticleSystem* fresh = Add();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Emitter(*fresh, 1, "emission_rate"), "77");
}

TEST_F(Particles, SparksShowInThePreview)
{
    ParticleSystem* system = Add();
    // One second of simulation so that particles exist before the frame is drawn.
    system->GetOgreSystem()->fastForward(1.0f);
    const QImage frame = Frame(m_Preview);
    int lit = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            lit += IsBlack(PixelAt(frame, x, y)) ? 0 : 1;
    // More than 100 non-black pixels count as the sparks showing.
    EXPECT_GT(lit, 100) << "sparks fly above the origin";
    int inEditor = 0;
    // The editor viewport draws the same scene, but the preview visibility mask the system was
    // added with keeps every particle out of it.
    const QImage editor = Frame(m_Editor);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            inEditor += IsBlack(PixelAt(editor, x, y)) ? 0 : 1;
    EXPECT_EQ(inEditor, 0) << "a particle preview never shows in the world editor";
}

} // namespace
} // namespace ns_zarn::test
