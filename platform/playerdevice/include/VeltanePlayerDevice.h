// One player device (mouse or keyboard): turns the window's input events of its
// kind into device events for its receiver.
#pragma once

#include "VeltaneDeviceEvent.h"

class QEvent;

namespace ns_zarn {

class VeltanePlayerDeviceManager;

class VeltanePlayerDevice {
public:
    virtual ~VeltanePlayerDevice() = default;
    VeltanePlayerDevice(const VeltanePlayerDevice&) = delete;
    VeltanePlayerDevice& operator=(const VeltanePlayerDevice&) = delete;

    ENUM_DEVICE_TYPE GetDeviceType() const { return m_Type; }
    // Not owned; null drops the events.
    void SetEventReceiver(IVeltaneDeviceEventReceiver* receiver) { m_Receiver = receiver; }
    IVeltaneDeviceEventReceiver* GetEventReceiver() const { return m_Receiver; }
    // Gives the device back to its manager, which destroys it.
    void Release();

    // Turns a window event of the device's kind into device events for the
    // receiver; false when the event is not of its kind.
    virtual bool HandleEvent(const QEvent& event) = 0;

protected:
    VeltanePlayerDevice(ENUM_DEVICE_TYPE type, VeltanePlayerDeviceManager& manager) : m_Type(type), m_Manager(manager)
    {
    }
    void Send(IVeltaneDeviceEvent& event) const;

private:
    ENUM_DEVICE_TYPE m_Type;
    VeltanePlayerDeviceManager& m_Manager;
    IVeltaneDeviceEventReceiver* m_Receiver = nullptr;
};

} // namespace ns_zarn
