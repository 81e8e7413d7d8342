// Benchmarks of the thread work queue against a plain locked queue.
#include "InterleavedPair.h"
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

// Adds REQUEST_COUNT requests and pumps until every response is delivered.
void RunThroughOurs(ThreadWorkQueue& queue, TrivialHandler& handler)
{
    const Any payload;
    handler.delivered = 0;
    for (int i = 0; i < REQUEST_COUNT; ++i)
        queue.AddRequest("bench", 0, payload, 0, WORK_PRIORITY_NORMAL, false);
    while (handler.delivered < REQUEST_COUNT) {
        queue.ProcessResponses(0);
        std::this_thread::yield();
    }
}

void RunThroughBaseline(PlainQueue& queue)
{
    for (int i = 0; i < REQUEST_COUNT; ++i)
        queue.Add(static_cast<uint32_t>(i));
    int delivered = 0;
    while (delivered < REQUEST_COUNT) {
        delivered += queue.Drain();
        std::this_thread::yield();
    }
}

// Both sides alternate in one run (see InterleavedPair): a run takes tens of
// milliseconds, and the load of a shared machine drifts more than that between two
// benchmarks run one after the other. Each side's queue keeps its workers for the
// whole run; the workers of the side not being timed sleep.
constexpr int THROUGHPUT_STEPS = 6;
constexpr int THROUGHPUT_REPETITIONS = 5;
bench::InterleavedPair throughputRuns;

void WorkQueueThroughput_Ours(benchmark::State& state)
{
    ThreadWorkQueue queue(WORKERS);
    TrivialHandler handler;
    queue.AddRequestHandler(&handler);
    queue.AddResponseHandler(&handler);
    queue.Startup();
    PlainQueue baseline;
    throughputRuns.RunOurs(
        state, [&] { RunThroughOurs(queue, handler); }, [&] { RunThroughBaseline(baseline); });
    queue.ShutDown();
    state.SetItemsProcessed(state.iterations() * REQUEST_COUNT);
}

void WorkQueueThroughput_Baseline(benchmark::State& state)
{
    PlainQueue queue;
    throughputRuns.RunBaseline(state, [&] { RunThroughBaseline(queue); });
    state.SetItemsProcessed(state.iterations() * REQUEST_COUNT);
}

} // namespace

BENCHMARK(WorkQueueThroughput_Ours)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(THROUGHPUT_STEPS)
    ->Repetitions(THROUGHPUT_REPETITIONS);
BENCHMARK(WorkQueueThroughput_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(THROUGHPUT_STEPS)
    ->Repetitions(THROUGHPUT_REPETITIONS);
