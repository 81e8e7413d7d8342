// Numbers past the bound of what they measure (a speed, a place, a size, a time) are
// refused by particle systems and 2D effects, through the setters and through their
// files, as numbers that are not finite are: OGRE grows the bounding boxes of
// particles and shapes out of them, and aborts once those pass a float. Large numbers
// a designer uses, as far as the editor's fields go, are taken.
#include "BillboardEffect.h"
#include "BoardEffect.h"
#include "CylinderEffect.h"
#include "FileGate.h"
#include "GraphicsLog.h"
#include "JsonResource.h"
#include "JsonStreamIO.h"
#include "LogCapture.h"
#include "ParticleSystem.h"
#include "ParticleTemplateFixture.h"
#include "Resource.h"
#include "SceneFixture.h"
#include "TextCount.h"

#include <OGRE/OgreParticleAffector.h>
#include <OGRE/OgreParticleEmitter.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreParticleSystemRenderer.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ns_zarn::test {
namespace {

// The numbers of the hostile files: past every bound, and past a float's range once
// OGRE adds or multiplies them.
const char* const HOSTILE_NUMBERS[] = {"3e38", "-3e38", "1e30"};

// The numbers of a text, each word read as a number (0 when it is none).
std::vector<double> NumbersOf(const std::string& text)
{
    std::istringstream words(text);
    std::vector<double> numbers;
    std::string word;
    while (words >> word)
        numbers.push_back(std::strtod(word.c_str(), nullptr));
    return numbers;
}

class BoundedParticles : public ParticleTemplateFixture {};

// Each numeric attribute of the system, its renderer and one emitter and affector of
// every type ParticleFX has, as OGRE lists them, given a hostile number in its last
// place (a vector's z, a colour's alpha).
TEST_F(BoundedParticles, EveryNumericAttributeRefusesNumbersPastItsBound)
{
    ParticleSystem* system = Add(m_Template);
    ASSERT_NE(system, nullptr);
    struct Part {
        std::string type;
        uint32_t id;
        const Ogre::StringInterface* object;
    };
    std::vector<Part> parts{{"", 0, system->GetOgreSystem()}};
    if (const Ogre::ParticleSystemRenderer* renderer = system->GetOgreSystem()->getRenderer())
        parts.push_back({"", 0, renderer});
    // OGRE keeps the emitters and affectors in the order they were added, as the ids go.
    const auto indexOf = [](const std::vector<uint32_t>& ids, uint32_t id) {
        return static_cast<unsigned short>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    };
    for (const std::string& type : EmitterTypes()) {
        const uint32_t id = PartOf(*system, type);
        parts.push_back({type, id, system->GetOgreSystem()->getEmitter(indexOf(system->GetAllEmitterIds(), id))});
    }
    for (const std::string& type : AffectorTypes()) {
        // A colour image affector holds a picture's name, no number.
        if (type == "ColourImage")
            continue;
        const uint32_t id = PartOf(*system, type);
        parts.push_back({type, id, system->GetOgreSystem()->getAffector(indexOf(system->GetAllAffectorIds(), id))});
    }
    std::set<std::string> checked;
    for (const Part& part : parts)
        for (const Ogre::ParameterDef& definition : part.object->getParameters()) {
            const std::string name = definition.name;
            // Quotas are whole counts, capped on their own.
            if (definition.paramType == Ogre::PT_BOOL || definition.paramType == Ogre::PT_STRING || name == "quota" ||
                name == "emit_emitter_quota")
                continue;
            const std::string before = Read(*system, part.type, part.id, name);
            const size_t places = std::max<size_t>(1, NumbersOf(before).size());
            for (const char* hostile : HOSTILE_NUMBERS) {
                std::string value;
                for (size_t place = 1; place < places; ++place)
                    value += "1 ";
                value += hostile;
                SCOPED_TRACE(part.type + " " + name + " = " + value);
                EXPECT_FALSE(Write(*system, part.type, part.id, name, value));
                EXPECT_EQ(Read(*system, part.type, part.id, name), before);
            }
            checked.insert(name);
        }
    for (const char* named : {"velocity", "force_vector", "rate", "randomness", "position", "particle_width",
                              "time_to_live", "emission_rate", "bounce", "common_direction"})
        EXPECT_EQ(checked.count(named), 1u) << named;
    Animate(*system);
}

// The four values that aborted a player within two seconds, and their kin, as a
// template file holds them: the template loads without them, and runs.
TEST_F(BoundedParticles, TemplateFilesWithNumbersPastTheirBoundsLoadWithoutThem)
{
    const ParticleAttribute hostile[] = {
        {"Point", "velocity", "3e38"},
        {"LinearForce", "force_vector", "0 3e38 0"},
        {"Scaler", "rate", "3e38"},
        {"DirectionRandomiser", "randomness", "3e38"},
        {"Point", "velocity_max", "-3e38"},
        {"Point", "position", "1e30 0 0"},
        {"Point", "direction_position_reference", "3e38 0 0 1"},
        {"Point", "emission_rate", "1e30"},
        {"Box", "width", "-3e38"},
        {"Rotator", "rotation_speed_range_end", "3e38"},
        {"DeflectorPlane", "bounce", "1e30"},
        {"", "particle_width", "3e38"},
        {"", "common_up_vector", "0 1e30 0"},
        {"", "iteration_interval", "1e-30"},
        {"", "texture_sheet_size", "256 256"},
    };
    for (const ParticleAttribute& attribute : hostile) {
        SCOPED_TRACE(std::string(attribute.part) + " " + attribute.name + " = " + attribute.value);
        LogCapture log(GRAPHICS_LOGGER);
        const uint32_t file = TemplateWith({attribute});
        ExpectLoadedAsIfItLacked(attribute, file);
        // The log is where a game's author learns which file and value were left out.
        EXPECT_TRUE(log.Contains(std::string("Particle attribute ") + attribute.name + " = \"" + attribute.value +
                                 "\" of the particle template " + std::to_string(file) + " ("))
            << log.Text();
    }
}

// Values as large as the editor's fields offer (and the shortest update step) are
// taken, through the setters and from a file, and run.
TEST_F(BoundedParticles, LargeValuesADesignerUsesAreTaken)
{
    const std::vector<ParticleAttribute> large = {
        {"Point", "velocity", "10000000"},
        {"Point", "position", "10000000 -10000000 0"},
        {"Point", "time_to_live", "10000000"},
        {"Point", "duration", "10000000"},
        {"Point", "repeat_delay_max", "10000000"},
        {"Point", "emission_rate", "2000"},
        {"Point", "angle", "180"},
        {"Box", "width", "10000000"},
        {"HollowEllipsoid", "inner_depth", "0.999"},
        {"LinearForce", "force_vector", "0 -10000000 0"},
        {"Scaler", "rate", "-10000000"},
        {"DirectionRandomiser", "randomness", "10000000"},
        {"DirectionRandomiser", "scope", "100000000"},
        {"DeflectorPlane", "plane_point", "0 -10000000 0"},
        {"DeflectorPlane", "plane_normal", "0 10000000 0"},
        {"DeflectorPlane", "bounce", "10000000"},
        {"Rotator", "rotation_speed_range_end", "-360"},
        {"ColourInterpolator", "time5", "10000"},
        {"ColourFader2", "state_change", "10000000"},
        {"", "particle_width", "10000000"},
        {"", "iteration_interval", "0.001"},
        {"", "common_direction", "0 0 10000000"},
        {"", "texture_sheet_size", "255 255"},
    };
    ParticleSystem* set = Add(m_Template);
    ASSERT_NE(set, nullptr);
    for (const ParticleAttribute& attribute : large) {
        SCOPED_TRACE(std::string(attribute.part) + " " + attribute.name + " = " + attribute.value);
        const uint32_t part = PartOf(*set, attribute.part);
        EXPECT_TRUE(Write(*set, attribute.part, part, attribute.name, attribute.value));
    }
    Animate(*set);
    ParticleSystem* read = Add(TemplateWith(large));
    ASSERT_NE(read, nullptr);
    for (const ParticleAttribute& attribute : large) {
        SCOPED_TRACE(std::string(attribute.part) + " " + attribute.name + " = " + attribute.value);
        // OGRE writes no texture sheet back.
        if (std::string(attribute.name) != "texture_sheet_size") {
            EXPECT_EQ(NumbersOf(Read(*read, attribute.part, PartOf(*read, attribute.part), attribute.name)),
                      NumbersOf(attribute.value));
        }
    }
    Animate(*read);
}

class BoundedEffects : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // Refusals are named once in a process: the ones of other tests are forgotten.
        FileGate::Game() = FileGate();
        m_Effect = m_Root.Create2DEffect("flame");
        ASSERT_NE(m_Effect, GRAPHICS_NONE_ID);
    }
    template <typename Effect>
    Effect* Get(uint32_t id)
    {
        return dynamic_cast<Effect*>(m_Root.GetGraphicsObject(id));
    }
    // Writes the effect resource's file anew with the document's text, read again
    // when an effect is next made of it.
    void WriteEffectFile(uint32_t effect, const std::string& text)
    {
        auto* resource = dynamic_cast<JsonResource*>(m_Resources->Manager().GetResourceEntity(effect));
        ASSERT_NE(resource, nullptr);
        std::string errors;
        ASSERT_TRUE(JsonStreamIO::ParseText(text, resource->GetDocument(), errors)) << errors;
        ASSERT_TRUE(m_Resources->Manager().DumpResource(effect, false, 1));
        m_Resources->Manager().UnloadResource(effect);
    }
    std::string FileOf(uint32_t effect) { return m_Resources->Manager().GetResource(effect)->GetFileAbsolutePath(); }

    // The effect's texture place as the adders made it: no offset along u, the whole
    // texture along v (where the hostile numbers went).
    static void ExpectTexturePlaceKept(const GraphicsEffect& effect)
    {
        float u = -1, v = -1;
        effect.GetTextureOffset(u, v);
        EXPECT_EQ(u, 0.0f);
        effect.GetTextureExtent(u, v);
        EXPECT_EQ(v, 1.0f);
    }

    uint32_t m_Effect = GRAPHICS_NONE_ID;
};

