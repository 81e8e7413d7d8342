// Landlock and the socket filter put on the process.
#include "confinement/ProcessConfinement.h"

#include "LandlockRules.h"
#include "SocketFilter.h"

#include <filesystem>
#include <system_error>

#include <sys/prctl.h>

namespace ns_zarn {

namespace {

void MakeMissingFolders(const ConfinementPlan& plan)
{
    for (const ConfinedPath& entry : plan.paths) {
        if (!entry.makeIfMissing)
            continue;
        std::error_code failure;
        if (std::filesystem::create_directories(entry.path, failure))
            std::filesystem::permissions(entry.path, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, failure);
    }
}

void AddFailure(std::string& failures, const std::string& failure)
{
    failures += (failures.empty() ? "" : "; ") + failure;
}

} // namespace

int LandlockAbi()
{
    return landlock::QueryAbi();
}

ConfinementOutcome ConfineProcess(const ConfinementPlan& plan)
{
    ConfinementOutcome outcome;
    outcome.landlockAbi = landlock::QueryAbi();
    MakeMissingFolders(plan);
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        outcome.failure = "no_new_privs could not be set";
        return outcome;
    }
    std::string failure;
    if (outcome.landlockAbi > 0) {
        outcome.filesConfined = landlock::Restrict(plan, outcome.landlockAbi, failure);
        if (!outcome.filesConfined)
            AddFailure(outcome.failure, "Landlock: " + failure);
    }
    outcome.socketsFiltered = FilterSockets(!plan.tcpPorts.empty(), failure);
    if (!outcome.socketsFiltered)
        AddFailure(outcome.failure, failure);
    return outcome;
}

} // namespace ns_zarn
