// The window cameras: moves, zooms, turns, shifts, reset and transforms.
#include "RenderFixture.h"

namespace ns_zarn::test {
namespace {

// Each test drives the camera of one render window, created after the base fixture's setup; its id
// is the window argument of every camera call below.
class Camera : public RenderFixture {
protected:
    void SetUp() override
    {
        // The base setup has to run first, because m_Root must be ready before a window can be
        // created from it.
        RenderFixture::SetUp();
        m_Window = m_Root.CreateRenderWindow("201", VISIABLE_MASK_WORLD_EDITOR, false, false);
    }
    uint32_t m_Window = GRAPHICS_NONE_ID;
};

// Compares each axis separately, so a failure names the component that is off; the default 1e-3
// tolerance absorbs rounding from normalising and turning.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(Camera, StartsAboveAndInFrontOfTheOriginAndResetsThere)
{
    // The start camera sits at (0, 8, 16) and looks at the origin, so its direction is (0, -8,
    // -16) normalised, about (0, -0.447, -0.894). These getters are called without a window id,
    // and later with m_Window.
    ExpectNear(m_Root.GetCameraPosition(), Vector3(0, 8, 16));
    ExpectNear(m_Root.GetCameraDirection(), Vector3(0, -8, -16).NormalisedCopy());
    // The direction (0, 0, -2) reads back as (0, 0, -1), so the setter keeps the direction
    // normalised.
    ASSERT_TRUE(m_Root.SetCameraTranform(m_Window, Vector3(5, 5, 5), Vector3(0, 0, -2)));
    ExpectNear(m_Root.GetCameraPosition(m_Window), Vector3(5, 5, 5));
    ExpectNear(m_Root.GetCameraDirection(m_Window), Vector3(0, 0, -1));
    ASSERT_TRUE(m_Root.SetCameraTranform(m_Window, Vector3(1, 2, 3), Vector3(0, 0, 0)));
    ExpectNear(m_Root.GetCameraDirection(m_Window), Vector3(0, 0, -1)); // a zero direction keeps it
    // Resetting returns the camera to the start position, whatever transforms were set before.
    ASSERT_TRUE(m_Root.ResetCamera(m_Window));
    ExpectNear(m_Root.GetCameraPosition(m_Window), Vector3(0, 8, 16));
}

TEST_F(Camera, MovesPanInTheViewPlaneAndKeepTheDirection)
{
    const Vector3 direction = m_Root.GetCameraDirection();
    // A dx of 200 pans along the view's right axis: x grows, while y stays at 8 and the direction
    // does not change.
    ASSERT_TRUE(m_Root.MoveCamera(200, 0, m_Window));
    const Vector3 right = m_Root.GetCameraPosition();
    EXPECT_GT(right.x, 0.0f);
    EXPECT_NEAR(right.y, 8.0f, 1e-3f);
    ExpectNear(m_Root.GetCameraDirection(), direction);
    // Panning back by -200 undoes the first move, so the vertical check starts from a height of 8.
    ASSERT_TRUE(m_Root.MoveCamera(-200, 0, m_Window));
    ASSERT_TRUE(m_Root.MoveCamera(0, 100, m_Window));
    EXPECT_GT(m_Root.GetCameraPosition().y, 8.0f) << "dy moves up the view plane";
}

TEST_F(Camera, ZoomingApproachesTheTargetWithoutPassingIt)
{
    // A positive amount moves the camera toward the origin, which starts about 17.89 away (the
    // square root of 8² + 16²).
    ASSERT_TRUE(m_Root.ZoomCamera(60.0f, m_Window));
    const Vector3 nearer = m_Root.GetCameraPosition();
    EXPECT_LT(nearer.Length(), Vector3(0, 8, 16).Length());
    // A huge amount tests the limit: the camera must stay more than 0.05 from the origin and on
    // its own side (z > 0), rather than pass through it.
    ASSERT_TRUE(m_Root.ZoomCamera(1e6f, m_Window));
    const Vector3 closest = m_Root.GetCameraPosition();
    EXPECT_GT(closest.Length(), 0.05f) << "the camera stops short of the origin it looks at";
    EXPECT_GT(closest.z, 0.0f);
    // A negative amount moves the camera back out.
    ASSERT_TRUE(m_Root.ZoomCamera(-60.0f, m_Window));
    EXPECT_GT(m_Root.GetCameraPosition().Length(), closest.Length());
}

TEST_F(Camera, TurningCirclesTheTargetAndShiftingRaises)
{
    // About 17.89, the orbit radius, which a turn must keep.
    const float distance = Vector3(0, 8, 16).Length();
    // A dx of 360 is a quarter turn about the vertical through the origin, so (0, 8, 16) ends at
    // about (-16, 8, 0).
    ASSERT_TRUE(m_Root.RotateCamera(360, 0, m_Window));
    const Vector3 turned = m_Root.GetCameraPosition();
    EXPECT_NEAR(turned.Length(), distance, 1e-3f) << "the origin stays the target";
    EXPECT_NEAR(turned.y, 8.0f, 1e-3f) << "dx turns about the up axis";
    EXPECT_NEAR(turned.x, -16.0f, 1e-2f) << "90 degrees to the side";
    ExpectNear(m_Root.GetCameraDirection(), (Vector3(0, 0, 0) - turned).NormalisedCopy());
    // A huge dy tilts the camera until it reaches the limit: the direction's y ends between -1 and
    // -0.99.
    ASSERT_TRUE(m_Root.RotateCamera(0, 10000, m_Window));
    EXPECT_LT(m_Root.GetCameraDirection().y, -0.99f) << "tilting stops short of looking straight down";
    EXPECT_GT(m_Root.GetCameraDirection().y, -1.0f);
    const float height = m_Root.GetCameraPosition().y;
    // An amount of 20 raises the camera by exactly 1 unit.
    ASSERT_TRUE(m_Root.ShiftCamera(20.0f, m_Window));
    EXPECT_NEAR(m_Root.GetCameraPosition().y, height + 1.0f, 1e-3f);
}

TEST_F(Camera, UnknownWindowsAreRefused)
{
    // No window with id 99 is created here, so each call must return false.
    EXPECT_FALSE(m_Root.MoveCamera(1, 1, 99));
    EXPECT_FALSE(m_Root.ZoomCamera(1, 99));
    EXPECT_FALSE(m_Root.RotateCamera(1, 1, 99));
    EXPECT_FALSE(m_Root.ShiftCamera(1, 99));
    EXPECT_FALSE(m_Root.ResetCamera(99));
    EXPECT_FALSE(m_Root.SetCameraTranform(99, Vector3(0, 0, 0), Vector3(0, 0, -1)));
    // The position of an unknown window reads back as the zero vector.
    ExpectNear(m_Root.GetCameraPosition(99), Vector3(0, 0, 0));
}

} // namespace
} // namespace ns_zarn::test
