// The message center: owns the registry and the queue and runs the processing pass.
#include "VeltaneGameMessageCenter.h"

#include "GameCoreLog.h"
#include "GameMessageAutoArrangeQueue.h"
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

void VeltaneGameMessageCenter::ProcessMsg(int)
{
    if (!CheckInitialized("ProcessMsg"))
        return;
    // One record for the whole pass: the queue swaps texts with it, so steady
    // traffic allocates nothing.
    GAME_MSG message;
    while (m_Queue->Pop(message))
        m_Registry->HandleMsg(message);
}

} // namespace ns_zarn
