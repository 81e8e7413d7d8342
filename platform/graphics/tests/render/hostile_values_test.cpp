// Values OGRE cannot take (not finite, out of the ranges it asserts, quotas that
// would exhaust memory) are refused at the library's boundary, through the setters
// and through template files alike: the object stays as it was and later frames
// still render.
#include "ParticleSystem.h"
#include "ParticleTemplateFixture.h"
#include "SceneFixture.h"

#include <QImage>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <utility>

namespace ns_zarn::test {
namespace {

// Non-finite inputs shared by the tests below; each is expected to be refused wherever it is
// passed.
const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
const float INFINITE = std::numeric_limits<float>::infinity();

// Refused attributes: of the system (part empty), of the template's point emitter or
// colour fader, or of an emitter of another kind added for it.
const ParticleAttribute REFUSED_PARAMETERS[] = {
    {"Point", "time_to_live", "-1"},
    {"Point", "time_to_live", "nan"},
    {"Point", "time_to_live_min", "-0.5"},
    {"Point", "time_to_live_max", "inf"},
    {"Point", "emission_rate", "-5"},
    {"Point", "angle", "nan"},
    {"Point", "direction", "0 nan 0"},
    {"Point", "velocity", "1e39"},
    {"Point", "colour", "1 1 -nan 1"},
    {"Point", "emission_rate", "+inf"},
    {"Ring", "inner_width", "1.5"},
    {"Ring", "inner_height", "0"},
    // OGRE reads a text that does not begin as a number as 0.
    {"Ring", "inner_height",
     "\xff\xff\xff\xff"
     "0.5"},
    {"Ring", "inner_width", ""},
    {"HollowEllipsoid", "inner_width", "half"},
    {"HollowEllipsoid", "inner_depth", "-0.2"},
    {"ColourFader", "red", "nan"},
    {"", "quota", "4000000000"},
    {"", "quota", "-1"},
    {"", "quota", "100001"},
    {"", "emit_emitter_quota", "4000000000"},
    {"", "particle_width", "-1"},
    {"", "particle_height", "nan"},
    {"", "common_direction", "nan 0 1"},
    {"", "iteration_interval", "inf"},
};

// The fixture adds no members of its own; m_Template, Add, PartOf, Read, Write, Animate,
// TemplateWith and ExpectLoadedAsIfItLacked all come from ParticleTemplateFixture.
class HostileParticles : public ParticleTemplateFixture {};

TEST_F(HostileParticles, SettersRefuseValuesOgreCannotTakeAndKeepTheOldOnes)
{
    for (const ParticleAttribute& refused : REFUSED_PARAMETERS) {
        SCOPED_TRACE(std::string(refused.part) + " " + refused.name + " = " + refused.value);
        // A new system from the template for each row, so one row's write cannot change the value
        // the next row reads as its "before".
        ParticleSystem* system = Add(m_Template);
        ASSERT_NE(system, nullptr);
        // The id of the row's part; the value of an empty part name is what the row uses for an
        // attribute of the system itself.
        const uint32_t part = PartOf(*system, refused.part);
        // The value read before the write is the reference: the write must return false, and
        // reading again must give the same text.
        const std::string before = Read(*system, refused.part, part, refused.name);
        EXPECT_FALSE(Write(*system, refused.part, part, refused.name, refused.value));
        EXPECT_EQ(Read(*system, refused.part, part, refused.name), before);
        // Animating after the refusal checks that the system still runs with the value it kept.
        Animate(*system);
        // Removing the system keeps one row's system from staying in the scene while the next rows
        // run.
        m_Root.RemoveObject(system->GetId());
    }
}

TEST_F(HostileParticles, TemplateFilesWithRefusedValuesLoadAsIfTheyLackedThem)
{
    for (const ParticleAttribute& refused : REFUSED_PARAMETERS) {
        SCOPED_TRACE(std::string(refused.part) + " " + refused.name + " = " + refused.value);
        // Each row goes alone into a template file. Loading that file must give what a template
        // lacking the attribute gives.
        ExpectLoadedAsIfItLacked(refused, TemplateWith({refused}));
    }
}

// A quota at the cap reads back as the renderer's bound (particle_pools_test), and a
// system of no quota, no particle life and no width still animates.
TEST_F(HostileParticles, AQuotaAtTheCapReadsAsTheRenderersBoundAndZeroesAnimate)
{
    ParticleSystem* system = Add(m_Template);
    // 100000 is accepted (100001 is among the refused rows), yet it reads back as 65535.
    EXPECT_TRUE(system->SetParticleSystemParameter("quota", "100000"));
    EXPECT_EQ(system->GetParticleSystemParameter("quota"), "65535");
    // A quota of zero, a particle life of zero and a width of zero are all accepted, and the
    // system must still animate with them.
    EXPECT_TRUE(system->SetParticleSystemParameter("quota", "0"));
    EXPECT_TRUE(system->SetEmitterParameter(1, "time_to_live", "0"));
    EXPECT_TRUE(system->SetParticleSystemParameter("particle_width", "0"));
    Animate(*system);
}

// OGRE's colour image affector loads its image the first time it runs and aborts the
// particles' update when there is none: it comes only with an image OGRE loads.
TEST_F(HostileParticles, AColourImageAffectorComesOnlyWithAnImageOgreLoads)
{
    ParticleSystem* system = Add(m_Template);
    ASSERT_NE(system, nullptr);
    // Through the setter, the affector would start with no image, so adding it returns
    // GRAPHICS_NONE_ID.
    EXPECT_EQ(system->AddAffector("ColourImage"), GRAPHICS_NONE_ID) << "it would run without an image";
    Animate(*system);

    // Templates: without an image, with one OGRE does not find, and with one it does.
    const std::string ramps = m_Resources->Folder() / "ramps";
    // The ramps folder under the resource folder holds a 16 x 1 yellow image. Adding it as a
    // resource path lets "ramp.png" be found by name.
    std::filesystem::create_directories(ramps);
    QImage ramp(16, 1, QImage::Format_RGB32);
    ramp.fill(Qt::yellow);
    ASSERT_TRUE(ramp.save(QString::fromStdString(ramps + "/ramp.png")));
    ASSERT_TRUE(m_Root.AddResourcePath(ramps));
    // Each case pairs an image name (null for none) with the number of colour image affectors the
    // loaded system should have; only the image that can be loaded gives one.
    const std::pair<const char*, size_t> images[] = {{nullptr, 0}, {"missing.png", 0}, {"ramp.png", 1}};
    for (const auto& [image, affectors] : images) {
        SCOPED_TRACE(image == nullptr ? "no image" : image);
        // The template lacks a colour image affector: one is added, with no image for null.
        ParticleSystem* made = Add(TemplateWith({{"ColourImage", "image", image}}));
        ASSERT_NE(made, nullptr) << "the rest of the template is good";
        size_t colourImages = 0;
        // Counts the system's affectors whose type is "ColourImage".
        for (uint32_t part : made->GetAllAffectorIds())
            colourImages += made->GetAffectorType(part) == "ColourImage" ? 1 : 0;
        EXPECT_EQ(colourImages, affectors);
        Animate(*made);
        if (affectors > 0) {
            // The added affector is taken to be the last id in the list.
            const uint32_t part = made->GetAllAffectorIds().back();
            // Once the affector exists, an image that cannot be found or an empty name is refused,
            // while the loadable image is accepted again.
            EXPECT_FALSE(made->SetAffectorParameter(part, "image", "missing.png"));
            EXPECT_FALSE(made->SetAffectorParameter(part, "image", ""));
            EXPECT_TRUE(made->SetAffectorParameter(part, "image", "ramp.png"));
            Animate(*made);
        }
    }
}

// Uses m_Root and the editor window m_Editor from SceneFixture.
class HostileTransforms : public SceneFixture {};

// Each call hands the object or the window camera a number that is not finite.
struct RefusedCall {
    const char* what;
    // Takes the root, an object id and a window id, and returns the setter's result, which each
    // test expects to be false.
    std::function<bool(GraphicsRoot&, uint32_t object, uint32_t window)> call;
};

TEST_F(HostileTransforms, ObjectsAndCamerasRefuseNumbersThatAreNotFinite)
{
    // Each entry calls one setter with a single non-finite number: object setters get the box id
    // and camera setters get the editor window.
    const RefusedCall calls[] = {
        {"position NaN",
         [](GraphicsRoot& r, uint32_t o, uint32_t) { return r.SetObjectPosition(o, NOT_A_NUMBER, 0, 0); }},
        {"position infinite",
         [](GraphicsRoot& r, uint32_t o, uint32_t) { return r.SetObjectPosition(o, Vector3(0, INFINITE, 0)); }},
        {"orientation NaN", [](GraphicsRoot& r, uint32_t o,
                               uint32_t) { return r.SetObjectOritention(o, Vector4(NOT_A_NUMBER, 0, 0, 1)); }},
        {"orientation infinite",
         [](GraphicsRoot& r, uint32_t o, uint32_t) { return r.SetObjectOritention(o, Quaternion(INFINITE, 0, 0, 0)); }},
        {"rotation NaN",
         [](GraphicsRoot& r, uint32_t o, uint32_t) { return r.SetObjectRotation(o, Vector3(0, NOT_A_NUMBER, 0)); }},
        {"scale infinite", [](GraphicsRoot& r, uint32_t o, uint32_t) { return r.SetObjectScale(o, INFINITE); }},
        {"scale NaN", [](GraphicsRoot& r, uint32_t o, uint32_t) { return r.SetObjectScale(o, NOT_A_NUMBER); }},
        {"scaled by infinity", [](GraphicsRoot& r, uint32_t o, uint32_t) { return r.ScaleObject(o, INFINITE); }},
        {"turned by NaN", [](GraphicsRoot& r, uint32_t o, uint32_t) { return r.RotateObject(o, NOT_A_NUMBER); }},
        {"raised by NaN", [](GraphicsRoot& r, uint32_t o, uint32_t) { return r.MoveObject(o, NOT_A_NUMBER); }},
        {"camera moved by NaN", [](GraphicsRoot& r, uint32_t, uint32_t w) { return r.MoveCamera(NOT_A_NUMBER, 0, w); }},
        {"camera zoomed by infinity", [](GraphicsRoot& r, uint32_t, uint32_t w) { return r.ZoomCamera(INFINITE, w); }},
        {"camera turned by NaN",
         [](GraphicsRoot& r, uint32_t, uint32_t w) { return r.RotateCamera(0, NOT_A_NUMBER, w); }},
        {"camera shifted by NaN", [](GraphicsRoot& r, uint32_t, uint32_t w) { return r.ShiftCamera(NOT_A_NUMBER, w); }},
        {"camera placed at NaN",
         [](GraphicsRoot& r, uint32_t, uint32_t w) {
             return r.SetCameraTranform(w, Vector3(NOT_A_NUMBER, 0, 0), Vector3(0, 0, -1));
         }},
        {"camera looking along NaN",
         [](GraphicsRoot& r, uint32_t, uint32_t w) {
             return r.SetCameraTranform(w, Vector3(0, 0, 5), Vector3(0, NOT_A_NUMBER, -1));
         }},
    };
    // The box is moved and scaled away from its defaults, so a refused call that reset it would
    // show as a change.
    const uint32_t box = m_Root.AddEntity(SampleResourceRoot::BOX_MESH, true, false, VISIABLE_MASK_SCENE_ENTITY, true);
    m_Root.SetObjectPosition(box, 1, 2, 3);
    m_Root.SetObjectScale(box, 2.0f);
    for (const RefusedCall& refused : calls) {
        SCOPED_TRACE(refused.what);
        // All five values are taken before each call and compared with EXPECT_EQ afterwards, not
        // within a tolerance, so a refused call must leave them exactly as they were.
        const Vector3 position = m_Root.GetObjectPosition(box);
        const Vector4 orientation = m_Root.GetObjectOritention(box);
        const float scale = m_Root.GetObjectScale(box);
        const Vector3 eye = m_Root.GetCameraPosition(m_Editor);
        const Vector3 look = m_Root.GetCameraDirection(m_Editor);
        EXPECT_FALSE(refused.call(m_Root, box, m_Editor));
        EXPECT_EQ(m_Root.GetObjectPosition(box), position);
        EXPECT_EQ(m_Root.GetObjectOritention(box), orientation);
        EXPECT_EQ(m_Root.GetObjectScale(box), scale);
        EXPECT_EQ(m_Root.GetCameraPosition(m_Editor), eye);
        EXPECT_EQ(m_Root.GetCameraDirection(m_Editor), look);
        // After every refusal, the editor window must still produce a frame.
        EXPECT_FALSE(Frame(m_Editor).isNull());
    }
}

TEST_F(HostileTransforms, AddersRefuseNumbersThatAreNotFinite)
{
    // An effect resource that the board, cylinder and billboard adders below can take.
    const uint32_t effect = m_Root.Create2DEffect("flame");
    // Each adder returns GRAPHICS_NONE_ID when any one of its numbers is not finite: a light's
    // position or colour, an effect's size or other values, or an air wall's point.
    EXPECT_EQ(m_Root.AddLight(NOT_A_NUMBER, 0, 0, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE), GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.AddLight(0, 0, 0, VISIABLE_MASK_ALL, 0, Color(INFINITE, 0, 0), Color::WHITE), GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.AddBoardShapeEffect(effect, INFINITE, 1, 0, 0, 1, 1, VISIABLE_MASK_SCENE_ENTITY),
              GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.AddCylinderShapeEffect(effect, 1, 1, NOT_A_NUMBER, 0, 1, 1, VISIABLE_MASK_SCENE_ENTITY),
              GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.AddBillboardEffect(effect, false, 1, 1, 0, 0, 1, INFINITE, VISIABLE_MASK_SCENE_ENTITY),
              GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.CreateAirWall({Vector3(0, 0, 0), Vector3(NOT_A_NUMBER, 0, 0)}), GRAPHICS_NONE_ID);
    // A refused background must still leave the window able to render a frame.
    EXPECT_FALSE(m_Root.SetWindowBackground(Color(NOT_A_NUMBER, 0, 0), m_Editor));
    EXPECT_FALSE(Frame(m_Editor).isNull());
}

TEST_F(HostileTransforms, TheScenesLookRefusesNumbersThatAreNotFinite)
{
    // Finite fog, depth of field and ambient values are set first, so each refusal can be checked
    // against known numbers.
    ASSERT_TRUE(m_Root.SetSceneFog(true, 5, 20, Color(0.5f, 0.5f, 0.5f)));
    ASSERT_TRUE(m_Root.ToggleSceneDOF(true, 1, 2, 30, 10));
    m_Root.SetAmbientColor(Color(0.2f, 0.3f, 0.4f));
    EXPECT_FALSE(m_Root.SetSceneFog(true, NOT_A_NUMBER, 20, Color::WHITE));
    EXPECT_FALSE(m_Root.SetSceneFog(true, 5, 20, Vector4(1, INFINITE, 1, 1)));
    EXPECT_FALSE(m_Root.ToggleSceneDOF(true, 1, INFINITE, 30, 10));
    // SetAmbientColor returns nothing, so the refusal shows only in the ambient colour keeping 0.2
    // for red.
    m_Root.SetAmbientColor(Color(NOT_A_NUMBER, 0, 0));
    EXPECT_EQ(m_Root.GetSceneFog().start, 5.0f);
    EXPECT_EQ(m_Root.GetSceneFog().colour.g, 0.5f);
    // nearRange keeps 2, the value given in the same slot before the infinite one was refused.
    EXPECT_EQ(m_Root.GetSceneDOF().nearRange, 2.0f);
    EXPECT_NEAR(m_Root.GetAmbientColor().r, 0.2f, 1e-6f);
    EXPECT_FALSE(Frame(m_Editor).isNull());
}

} // namespace
} // namespace ns_zarn::test
