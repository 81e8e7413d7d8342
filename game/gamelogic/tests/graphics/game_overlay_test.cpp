// The game overlay's picture panels, and a scene set up only through messages with
// a character and an overlay, read back from a real frame.
#include "GameCamera.h"
#include "gameshared/GameOverlay.h"
#include "GraphicsHandlerFixture.h"
#include "MaterialManager.h"

#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <sys/stat.h>

namespace ns_zarn::test {
namespace {

using GameOverlayTest = GraphicsHandlerFixture;

// The panel, material and overlay are named from the picture: "Overlay/Picture_" + name,
// "material_" + name and "Overlay_" + name. The panel is placed in pixels at the given left, top,
// width and height.
TEST_F(GameOverlayTest, APictureBecomesAShownPanelOfItsOwnNames)
{
    // Clearing an overlay that never got a picture must leave it empty and must not fail.
    GameOverlay empty;
    empty.ClearOverlay();
    EXPECT_TRUE(empty.GetOverlays().empty());

    GameOverlay overlay(PICTURE, 10, 20, 300, 100);
    ASSERT_EQ(overlay.GetOverlays().size(), 1u);
    Material* material = MaterialManager::GetSingleton().GetMaterial(std::string("material_logo.png"));
    ASSERT_NE(material, nullptr);
    // The picture's material is expected to have blending 0 and to neither check nor write depth.
    EXPECT_EQ(material->GetBlending(), 0);
    EXPECT_FALSE(material->GetDepthCheck());
    EXPECT_FALSE(material->GetDepthWrite());
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    ASSERT_TRUE(overlays.hasOverlayElement("Overlay/Picture_logo.png"));
    Ogre::OverlayElement* panel = overlays.getOverlayElement("Overlay/Picture_logo.png");
    EXPECT_EQ(panel->getParameter("metrics_mode"), "pixels");
    EXPECT_EQ(panel->getParameter("left"), "10");
    EXPECT_EQ(panel->getParameter("top"), "20");
    EXPECT_EQ(panel->getParameter("width"), "300");
    EXPECT_EQ(panel->getParameter("height"), "100");
    EXPECT_EQ(panel->getMaterialName(), "material_logo.png");
    Ogre::Overlay* shown = overlays.getByName("Overlay_logo.png");
    ASSERT_EQ(shown, overlay.GetOverlays().front());
    EXPECT_TRUE(shown->isVisible());

    // Shown again, the picture moves; cleared, the overlay stays without its panel.
    EXPECT_TRUE(overlay.AddOverlay(PICTURE, 30, 40, 64, 32));
    // Adding the same picture again reuses its panel: the count stays at 1, and only the position
    // changes, to a left of 30.
    EXPECT_EQ(overlay.GetOverlays().size(), 1u);
    EXPECT_EQ(panel->getParameter("left"), "30");
    overlay.ClearOverlay();
    EXPECT_TRUE(overlay.GetOverlays().empty());
    // Clearing removes the panel from the overlay and drops it from GetOverlays, but the named
    // overlay stays registered in the manager.
    EXPECT_EQ(overlays.getByName("Overlay_logo.png"), shown);
    EXPECT_TRUE(shown->get2DElements().empty());
    // The manager is a singleton, so the overlays and elements named here are destroyed before the
    // next test builds its own.
    overlays.destroyAll();
    overlays.destroyAllOverlayElements();
}

// Messages 12, 13, 16 and 14 set up the scene, its objects, the current camera and the player. The
// picture overlay is then drawn over the first frames.
TEST_F(GameOverlayTest, ASceneSetUpThroughMessagesShowsItsCharacterAndTheOverlay)
{
    IObject& scene = NewObject();
    // As SkyWithoutABoxStillSetsTheAmbientColour shows, the scene's 2013 vector becomes the
    // ambient colour.
    scene.AddProperty(Prop(2013), Vector3(0.6f, 0.6f, 0.6f));
    IObject& start = NewObject();
    start.AddProperty(Prop(2012), Vector3(1.2f, 0.0f, 0.0f));
    start.AddProperty(Prop(4007), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    scene.AddProperty(Prop(2014), start.GetId());
    Send(12, static_cast<int32_t>(scene.GetId()), "-1");

    IObject& light = NewObject();
    light.AddProperty(Prop(4010), 4u);
    light.AddProperty(Prop(2550), 0u);
    light.AddProperty(Prop(2551), Vector3(2.0f, 5.0f, 5.0f));
    Send(13, static_cast<int32_t>(light.GetId()));
    IObject& box = NewObject();
    box.AddProperty(Prop(4006), SampleResourceRoot::BOX_GROUP);
    box.AddProperty(Prop(2012), Vector3(-1.2f, 0.5f, 0.0f));
    box.AddProperty(Prop(4007), Vector4(0.0f, 0.38268343f, 0.0f, 0.92387953f));
    box.AddProperty(Prop(4005), 1.0f);
    Send(13, static_cast<int32_t>(box.GetId()));
    IObject& camera = NewObject();
    camera.AddProperty(Prop(4010), 7u);
    camera.AddProperty(Prop(2012), Vector3(0.0f, 1.0f, 5.0f));
    camera.AddProperty(Prop(4007), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    Send(13, static_cast<int32_t>(camera.GetId()));
    // Message 16 makes the camera entity the current game camera.
    Send(16, static_cast<int32_t>(camera.GetId()));
    IObject& player = MakePlayerObject();
    Send(14, static_cast<int32_t>(scene.GetId()), std::to_string(player.GetId()));
    ASSERT_NE(m_Logic->playerGraphics, nullptr);
    // The overlay covers pixels x 8 to 71 and y 8 to 39 of the 320 x 240 frame.
    GameOverlay overlay(PICTURE, 8, 8, 64, 32);

    Play(0.1f);
    const QImage frame = m_Root->GetFrameImage(m_Window);
    ASSERT_FALSE(frame.isNull());
    ::mkdir(VELTANE_SCREENSHOT_DIR, 0755);
    // The saved frame is for looking at by eye; the checks below read the pixels directly.
    EXPECT_TRUE(frame.save(QString(VELTANE_SCREENSHOT_DIR "/game_scene_through_messages.png"), "PNG"));
    // The overlay's halves at its place, the scene's objects round the middle.
    const QColor left = frame.pixelColor(20, 24);
    // (20, 24) is 12 pixels into the picture, in its red half; (60, 24) is 52 pixels in, in its
    // blue half.
    const QColor right = frame.pixelColor(60, 24);
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(left.blue(), 50);
    EXPECT_GT(right.blue(), 200);
    EXPECT_LT(right.red(), 50);
    // The top-centre pixel lies outside the overlay, so it gives the background colour.
    const QColor background = frame.pixelColor(WIDTH / 2, 5);
    int differing = 0;
    // Every fourth pixel of row 120 is sampled, 80 samples in all; at least 6 must differ from the
    // background.
    for (int x = 0; x < WIDTH; x += 4)
        differing += frame.pixelColor(x, HEIGHT / 2) != background ? 1 : 0;
    EXPECT_GT(differing, 5) << "the box and the character cross the middle row";
    // The panel is cleared before TearDown shuts the root down.
    overlay.ClearOverlay();
}

} // namespace
} // namespace ns_zarn::test
