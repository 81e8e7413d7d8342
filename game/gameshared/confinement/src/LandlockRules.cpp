// Landlock's ruleset built from a plan and put on the process.
#include "LandlockRules.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ns_zarn::landlock {

namespace {

// With a null attribute and size 0, this flag makes create_ruleset return the ABI version instead
// of a ruleset.
constexpr uint32_t CREATE_RULESET_VERSION = 1U << 0;
constexpr uint32_t RESTRICT_SELF_TSYNC = 1U << 3; // ABI 8: every thread of the process
constexpr int RULE_PATH_BENEATH = 1;
constexpr int RULE_NET_PORT = 2;

struct RulesetAttr {
    uint64_t handledAccessFs;
    uint64_t handledAccessNet; // ABI 4
    uint64_t scoped;           // ABI 6
};

// Packed to the kernel's layout, so parentFd follows allowedAccess with no padding after it.
struct __attribute__((packed)) PathBeneathAttr {
    uint64_t allowedAccess;
    int32_t parentFd;
};

struct NetPortAttr {
    uint64_t allowedAccess;
    uint64_t port;
};

// The first ABI's rights are every bit from FS_EXECUTE through FS_MAKE_SYM, bits 0 to 12, which is
// (1 << 13) - 1.
constexpr uint64_t FIRST_ABI_RIGHTS = (FS_MAKE_SYM << 1) - 1;
// These are the rights that apply to a file itself. AllowedRights masks a non-folder rule down to
// them, because the other rights concern a folder's entries.
constexpr uint64_t FILE_RIGHTS = FS_EXECUTE | FS_WRITE_FILE | FS_READ_FILE | FS_TRUNCATE | FS_IOCTL_DEV;
constexpr uint64_t READ_RIGHTS = FS_READ_FILE | FS_READ_DIR;
constexpr uint64_t WRITE_RIGHTS =
    READ_RIGHTS | FS_WRITE_FILE | FS_TRUNCATE | FS_MAKE_REG | FS_MAKE_DIR | FS_REMOVE_FILE | FS_REMOVE_DIR | FS_REFER;
constexpr uint64_t DEVICE_RIGHTS = READ_RIGHTS | FS_WRITE_FILE | FS_IOCTL_DEV;
constexpr uint64_t RUN_RIGHTS = READ_RIGHTS | FS_EXECUTE;

std::string Because(const char* what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

// The attribute's size the kernel of that ABI knows.
size_t RulesetSize(int abi)
{
    // ABI 1 to 3 pass 8 bytes (file rights only), ABI 4 and 5 pass 16 (with network rights), and
    // ABI 6 on pass all 24.
    if (abi >= 6)
        return sizeof(RulesetAttr);
    return abi >= 4 ? offsetof(RulesetAttr, scoped) : offsetof(RulesetAttr, handledAccessNet);
}

// Adds the rule of one path; a path that is missing, or that is none of a folder, a
// regular file and a device, is left out.
bool AddPathRule(int ruleset, const ConfinedPath& entry, uint64_t handled, std::string& failure)
{
    // Without followLink, a link is opened as itself. fstat then reports a link, which the type
    // check below leaves out.
    const int target = ::open(entry.path.c_str(), O_PATH | O_CLOEXEC | (entry.followLink ? 0 : O_NOFOLLOW));
    // A path that cannot be opened counts as success, so a missing path does not stop the
    // restriction.
    if (target < 0)
        return true;
    struct stat status {};
    bool added = true;
    if (::fstat(target, &status) == 0 &&
        (S_ISDIR(status.st_mode) || S_ISREG(status.st_mode) || S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))) {
        PathBeneathAttr rule{AllowedRights(entry.use, S_ISDIR(status.st_mode), handled), target};
        // A rule left with no rights, for example a WRITE file on a kernel whose handled rights
        // leave nothing, is not added.
        if (rule.allowedAccess != 0 && ::syscall(SYS_ADD_RULE, ruleset, RULE_PATH_BENEATH, &rule, 0) != 0) {
            failure = Because(("the rule of " + entry.path).c_str(), errno);
            added = false;
        }
    }
    ::close(target);
    return added;
}

bool AddRules(int ruleset, const ConfinementPlan& plan, int abi, uint64_t handled, std::string& failure)
{
    for (const ConfinedPath& entry : plan.paths)
        if (!AddPathRule(ruleset, entry, handled, failure))
            return false;
    // Below ABI 4 the ruleset handles no network rights, so the plan's ports are not added.
    if (abi < 4)
        return true;
    for (const uint16_t port : plan.tcpPorts) {
        NetPortAttr rule{NET_CONNECT_TCP, port};
        if (::syscall(SYS_ADD_RULE, ruleset, RULE_NET_PORT, &rule, 0) != 0) {
            failure = Because(("the rule of TCP port " + std::to_string(port)).c_str(), errno);
            return false;
        }
    }
    return true;
}

} // namespace

