// Test helper: the game logic on a started graphics root with the sample resources,
// an object engine that knows the graphics messages' properties, and a message
// center whose completions the logic keeps for the scripts.
#pragma once

#include "Character.h"
#include "ClockShift.h"
#include "GameMessageTypes.h"
#include "GraphicsRoot.h"
#include "ObjectPropertyFactory.h"
#include "QtApplication.h"
#include "SampleResourceRoot.h"
#include "TestFolder.h"
#include "VeltaneGameLogic.h"
#include "VeltaneGameMessageCenter.h"
#include "VeltaneObjectEngine.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::test {

// Each test gets a fresh graphics root, render window, object engine, message center and game
// logic from SetUp, and TearDown releases them in the reverse order. The helpers create objects in
// m_Engine, send messages through m_Center and read the results back from m_Root and m_Logic.
class GraphicsHandlerFixture : public ::testing::Test {
protected:
    // The window size passed to Init; the tests read frame pixels against it, for example the
    // middle row HEIGHT / 2 = 120.
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 240;
    // Every object NewObject makes gets this class, cast to ENUM_OBJECT_CLASS.
    static constexpr unsigned int OBJECT_CLASS = 10001;
    // The picture SetUp writes into m_Pictures; the overlay test expects names built from it, such
    // as "material_logo.png" and "Overlay/Picture_logo.png".
    static constexpr const char* PICTURE = "logo.png";
    static constexpr const char* SKY_PICTURE = "sky.png";
    // The one colour that fills the 8 x 8 sky picture.
    static constexpr int SKY_RED = 90;
    static constexpr int SKY_GREEN = 140;
    static constexpr int SKY_BLUE = 230;

    // The order matters: the Qt application and the frozen clock come first, and the root before
    // everything that uses it. A failed ASSERT here returns from SetUp, and gtest then skips the
    // test body. Later members can then stay null, so TearDown checks m_Logic and m_Root before
    // using them.
    void SetUp() override
    {
        EnsureQtApplication();
        // After this, time moves only through AdvanceSteadyClock in Play; ResetClockShifts in
        // TearDown undoes the freeze.
        FreezeSteadyClock();
        m_Root = std::make_unique<GraphicsRoot>();
        ASSERT_TRUE(m_Root->Init("test", 1, WIDTH, HEIGHT, false, false)) << "is there an X display?";
        m_Resources = std::make_unique<SampleResourceRoot>();
        // The window id is kept for GetFrameImage in the tests.
        m_Window = m_Root->CreateRenderWindow("51", 0xFFFFFFB1, false, false);
        // A picture for overlays: red over its left half, blue over its right.
        QImage picture(64, 32, QImage::Format_ARGB32);
        // Columns 0 to 31 stay red and columns 32 to 63 turn blue, so a pixel read from either
        // half tells which part of the picture was drawn.
        picture.fill(QColor(255, 0, 0));
        for (int y = 0; y < 32; ++y)
            for (int x = 32; x < 64; ++x)
                picture.setPixelColor(x, y, QColor(0, 0, 255));
        // The pictures must be saved before AddResourcePath and InitialiseResource below, so the
        // root can find both files by name.
        picture.save(QString::fromStdString(m_Pictures / PICTURE), "PNG");
        // A plain sky-blue picture for sky boxes and terrain layers.
        QImage sky(8, 8, QImage::Format_RGB32);
        sky.fill(QColor(SKY_RED, SKY_GREEN, SKY_BLUE));
        sky.save(QString::fromStdString(m_Pictures / SKY_PICTURE), "PNG");
        // The folder is added as a resource path before InitialiseResource, which is the call that
        // picks the folder up.
        m_Root->AddResourcePath(m_Pictures.Path());
        m_Root->InitialiseResource();
        // DefineProperties uses the engine's property factory, so the engine is initialised first;
        // the logic is built last, on the root, once the engine and the center are ready.
        m_Engine.Initialize(std::string("unused-project"));
        DefineProperties();
        m_Center.Initialize();
        m_Logic = std::make_unique<VeltaneGameLogic>(m_Root.get());
        ASSERT_TRUE(m_Logic->Initialize(nullptr));
    }

