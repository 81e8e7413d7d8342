// The browser controller behind the game user interface: starts the browser,
// loads pages, runs script in them and forwards input to them.
#pragma once

#include "gameshared/VeltaneRect.h"

#include <string>

namespace ns_zarn {

class IVeltaneDeviceEvent;

class IGameUIViewController {
public:
    virtual ~IGameUIViewController() = default;
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    virtual void Refresh() = 0;
    virtual void LoadUI(const std::string& url) = 0;
    // Delivers a game message to the page's "ProcessMessage".
    virtual void RunScript(const std::string& typeText, unsigned int id, const std::string& info, signed char flag) = 0;
    virtual void RunScript(const std::string& code) = 0;
    virtual void Resize(const VeltaneRect& rect) = 0;
    // True when the event was handed to the page.
    virtual bool SendDeviceEvent(IVeltaneDeviceEvent* event) = 0;
};

} // namespace ns_zarn
