// Landlock and the socket filter put on the process.
#include "confinement/ProcessConfinement.h"

#include "LandlockRules.h"
#include "SocketFilter.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/prctl.h>

namespace ns_zarn {

namespace {

// Makes the folder and each missing one above it, every one for this user only (a
// library's cache below a home that lacks even its cache folder).
void MakeMissingFolder(const std::filesystem::path& folder)
{
    // Errors are kept in failure and not thrown; a level whose existence cannot be checked counts
    // as missing.
    std::error_code failure;
    std::vector<std::filesystem::path> missing;
    // Climbs from the folder to the first level that stands, keeping each missing one: for
    // "/home/u/.cache/mesa" under an existing "/home/u", it keeps "mesa" then ".cache".
    for (std::filesystem::path level = folder.lexically_normal();
         !level.empty() && !std::filesystem::exists(level, failure); level = level.parent_path()) {
        // A trailing slash gives a level with no file name, which is skipped so the same folder is
        // not kept twice.
        if (level.has_filename())
            missing.push_back(level);
        // The root is its own parent; this ends the climb there.
        if (level == level.parent_path())
            break;
    }
    // Made from the top down; the first that cannot be made, or already stands, ends the work.
    for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
        if (!std::filesystem::create_directory(*level, failure))
            return;
        // Replacing the permissions with owner_all leaves each new level at 0700, whatever the
        // umask.
        std::filesystem::permissions(*level, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     failure);
    }
}

void MakeMissingFolders(const ConfinementPlan& plan)
{
    for (const ConfinedPath& entry : plan.paths) {
        if (entry.makeIfMissing)
            MakeMissingFolder(entry.path);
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
    // Without no_new_privs nothing is put in place: both Landlock and the socket filter are
    // skipped.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        outcome.failure = "no_new_privs could not be set";
        return outcome;
    }
    if (outcome.landlockAbi > 0) {
        landlock::Restriction restriction = landlock::Restrict(plan, outcome.landlockAbi);
        outcome.filesConfined = restriction.restricted;
        outcome.threads = restriction.threads.count;
        outcome.threadsOutside = std::move(restriction.threads.outside);
        if (!outcome.filesConfined)
            AddFailure(outcome.failure, "Landlock: " + restriction.failure);
    }
    std::string failure;
    // Tried whether or not Landlock bound the files; each failure is joined to the last with "; ".
    outcome.socketsFiltered = FilterSockets(!plan.tcpPorts.empty(), failure);
    if (!outcome.socketsFiltered)
        AddFailure(outcome.failure, failure);
    return outcome;
}

} // namespace ns_zarn
