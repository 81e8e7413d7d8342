// In the game an air wall is a bound the designer drew: it stands in the scene but
// shows nothing.
#include "GameCamera.h"
#include "RenderFixture.h"

namespace ns_zarn::test {
namespace {

class AirWalls : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        m_Window = m_Root.CreateRenderWindow("72", 0xFFFFFFB1, false, false);
        m_Root.InitialiseResource();
        m_Root.SetWindowBackground(Color::BLACK, m_Window);
        auto* camera = dynamic_cast<GameCamera*>(m_Root.GetGraphicsObject(m_Root.AddGameCamera(2)));
        ASSERT_NE(camera, nullptr);
        m_Root.UseCamera(camera);
    }

    uint32_t m_Window = 0;
};

TEST_F(AirWalls, AWallAcrossTheViewHidesNothing)
{
    // Panels from 1 m below the eye to 2 m above it, 10 m ahead, across the whole view.
    const uint32_t wall = m_Root.CreateAirWall({Vector3(-20, -1, -10), Vector3(20, -1, -10)});
    ASSERT_NE(wall, GRAPHICS_NONE_ID);
    EXPECT_EQ(m_Root.GetAirWallPoints(wall).size(), 2u) << "the wall is there";
    ASSERT_TRUE(m_Root.RenderOneFrame());
    const QImage frame = m_Root.GetFrameImage(m_Window);
    for (int x : {WIDTH / 4, WIDTH / 2, WIDTH * 3 / 4})
        EXPECT_TRUE(Near(PixelAt(frame, x, HEIGHT / 2), 0, 0, 0)) << "column " << x;
}

} // namespace
} // namespace ns_zarn::test
