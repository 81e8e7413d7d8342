// The editor shows every trigger's shape: the designer places and sizes it.
#include "CollisionTrigger.h"
#include "SceneFixture.h"

namespace ns_zarn::test {
namespace {

class TriggerShape : public SceneFixture {};

TEST_F(TriggerShape, ShowsInTheWorldEditor)
{
    auto* trigger = dynamic_cast<CollisionTrigger*>(m_Root.GetGraphicsObject(m_Root.AddTrigger(1)));
    ASSERT_NE(trigger, nullptr);
    trigger->SetSize(Vector3(2, 2, 2));
    EXPECT_FALSE(IsBlack(PixelAt(Frame(m_Editor), WIDTH / 2, HEIGHT / 2))) << "the view looks at the origin";
}

} // namespace
} // namespace ns_zarn::test
