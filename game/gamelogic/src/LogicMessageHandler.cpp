// The logic handler: game settings, timers, the game-state store, the movement
// report and the switches; the other types of its table wait for the scripts.
#include "GameInput.h"
#include "GameLogicLog.h"
#include "GameLogicMessageHandlers.h"
#include "GameLogicMessages.h"
#include "GameLogicProperties.h"
#include "GameMessageTable.h"
#include "GameMessageTypes.h"
#include "InputSwitch.h"
#include "MusicState.h"
#include "ObjectLookups.h"
#include "StringHelper.h"
#include "VeltaneGameLogic.h"
#include "VeltaneTimerManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace ns_zarn {

namespace {

// Reads a setting into a logic member when the settings object holds it; a
// missing one leaves the member as it was.
void ReadBool(const IObject& settings, uint32_t property, bool& into)
{
    if (settings.HaveProperty(property))
        into = settings[property].AsBool();
}

void ReadButton(const IObject& settings, uint32_t property, int32_t& into)
{
    // A button number is stored as unsigned and kept as a signed 32-bit value in the logic member;
    // a missing property leaves the member unchanged, as in ReadBool.
    if (settings.HaveProperty(property))
        into = static_cast<int32_t>(settings[property].AsUint32());
}

void ReadReal(const IObject& settings, uint32_t property, float& into)
{
    // Walk and run speeds come in as reals; BindGameSettings passes them on to the game input
    // after all reads are done.
    if (settings.HaveProperty(property))
        into = settings[property].AsReal();
}

// Timer seconds as milliseconds: what is not a finite number of seconds from 0
// up counts as 0, and the product stops at the largest 32-bit interval.
uint32_t TimerMilliseconds(const std::string& info)
{
    float seconds = StringHelper::ConvertToFloat32(info);
    if (!std::isfinite(seconds) || seconds < 0.0f)
        seconds = 0.0f;
    // The product is formed in double, so large second counts do not lose range before the clamp:
    // "1.5" gives 1500, "-2" gives 0, and 5e6 seconds (5e9 ms) gives 4294967295.
    const double milliseconds = static_cast<double>(seconds) * 1000.0;
    const double limit = static_cast<double>(std::numeric_limits<uint32_t>::max());
    return milliseconds >= limit ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(milliseconds);
}

} // namespace

const std::string LogicMessageHandler::CLASS_NAME = "LogicMessageHandler";

const GameMessageTable<LogicMessageHandler>& LogicMessageHandler::Table()
{
    using Logic = LogicMessageHandler;
    // A function-local static, so the table is built once, on first use, by either the constructor
    // or a dispatch. The rows listed here are joined by every script message type through AddEach,
    // and each of those goes to KeepForScripts. Both the set-timer and start-timer types go to
    // SetTimer.
    static const GameMessageTable<Logic> table =
        GameMessageTable<Logic>({
                                    {GAME_MSG_KEY_F10, &Logic::KeepForScripts},
                                    {GAME_MSG_COMPLETION, &Logic::KeepForScripts},
                                    {GAME_MSG_INPUT_SWITCH, &Logic::SwitchInput},
                                    {GAME_MSG_TRIGGER_ENTER, &Logic::KeepForScripts},
                                    {GAME_MSG_TRIGGER_LEAVE, &Logic::KeepForScripts},
                                    {GAME_MSG_LOG, &Logic::Log},
                                    {GAME_MSG_BIND_GAME_SETTINGS, &Logic::BindGameSettings},
                                    {GAME_MSG_OBJECT_PICKED, &Logic::KeepForScripts},
                                    {GAME_MSG_CONFIRM, &Logic::KeepForScripts},
                                    {GAME_MSG_PLAYER_MOVED, &Logic::ReportMovement},
                                    {GAME_MSG_STORE_GAME_STATE, &Logic::StoreGameState},
                                    {GAME_MSG_WINDOW_MODE, &Logic::KeepForScripts},
                                    {GAME_MSG_SET_TIMER, &Logic::SetTimer},
                                    {GAME_MSG_START_TIMER, &Logic::SetTimer},
                                    {GAME_MSG_KEYBOARD_TO_PAGE, &Logic::SwitchKeyboardToPage},
                                    {GAME_MSG_MOUSE_TO_PAGE, &Logic::SwitchMouseToPage},
                                    {GAME_MSG_KEY_F1, &Logic::KeepForScripts},
                                    {GAME_MSG_KEY_F2, &Logic::KeepForScripts},
                                    {GAME_MSG_KEY_F3, &Logic::KeepForScripts},
                                    {GAME_MSG_KEY_F4, &Logic::KeepForScripts},
                                    {GAME_MSG_END_GAME, &Logic::EndGame},
                                })
            .AddEach(GAME_SCRIPT_MESSAGE_TYPES, &Logic::KeepForScripts);
    return table;
}

