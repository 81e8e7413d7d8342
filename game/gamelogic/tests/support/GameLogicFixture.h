// An initialised game logic on a fixture object engine, a message center, the
// timer and thread managers, a recording graphics double and a game user
// interface whose page writes down what it is sent.
#pragma once

#include "ClockShift.h"
#include "GameInput.h"
#include "GameLogicProperties.h"
#include "ObjectPropertyFactory.h"
#include "RecordingGraphics.h"
#include "RecordingGameUI.h"
#include "VeltaneGameLogic.h"
#include "VeltaneGameMessageCenter.h"
#include "VeltaneGameUI.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneThreadManager.h"
#include "VeltaneTimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::test {

// Each test gets a fresh engine, center, UI and logic from SetUp and loses them in TearDown in
// roughly the reverse order.
class GameLogicFixture : public ::testing::Test {
protected:
    static constexpr unsigned int OBJECT_CLASS = 10001;

    void SetUp() override
    {
        // Timers see only the time a test moves on.
        FreezeSteadyClock();
        // These switches are static and outlive a test, so each SetUp turns them back on.
        GameInput::_mouse_enable = true;
        GameInput::_keyboard_enable = true;
        m_Engine.Initialize(std::string("unused-project"));
        // Property types are registered right after the engine starts, before any test object is
        // given these properties.
        DefineGameProperties();
        m_Center.Initialize();
        // The controller writes into m_Page; the next line clears whatever start-up sent, so
        // TakePage sees only a test's own messages.
        m_UI.Startup(&m_View, std::make_unique<RecordingController>(m_Page));
        m_Page.clear();
        auto graphics = std::make_unique<RecordingGraphics>();
        // The raw pointer is taken before ownership moves into the logic, and it stays valid until
        // m_Logic is reset.
        m_Graphics = graphics.get();
        // Runs before the logic is built and initialised, so a subclass's answers are set before
        // the logic can use the double.
        PrepareGraphics(*m_Graphics);
        m_Logic = std::make_unique<VeltaneGameLogic>(nullptr, std::move(graphics));
        // A fatal failure here stops the test before its body runs when the logic fails to start.
        ASSERT_TRUE(m_Logic->Initialize(&m_UI));
        m_Logic->gameInput->init(m_Logic.get(), nullptr, 320, 240);
    }

    void TearDown() override
    {
        // The logic goes first because it owns the graphics double and was started on m_UI.
        m_Logic.reset();
        m_UI.Shutdown();
        m_Center.Uninitialize();
        m_Engine.Uninitialize();
        // Clock shifts are undone last, once the logic, UI, center and engine are gone.
        ResetClockShifts();
    }

    // For a test that needs the graphics double set before the logic starts.
    virtual void PrepareGraphics(RecordingGraphics&) {}

    IObject& NewObject()
    {
        return m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(OBJECT_CLASS), false, OBJECT_PARTY_GAME);
    }

    // The game-setting holder with its game settings, input settings and player
    // record, as message 128 binds it.
    IObject& MakeSettingHolder()
    {
        // The input values differ from the logic's defaults, which BindingSkipsWhatIsMissing shows
        // as keyboard move on, mouse button 2 and walk 0.5, so a bind is visible in every field.
        IObject& input = NewObject();
        input.AddProperty(Prop(PROPERTY_KEYBOARD_MOVE), false);
        input.AddProperty(Prop(PROPERTY_JUMP), false);
        input.AddProperty(Prop(PROPERTY_MOUSE_MOVE), false);
        input.AddProperty(Prop(PROPERTY_CAMERA_ROTATE), false);
        input.AddProperty(Prop(PROPERTY_MOUSE_MOVE_BUTTON), 1u);
        input.AddProperty(Prop(PROPERTY_CAMERA_ROTATE_BUTTON), 2u);
        input.AddProperty(Prop(PROPERTY_WALK_SPEED), 0.25f);
        input.AddProperty(Prop(PROPERTY_RUN_SPEED), 3.0f);
        IObject& settings = NewObject();
        // Window fields start at 0 and full screen at false, so a test can see the logic write
        // them.
        for (uint32_t id : {PROPERTY_SCREEN_WIDTH, PROPERTY_SCREEN_HEIGHT, PROPERTY_CLIENT_WIDTH,
                            PROPERTY_CLIENT_HEIGHT, PROPERTY_VIEW_HEIGHT, PROPERTY_VIEW_WIDTH})
            settings.AddProperty(Prop(id), 0u);
        settings.AddProperty(Prop(PROPERTY_FULL_SCREEN), false);
        settings.AddProperty(Prop(PROPERTY_INPUT_SETTINGS), input.GetId());
        IObject& record = NewObject();
        // The record starts at 10.0, so a 0.5 move is reported as 10.5.
        record.AddProperty(Prop(PROPERTY_DISTANCE_MOVED), 10.0f);
        IObject& holder = NewObject();
        holder.AddProperty(Prop(PROPERTY_GAME_SETTINGS), settings.GetId());
        holder.AddProperty(Prop(PROPERTY_PLAYER_RECORD), record.GetId());
        holder.AddProperty(Prop(PROPERTY_SAVED_OBJECT), 0u);
        // Each saved array holds one entry, so a test can read index 0.
        holder.AddProperty(Prop(PROPERTY_SAVED_MUSIC_NAMES), std::vector<std::string>{""});
        holder.AddProperty(Prop(PROPERTY_SAVED_MUSIC_POSITIONS), std::vector<unsigned int>{0u});
        holder.AddProperty(Prop(PROPERTY_SAVED_PLAYER_POSITION), Vector3::ZERO);
        holder.AddProperty(Prop(PROPERTY_SAVED_PLAYER_ORIENTATION), Vector4::ZERO);
        holder.AddProperty(Prop(PROPERTY_SAVED_CAMERA_OBJECT), 0u);
        holder.AddProperty(Prop(PROPERTY_SAVED_CAMERA_POSITION), Vector3::ZERO);
        holder.AddProperty(Prop(PROPERTY_SAVED_CAMERA_ORIENTATION), Vector4::ZERO);
        return holder;
    }

    static ENUM_OBJECT_PROPERTY Prop(uint32_t id) { return static_cast<ENUM_OBJECT_PROPERTY>(id); }

    // Other GAME_MSG fields keep their defaults; tests that need callback set it on the result.
    static GAME_MSG Message(int32_t type, uint8_t target, const std::string& info = std::string(), int32_t id = 0,
                            int32_t objId = 0)
    {
        GAME_MSG message;
        message.type = type;
        message.targetModule = target;
        message.info = info;
        message.id = id;
        message.objId = objId;
        return message;
    }

    // The types of the messages kept for the scripts, and their ids.
    std::vector<int32_t> KeptTypes() const
    {
        std::vector<int32_t> types;
        // Types appear in the order the logic kept the messages.
        for (const GAME_MSG& message : m_Logic->scriptMessages)
            types.push_back(message.type);
        return types;
    }

    std::vector<std::string> TakePage()
    {
        std::vector<std::string> taken;
        // Swapping empties m_Page, so the next call returns only lines sent after this one.
        taken.swap(m_Page);
        return taken;
    }

    // Members are built top to bottom and destroyed in reverse after TearDown has shut each one
    // down; m_Page comes before m_UI, so it outlives the UI that was given it.
    VeltaneThreadManager m_Threads;
    VeltaneTimerManager m_Timers;
    VeltaneGameMessageCenter m_Center;
    VeltaneObjectEngine m_Engine;
    RecordingView m_View;
    std::vector<std::string> m_Page; // what the page was sent
    VeltaneGameUI m_UI;
    RecordingGraphics* m_Graphics = nullptr; // owned by the logic
    std::unique_ptr<VeltaneGameLogic> m_Logic;

