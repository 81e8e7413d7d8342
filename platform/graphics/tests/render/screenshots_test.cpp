// Screenshots of a small scene for people to look at: ground, boxes, lights, a
// camera with its view, the gizmo on a selected box, a trigger, a start point, a
// particle system; and a character preview. Written under build/screenshots/, each
// checked for what it must show.
#include "CameraObject.h"
#include "Character.h"
#include "CollisionTrigger.h"
#include "GraphicsLightObject.h"
#include "Material.h"
#include "MaterialManager.h"
#include "ParticleSystem.h"
#include "SceneFixture.h"

#include <OGRE/OgreParticleSystem.h>

#include <sys/stat.h>

namespace ns_zarn::test {
namespace {

// Uses SceneFixture's root with its m_Editor and m_Preview windows.
class Screenshots : public SceneFixture {
protected:
    // The scene shot's size, given to the editor window before anything is added.
    static constexpr int SHOT_WIDTH = 640;
    static constexpr int SHOT_HEIGHT = 480;

    // Saves the window's frame under the name and answers it.
    QImage Save(uint32_t window, const std::string& name)
    {
        ::mkdir(VELTANE_SCREENSHOT_DIR, 0755);
        const QImage frame = Frame(window);
        EXPECT_FALSE(frame.isNull());
        // The result of mkdir is not checked, so an existing directory does not stop the save; a
        // failed save shows as a test failure instead.
        EXPECT_TRUE(frame.save(QString::fromStdString(std::string(VELTANE_SCREENSHOT_DIR) + "/" + name), "PNG"));
        return frame;
    }

