// Tests of Any and the work queue's handler interface.
#include "Any.h"
#include "VeltaneWorkQueue.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace ns_zarn;
using Request = VeltaneWorkQueue::Request;
using Response = VeltaneWorkQueue::Response;

namespace {

// Counts its live instances, so tests can see every copy destroyed exactly once.
struct Tracked {
    static int live;
    int value;
    explicit Tracked(int v) : value(v) { ++live; }
    Tracked(const Tracked& other) : value(other.value) { ++live; }
    ~Tracked() { --live; }
};
int Tracked::live = 0;

class AnyTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Tracked::live, 0); }
};

} // namespace

TEST_F(AnyTest, EmptyValuesCopyAndDestroyAsEmpty)
{
    Any empty;
    EXPECT_TRUE(empty.IsEmpty());
    Any copy(empty);
    EXPECT_TRUE(copy.IsEmpty());
    copy = empty;
    EXPECT_TRUE(copy.IsEmpty());
}

TEST_F(AnyTest, CopyOwnsItsOwnValue)
{
    Any* source = new Any(Tracked(7));
    Any copy(*source);
    EXPECT_EQ(Tracked::live, 2);
    source->Get<Tracked>().value = 8;
    delete source;
    EXPECT_EQ(copy.Get<Tracked>().value, 7);
    EXPECT_EQ(Tracked::live, 1);
}

TEST_F(AnyTest, MoveLeavesTheSourceEmpty)
{
    Any source(Tracked(3));
    Any target(std::move(source));
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(target.Get<Tracked>().value, 3);
    EXPECT_EQ(Tracked::live, 1);
}

TEST_F(AnyTest, AssignmentReplacesAndSelfAssignmentKeeps)
{
    Any a(Tracked(1));
    Any b(std::string("text"));
    a = b;
    EXPECT_EQ(a.Get<std::string>(), "text");
    EXPECT_EQ(Tracked::live, 0);
    Any& alias = a;
    a = alias;
    EXPECT_EQ(a.Get<std::string>(), "text");
    int target = 5;
    Any pointer(&target);
    EXPECT_EQ(*pointer.Get<int*>(), 5);
}

TEST_F(AnyTest, RequestStatesAndResponseOwnership)
{
    Request* request = new Request(4, 9, 1, 2, Any(Tracked(1)), 3, WORK_PRIORITY_HIGH);
    EXPECT_EQ(request->GetId(), 4u);
    EXPECT_EQ(request->GetUid(), 9u);
    EXPECT_EQ(request->GetRetryCount(), 3);
    EXPECT_EQ(request->GetPriority(), WORK_PRIORITY_HIGH);
    EXPECT_EQ(request->GetState(), VeltaneWorkQueue::REQUEST_STATE_NORMAL);
    request->SuspendRequest();
    EXPECT_EQ(request->GetState(), VeltaneWorkQueue::REQUEST_STATE_SUSPENDED);

    // The response owns the request: destroying it frees both payloads.
    Response* response = new Response(request, true, Any(Tracked(2)), "done");
    EXPECT_EQ(Tracked::live, 2);
    response->AbortRequest();
    EXPECT_TRUE(response->GetData().IsEmpty());
    EXPECT_EQ(request->GetState(), VeltaneWorkQueue::REQUEST_STATE_ABORTED);
    EXPECT_EQ(Tracked::live, 1);
    delete response;
}

TEST(RequestMemory, AThreadReusesTheRequestMemoryItFreedAndReturnsItWhenItEnds)
{
    // Freed on this thread, the memory comes back for the next requests made here,
    // last freed first, and each request is whole (its payload is its own).
    std::vector<Request*> requests;
    for (int i = 0; i < 3; ++i)
        requests.push_back(new Request(i, i, 0, 0, Any(Tracked(i)), 0, WORK_PRIORITY_LOW));
    for (Request* request : requests)
        delete request;
    Request* again = new Request(7, 7, 0, 0, Any(Tracked(7)), 0, WORK_PRIORITY_LOW);
    EXPECT_EQ(again, requests.back());
    EXPECT_EQ(again->GetId(), 7u);
    EXPECT_EQ(again->GetData().Get<Tracked>().value, 7);
    EXPECT_EQ(Tracked::live, 1);
    delete again;

    // Requests made on one thread and freed on another that then ends: the memory it
    // kept goes back with it (the leak checker of the sanitizer build sees it).
    std::vector<Request*> made;
    for (int i = 0; i < 100; ++i)
        made.push_back(new Request(i, i, 0, 0, Any(), 0, WORK_PRIORITY_LOW));
    std::thread([&made] {
        for (Request* request : made)
            delete request;
    }).join();
    EXPECT_EQ(Tracked::live, 0);
}