private:
    // Gives the engine each property's value type; MakeSettingHolder and the tests pass values of
    // these types to AddProperty.
    void DefineGameProperties()
    {
        const struct {
            uint32_t id;
            ENUM_VELTANE_OBJECT_PROPERTY_TYPE type;
        } properties[] = {
            {PROPERTY_GAME_SETTINGS, PROPERTY_TYPE_OBJECT},
            {PROPERTY_PLAYER_RECORD, PROPERTY_TYPE_OBJECT},
            {PROPERTY_DISTANCE_MOVED, PROPERTY_TYPE_REAL},
            {PROPERTY_SAVED_OBJECT, PROPERTY_TYPE_UINT},
            {PROPERTY_SAVED_MUSIC_NAMES, PROPERTY_TYPE_STRING_ARRAY},
            {PROPERTY_SAVED_MUSIC_POSITIONS, PROPERTY_TYPE_UINT_ARRAY},
            {PROPERTY_SAVED_PLAYER_POSITION, PROPERTY_TYPE_VECTOR3},
            {PROPERTY_SAVED_PLAYER_ORIENTATION, PROPERTY_TYPE_VECTOR4},
            {PROPERTY_SAVED_CAMERA_OBJECT, PROPERTY_TYPE_UINT},
            {PROPERTY_SAVED_CAMERA_POSITION, PROPERTY_TYPE_VECTOR3},
            {PROPERTY_SAVED_CAMERA_ORIENTATION, PROPERTY_TYPE_VECTOR4},
            {PROPERTY_FULL_SCREEN, PROPERTY_TYPE_BOOL},
            {PROPERTY_SCREEN_WIDTH, PROPERTY_TYPE_UINT},
            {PROPERTY_SCREEN_HEIGHT, PROPERTY_TYPE_UINT},
            {PROPERTY_CLIENT_WIDTH, PROPERTY_TYPE_UINT},
            {PROPERTY_CLIENT_HEIGHT, PROPERTY_TYPE_UINT},
            {PROPERTY_VIEW_HEIGHT, PROPERTY_TYPE_UINT},
            {PROPERTY_VIEW_WIDTH, PROPERTY_TYPE_UINT},
            {PROPERTY_INPUT_SETTINGS, PROPERTY_TYPE_OBJECT},
            {PROPERTY_KEYBOARD_MOVE, PROPERTY_TYPE_BOOL},
            {PROPERTY_JUMP, PROPERTY_TYPE_BOOL},
            {PROPERTY_MOUSE_MOVE, PROPERTY_TYPE_BOOL},
            {PROPERTY_CAMERA_ROTATE, PROPERTY_TYPE_BOOL},
            {PROPERTY_MOUSE_MOVE_BUTTON, PROPERTY_TYPE_UINT},
            {PROPERTY_CAMERA_ROTATE_BUTTON, PROPERTY_TYPE_UINT},
            {PROPERTY_WALK_SPEED, PROPERTY_TYPE_REAL},
            {PROPERTY_RUN_SPEED, PROPERTY_TYPE_REAL},
            {PROPERTY_MUSIC_RESOURCE, PROPERTY_TYPE_UINT},
            {PROPERTY_MUSIC_START, PROPERTY_TYPE_INT},
            {PROPERTY_MUSIC_NAME, PROPERTY_TYPE_STRING},
            {PROPERTY_SOUND_RESOURCE, PROPERTY_TYPE_UINT},
        };
        for (const auto& property : properties)
            m_Engine.GetObjectPropertyFactory()->InsertProperyMetaData(
                property.id, ObjectPropertyFactory::PROPERTY_META_DATA{property.type});
    }
};

} // namespace ns_zarn::test