    // The share of the frame's pixels whose colour passes the test.
    template <typename Test>
    static double Share(const QImage& frame, Test&& test)
    {
        // long, so counting every pixel of a large frame does not overflow an int.
        long count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                count += test(PixelAt(frame, x, y)) ? 1 : 0;
        // A null image has no pixels, so the loops do nothing and 0 is answered rather than
        // dividing by zero; a 640 by 480 frame with 3072 matching pixels answers 0.01.
        return frame.isNull() ? 0.0 : double(count) / double(frame.width() * frame.height());
    }
    // Strongly red: red above 150 with green and blue both below 60, the test shared by the box
    // and the character.
    static bool IsRed(const QColor& c) { return c.red() > 150 && c.green() < 60 && c.blue() < 60; }
};

TEST_F(Screenshots, ASmallScene)
{
    m_Root.Resize(0, 0, SHOT_WIDTH, SHOT_HEIGHT, m_Editor);
    // Scaled by 255 these are 30.6, 35.7 and 45.9, the 31, 36, 46 the sky is checked near further
    // down.
    m_Root.SetWindowBackground(Color(0.12f, 0.14f, 0.18f), m_Editor);
    m_Root.AddEntity(SampleResourceRoot::GROUND_MESH, true, false, VISIABLE_MASK_SCENE_ENTITY, true);
    const uint32_t sun = m_Root.AddLight(0, 12, 0, VISIABLE_MASK_ALL, 1, Color(0.9f, 0.9f, 0.85f), Color::WHITE);
    // The light added first is pointed down and sideways so the boxes are lit from one side.
    dynamic_cast<GraphicsLightObject*>(m_Root.GetGraphicsObject(sun))->SetDirection(Vector3(-0.5f, -1.0f, -0.3f));
    m_Root.AddLight(-4, 3, 2, VISIABLE_MASK_ALL, 0, Color(0.4f, 0.4f, 0.5f), Color::WHITE);

    const uint32_t red = m_Root.AddEntityByGroup(SampleResourceRoot::BOX_GROUP, VISIABLE_MASK_SCENE_ENTITY, 0);
    m_Root.SetObjectPosition(red, -3, 0.75f, 0);
    m_Root.SetObjectScale(red, 1.5f);
    // A grey material made at run time and bound by its index to the box that is selected below.
    Material* stone = MaterialManager::GetSingleton().Create("stone");
    stone->SetDiffuse(true, Color(0.7f, 0.7f, 0.6f));
    stone->SetAmbient(true, Color(0.4f, 0.4f, 0.35f));
    const uint32_t selected = m_Root.AddEntity(SampleResourceRoot::BOX_MESH, true, false, 0x281, true);
    m_Root.BindMaterial(selected, stone->GetIndex());
    m_Root.SetObjectPosition(selected, 0.5f, 0.5f, 1.5f);
    m_Root.SetObjectRotation(selected, Vector3(0, 30, 0));
    // CopyObjects answers the ids of the copies; the only one here is then placed and scaled apart
    // from the original.
    const uint32_t tall = m_Root.CopyObjects({selected}, 0)[0];
    m_Root.SetObjectPosition(tall, 3.5f, 1.0f, -1.0f);
    m_Root.SetObjectScale(tall, 2.0f);

    // The box is selected and the gizmo is shown on it in move mode, so its handles appear in the
    // shot.
    m_Root.ToggleObjectFromSelection(selected);
    m_Root.SwitchAxisActionMode(AXIS_ACTION_MOVE);
    m_Root.ShowObjectAxis(selected);

    auto* camera = dynamic_cast<CameraObject*>(m_Root.GetGraphicsObject(m_Root.AddCamera()));
    camera->SetPosition(Vector3(5, 3, 5));
    camera->SetOrientation(Quaternion(Radian(0.8f), Vector3::UNIT_Y));
    // A short far clip distance bounds the view that ShowCameraView draws for this camera.
    camera->SetFarClipDistance(4.0f);
    camera->ShowCameraView(true);

    auto* trigger = dynamic_cast<CollisionTrigger*>(m_Root.GetGraphicsObject(m_Root.AddTrigger(1)));
    trigger->SetPosition(Vector3(-5, 1, 4));
    trigger->SetSize(Vector3(2, 2, 2));
    m_Root.SetObjectPosition(m_Root.AddStartPoint(), -1, 0, 5);

    const uint32_t sparks = m_Root.CreateParticleSystemTemplateResource("Sparks");
    auto* particles = dynamic_cast<ParticleSystem*>(
        m_Root.GetGraphicsObject(m_Root.AddParticleSystem(sparks, VISIABLE_MASK_PARTICLE_SCENE, 0)));
    particles->SetPosition(Vector3(2, 0, 3));
    // OGRE's fastForward runs the particle system 1.5 seconds ahead, so sparks are already out
    // when the first frame is taken.
    particles->GetOgreSystem()->fastForward(1.5f);

    // What the picture must show, by colour: the sky, the grey ground over much of
    // the frame, the red box, the orange trigger and the bright sparks.
    const QImage frame = Save(m_Editor, "graphics_scene.png");
    // A tolerance of 4 either way round 31, 36, 46; at least 15% of the frame must be sky.
    EXPECT_GT(Share(frame, [](const QColor& c) { return Near(c, 31, 36, 46, 4); }), 0.15) << "the sky";
    EXPECT_GT(Share(frame,
                    [](const QColor& c) {
                        // Light grey: red above 140 and green and blue each within 12 of red.
                        return c.red() > 140 && std::abs(c.red() - c.green()) < 12 && std::abs(c.red() - c.blue()) < 12;
                    }),
              0.30)
        << "the ground";
    EXPECT_GT(Share(frame, IsRed), 0.01) << "the red box";
    EXPECT_GT(
        Share(frame,
              [](const QColor& c) { return c.red() > 200 && c.green() > 80 && c.green() < 170 && c.blue() < 60; }),
        0.01)
        << "the orange trigger";
    // 0.0005 of 640 by 480 is about 154 pixels, enough to show the sparks are drawn.
    EXPECT_GT(Share(frame, [](const QColor& c) { return c.red() > 240 && c.green() > 200 && c.blue() > 150; }), 0.0005)
        << "the sparks";
}

TEST_F(Screenshots, ACharacterPreview)
{
    // Scaled by 255 this is 25.5, 51 and 76.5, checked at the end near 25, 51, 76 with a tolerance
    // of 4.
    m_Root.SetWindowBackground(Color(0.1f, 0.2f, 0.3f), m_Preview);
    const uint32_t resource = m_Root.CreateCharacterResource("hero");
    // The character is added to the preview window, not the editor.
    const uint32_t id = m_Root.AddCharacter(resource, 0x281, m_Preview);
    auto* character = dynamic_cast<Character*>(m_Root.GetGraphicsObject(id));
    // A part named "plain" is made on a new "body" component and given the sample mesh, skeleton
    // and red material before it is used.
    CharacterResourceData::Component::Part* part =
        character->GetResourceData().CreateComponent("body")->CreatePart("plain");
    part->mesh = SampleResourceRoot::CHARACTER_MESH;
    part->skeleton = SampleResourceRoot::CHARACTER_SKELETON;
    part->material = SampleResourceRoot::RED_MATERIAL;
    // The part only takes effect once UsePart picks it and Refresh rebuilds the character.
    character->GetResourceData().GetComponent("body")->UsePart("plain");
    character->Refresh();
    // The Wave clip is previewed and the character updated a quarter second on, so the shot shows
    // a pose within that clip.
    character->ClipPreview("Wave", true);
    character->Update(0.25f);
    // FitToWindow frames the character so that it covers more than 8% of the preview.
    m_Root.FitToWindow(id, m_Preview);
    const QImage frame = Save(m_Preview, "graphics_character_preview.png");
    EXPECT_GT(Share(frame, IsRed), 0.08) << "the red character fills much of the preview";
    EXPECT_GT(Share(frame, [](const QColor& c) { return Near(c, 25, 51, 76, 4); }), 0.3) << "round it the background";
}

} // namespace
} // namespace ns_zarn::test
