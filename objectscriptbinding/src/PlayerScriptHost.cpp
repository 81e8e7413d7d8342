// The script host a player makes: its functions, its frame update and its close.
#include "PlayerScriptHost.h"

#include "ObjectEngineV8Interface.h"
#include "VeltaneJsInterfaceFactory.h"

namespace ns_zarn {

PlayerScriptHost::PlayerScriptHost() = default;

PlayerScriptHost::~PlayerScriptHost() = default;

// Create can be called again. The old binding is dropped before its host is destroyed, and the
// binding and the natives are registered before the context is created. It returns false when
// there is no factory or the factory makes no host.
bool PlayerScriptHost::Create(const JsNatives& natives)
{
    VeltaneJsInterfaceFactory* factory = VeltaneJsInterfaceFactory::GetSingletonPtr();
    m_Binding.reset();
    if (m_Host != nullptr && factory != nullptr)
        factory->DestroyInterface(m_Host);
    m_Host = factory != nullptr ? factory->CreateJsInterface() : nullptr;
    if (m_Host == nullptr)
        return false;
    m_Binding = std::make_unique<ObjectEngineV8Interface>(m_Host);
    m_Binding->RegisterObjectEngineInterface();
    for (const auto& native : natives)
        m_Host->RegisterFunction(native.first, native.second);
    m_Host->CreateContext();
    return true;
}

void PlayerScriptHost::RunUpdate()
{
    if (m_Host == nullptr)
        return;
    // Handles that the update script creates are released when scope ends, once per frame.
    v8::HandleScope scope(m_Host->GetIsolate());
    m_Host->RunScript("update()");
}

void PlayerScriptHost::Close()
{
    if (m_Host != nullptr)
        m_Host->Close();
}

} // namespace ns_zarn