// The adders' six numbers: the shape's two sizes, the texture offset and extent.
struct EffectCase {
    const char* what;
    ENUM_OBJECT_TYPE kind;
    float numbers[6];
    bool made;
};

TEST_F(BoundedEffects, AddersRefuseSizesAndTexturePlacesPastTheirBounds)
{
    const EffectCase cases[] = {
        {"a cylinder of radius 2e38", OBJECT_TYPE_CYLINDER_EFFECT, {2e38f, 1, 0, 0, 1, 1}, false},
        {"a cylinder of radius 3e38", OBJECT_TYPE_CYLINDER_EFFECT, {3e38f, 1, 0, 0, 1, 1}, false},
        {"a cylinder 1e30 high", OBJECT_TYPE_CYLINDER_EFFECT, {1, 1e30f, 0, 0, 1, 1}, false},
        {"a board 3e38 wide", OBJECT_TYPE_BOARD_EFFECT, {3e38f, 1, 0, 0, 1, 1}, false},
        {"a billboard 1e30 high", OBJECT_TYPE_BILLBOARD_EFFECT, {1, 1e30f, 0, 0, 1, 1}, false},
        {"an offset of 3e38", OBJECT_TYPE_BOARD_EFFECT, {1, 1, 3e38f, 0, 1, 1}, false},
        {"an offset of -3e38", OBJECT_TYPE_CYLINDER_EFFECT, {1, 1, 0, -3e38f, 1, 1}, false},
        {"an extent of 1e30", OBJECT_TYPE_BILLBOARD_EFFECT, {1, 1, 0, 0, 1e30f, 1}, false},
        {"an extent of -3e38", OBJECT_TYPE_BOARD_EFFECT, {1, 1, 0, 0, 1, -3e38f}, false},
        // A size of 0 or below takes the kind's own, however far below.
        {"a cylinder of radius -3e38", OBJECT_TYPE_CYLINDER_EFFECT, {-3e38f, 1, 0, 0, 1, 1}, true},
        {"a cylinder as large as the editor makes one", OBJECT_TYPE_CYLINDER_EFFECT, {1000, 1000, 0, 0, 1, 1}, true},
        {"a board a million units wide", OBJECT_TYPE_BOARD_EFFECT, {1e6f, 1, 0, 0, 1, 1}, true},
        {"a billboard's region far off the texture", OBJECT_TYPE_BILLBOARD_EFFECT, {1, 1, 99, -99, 99, 99}, true},
    };
    for (const EffectCase& test : cases) {
        SCOPED_TRACE(test.what);
        const float* n = test.numbers;
        uint32_t made = GRAPHICS_NONE_ID;
        if (test.kind == OBJECT_TYPE_CYLINDER_EFFECT)
            made = m_Root.AddCylinderShapeEffect(m_Effect, n[0], n[1], n[2], n[3], n[4], n[5], 0x81, m_Preview);
        else if (test.kind == OBJECT_TYPE_BOARD_EFFECT)
            made = m_Root.AddBoardShapeEffect(m_Effect, n[0], n[1], n[2], n[3], n[4], n[5], 0x81, m_Preview);
        else
            made = m_Root.AddBillboardEffect(m_Effect, false, n[0], n[1], n[2], n[3], n[4], n[5], 0x81, m_Preview);
        EXPECT_EQ(made != GRAPHICS_NONE_ID, test.made);
        EXPECT_FALSE(Frame(m_Preview).isNull());
        EXPECT_FALSE(Frame(m_Editor).isNull());
        m_Root.RemoveObject(made);
    }
}