    // The scene is cleared with message 6 while the logic still exists. The logic is then
    // destroyed before the center and engine it used, and the root is shut down before it is
    // released.
    void TearDown() override
    {
        // CleaningTheSceneEmptiesTheTablesAfterTheScene shows message 6 removing the scene's
        // graphics objects and emptying the logic's tables.
        if (m_Logic)
            Send(6);
        m_Logic.reset();
        m_Center.Uninitialize();
        m_Engine.Uninitialize();
        if (m_Root)
            m_Root->ShutDown();
        m_Root.reset();
        m_Resources.reset();
        ResetClockShifts();
    }

    // A message for the graphics module, handled at once.
    void Send(int32_t type, int32_t objId = 0, const std::string& info = std::string(), int32_t id = 0,
              bool callback = false)
    {
        // The message goes from the logic module to the graphics module. A true callback becomes
        // 1, and the handler then answers with a completion that carries the id given here.
        GAME_MSG message;
        message.type = type;
        message.objId = objId;
        message.info = info;
        message.id = id;
        message.callback = callback ? 1 : 0;
        message.targetModule = MODULE_GRAPHICS;
        message.module = MODULE_LOGIC;
        m_Center.HandleMsg(message);
    }

    IObject& NewObject()
    {
        // The object belongs to the engine; the returned reference stays valid while the engine
        // holds the object.
        return m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(OBJECT_CLASS), false, OBJECT_PARTY_GAME);
    }
    // Any id passed here must be registered in DefineProperties, so the engine knows what type of
    // value the property holds.
    static ENUM_OBJECT_PROPERTY Prop(uint32_t id) { return static_cast<ENUM_OBJECT_PROPERTY>(id); }
    // A board effect's design on an effect resource with its six number texts
    // (offset, extent, sizes).
    IObject& NewBoardEffectDesign(uint32_t resource, const std::array<const char*, 6>& numbers)
    {
        // The six number texts go into the consecutive string properties 5210 to 5215, entry i
        // into 5210 + i, which matches the six STRING entries registered in DefineProperties.
        IObject& design = NewObject();
        design.AddProperty(Prop(5205), resource);
        design.AddProperty(Prop(5206), 9u);
        for (uint32_t index = 0; index < numbers.size(); ++index)
            design.AddProperty(Prop(5210 + index), numbers[index]);
        return design;
    }
    // The tests use this to check that a handled request destroyed its descriptor object.
    bool Exists(uint32_t objectId) { return m_Engine.GetIObjectPtr(objectId) != nullptr; }

    // Frames over the seconds, in steps of a sixtieth, with physics stepped before each.
    void Play(float seconds, bool physics = false)
    {
        // Each frame moves the frozen clock by 17 ms, a little more than a sixtieth, so one second
        // of play is about 60 frames and about 1.02 s of clock time.
        for (float passed = 0.0f; passed < seconds; passed += 1.0f / 60.0f) {
            AdvanceSteadyClock(17);
            if (physics)
                m_Root->StepPhysics(1.0f / 60.0f);
            // Physics is stepped only when asked for; the trigger test needs it, because triggers
            // hear only moving bodies.
            m_Root->RenderOneFrame();
        }
    }

    // The ids of the completions (type 41) the logic received since the last call,
    // with the graphics id each names.
    std::vector<std::pair<int32_t, int32_t>> TakeCompletions()
    {
        // Queued messages reach the logic only through ProcessMsg. The list is then cleared, so
        // each call sees only the completions that arrived after the previous call. For example, a
        // camera move sent with id 10 comes back as {10, the camera's graphics id}.
        m_Center.ProcessMsg(0);
        std::vector<std::pair<int32_t, int32_t>> completions;
        for (const GAME_MSG& message : m_Logic->scriptMessages)
            if (message.type == GAME_MSG_COMPLETION)
                completions.emplace_back(message.id, message.objId);
        m_Logic->scriptMessages.clear();
        return completions;
    }

    // A character resource of one component "body" showing the sample character,
    // whose animations are "Idle" and "Wave".
    uint32_t MakeCharacterResource()
    {
        // A temporary character is dressed in the sample body, saved into the resource and then
        // removed, so only the resource remains. If the cast fails, the failure is recorded and
        // the undressed resource is returned.
        const uint32_t resource = m_Root->CreateCharacterResource("hero");
        auto* character = dynamic_cast<Character*>(m_Root->GetGraphicsObject(m_Root->AddCharacter(resource, 1, 0)));
        EXPECT_NE(character, nullptr);
        if (!character)
            return resource;
        EXPECT_TRUE(SampleResourceRoot::DressInSampleBody(character->GetResourceData()));
        EXPECT_TRUE(character->SaveResource());
        m_Root->RemoveObject(character->GetId());
        return resource;
    }

    // The player character object (message 14) with the sample character; "Wave"
    // serves as its walk.
    IObject& MakePlayerObject()
    {
        // A separate object lists the animation names, and the player refers to it through
        // property 200130.
        IObject& animations = NewObject();
        animations.AddProperty(Prop(200123), std::vector<std::string>{"Idle", "Wave"});
        IObject& player = NewObject();
        player.AddProperty(Prop(200118), MakeCharacterResource());
        player.AddProperty(Prop(200124), "Idle");
        player.AddProperty(Prop(200126), "Wave");
        player.AddProperty(Prop(200125), "Wave");
        player.AddProperty(Prop(200224), "Idle");
        player.AddProperty(Prop(200130), animations.GetId());
        return player;
    }

    // A way point's object and a group listing them.
    IObject& MakeWayPointGroup(const std::vector<Vector3>& positions)
    {
        // Each way point gets its position and the Vector4 (0, 0, 0, 1). The group lists their ids
        // in the order given, which is the order of the path.
        std::vector<unsigned int> ids;
        for (const Vector3& position : positions) {
            IObject& point = NewObject();
            point.AddProperty(Prop(2012), position);
            point.AddProperty(Prop(4007), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
            ids.push_back(point.GetId());
        }
        IObject& group = NewObject();
        group.AddProperty(Prop(4607), ids);
        return group;
    }

    // A plain graphics object to move about: the sample box.
    uint32_t AddBox(const Vector3& position)
    {
        // The group must be loaded before an entity can be added from it. The returned id is a
        // graphics id, not an object-engine id.
        m_Root->LoadResourceGroup(SampleResourceRoot::BOX_GROUP);
        const uint32_t id = m_Root->AddEntityByGroup(SampleResourceRoot::BOX_GROUP, 641, 0);
        m_Root->SetObjectPosition(id, position);
        return id;
    }

    // Members are destroyed in reverse order, so the picture folder is declared first and outlives
    // the root that loaded from it.
    TestFolder m_Pictures;
    std::unique_ptr<GraphicsRoot> m_Root;
    std::unique_ptr<SampleResourceRoot> m_Resources;
    uint32_t m_Window = 0;
    // The engine and center are plain members: Initialize is called on them in SetUp and
    // Uninitialize in TearDown.
    VeltaneObjectEngine m_Engine;
    VeltaneGameMessageCenter m_Center;
    std::unique_ptr<VeltaneGameLogic> m_Logic;

private:
    // Each property id the helpers and tests add is registered here with the type of value it
    // holds.
    void DefineProperties()
    {
        const struct {
            uint32_t id;
            ENUM_VELTANE_OBJECT_PROPERTY_TYPE type;
        } properties[] = {
            {2012, PROPERTY_TYPE_VECTOR3},        {4007, PROPERTY_TYPE_VECTOR4},
            {4005, PROPERTY_TYPE_REAL},           {2013, PROPERTY_TYPE_VECTOR3},
            {2014, PROPERTY_TYPE_OBJECT},         {4010, PROPERTY_TYPE_UINT},
            {4006, PROPERTY_TYPE_UINT},           {2550, PROPERTY_TYPE_UINT},
            {2551, PROPERTY_TYPE_VECTOR3},        {2556, PROPERTY_TYPE_VECTOR3},
            {4505, PROPERTY_TYPE_UINT},           {4501, PROPERTY_TYPE_REAL},
            {4502, PROPERTY_TYPE_REAL},           {4503, PROPERTY_TYPE_REAL},
            {4506, PROPERTY_TYPE_BOOL},           {4603, PROPERTY_TYPE_UINT},
            {4605, PROPERTY_TYPE_VECTOR3},        {4607, PROPERTY_TYPE_UINT_ARRAY},
            {5205, PROPERTY_TYPE_UINT},           {5206, PROPERTY_TYPE_UINT},
            {5210, PROPERTY_TYPE_STRING},         {5211, PROPERTY_TYPE_STRING},
            {5212, PROPERTY_TYPE_STRING},         {5213, PROPERTY_TYPE_STRING},
            {5214, PROPERTY_TYPE_STRING},         {5215, PROPERTY_TYPE_STRING},
            {200066, PROPERTY_TYPE_OBJECT},       {200118, PROPERTY_TYPE_UINT},
            {200121, PROPERTY_TYPE_UINT},         {200123, PROPERTY_TYPE_STRING_ARRAY},
            {200124, PROPERTY_TYPE_STRING},       {200125, PROPERTY_TYPE_STRING},
            {200126, PROPERTY_TYPE_STRING},       {200224, PROPERTY_TYPE_STRING},
            {200130, PROPERTY_TYPE_OBJECT},       {200136, PROPERTY_TYPE_STRING},
            {200142, PROPERTY_TYPE_UINT},         {200145, PROPERTY_TYPE_INT},
            {200148, PROPERTY_TYPE_UINT},         {200149, PROPERTY_TYPE_REAL},
            {200150, PROPERTY_TYPE_REAL},         {200151, PROPERTY_TYPE_VECTOR3},
            {200152, PROPERTY_TYPE_VECTOR4},      {200154, PROPERTY_TYPE_REAL},
            {200188, PROPERTY_TYPE_UINT},         {200190, PROPERTY_TYPE_UINT},
            {200198, PROPERTY_TYPE_INT},          {200134, PROPERTY_TYPE_VECTOR3},
            {200135, PROPERTY_TYPE_VECTOR4},      {200139, PROPERTY_TYPE_UINT_ARRAY},
            {200140, PROPERTY_TYPE_STRING_ARRAY}, {200141, PROPERTY_TYPE_STRING_ARRAY},
            {200030, PROPERTY_TYPE_OBJECT_ARRAY}, {200212, PROPERTY_TYPE_UINT},
            {200189, PROPERTY_TYPE_UINT},         {1501, PROPERTY_TYPE_BOOL},
            {1530, PROPERTY_TYPE_REAL},           {1531, PROPERTY_TYPE_REAL},
            {1532, PROPERTY_TYPE_VECTOR4},        {1521, PROPERTY_TYPE_REAL},
            {1524, PROPERTY_TYPE_REAL},           {1525, PROPERTY_TYPE_BOOL},
            {1526, PROPERTY_TYPE_STRING_ARRAY},   {2020, PROPERTY_TYPE_BOOL},
            {2021, PROPERTY_TYPE_BOOL},           {2022, PROPERTY_TYPE_BOOL},
            {2570, PROPERTY_TYPE_BOOL},           {2571, PROPERTY_TYPE_REAL},
            {2572, PROPERTY_TYPE_REAL},           {2573, PROPERTY_TYPE_REAL},
            {2574, PROPERTY_TYPE_REAL},
        };
        // Each entry becomes metadata built from its type alone.
        for (const auto& property : properties)
            m_Engine.GetObjectPropertyFactory()->InsertProperyMetaData(
                property.id, ObjectPropertyFactory::PROPERTY_META_DATA{property.type});
    }
};

} // namespace ns_zarn::test
