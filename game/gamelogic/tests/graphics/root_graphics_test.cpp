// The game logic on the graphics runtime's real root: the render window's handle,
// objects and their transforms, picking, and the game input as a frame listener.
#include "GameInput.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "QtApplication.h"
#include "VeltaneGameLogic.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {
namespace {

// One root with one small window for the whole program: OGRE starts once per
// process; each case gets a fresh scene. Needs an X display (xvfb-run).
class RootGraphicsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        EnsureQtApplication();
        s_Root = new GraphicsRoot();
        if (s_Root->Init("test", 1, 320, 240, false, false))
            s_Window = s_Root->CreateRenderWindow("51", VISIABLE_MASK_WORLD_EDITOR, false, false);
    }

    static void TearDownTestSuite()
    {
        delete s_Root;
        s_Root = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(s_Window, GRAPHICS_NONE_ID) << "OGRE did not start: is there an X display?";
        // Each case starts on an empty scene, whichever ran before it.
        s_Root->CleanScene();
        ASSERT_TRUE(m_Logic.Initialize(nullptr));
    }

    static inline GraphicsRoot* s_Root = nullptr;
    static inline uint32_t s_Window = GRAPHICS_NONE_ID;
    GraphicsRoot& m_Root = *s_Root;
    VeltaneGameLogic m_Logic{s_Root};
};

TEST_F(RootGraphicsTest, WindowHandleObjectsAndTransformsComeFromTheRoot)
{
    IGameGraphics& graphics = m_Logic.Graphics();
    EXPECT_EQ(graphics.GetWindowHandle(0), "51");
    EXPECT_EQ(graphics.GetWindowHandle(1), "");
    const uint32_t light = m_Root.AddLight(1, 2, 3, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE);
    const Vector4 turned(0.0f, 0.70710677f, 0.0f, 0.70710677f);
    ASSERT_TRUE(m_Root.SetObjectOritention(light, turned));
    Vector3 position;
    Vector4 orientation;
    ASSERT_TRUE(graphics.GetTransform(graphics.GetGraphicsObject(light), position, orientation));
    EXPECT_EQ(position, Vector3(1, 2, 3));
    EXPECT_NEAR(orientation.y, turned.y, 1e-5f);
    EXPECT_NEAR(orientation.w, turned.w, 1e-5f);
    EXPECT_EQ(graphics.GetGraphicsObject(light + 100), nullptr);
    EXPECT_FALSE(graphics.GetTransform(nullptr, position, orientation));
    EXPECT_EQ(graphics.PickObject(160, 20), IGameGraphics::NO_PICK);          // empty sky
    graphics.PlayAnimation(graphics.GetGraphicsObject(light), "walk", false); // no character: nothing plays
}

// Registered with the root, the game input is told of every frame: the window's
// camera lets a held key run; without a game camera nothing moves.
TEST_F(RootGraphicsTest, GameInputListensToTheRootsFrames)
{
    GameInput& input = *m_Logic.gameInput;
    EXPECT_FALSE(input.init(&m_Logic, &m_Root, 320, 240)); // "51" names no window of ours
    m_Root.AddFrameListener(&input);
    input.OnKeyPressed(KC_W, 0);
    EXPECT_TRUE(m_Root.RenderOneFrame());
    EXPECT_EQ(input.GetAnimationState(), GameInput::ANIMATION_RUN);
    EXPECT_FALSE(m_Logic.Graphics().HasGameCamera());
    m_Root.RemoveFrameListener(&input);
}

} // namespace
} // namespace ns_zarn::test
