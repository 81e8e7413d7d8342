// A player's confinement: its game's folders and the system's, put on the process,
// and the one line the player's log gets about it.
#include "confinement/PlayerConfinement.h"

#include "confinement/SystemNeeds.h"
#include "VeltaneLogSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace ns_zarn {

namespace {

// Only the exact value "off" switches confinement off; an unset variable, an empty one or any
// other spelling leaves the player confined.
bool SwitchedOff()
{
    const char* value = std::getenv(CONFINEMENT_SWITCH);
    return value != nullptr && std::strcmp(value, "off") == 0;
}

ConfinementPlan PlayerPlan(const SystemEnvironment& environment, const GameFolders& game)
{
    // The system's entries come first, then the game's folders to read, its single files and its
    // folders to write, each taken as given with no check of its own.
    ConfinementPlan plan = PlayerSystemNeeds(environment, LoadedLibraries::Current());
    for (const std::string& folder : game.read)
        plan.paths.push_back({folder, PATH_USE::READ});
    for (const std::string& file : game.files)
        plan.paths.push_back({file, PATH_USE::READ, false});
    for (const std::string& folder : game.write)
        plan.paths.push_back({folder, PATH_USE::WRITE});
    return plan;
}

// The threads by name, each name once with how many bear it: 4 named "VeltaneGameRoot".
std::string NamedThreads(const std::vector<std::string>& threads)
{
    // Names stay in the order first met, so {"a", "b", "a"} gives 2 named "a", 1 named "b"; an
    // empty list gives an empty text.
    std::vector<std::pair<std::string, int>> names;
    for (const std::string& thread : threads) {
        const auto named =
            std::find_if(names.begin(), names.end(), [&](const auto& name) { return name.first == thread; });
        if (named == names.end())
            names.emplace_back(thread, 1);
        else
            ++named->second;
    }
    std::string text;
    for (const auto& [name, count] : names)
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " named \"" + name + "\"";
    return text;
}

} // namespace

PlayerConfinement ConfinePlayer(const GameFolders& game, const char* logger)
{
    PlayerConfinement confinement;
    confinement.switchedOff = SwitchedOff();
    if (!confinement.switchedOff) {
        SystemEnvironment environment = SystemEnvironment::Current();
        // Runs before the plan is drawn, because the runtime folder it may set in the environment
        // (and export) is what PlayerPlan then reads through SoundClientFoldersOf.
        GiveSoundClientARuntimeFolder(environment);
        const ConfinementPlan plan = PlayerPlan(environment, game);
        // PlayerSystemNeeds puts in at most one port, the display's TCP port, so the first is that
        // port; 0 when the display is reached otherwise.
        confinement.displayPort = plan.tcpPorts.empty() ? 0 : plan.tcpPorts.front();
        confinement.outcome = ConfineProcess(plan);
    }
    // Said whatever the log configuration, as in Test Play, where the player has none.
    const ConfinementOutcome& outcome = confinement.outcome;
    int8_t level = VeltaneLogSystem::INFO_LEVEL;
    // Any failure or thread left outside makes an error; otherwise being switched off, or having
    // no Landlock rules on the files, makes a warning; only a full confinement is information.
    if (!outcome.failure.empty() || !outcome.threadsOutside.empty())
        level = VeltaneLogSystem::ERROR_LEVEL;
    else if (confinement.switchedOff || !outcome.filesConfined)
        level = VeltaneLogSystem::WARNING_LEVEL;
    // The line goes through "%s" so that a "%" in a path or thread name is not read as a format.
    VeltaneLogSystem::LogOrSay(level, logger, "%s", DescribePlayerConfinement(confinement).c_str());
    return confinement;
}

std::string DescribePlayerConfinement(const PlayerConfinement& confinement)
{
    if (confinement.switchedOff)
        return std::string("The player is not confined (") + CONFINEMENT_SWITCH +
               "=off): its file gate alone keeps it to the game's files, and it may make any socket";
    const ConfinementOutcome& outcome = confinement.outcome;
    const std::string sockets = outcome.socketsFiltered ? "it makes no Internet socket" : "it may make any socket";
    std::string line;
    const size_t outside = outcome.threadsOutside.size();
    if (outcome.EveryThreadConfined())
        line = "The player is confined by the kernel (Landlock ABI " + std::to_string(outcome.landlockAbi) +
               "): it reads only the game's folders and the system's, writes only its own files (saves, log) and "
               "its libraries' caches, and " +
               sockets;
    else if (outcome.filesConfined)
        line = "Landlock (ABI " + std::to_string(outcome.landlockAbi) + ") binds " +
               std::to_string(static_cast<size_t>(outcome.threads) - outside) + " of the player's " +
               std::to_string(outcome.threads) + " threads: " + std::to_string(outside) +
               (outside == 1 ? " stands" : " stand") + " outside its rules (" + NamedThreads(outcome.threadsOutside) +
               "), kept to the game's files by the file gate alone, and " + sockets;
    else if (outcome.landlockAbi == 0)
        line = "The kernel has no Landlock: the player plays with its file gate alone, and " + sockets;
    else
        line = "The player plays with its file gate alone, and " + sockets;
    // Added only when sockets are filtered and the display has a TCP port; an ABI of 4 or more
    // means the kernel could bind TCP, so that case is worded apart from a kernel without such
    // rules.
    if (outcome.socketsFiltered && confinement.displayPort != 0) {
        if (outcome.TcpConfined())
            line += " but TCP to port " + std::to_string(confinement.displayPort) + ", its X display's";
        else
            line += std::string(" but TCP, which its X display needs, to any address and port (") +
                    (outcome.landlockAbi >= 4 ? "Landlock, whose rules would keep it to that port, is not in place"
                                              : "the kernel has no Landlock rules for TCP") +
                    ")";
    }
    // Any failure is appended last, in parentheses, whatever clause came before.
    if (!outcome.failure.empty())
        line += " (not put in place: " + outcome.failure + ")";
    return line;
}

} // namespace ns_zarn
