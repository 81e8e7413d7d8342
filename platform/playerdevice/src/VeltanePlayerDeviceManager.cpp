// The player device manager: device life, and window events handed to the devices.
#include "VeltanePlayerDeviceManager.h"

#include "PlayerDeviceLog.h"
#include "PlayerDevices.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace ns_zarn {

namespace {

// Hands every event of the windows it watches to the manager, which lets it pass.
class WindowEventFilter final : public QObject {
public:
    explicit WindowEventFilter(VeltanePlayerDeviceManager& manager) : m_Manager(manager) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_Manager.HookEvent(*event);
        return false;
    }

private:
    VeltanePlayerDeviceManager& m_Manager;
};

} // namespace

VeltanePlayerDeviceManager::VeltanePlayerDeviceManager() = default;

VeltanePlayerDeviceManager::~VeltanePlayerDeviceManager()
{
    // The filter goes first, so no event reaches a device being destroyed.
    m_WindowFilter.reset();
    m_Devices.clear();
}

VeltanePlayerDevice* VeltanePlayerDeviceManager::CreateDevice(int32_t type)
{
    std::unique_ptr<VeltanePlayerDevice> device;
    if (type == DEVICE_TYPE_MOUSE)
        device = std::make_unique<MouseDevice>(*this);
    else if (type == DEVICE_TYPE_KEYBOARD)
        device = std::make_unique<KeyboardDevice>(*this);
    if (!device) {
        VELTANE_LOG_ERROR(PLAYER_DEVICE_LOGGER, "CreateDevice: no device of type %d", type);
        return nullptr;
    }
    m_Devices.push_back(std::move(device));
    return m_Devices.back().get();
}

void VeltanePlayerDeviceManager::ReleaseDevice(VeltanePlayerDevice* device)
{
    auto found =
        std::find_if(m_Devices.begin(), m_Devices.end(),
                     [device](const std::unique_ptr<VeltanePlayerDevice>& held) { return held.get() == device; });
    if (found != m_Devices.end())
        m_Devices.erase(found);
}

bool VeltanePlayerDeviceManager::HookEvent(const QEvent& event)
{
    bool taken = false;
    // By index: a receiver may create devices while an event goes round.
    for (size_t i = 0; i < m_Devices.size(); ++i)
        taken = m_Devices[i]->HandleEvent(event) || taken;
    return taken;
}

void VeltanePlayerDeviceManager::AttachWindow(QWindow* window)
{
    if (!window)
        return;
    if (!m_WindowFilter)
        m_WindowFilter = std::make_unique<WindowEventFilter>(*this);
    window->installEventFilter(m_WindowFilter.get());
}

bool VeltanePlayerDeviceManager::IsWindow(uint64_t handle)
{
    if (!qGuiApp || handle == 0)
        return false;
    const QWindowList windows = QGuiApplication::allWindows();
    // Only windows that exist natively: asking another for its id would create it.
    return std::any_of(windows.begin(), windows.end(), [handle](QWindow* window) {
        return window->handle() && static_cast<uint64_t>(window->winId()) == handle;
    });
}

} // namespace ns_zarn