// The base handler receives the table's type list for the logic module, so the set of accepted
// types and the dispatch rows cannot drift apart.
LogicMessageHandler::LogicMessageHandler() : GameLogicMessageHandler(MODULE_LOGIC, CLASS_NAME, Table().Types()) {}

bool LogicMessageHandler::HasRow(int32_t type) const
{
    return Table().HasRow(type);
}

void LogicMessageHandler::HandleMessage(const GAME_MSG& message)
{
    Table().Dispatch(*this, message);
}

void LogicMessageHandler::KeepForScripts(const GAME_MSG& message)
{
    // The whole message is appended to the logic's script queue, where the scripts pick it up
    // later; the handler does nothing else with it.
    m_Logic->scriptMessages.push_back(message);
}

void LogicMessageHandler::SwitchInput(const GAME_MSG& message)
{
    // Shared with the system handler, so either module can turn game input on or off with the same
    // "true"/"false" rule.
    ApplyInputSwitch(*m_Logic, message.info);
}

void LogicMessageHandler::Log(const GAME_MSG& message)
{
    // The text goes through "%s", so a '%' inside the message is printed as it is rather than read
    // as a format directive.
    VELTANE_LOG_INFO(GAME_LOGIC_LOGGER, "%s", message.info.c_str());
}

void LogicMessageHandler::SwitchKeyboardToPage(const GAME_MSG& message)
{
    // Unlike the input switch, any text other than exactly "true" turns page keyboard input off.
    m_Logic->keyboardToUI = message.info == "true";
}

void LogicMessageHandler::SwitchMouseToPage(const GAME_MSG& message)
{
    m_Logic->mouseToUI = message.info == "true";
}

void LogicMessageHandler::EndGame(const GAME_MSG&)
{
    // Only the flag is cleared here; whatever watches running ends the game.
    m_Logic->running = false;
}

void LogicMessageHandler::BindGameSettings(const GAME_MSG& message)
{
    VeltaneGameLogic& logic = *m_Logic;
    // The root id is stored before the lookup, so later game-state stores and movement reports use
    // this object even when this bind fails.
    logic.rootObjectId = static_cast<uint32_t>(message.objId);
    IObject* holder = FindObject(logic.rootObjectId);
    IObject* settings = holder ? ReferencedObject(*holder, PROPERTY_GAME_SETTINGS) : nullptr;
    if (!settings) {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Message 128: object %u has no game settings", logic.rootObjectId);
        return;
    }
    // Both the view size and the client size are filled from the window's client size; the screen
    // size and the full-screen flag come from the window as well.
    settings->SetProperty(Prop(PROPERTY_VIEW_HEIGHT), static_cast<unsigned int>(logic.window.clientHeight));
    settings->SetProperty(Prop(PROPERTY_VIEW_WIDTH), static_cast<unsigned int>(logic.window.clientWidth));
    settings->SetProperty(Prop(PROPERTY_CLIENT_HEIGHT), static_cast<unsigned int>(logic.window.clientHeight));
    settings->SetProperty(Prop(PROPERTY_CLIENT_WIDTH), static_cast<unsigned int>(logic.window.clientWidth));
    settings->SetProperty(Prop(PROPERTY_SCREEN_HEIGHT), static_cast<unsigned int>(logic.window.screenHeight));
    settings->SetProperty(Prop(PROPERTY_SCREEN_WIDTH), static_cast<unsigned int>(logic.window.screenWidth));
    settings->SetProperty(Prop(PROPERTY_FULL_SCREEN), logic.window.fullScreen);
    IObject* input = ReferencedObject(*settings, PROPERTY_INPUT_SETTINGS);
    // When the input settings are missing, the window values above are already written and the
    // logic's input values keep their previous contents.
    if (!input) {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Message 128: the game settings of object %u have no input settings",
                          logic.rootObjectId);
        return;
    }
    ReadBool(*input, PROPERTY_KEYBOARD_MOVE, logic.input.keyboardMoveEnabled);
    ReadBool(*input, PROPERTY_MOUSE_MOVE, logic.input.mouseMoveEnabled);
    ReadButton(*input, PROPERTY_MOUSE_MOVE_BUTTON, logic.input.mouseMoveButton);
    ReadBool(*input, PROPERTY_CAMERA_ROTATE, logic.input.cameraRotateEnabled);
    ReadButton(*input, PROPERTY_CAMERA_ROTATE_BUTTON, logic.input.cameraRotateButton);
    ReadBool(*input, PROPERTY_JUMP, logic.input.jumpEnabled);
    ReadReal(*input, PROPERTY_WALK_SPEED, logic.input.walkSpeed);
    ReadReal(*input, PROPERTY_RUN_SPEED, logic.input.runSpeed);
    // The speeds are pushed after both reads, so the game input gets either the new values or the
    // ones the logic already held.
    if (logic.gameInput) {
        logic.gameInput->SetWalkSpeed(logic.input.walkSpeed);
        logic.gameInput->SetRunSpeed(logic.input.runSpeed);
    }
}