uint64_t HandledFileRights(int abi)
{
    if (abi <= 0)
        return 0;
    // For example, ABI 3 gives the first ABI's rights plus FS_REFER and FS_TRUNCATE. FS_IOCTL_DEV
    // comes only from ABI 5 on.
    uint64_t rights = FIRST_ABI_RIGHTS;
    if (abi >= 2)
        rights |= FS_REFER;
    if (abi >= 3)
        rights |= FS_TRUNCATE;
    if (abi >= 5)
        rights |= FS_IOCTL_DEV;
    return rights;
}

uint64_t AllowedRights(PATH_USE use, bool folder, uint64_t handled)
{
    uint64_t rights = READ_RIGHTS;
    if (use == PATH_USE::WRITE)
        rights = WRITE_RIGHTS;
    else if (use == PATH_USE::DEVICE)
        rights = DEVICE_RIGHTS;
    else if (use == PATH_USE::RUN)
        rights = RUN_RIGHTS;
    // For example, DEVICE on a file under ABI 4 leaves FS_READ_FILE and FS_WRITE_FILE: FS_READ_DIR
    // is dropped by FILE_RIGHTS and FS_IOCTL_DEV by handled.
    return rights & handled & (folder ? ~0ULL : FILE_RIGHTS);
}

int QueryAbi()
{
    // A negative error return, as on a kernel without Landlock, reads as ABI 0.
    const long abi = ::syscall(SYS_CREATE_RULESET, nullptr, 0, CREATE_RULESET_VERSION);
    return abi > 0 ? static_cast<int>(abi) : 0;
}

Restriction Restrict(const ConfinementPlan& plan, int abi)
{
    Restriction restriction;
    const uint64_t handled = HandledFileRights(abi);
    // Both bind and connect are handled, but rules grant only connect, so TCP bind is refused
    // everywhere from ABI 4 on.
    const RulesetAttr attributes{handled, abi >= 4 ? NET_BIND_TCP | NET_CONNECT_TCP : 0, 0};
    const int ruleset = static_cast<int>(::syscall(SYS_CREATE_RULESET, &attributes, RulesetSize(abi), 0));
    if (ruleset < 0) {
        restriction.failure = Because("the ruleset", errno);
        return restriction;
    }
    if (AddRules(ruleset, plan, abi, handled, restriction.failure)) {
        // From ABI 8 on, RESTRICT_SELF_TSYNC binds every thread in the one call below, so the
        // threads are only counted. Before ABI 8, the other threads restrict themselves first and
        // the caller comes last.
        if (abi >= 8)
            restriction.threads.count = CountThreads();
        else
            restriction.threads = RestrictOtherThreads(ruleset);
        // The call requires no_new_privs on the calling thread.
        restriction.restricted = ::syscall(SYS_RESTRICT_SELF, ruleset, abi >= 8 ? RESTRICT_SELF_TSYNC : 0) == 0;
        if (!restriction.restricted)
            restriction.failure = Because("the restriction", errno);
    }
    ::close(ruleset);
    return restriction;
}

} // namespace ns_zarn::landlock
