// The player character (message 14) starts where the scene's start point is, the
// start point named by object reference or by plain id; one that names no object
// is logged and the player starts at the origin.
#include "GraphicsHandlerFixture.h"
#include "LogCapture.h"

namespace ns_zarn::test {
namespace {

class StartPointTest : public GraphicsHandlerFixture {
protected:
    // Property 2014 of the kind given (the engine keeps one kind per property).
    void DeclareStartPoint(ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
    {
        m_Engine.GetObjectPropertyFactory()->InsertProperyMetaData(2014,
                                                                   ObjectPropertyFactory::PROPERTY_META_DATA{type});
    }
};

TEST_F(StartPointTest, ThePlayerStartsAtTheStartPointTheSceneNames)
{
    const Vector3 origin(0, 0, 0);
    const Vector3 start(3, 0, -2);
    const struct {
        const char* what;
        ENUM_VELTANE_OBJECT_PROPERTY_TYPE type;
        bool hasStartPoint;
        bool namesTheStart; // else an id of no object
        Vector3 position;
        bool logged;
    } cases[] = {
        {"an object reference", PROPERTY_TYPE_OBJECT, true, true, start, false},
        {"a plain id, as the sample game writes it", PROPERTY_TYPE_UINT, true, true, start, false},
        {"a plain id of no object", PROPERTY_TYPE_UINT, true, false, origin, true},
        {"a reference to no object", PROPERTY_TYPE_OBJECT, true, false, origin, true},
        {"no start point at all", PROPERTY_TYPE_UINT, false, false, origin, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        LogCapture log("VeltaneGameLogic");
        DeclareStartPoint(test.type);
        IObject& point = NewObject();
        point.AddProperty(Prop(2012), start);
        point.AddProperty(Prop(4007), Vector4(0, 0, 0, 1));
        IObject& scene = NewObject();
        if (test.hasStartPoint)
            scene.AddProperty(Prop(2014), test.namesTheStart ? point.GetId() : point.GetId() + 7777u);
        IObject& player = MakePlayerObject();
        Send(14, static_cast<int32_t>(scene.GetId()), std::to_string(player.GetId()));
        ASSERT_NE(m_Logic->playerGraphics, nullptr);
        EXPECT_EQ(m_Root->GetObjectPosition(m_Logic->playerGraphics->GetId()), test.position);
        EXPECT_EQ(log.Contains("names no object"), test.logged) << log.Text();
        Send(6);
    }
}

} // namespace
} // namespace ns_zarn::test
