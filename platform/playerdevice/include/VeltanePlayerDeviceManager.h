// The player device manager: makes the mouse and keyboard devices and feeds them
// the input events of the player's window.
#pragma once

#include "Singleton.h"
#include "VeltanePlayerDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

class QEvent;
class QObject;
class QWindow;

namespace ns_zarn {

// One per process, made with new by the player. Used on the GUI thread only.
class VeltanePlayerDeviceManager final : public Singleton<VeltanePlayerDeviceManager> {
public:
    VeltanePlayerDeviceManager();
    ~VeltanePlayerDeviceManager();

    // DEVICE_TYPE_MOUSE (0) or DEVICE_TYPE_KEYBOARD (1); null (logged) for any
    // other type. The manager keeps the device until it is released.
    VeltanePlayerDevice* CreateDevice(int32_t type);
    // Destroys the device; not while it hands an event to its receiver.
    void ReleaseDevice(VeltanePlayerDevice* device);

    // Hands one window event to every device: mouse, wheel and key events become
    // device events. True when a device took it.
    bool HookEvent(const QEvent& event);
    // From now on every event of the window goes to HookEvent first (the window
    // still gets it). A widget's window is its windowHandle().
    void AttachWindow(QWindow* window);

    // The known-window check: true when a created window of this application has
    // the native handle.
    static bool IsWindow(uint64_t handle);

private:
    std::vector<std::unique_ptr<VeltanePlayerDevice>> m_Devices;
    std::unique_ptr<QObject> m_WindowFilter;
};

} // namespace ns_zarn
