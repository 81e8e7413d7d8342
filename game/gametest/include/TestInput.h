// TestInput: the test player's keyboard and mouse for its page and its 3D scene.
#pragma once

#include "Command.h"
#include "IFrameListener.h"
#include "InputListeners.h"

#include <memory>

namespace Ogre {
class OverlayElement;
}

namespace ns_zarn {
class CommandManager;
}

namespace ns_zarn::testplayer {

class ITestGraphics;
class InputDevices;
class TestCEF;
struct TestInputFlags;

// Reads the devices at the start of every frame and reacts to what they report.
// Every event goes to the page as a page command (a new Command_CEF pushed on the
// command manager, then the event handed to the manager), except wheel turns and
// presses of buttons other than the left. While the scene input flags are on, the
// events also drive the scene and reach the command manager a second time: W, S,
// A and D move the camera while held (the gaming camera in use by a tenth of a
// unit a frame, else camera 0 by ten units), Space asks for one jump in the next
// frame, Escape makes every later frameStarted answer false, and the right button
// held turns the camera by the pointer's move. Releasing a key or a button always
// ends what it held. Runs on the frame-loop thread.
class TestInput final : public IFrameListener, public CommandFactory, public IMouseListener, public IKeyboardListener {
public:
    // Scan codes it reacts to.
    enum ENUM_SCAN_CODE : uint8_t {
        KEY_ESCAPE = 0x01,
        KEY_W = 0x11,
        KEY_S = 0x1F,
        KEY_A = 0x1E,
        KEY_D = 0x20,
        KEY_SPACE = 0x39,
    };
    enum ENUM_BUTTON : int32_t { BUTTON_LEFT = 0, BUTTON_RIGHT = 1 };
    static constexpr float GAMING_STEP = 0.1f;
    static constexpr float CAMERA_STEP = 10.0f;

    explicit TestInput(const TestInputFlags& flags);
    // Deletes the command manager it took in Init.
    ~TestInput() override;
    TestInput(const TestInput&) = delete;
    TestInput& operator=(const TestInput&) = delete;

    // Devices on the root's render window (its handle text), the view for page
    // commands, the pointer's range and the cursor overlay "CursorLayer" (from
    // the overlay template "SdkTrays/Cursor", when there is one).
    void Init(ITestGraphics* root, TestCEF* view, int width, int height);

    bool frameStarted(float elapsedSeconds) override;
    bool frameRenderingQueued(float) override { return true; }
    bool frameEnded(float) override { return true; }

    bool OnMouseMove(int32_t dx, int32_t dy, int32_t x, int32_t y, uint32_t buttons) override;
    bool OnMouseScroll(int32_t delta) override;
    bool OnMousePressed(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override;
    bool OnMouseReleased(const ENUM_MOUSE_BUTTON& button, int32_t x, int32_t y) override;
    bool OnKeyPressed(const ENUM_KEY_CODE& key, uint32_t state) override;
    bool OnKeyReleased(const ENUM_KEY_CODE& key, uint32_t state) override;

    void OnCommandEnd(Command* command) override;
    void OnCommandInterrupt(Command* command) override;

    InputDevices* GetDevices() const { return m_Devices.get(); }

private:
    void PushPageCommand();
    void MakeCursor();

    const TestInputFlags& m_Flags;
    ITestGraphics* m_Root = nullptr;
    TestCEF* m_View = nullptr;
    std::unique_ptr<InputDevices> m_Devices;
    CommandManager* m_Commands = nullptr;
    Ogre::OverlayElement* m_Cursor = nullptr;
    bool m_Quit = false;
    bool m_Rotating = false;
    bool m_Forward = false;
    bool m_Backward = false;
    bool m_Left = false;
    bool m_Right = false;
    bool m_Jump = false;
};

} // namespace ns_zarn::testplayer
