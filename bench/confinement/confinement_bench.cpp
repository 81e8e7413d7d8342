// What the players' confinement costs at their start. The pair: the game player on the
// sample game from its start to its first window, confined and switched off, in turn
// in one run (goal: a ratio of at most 1.05, no start a user could tell apart). Run by
// hand: the confinement alone, as a player puts it in place.
#include "ChildProcess.h"
#include "InterleavedPair.h"
#include "ProgramRun.h"
#include "X11WindowWatch.h"
#include "confinement/PlayerConfinement.h"
#include "confinement/SystemNeeds.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ns_zarn;

// Starts of a few seconds each: few steps, repeated for a median.
constexpr int PLAYER_STARTS = 3;
constexpr int START_REPETITIONS = 5;

bench::InterleavedPair playerStarts;

// The sample game's player until its first window shows; then asked to close, untimed.
class PlayerStart {
public:
    explicit PlayerStart(bool confined)
    {
        m_Launch.program = QStringLiteral(SAMPLE_GAME_FOLDER "/VeltaneGameRootWindowed");
        m_Launch.arguments = QStringList{QStringLiteral(SAMPLE_GAME_FOLDER), QStringLiteral("0")};
        m_Launch.workingFolder = QStringLiteral(SAMPLE_GAME_FOLDER);
        m_Launch.outputFile = m_Launch.errorFile = QStringLiteral("/dev/null");
        m_Launch.onDisplay = true;
        if (!confined)
            m_Launch.environment << QString(CONFINEMENT_SWITCH) + "=off";
    }

    void Start()
    {
        m_Run = std::make_unique<test::ProgramRun>(m_Launch);
        m_Window = m_Run->WaitForWindow(test::RUN_TIME_LIMIT_MS);
    }

    void Close()
    {
        if (m_Window != 0)
            m_Run->Watch().requestClose(m_Window);
        m_Run->WaitForExit(test::RUN_TIME_LIMIT_MS);
        m_Run.reset();
    }

    bool Shown() const { return m_Window != 0; }

private:
    test::ProgramLaunch m_Launch;
    std::unique_ptr<test::ProgramRun> m_Run;
    unsigned long m_Window = 0;
};

void PlayerStart_Ours(benchmark::State& state)
{
    PlayerStart confined(true);
    PlayerStart unconfined(false);
    bool shown = true;
    playerStarts.RunOurs(
        state,
        [&] {
            confined.Start();
            shown = shown && confined.Shown();
        },
        [&] { confined.Close(); }, [&] { unconfined.Start(); }, [&] { unconfined.Close(); });
    if (!shown)
        state.SkipWithError("the player showed no window");
}
BENCHMARK(PlayerStart_Ours)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(PLAYER_STARTS)
    ->Repetitions(START_REPETITIONS);

void PlayerStart_Baseline(benchmark::State& state)
{
    PlayerStart unconfined(false);
    playerStarts.RunBaseline(
        state, [&] { unconfined.Start(); }, [&] { unconfined.Close(); });
}
BENCHMARK(PlayerStart_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(PLAYER_STARTS)
    ->Repetitions(START_REPETITIONS);

// The confinement as a player puts it in place (its plan made, then put on the
// process), timed inside a child process that then ends. An upper bound: the child's
// first writes copy the pages it shares with this process, which a player does not pay.
// -1 when the child did not end cleanly with its time.
double ConfinementSeconds()
{
    const test::ChildResult child = test::RunInChild([] {
        const auto start = std::chrono::steady_clock::now();
        ConfineProcess(PlayerSystemNeeds(SystemEnvironment::Current(), LoadedLibraries::Current()));
        const auto spent = std::chrono::steady_clock::now() - start;
        return std::vector<std::string>{
            std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count())};
    });
    if (!child.exited || child.answers.size() != 1)
        return -1;
    return std::strtoll(child.answers.front().c_str(), nullptr, 10) * 1e-9;
}

void ConfinementInAChild(benchmark::State& state)
{
    for (auto _ : state) {
        const double seconds = ConfinementSeconds();
        if (seconds < 0) {
            state.SkipWithError("the child that confined itself did not end cleanly");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(ConfinementInAChild)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
