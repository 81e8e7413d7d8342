// PlayerScriptHost: the script host a player runs a game's scripts on, with the
// object engine's functions and the player's own natives.
#pragma once

#include "VeltaneJsInterface.h"

#include <memory>
#include <utility>
#include <vector>

namespace ns_zarn {

class ObjectEngineV8Interface;

using JsNatives = std::vector<std::pair<const char*, JsNativeCallback>>;

// Runs on the thread of the script host factory (the frame-loop thread).
class PlayerScriptHost {
public:
    PlayerScriptHost();
    ~PlayerScriptHost();
    PlayerScriptHost(const PlayerScriptHost&) = delete;
    PlayerScriptHost& operator=(const PlayerScriptHost&) = delete;

    // Makes the host anew (the binding and host made before go first), registers
    // the object engine's functions and the natives, in order, and creates the
    // context. False when the factory gives no host.
    bool Create(const JsNatives& natives);
    // The script text "update()", once per frame.
    void RunUpdate();
    // Drops the host's context; the host stays for the rest of the process.
    void Close();

    VeltaneJsInterface* Host() const { return m_Host; }

private:
    VeltaneJsInterface* m_Host = nullptr; // owned by the script host factory
    std::unique_ptr<ObjectEngineV8Interface> m_Binding;
};

} // namespace ns_zarn
