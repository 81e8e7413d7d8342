// VeltaneWorkQueue: requests, responses and the handler holders every queue shares.
#include "VeltaneWorkQueue.h"

namespace ns_zarn {

VeltaneWorkQueue::Request::Request(uint32_t id, uint32_t uid, uint16_t channel, uint16_t type, const Any& data,
                                   uint8_t retryCount, ENUM_WORK_PRIORITY priority)
    : m_Id(id), m_Uid(uid), m_Channel(channel), m_Type(type), m_Data(data), m_RetryCount(retryCount),
      m_Priority(priority)
{
}

VeltaneWorkQueue::Request::Request(uint32_t id, uint32_t uid, uint16_t channel, uint16_t type, Any&& data,
                                   uint8_t retryCount, ENUM_WORK_PRIORITY priority)
    : m_Id(id), m_Uid(uid), m_Channel(channel), m_Type(type), m_Data(std::move(data)), m_RetryCount(retryCount),
      m_Priority(priority)
{
}

VeltaneWorkQueue::ENUM_REQUEST_STATE VeltaneWorkQueue::Request::GetState() const
{
    return static_cast<ENUM_REQUEST_STATE>(m_State.load());
}

void VeltaneWorkQueue::Request::SetState(ENUM_REQUEST_STATE state) const
{
    m_State.store(state);
}

void VeltaneWorkQueue::Request::AbortRequest() const
{
    SetState(REQUEST_STATE_ABORTED);
}

void VeltaneWorkQueue::Request::SuspendRequest() const
{
    SetState(REQUEST_STATE_SUSPENDED);
}

VeltaneWorkQueue::Response::Response(const Request* request, bool succeeded, const Any& data,
                                     const std::string& messages)
    : m_Request(request), m_Succeeded(succeeded), m_Messages(messages), m_Data(data)
{
}

VeltaneWorkQueue::Response::Response(const Request* request, bool succeeded, Any&& data, const std::string& messages)
    : m_Request(request), m_Succeeded(succeeded), m_Messages(messages), m_Data(std::move(data))
{
}

VeltaneWorkQueue::Response::~Response()
{
    delete m_Request;
}

void VeltaneWorkQueue::Response::AbortRequest()
{
    m_Request->AbortRequest();
    m_Data = Any();
}

bool VeltaneWorkQueue::RequestHandler::CanHandleRequest(const Request* request, const VeltaneWorkQueue*)
{
    return request->GetState() != REQUEST_STATE_ABORTED;
}

bool VeltaneWorkQueue::ResponseHandler::CanHandleResponse(const Response* response, const VeltaneWorkQueue*)
{
    return response->GetRequest()->GetState() != REQUEST_STATE_ABORTED;
}

VeltaneWorkQueue::Response* VeltaneWorkQueue::RequestHandlerHolder::HandleRequest(const Request* request,
                                                                                  const VeltaneWorkQueue* queue) const
{
    VeltaneReadGuard guard(m_Lock);
    if (m_Handler && m_Handler->CanHandleRequest(request, queue))
        return m_Handler->HandleRequest(request, queue);
    return nullptr;
}

bool VeltaneWorkQueue::ResponseHandlerHolder::HandleResponse(const Response* response,
                                                             const VeltaneWorkQueue* queue) const
{
    VeltaneReadGuard guard(m_Lock);
    if (!m_Handler || !m_Handler->CanHandleResponse(response, queue))
        return false;
    m_Handler->HandleResponse(response, queue);
    return true;
}

} // namespace ns_zarn
