// Benchmarks of the thread work queue against a plain locked queue.
#include "ThreadWorkQueue.h"

#include <benchmark/benchmark.h>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

using namespace ns_zarn;

namespace {

constexpr int REQUEST_COUNT = 100000;
constexpr uint8_t WORKERS = 2;

// Answers every request at once: the work is the queue's own.
class TrivialHandler : public VeltaneWorkQueue::RequestHandler, public VeltaneWorkQueue::ResponseHandler {
public:
    VeltaneWorkQueue::Response* HandleRequest(const VeltaneWorkQueue::Request* request,
                                              const VeltaneWorkQueue*) override
    {
        return new VeltaneWorkQueue::Response(request, true, Any());
    }
    void HandleResponse(const VeltaneWorkQueue::Response*, const VeltaneWorkQueue*) override { ++delivered; }
    std::vector<std::string> GetRequestChannels() override { return {"bench"}; }
    std::vector<std::string> GetResponseChannels() override { return {"bench"}; }

    int delivered = 0; // on the pumping thread only
};

void WorkQueueThroughput_Ours(benchmark::State& state)
{
    ThreadWorkQueue queue(WORKERS);
    TrivialHandler handler;
    queue.AddRequestHandler(&handler);
    queue.AddResponseHandler(&handler);
    queue.Startup();
    const Any payload;
    for (auto _ : state) {
        handler.delivered = 0;
        for (int i = 0; i < REQUEST_COUNT; ++i)
            queue.AddRequest("bench", 0, payload, 0, WORK_PRIORITY_NORMAL, false);
        while (handler.delivered < REQUEST_COUNT) {
            queue.ProcessResponses(0);
            std::this_thread::yield();
        }
    }
    queue.ShutDown();
    state.SetItemsProcessed(state.iterations() * REQUEST_COUNT);
}

// The baseline: a plain queue of heap requests behind one mutex and condition
// variable, two worker threads, and a response list drained by the caller.
class PlainQueue {
public:
    struct Job {
        uint32_t id;
    };
    struct Result {
        Job* job;
        bool succeeded;
    };

    PlainQueue()
    {
        for (int i = 0; i < WORKERS; ++i)
            m_Workers.emplace_back([this] { WorkerMain(); });
    }

    ~PlainQueue()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Stop = true;
        }
        m_Condition.notify_all();
        for (std::thread& worker : m_Workers)
            worker.join();
    }

    void Add(uint32_t id)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Jobs.push_back(new Job{id});
        }
        m_Condition.notify_one();
    }

    int Drain()
    {
        std::deque<Result*> results;
        {
            std::lock_guard<std::mutex> lock(m_ResultMutex);
            results.swap(m_Results);
        }
        for (Result* result : results) {
            delete result->job;
            delete result;
        }
        return static_cast<int>(results.size());
    }

private:
    void WorkerMain()
    {
        for (;;) {
            Job* job;
            {
                std::unique_lock<std::mutex> lock(m_Mutex);
                m_Condition.wait(lock, [this] { return m_Stop || !m_Jobs.empty(); });
                if (m_Stop)
                    return;
                job = m_Jobs.front();
                m_Jobs.pop_front();
            }
            Result* result = new Result{job, true};
            std::lock_guard<std::mutex> lock(m_ResultMutex);
            m_Results.push_back(result);
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Condition;
    std::deque<Job*> m_Jobs;
    bool m_Stop = false;
    std::mutex m_ResultMutex;
    std::deque<Result*> m_Results;
    std::vector<std::thread> m_Workers;
};

void WorkQueueThroughput_Baseline(benchmark::State& state)
{
    PlainQueue queue;
    for (auto _ : state) {
        for (int i = 0; i < REQUEST_COUNT; ++i)
            queue.Add(static_cast<uint32_t>(i));
        int delivered = 0;
        while (delivered < REQUEST_COUNT) {
            delivered += queue.Drain();
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(state.iterations() * REQUEST_COUNT);
}

} // namespace

// A run takes tens of milliseconds and its time varies from run to run: half a second
// of them for each side wherever the program is started.
BENCHMARK(WorkQueueThroughput_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(WorkQueueThroughput_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