void LogicMessageHandler::ReportMovement(const GAME_MSG& message)
{
    // The report is queued first; then the same message is kept for the scripts.
    SendMovementReport(message);
    KeepForScripts(message);
}

void LogicMessageHandler::SendMovementReport(const GAME_MSG& message)
{
    // While the display flag is off, no report is made, but ReportMovement still keeps the message
    // for the scripts.
    if (!m_Logic->displayFlag)
        return;
    IObject* holder = FindObject(m_Logic->rootObjectId);
    IObject* record = holder ? ReferencedObject(*holder, PROPERTY_PLAYER_RECORD) : nullptr;
    if (!record || !record->HaveProperty(PROPERTY_DISTANCE_MOVED))
        return;
    // The stored distance plus the distance in the message text, e.g. 12.5 stored and "0.5" sent
    // gives 13. The stored value itself is not updated here.
    const float total =
        record->operator[](PROPERTY_DISTANCE_MOVED).AsReal() + StringHelper::ConvertToFloat32(message.info);
    // The report goes to the UI module on the next pass, not at once.
    QueueForNextPass(
        MakeGameMessage(GAME_MSG_MOVEMENT_REPORT, MODULE_UI, MODULE_LOGIC, 0, StringHelper::ConvertToString(total)));
}

void LogicMessageHandler::StoreGameState(const GAME_MSG& message)
{
    VeltaneGameLogic& logic = *m_Logic;
    if (IObject* holder = FindObject(logic.rootObjectId)) {
        std::string musicName;
        unsigned int musicPosition = 0;
        // With no audio player this yields an empty name and position 0, and those are what get
        // saved.
        CurrentMusic(musicName, musicPosition);
        holder->SetProperty(Prop(PROPERTY_SAVED_OBJECT), static_cast<unsigned int>(message.objId));
        // Music name and position go into element 0 of their array properties.
        holder->SetArrayProperty(Prop(PROPERTY_SAVED_MUSIC_NAMES), 0, musicName);
        holder->SetArrayProperty(Prop(PROPERTY_SAVED_MUSIC_POSITIONS), 0, musicPosition);
        IGameGraphics& graphics = logic.Graphics();
        Vector3 position;
        Vector4 orientation;
        // The camera is saved only when its object has graphics in the scene table and the
        // transform can be read. The position and orientation locals are then reused for the
        // player.
        const auto camera = logic.scene.objectGraphicsTable.find(logic.cameraObjectId);
        if (camera != logic.scene.objectGraphicsTable.end() &&
            graphics.GetTransform(graphics.GetGraphicsObject(camera->second), position, orientation)) {
            holder->SetProperty(Prop(PROPERTY_SAVED_CAMERA_OBJECT), logic.cameraObjectId);
            holder->SetProperty(Prop(PROPERTY_SAVED_CAMERA_POSITION), position);
            holder->SetProperty(Prop(PROPERTY_SAVED_CAMERA_ORIENTATION), orientation);
        }
        if (logic.playerGraphics && graphics.GetTransform(logic.playerGraphics, position, orientation)) {
            holder->SetProperty(Prop(PROPERTY_SAVED_PLAYER_POSITION), position);
            holder->SetProperty(Prop(PROPERTY_SAVED_PLAYER_ORIENTATION), orientation);
        }
    } else {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Message 151: no game-setting holder %u, nothing stored",
                          logic.rootObjectId);
    }
    // The completion is queued only when the sender asked for a callback. It carries the original
    // message id so the sender can match it.
    if (message.callback)
        QueueForNextPass(MakeGameMessage(GAME_MSG_COMPLETION, MODULE_LOGIC, MODULE_LOGIC, message.id));
    // Storing also ends with a movement report, which in turn keeps this message for the scripts.
    ReportMovement(message);
}

void LogicMessageHandler::SetTimer(const GAME_MSG& message)
{
    VeltaneTimerManager* timers = VeltaneTimerManager::GetSingletonPtr();
    if (!timers) {
        VELTANE_LOG_ERROR(GAME_LOGIC_LOGGER, "Message %d: no timer manager, timer %d not set", message.type,
                          message.id);
        return;
    }
    // Each timer runs on the logic's timer worker and is named by the message id as text; info
    // "2.5" with id 7 sets a 2500 ms timer named "7".
    timers->SetTimer(m_Logic->timerWorkerId, TimerMilliseconds(message.info),
                     StringHelper::ConvertToString(message.id));
}

} // namespace ns_zarn
