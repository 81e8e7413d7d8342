// In the game a trigger is a volume the player walks into: its shape shows only
// while the physics debug drawing is on.
#include "CollisionTrigger.h"
#include "GameCamera.h"
#include "RenderFixture.h"

namespace ns_zarn::test {
namespace {

class TriggerShapes : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        m_Window = m_Root.CreateRenderWindow("71", 0xFFFFFFB1, false, false);
        m_Root.InitialiseResource();
        m_Root.SetWindowBackground(Color::BLACK, m_Window);
        auto* camera = dynamic_cast<GameCamera*>(m_Root.GetGraphicsObject(m_Root.AddGameCamera(2)));
        ASSERT_NE(camera, nullptr);
        m_Root.UseCamera(camera);
    }

    // The middle of the frame, where a trigger ahead of the camera shows.
    QColor Middle()
    {
        EXPECT_TRUE(m_Root.RenderOneFrame());
        return PixelAt(m_Root.GetFrameImage(m_Window), WIDTH / 2, HEIGHT / 2);
    }

    uint32_t AddTriggerAhead()
    {
        auto* trigger = dynamic_cast<CollisionTrigger*>(m_Root.GetGraphicsObject(m_Root.AddTrigger(1, 641)));
        EXPECT_NE(trigger, nullptr);
        trigger->SetPosition(Vector3(0, 0, -10));
        trigger->SetSize(Vector3(4, 4, 4));
        trigger->Setup();
        return trigger->GetId();
    }

    uint32_t m_Window = 0;
};

TEST_F(TriggerShapes, ShowOnlyWhileThePhysicsDebugDrawingIsOn)
{
    AddTriggerAhead();
    EXPECT_TRUE(Near(Middle(), 0, 0, 0)) << "a trigger hides nothing in the game";
    m_Root.ActivePhysicsDebugDrawing();
    EXPECT_FALSE(Near(Middle(), 0, 0, 0, 20)) << "its shape shows while physics is drawn";
    const uint32_t later = AddTriggerAhead();
    m_Root.DeactivePhysicsDebugDrawing();
    EXPECT_TRUE(Near(Middle(), 0, 0, 0)) << "both go again";
    m_Root.RemoveObject(later);
    EXPECT_TRUE(Near(Middle(), 0, 0, 0));
}

} // namespace
} // namespace ns_zarn::test
