// The test player's input: devices read each frame, page commands, camera moves and turns.
#include "TestInput.h"

#include "CommandCEF.h"
#include "CommandManager.h"
#include "ITestGraphics.h"
#include "InputDevices.h"
#include "TestPageNatives.h"
#include "TestPlayerLog.h"

#include <OGRE/OgreException.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

namespace ns_zarn::testplayer {

namespace {
// The names used for the cursor's overlay layer, its panel element and the template the panel is
// built from.
const char* const CURSOR_LAYER = "CursorLayer";
const char* const CURSOR = "Cursor";
const char* const CURSOR_TEMPLATE = "SdkTrays/Cursor";
} // namespace

TestInput::TestInput(const TestInputFlags& flags) : m_Flags(flags) {}

TestInput::~TestInput()
{
    delete m_Commands;
}

// Window 0's handle feeds the devices. A null root gives an empty handle.
void TestInput::Init(ITestGraphics* root, TestCEF* view, int width, int height)
{
    m_Root = root;
    m_View = view;
    m_Devices = std::make_unique<InputDevices>();
    m_Devices->Init(root != nullptr ? root->GetWindowHandle(0) : std::string());
    // The listeners and mouse limits are set only if the devices initialised. Otherwise no input
    // callbacks come.
    if (m_Devices->IsInitialised()) {
        m_Devices->GetMouse()->SetLimits(width, height);
        m_Devices->GetMouse()->SetListener(this);
        m_Devices->GetKeyboard()->SetListener(this);
    }
    m_Commands = CommandManager::GetSingletonPtr();
    // This object is registered as a command factory with the manager singleton.
    m_Commands->AddCommandFactory(this);
    MakeCursor();
}

void TestInput::MakeCursor()
{
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    if (overlays == nullptr)
        return;
    try {
        Ogre::Overlay* layer = overlays->create(CURSOR_LAYER);
        m_Cursor = overlays->createOverlayElementFromTemplate(CURSOR_TEMPLATE, "Panel", CURSOR, false);
        layer->add2D(static_cast<Ogre::OverlayContainer*>(m_Cursor));
        if (!layer->isVisible())
            layer->show();
    } catch (const Ogre::Exception& failure) {
        VELTANE_LOG_ERROR(TEST_PLAYER_LOGGER, "No cursor: %s", failure.getDescription().c_str());
        m_Cursor = nullptr;
    }
}

bool TestInput::frameStarted(float)
{
    if (m_Devices && m_Devices->IsInitialised()) {
        // Polling delivers the events below, which set the move flags read next in this frame.
        m_Devices->GetMouse()->Poll();
        m_Devices->GetKeyboard()->Poll();
    }
    // Without a graphics root, only polling and the quit result remain.
    if (m_Root == nullptr)
        return !m_Quit;
    // Example: W and A held give (1,0,1). The free camera then gets MoveCamera(-CAMERA_STEP, 0,
    // CAMERA_STEP, 0). W with S gives z 0 but still counts as moving.
    Vector3 direction(0.0f, 0.0f, 0.0f);
    direction.z += m_Forward ? 1.0f : 0.0f;
    direction.z -= m_Backward ? 1.0f : 0.0f;
    direction.x += m_Left ? 1.0f : 0.0f;
    direction.x -= m_Right ? 1.0f : 0.0f;
    const bool gaming = m_Root->HasGamingCamera();
    if (m_Forward || m_Backward || m_Left || m_Right) {
        if (gaming)
            m_Root->MoveGamingCamera(direction * GAMING_STEP);
        else
            m_Root->MoveCamera(-CAMERA_STEP * direction.x, CAMERA_STEP * direction.y, CAMERA_STEP * direction.z, 0);
    } else if (gaming) {
        // The gaming camera stops on the first frame with no move key held.
        m_Root->StopGamingCamera();
    }
    if (m_Jump && gaming)
        m_Root->JumpGamingCamera();
    // A jump lasts one frame and is cleared even when there is no gaming camera.
    m_Jump = false;
    return !m_Quit;
}

void TestInput::PushPageCommand()
{
    // A new page command goes ahead of each input event. It is deleted in OnCommandEnd or
    // OnCommandInterrupt.
    m_Commands->PushCommand(new Command_CEF(this, m_View));
}

bool TestInput::OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t)
{
    // The cursor panel follows the absolute mouse position even when scene mouse input is off.
    if (m_Cursor != nullptr)
        m_Cursor->setPosition(static_cast<Ogre::Real>(x), static_cast<Ogre::Real>(y));
    PushPageCommand();
    m_Commands->OnMouseMove(dx, dy, x, y, 0);
    if (m_Flags.sceneMouseInput != 0) {
        if (m_Rotating && m_Root != nullptr)
            m_Root->RotateCamera(static_cast<float>(dx), static_cast<float>(dy), 0, false);
        m_Commands->OnMouseMove(dx, dy, x, y, 0);
    }
    return true;
}

bool TestInput::OnMouseScroll(int32_t delta)
{
    if (m_Flags.sceneMouseInput != 0)
        m_Commands->OnMouseScroll(delta);
    return true;
}

bool TestInput::OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y)
{
    // The left button always reaches the page. Other buttons reach commands only while scene mouse
    // input is on.
    if (static_cast<int32_t>(button) == BUTTON_LEFT) {
        PushPageCommand();
        m_Commands->OnMousePressed(button, x, y);
    }
    if (m_Flags.sceneMouseInput != 0) {
        // The right button starts camera turning, which mouse moves apply only while scene mouse
        // input stays on.
        if (static_cast<int32_t>(button) == BUTTON_RIGHT)
            m_Rotating = true;
        m_Commands->OnMousePressed(button, x, y);
    }
    return true;
}

bool TestInput::OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y)
{
    PushPageCommand();
    // Release clears turning whatever the flags say, so turning never sticks.
    if (static_cast<int32_t>(button) == BUTTON_RIGHT)
        m_Rotating = false;
    m_Commands->OnMouseReleased(button, x, y);
    return true;
}

bool TestInput::OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state)
{
    PushPageCommand();
    m_Commands->OnKeyPressed(key, state);
    // The page gets every key. Scene keys, Escape included, act only while keyboard input to the
    // scene is on.
    if (m_Flags.sceneKeyboardInput == 0)
        return true;
    switch (static_cast<uint32_t>(key)) {
    case KEY_ESCAPE:
        m_Quit = true;
        break;
    case KEY_W:
        m_Forward = true;
        break;
    case KEY_S:
        m_Backward = true;
        break;
    case KEY_A:
        m_Left = true;
        break;
    case KEY_D:
        m_Right = true;
        break;
    case KEY_SPACE:
        m_Jump = true;
        break;
    default:
        break;
    }
    m_Commands->OnKeyPressed(key, state);
    return true;
}

bool TestInput::OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state)
{
    PushPageCommand();
    // Releases clear move flags even with scene keyboard input off, so a key held when input stops
    // doesn't keep the camera moving.
    switch (static_cast<uint32_t>(key)) {
    case KEY_W:
        m_Forward = false;
        break;
    case KEY_S:
        m_Backward = false;
        break;
    case KEY_A:
        m_Left = false;
        break;
    case KEY_D:
        m_Right = false;
        break;
    default:
        break;
    }
    m_Commands->OnKeyReleased(key, state);
    return true;
}

void TestInput::OnCommandEnd(Command* command)
{
    // Commands handed back by the manager are owned and deleted here.
    delete command;
}

void TestInput::OnCommandInterrupt(Command* command)
{
    delete command;
}

} // namespace ns_zarn::testplayer
