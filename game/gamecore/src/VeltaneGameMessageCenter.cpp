// The message center: owns the registry and the queue and runs the processing pass.
#include "VeltaneGameMessageCenter.h"

#include "GameCoreLog.h"
#include "GameMessageHandlerManager.h"

namespace ns_zarn {

VeltaneGameMessageCenter::VeltaneGameMessageCenter() = default;

VeltaneGameMessageCenter::~VeltaneGameMessageCenter()
{
    Uninitialize();
}

void VeltaneGameMessageCenter::Initialize()
{
    if (m_Initialized)
        return;
    m_Registry = std::make_unique<GameMessageHandlerManager>();
    m_Queue = std::make_unique<GameMessageAutoArrangeQueue>();
    m_Initialized = true;
}

void VeltaneGameMessageCenter::Uninitialize()
{
    if (!m_Initialized)
        return;
    m_Initialized = false;
    // Queued messages go with the queue, before the handlers they were meant for.
    m_Queue.reset();
    m_Registry.reset();
}

bool VeltaneGameMessageCenter::CheckInitialized(const char* operation) const
{
    if (m_Initialized)
        return true;
    VELTANE_LOG_ERROR(GAME_CORE_LOGGER, "%s before the message center was initialised", operation);
    return false;
}

bool VeltaneGameMessageCenter::AddMessageHandler(IGameMessageHandler* handler)
{
    return CheckInitialized("AddMessageHandler") && m_Registry->AddMessageHandler(handler);
}

bool VeltaneGameMessageCenter::RemoveMessageHandler(IGameMessageHandler* handler)
{
    return CheckInitialized("RemoveMessageHandler") && m_Registry->RemoveMessageHandler(handler);
}

void VeltaneGameMessageCenter::AddMsg(const GAME_MSG& message, ENUM_GAME_MESSAGE_PRIORITY priority)
{
    if (CheckInitialized("AddMsg"))
        m_Queue->Push(message, priority);
}

void VeltaneGameMessageCenter::HandleMsg(const GAME_MSG& message)
{
    if (CheckInitialized("HandleMsg"))
        m_Registry->HandleMsg(message);
}

namespace {

// Hands each message of a processing pass to the registry.
class RegistryReceiver final : public GameMessageAutoArrangeQueue::IReceiver {
public:
    explicit RegistryReceiver(GameMessageHandlerManager& registry) : m_Registry(registry) {}
    void Receive(const GAME_MSG& message) override { m_Registry.HandleMsg(message); }

private:
    GameMessageHandlerManager& m_Registry;
};

} // namespace

void VeltaneGameMessageCenter::ProcessQueuedMsgs()
{
    if (!CheckInitialized("ProcessMsg"))
        return;
    if (m_Processing) {
        // The pass already running delivers everything queued, this message's
        // followers included.
        VELTANE_LOG_WARNING(GAME_CORE_LOGGER, "ProcessMsg called from a handler: left to the running pass");
        return;
    }
    m_Processing = true;
    RegistryReceiver receiver(*m_Registry);
    m_Queue->Drain(receiver);
    m_Processing = false;
}

} // namespace ns_zarn