TEST(ResponseMemory, ResponsesFreedOnOneThreadServeTheResponsesAnotherThreadMakes)
{
    // As in a running queue: a worker makes the responses, this thread frees them,
    // and a later worker makes its responses from that memory, each one whole.
    constexpr int COUNT = 1000;
    std::vector<Response*> made(COUNT);
    std::thread([&made] {
        for (int i = 0; i < COUNT; ++i)
            made[i] = new Response(new Request(i, i, 0, 0, Any(), 0, WORK_PRIORITY_LOW), true, Any(Tracked(i)));
    }).join();
    const std::set<const void*> freed(made.begin(), made.end());
    for (Response* response : made)
        delete response;
    EXPECT_EQ(Tracked::live, 0);

    int reused = 0;
    std::vector<Response*> again(COUNT / 2);
    std::thread([&again] {
        for (size_t i = 0; i < again.size(); ++i)
            again[i] = new Response(new Request(1, 1, 0, 0, Any(), 0, WORK_PRIORITY_LOW), false, Any(Tracked(2)),
                                    "answer " + std::to_string(i));
    }).join();
    for (size_t i = 0; i < again.size(); ++i) {
        reused += freed.count(again[i]) ? 1 : 0;
        EXPECT_FALSE(again[i]->Succeeded());
        EXPECT_EQ(again[i]->GetMessages(), "answer " + std::to_string(i));
        EXPECT_EQ(again[i]->GetData().Get<Tracked>().value, 2);
    }
    // Memory travels in whole batches; blocks this thread freed before the test may
    // fill part of the first one.
    EXPECT_GE(reused, COUNT / 4);
    EXPECT_EQ(Tracked::live, static_cast<int>(again.size()));
    // Freed on a thread that then ends: what it kept goes back with it (the leak
    // checker of the sanitizer build sees it).
    std::thread([&again] {
        for (Response* response : again)
            delete response;
    }).join();
    EXPECT_EQ(Tracked::live, 0);
}

namespace {

class EchoRequestHandler : public VeltaneWorkQueue::RequestHandler {
public:
    Response* HandleRequest(const Request* request, const VeltaneWorkQueue*) override
    {
        ++calls;
        return new Response(request, true, Any(1));
    }
    std::vector<std::string> GetRequestChannels() override { return {"echo"}; }
    int calls = 0;
};

class CountingResponseHandler : public VeltaneWorkQueue::ResponseHandler {
public:
    void HandleResponse(const Response*, const VeltaneWorkQueue*) override { ++calls; }
    std::vector<std::string> GetResponseChannels() override { return {"echo"}; }
    int calls = 0;
};

} // namespace

TEST(WorkQueueHandlers, DefaultChecksRefuseOnlyAbortedWork)
{
    EchoRequestHandler requests;
    CountingResponseHandler responses;
    Request* request = new Request(1, 1, 0, 0, Any(), 0, WORK_PRIORITY_LOW);
    request->SuspendRequest();
    EXPECT_TRUE(requests.CanHandleRequest(request, nullptr));
    Response response(request, true, Any());
    EXPECT_TRUE(responses.CanHandleResponse(&response, nullptr));
    request->AbortRequest();
    EXPECT_FALSE(requests.CanHandleRequest(request, nullptr));
    EXPECT_FALSE(responses.CanHandleResponse(&response, nullptr));
}

TEST(WorkQueueHandlers, DismissedHoldersNoLongerCallTheirHandler)
{
    EchoRequestHandler requests;
    CountingResponseHandler responses;
    VeltaneWorkQueue::RequestHandlerHolder requestHolder(&requests);
    VeltaneWorkQueue::ResponseHandlerHolder responseHolder(&responses);
    Request* request = new Request(1, 1, 0, 0, Any(), 0, WORK_PRIORITY_LOW);

    Response* response = requestHolder.HandleRequest(request, nullptr);
    ASSERT_NE(response, nullptr);
    EXPECT_TRUE(responseHolder.HandleResponse(response, nullptr));

    requestHolder.DismissHandler();
    responseHolder.DismissHandler();
    EXPECT_EQ(requestHolder.GetHandler(), nullptr);
    EXPECT_EQ(requestHolder.HandleRequest(request, nullptr), nullptr);
    EXPECT_FALSE(responseHolder.HandleResponse(response, nullptr));
    EXPECT_EQ(requests.calls, 1);
    EXPECT_EQ(responses.calls, 1);
    delete response;
}

namespace {
struct CountedHolder {
    static int deleted;
    ~CountedHolder() { ++deleted; }
    const void* GetHandler() const { return this; }
};
int CountedHolder::deleted = 0;
} // namespace

TEST(WorkQueueHandlers, HolderReferencesDeleteTheHolderOnce)
{
    CountedHolder::deleted = 0;
    {
        HolderReference<CountedHolder> first(new CountedHolder());
        HolderReference<CountedHolder> second(first);
        HolderReference<CountedHolder> third(new CountedHolder());
        third = second; // drops the other holder
        EXPECT_EQ(CountedHolder::deleted, 1);
        EXPECT_EQ(third.GetHolder(), first.GetHolder());
    }
    EXPECT_EQ(CountedHolder::deleted, 2);
}