TEST_F(BoundedEffects, SettersRefuseNumbersPastTheirBoundsAndKeepTheOldOnes)
{
    auto* cylinder = Get<CylinderEffect>(m_Root.AddCylinderShapeEffect(m_Effect, 2, 3, 0, 0, 1, 1, 0x81, m_Preview));
    auto* board = Get<BoardEffect>(m_Root.AddBoardShapeEffect(m_Effect, 2, 3, 0, 0, 1, 1, 0x81, m_Preview));
    auto* billboard =
        Get<BillboardEffect>(m_Root.AddBillboardEffect(m_Effect, false, 2, 3, 0, 0, 1, 1, 0x81, m_Preview));
    ASSERT_NE(cylinder, nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(billboard, nullptr);
    for (const char* text : HOSTILE_NUMBERS) {
        const float hostile = std::strtof(text, nullptr);
        SCOPED_TRACE(text);
        EXPECT_FALSE(cylinder->SetRadius(hostile));
        EXPECT_FALSE(cylinder->SetHeight(hostile));
        EXPECT_FALSE(board->SetWidth(hostile));
        EXPECT_FALSE(board->SetHeight(hostile));
        EXPECT_FALSE(billboard->SetSize(hostile, 1));
        EXPECT_FALSE(billboard->SetSize(1, hostile));
        EXPECT_FALSE(cylinder->SetEffectTime(hostile));
        for (GraphicsEffect* effect : {static_cast<GraphicsEffect*>(cylinder), static_cast<GraphicsEffect*>(board),
                                       static_cast<GraphicsEffect*>(billboard)}) {
            effect->SetTextureOffset(hostile, 0);
            effect->SetTextureExtent(1, hostile);
            effect->ApplyChange();
            ExpectTexturePlaceKept(*effect);
        }
        EXPECT_EQ(cylinder->GetRadius(), 2.0f);
        EXPECT_EQ(cylinder->GetHeight(), 3.0f);
        EXPECT_EQ(board->GetWidth(), 2.0f);
        EXPECT_EQ(billboard->GetHeight(), 3.0f);
        EXPECT_EQ(cylinder->GetEffectTime(), 1.0f);
        EXPECT_FALSE(Frame(m_Preview).isNull());
    }
    EXPECT_TRUE(cylinder->SetRadius(1000));
    EXPECT_TRUE(board->SetWidth(1e6f));
    EXPECT_TRUE(billboard->SetSize(1000, 1000));
    EXPECT_TRUE(cylinder->SetEffectTime(99.99f));
    EXPECT_FALSE(Frame(m_Preview).isNull());
}

// The refusals name the effect's resource and its file, each once however often a
// game makes the effect.
TEST_F(BoundedEffects, AnEffectFileWithNumbersPastTheirBoundsShowsWithItsOwnValues)
{
    WriteEffectFile(m_Effect, R"({ "offset" : [ 3e38, 0 ], "extent" : [ 1, -1e30 ], "time" : 3e38 })");
    LogCapture log(GRAPHICS_LOGGER);
    for (int made = 0; made < 30; ++made) {
        auto* effect = Get<GraphicsEffect>(m_Root.AddCylinderShapeEffect(m_Effect, 1, 2, 0, 0, 1, 1, 0x81, m_Preview));
        ASSERT_NE(effect, nullptr);
        ExpectTexturePlaceKept(*effect);
        EXPECT_EQ(effect->GetEffectTime(), 1.0f);
        effect->PlayEffect(true);
        effect->Update(0.5f);
        EXPECT_FALSE(Frame(m_Preview).isNull());
        m_Root.RemoveObject(effect->GetId());
    }
    const std::string named = "The 2D effect " + std::to_string(m_Effect) + " \"flame\" (" + FileOf(m_Effect) + "): ";
    for (const char* refused : {"offset 3e+38 is refused", "extent -1e+30 is refused", "time 3e+38 is refused"})
        EXPECT_EQ(CountOf(log.Text(), named + refused), 1u) << refused << "\n" << log.Text();
}

// A sheet of sub-images has from 1 to 255 columns and rows and at most as many
// sub-images as cells: others are refused, through the setter and from the effect's
// file, which the refusal names. The effect keeps its one picture.
TEST_F(BoundedEffects, SubImageSheetsPastTheirBoundAreRefusedWithTheirFile)
{
    struct Sheet {
        const char* what;
        uint32_t columns, rows, count;
        bool taken;
    };
    const Sheet sheets[] = {
        {"every number with all bits set", 4294967295u, 4294967295u, 4294967295u, false},
        {"256 columns", 256, 1, 1, false},
        {"256 rows", 1, 256, 1, false},
        {"no column", 0, 4, 1, false},
        {"no sub-image", 4, 4, 0, false},
        {"more sub-images than cells", 4, 4, 17, false},
        {"the largest sheet, full", 255, 255, 65025, true},
        {"a strip", 255, 1, 200, true},
    };
    LogCapture log(GRAPHICS_LOGGER);
    int named = 0;
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.what);
        // Each step on a resource of its own: a refusal is said once for each file, so
        // the setter's would hide the file's on one resource.
        const std::string setName = "sheet " + std::to_string(named++);
        const std::string fileName = "sheet " + std::to_string(named++);
        const uint32_t setResource = m_Root.Create2DEffect(setName);
        const uint32_t fileResource = m_Root.Create2DEffect(fileName);
        ASSERT_NE(setResource, GRAPHICS_NONE_ID);
        ASSERT_NE(fileResource, GRAPHICS_NONE_ID);
        const uint32_t expected[3] = {sheet.taken ? sheet.columns : 1, sheet.taken ? sheet.rows : 1,
                                      sheet.taken ? sheet.count : 1};
        const auto expectSheet = [&](const GraphicsEffect& effect) {
            uint32_t spec[5] = {};
            effect.GetSubImageSpecification(spec[0], spec[1], spec[2], spec[3], spec[4]);
            EXPECT_EQ(spec[2], expected[0]);
            EXPECT_EQ(spec[3], expected[1]);
            EXPECT_EQ(spec[4], expected[2]);
        };
        const auto refusalOf = [&](uint32_t resource, const std::string& name) {
            return "The 2D effect " + std::to_string(resource) + " \"" + name + "\" (" + FileOf(resource) +
                   "): " + std::to_string(sheet.count) + " sub-images in " + std::to_string(sheet.columns) + " x " +
                   std::to_string(sheet.rows) + " are refused: ";
        };
        const size_t said = sheet.taken ? 0u : 1u;

        auto* set = Get<GraphicsEffect>(m_Root.AddBoardShapeEffect(setResource, 1, 1, 0, 0, 1, 1, 0x81, m_Preview));
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->SetSubImageSpecification(64, 64, sheet.columns, sheet.rows, sheet.count), sheet.taken);
        expectSheet(*set);
        m_Root.RemoveObject(set->GetId());
        EXPECT_EQ(CountOf(log.Text(), refusalOf(setResource, setName)), said) << log.Text();

        WriteEffectFile(fileResource, "{ \"subImage\" : { \"columns\" : " + std::to_string(sheet.columns) +
                                          ", \"rows\" : " + std::to_string(sheet.rows) +
                                          ", \"count\" : " + std::to_string(sheet.count) + " } }");
        auto* read = Get<GraphicsEffect>(m_Root.AddBoardShapeEffect(fileResource, 1, 1, 0, 0, 1, 1, 0x81, m_Preview));
        ASSERT_NE(read, nullptr);
        expectSheet(*read);
        read->PlayEffect(true);
        read->Update(0.7f);
        EXPECT_LT(read->GetShownSubImage(), expected[2]);
        EXPECT_FALSE(Frame(m_Preview).isNull());
        EXPECT_EQ(CountOf(log.Text(), refusalOf(fileResource, fileName)), said) << log.Text();
    }
}

// A request for an effect of a resource that is none, repeated every frame, is
// refused each time and logged once.
TEST_F(BoundedEffects, AnEffectOfAResourceThatIsNoneIsLoggedOnce)
{
    LogCapture log(GRAPHICS_LOGGER);
    const uint32_t none = 8765432;
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(m_Root.AddBillboardEffect(none, true, 1, 1, 0, 0, 1, 1, 0x81, m_Preview), GRAPHICS_NONE_ID);
    EXPECT_EQ(CountOf(log.Text(), "Resource " + std::to_string(none) + " is no 2D effect"), 1u) << log.Text();
}

} // namespace
} // namespace ns_zarn::test
