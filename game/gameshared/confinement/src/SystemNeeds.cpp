// The system's part of a player's confinement, each entry with the need it serves.
#include "confinement/SystemNeeds.h"

#include "confinement/DisplayName.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include <link.h>
#include <pwd.h>
#include <sys/auxv.h>
#include <unistd.h>

namespace ns_zarn {

namespace {

// The sound client's runtime folder, which it looks for the server in.
constexpr const char* SOUND_RUNTIME_SWITCH = "PULSE_RUNTIME_PATH";

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// Read everywhere below (libraries, their data and the system's configuration).
const char* const SYSTEM_READ[] = {
    // The dynamic loader's cache, the libraries and their plug-ins (Qt, OGRE, libVLC,
    // Mesa's drivers, GStreamer), the locales and OpenSSL's configuration link.
    "/etc/ld.so.cache",
    "/lib",
    "/lib64",
    "/usr/lib",
    "/usr/lib64",
    // The libraries' data: fonts, cursors, the X locales, ALSA's configuration, Mesa's
    // driver options, MIME types, Qt's and libVLC's data, message catalogues.
    "/usr/share",
    "/usr/local/share/fonts",
    // glibc: the user's entry (the home folder), the time zone, the locales' aliases
    // (which /usr/share/locale/locale.alias leads to).
    "/etc/nsswitch.conf",
    "/etc/passwd",
    "/etc/localtime",
    "/etc/locale.alias",
    // fontconfig and its cache; Mesa's and libglvnd's driver configuration.
    "/etc/fonts",
    "/var/cache/fontconfig",
    "/etc/drirc",
    "/etc/glvnd",
    // The sound: OpenAL (and Qt's logging rules under /etc/xdg), PulseAudio, ALSA.
    "/etc/openal",
    "/etc/xdg",
    "/etc/pulse",
    "/etc/alsa",
    "/etc/asound.conf",
    // The crypto libraries linked by Qt and libVLC read their settings at load.
    "/etc/gcrypt",
    "/etc/gnutls",
    "/etc/ssl/openssl.cnf",
    // D-Bus's machine id (Qt's D-Bus connection).
    "/etc/machine-id",
    "/var/lib/dbus/machine-id",
    // The process's own entries (its maps, status and memory: V8, the memory watch) and
    // the machine's processors and memory; the GPU's description through sysfs (libdrm).
    "/proc/self",
    "/proc/cpuinfo",
    "/proc/meminfo",
    "/proc/filesystems",
    "/proc/sys/crypto",
    "/sys/devices",
    "/sys/dev",
};

// A display's host name is looked up in the hosts file (no name server: its queries are
// UDP, which the socket filter refuses).
const char* const HOST_LOOKUP[] = {"/etc/hosts", "/etc/host.conf", "/etc/gai.conf"};

// Devices: the GPU (Mesa's drivers) and the sound card (ALSA), and the standard ones
// (whose control requests, such as a library asking whether one is a terminal, answer
// as they would unconfined).
const char* const SYSTEM_DEVICES[] = {"/dev/dri",  "/dev/snd",    "/dev/null",   "/dev/zero",
                                      "/dev/full", "/dev/random", "/dev/urandom"};

// Run, below a library folder: GStreamer's plug-in scanner (Qt WebKit starts
// GStreamer), which loads the plug-ins in a process of its own when its registry is to
// be made (started by the loader, it inherits the confinement).
const char* const LIBRARY_HELPERS[] = {"gstreamer1.0/gstreamer-1.0/gst-plugin-scanner"};

// Written: the shared memory of the sound server's clients.
const char* const SYSTEM_WRITE[] = {"/dev/shm"};

std::string OrDefault(const std::string& value, const std::string& home, const char* belowHome)
{
    if (!value.empty())
        return value;
    return home.empty() ? std::string() : home + belowHome;
}

class PlanBuilder {
public:
    explicit PlanBuilder(ConfinementPlan& plan) : m_Plan(plan) {}

    // Nothing for an unset variable's path.
    void Add(const std::string& path, PATH_USE use, bool makeIfMissing = false)
    {
        if (path.empty() || path.front() != '/')
            return;
        ConfinedPath entry;
        entry.path = path;
        entry.use = use;
        entry.makeIfMissing = makeIfMissing;
        m_Plan.paths.push_back(entry);
    }

    void Below(const std::string& folder, std::initializer_list<const char*> names, PATH_USE use = PATH_USE::READ)
    {
        if (folder.empty())
            return;
        for (const char* name : names)
            Add(folder + "/" + name, use);
    }

private:
    ConfinementPlan& m_Plan;
};

// The user's files and folders the libraries read (or keep their caches in).
void AddHomeNeeds(const SystemEnvironment& environment, PlanBuilder& plan)
{
    const std::string& home = environment.home;
    const std::string cache = OrDefault(environment.xdgCacheHome, home, "/.cache");
    const std::string config = OrDefault(environment.xdgConfigHome, home, "/.config");
    const std::string data = OrDefault(environment.xdgDataHome, home, "/.local/share");

    // Xlib and libxcb: the display's authority; libICE (Qt's session management): its own.
    plan.Add(OrDefault(environment.xAuthority, home, "/.Xauthority"), PATH_USE::READ);
    plan.Add(OrDefault(environment.iceAuthority, home, "/.ICEauthority"), PATH_USE::READ);
    // Xlib's resources, Xcursor's themes, Mesa's driver options, ALSA's and OpenAL's
    // configuration, fontconfig's fonts and configuration (the older places included).
    plan.Below(home, {".Xdefaults", ".icons", ".drirc", ".asoundrc", ".alsoftrc", ".fonts", ".fonts.conf",
                      ".fonts.conf.d", ".fontconfig", ".pulse"});
    plan.Below(config, {"fontconfig", "alsa", "alsoft.conf", "QtProject"});
    plan.Below(data, {"fonts", "icons", "mime", "gstreamer-1.0"});
    plan.Add(environment.openAlConfig, PATH_USE::READ);

    // Caches: Mesa's shaders and GStreamer's plug-in registry, made when missing (each
    // library would make its own; a start that cannot keep them compiles the shaders,
    // or loads every plug-in, again); fontconfig's, where it has one.
    std::string mesaCache = environment.mesaShaderCacheDir;
    if (mesaCache.empty())
        mesaCache = OrDefault(environment.xdgCacheHome, environment.accountHome, "/.cache");
    if (!mesaCache.empty())
        plan.Add(mesaCache + "/mesa_shader_cache", PATH_USE::WRITE, true);
    if (!cache.empty()) {
        plan.Add(cache + "/gstreamer-1.0", PATH_USE::WRITE, true);
        plan.Add(cache + "/fontconfig", PATH_USE::WRITE);
    }
    // The sound server's client: its folders, made as it would make them (its server's
    // socket is reached by name, which Landlock leaves alone).
    const SoundClientFolders sound = SoundClientFoldersOf(environment);
    plan.Add(sound.configuration, PATH_USE::READ, true);
    plan.Add(sound.runtime, PATH_USE::READ, true);
}

// Whether the sound client's configuration folder holds the link to a runtime folder
// in /tmp ("<machine>-runtime") that a client or server without a session made. Only a
// link to a folder that is there counts: one left dangling (a reboot emptied /tmp) or
// anything else by that name leaves the client making a folder it may not make.
bool HasRuntimeLink(const std::string& configuration)
{
    std::error_code failure;
    for (std::filesystem::directory_iterator entry(configuration, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        const std::string suffix = "-runtime";
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::error_code unread;
        if (entry->is_symlink(unread) && std::filesystem::is_directory(entry->path(), unread))
            return true;
    }
    return false;
}

} // namespace

SystemEnvironment SystemEnvironment::Current()
{
    SystemEnvironment environment;
    environment.home = Variable("HOME");
    if (const passwd* account = ::getpwuid(::getuid()); account != nullptr && account->pw_dir != nullptr)
        environment.accountHome = account->pw_dir;
    environment.xdgCacheHome = Variable("XDG_CACHE_HOME");
    environment.xdgConfigHome = Variable("XDG_CONFIG_HOME");
    environment.xdgDataHome = Variable("XDG_DATA_HOME");
    environment.xdgRuntimeDir = Variable("XDG_RUNTIME_DIR");
    environment.display = Variable("DISPLAY");
    environment.xAuthority = Variable("XAUTHORITY");
    environment.iceAuthority = Variable("ICEAUTHORITY");
    environment.mesaShaderCacheDir = Variable("MESA_SHADER_CACHE_DIR");
    environment.openAlConfig = Variable("ALSOFT_CONF");
    environment.soundRuntimePath = Variable(SOUND_RUNTIME_SWITCH);
    return environment;
}

SoundClientFolders SoundClientFoldersOf(const SystemEnvironment& environment)
{
    SoundClientFolders folders;
    const std::string config = OrDefault(environment.xdgConfigHome, environment.home, "/.config");
    if (!config.empty())
        folders.configuration = config + "/pulse";
    if (!environment.soundRuntimePath.empty())
        folders.runtime = environment.soundRuntimePath;
    else if (!environment.xdgRuntimeDir.empty())
        folders.runtime = environment.xdgRuntimeDir + "/pulse";
    return folders;
}

void GiveSoundClientARuntimeFolder(SystemEnvironment& environment)
{
    const SoundClientFolders folders = SoundClientFoldersOf(environment);
    if (!folders.runtime.empty() || folders.configuration.empty() || HasRuntimeLink(folders.configuration))
        return;
    environment.soundRuntimePath = folders.configuration;
    ::setenv(SOUND_RUNTIME_SWITCH, folders.configuration.c_str(), 1);
}

LoadedLibraries LoadedLibraries::Current()
{
    LoadedLibraries libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& found = *static_cast<LoadedLibraries*>(data);
            const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            const size_t slash = name.rfind('/');
            // The program itself has no name here, the kernel's shared object no folder.
            if (slash == std::string::npos || slash == 0)
                return 0;
            if (info->dlpi_addr == ::getauxval(AT_BASE))
                found.loader = name;
            const std::string folder = name.substr(0, slash);
            if (std::find(found.folders.begin(), found.folders.end(), folder) == found.folders.end())
                found.folders.push_back(folder);
            return 0;
        },
        &libraries);
    return libraries;
}

ConfinementPlan PlayerSystemNeeds(const SystemEnvironment& environment, const LoadedLibraries& libraries)
{
    ConfinementPlan plan;
    PlanBuilder builder(plan);
    for (const std::string& folder : libraries.folders)
        builder.Add(folder, PATH_USE::READ);
    for (const char* path : SYSTEM_READ)
        builder.Add(path, PATH_USE::READ);
    for (const char* path : SYSTEM_DEVICES)
        builder.Add(path, PATH_USE::DEVICE);
    for (const char* path : SYSTEM_WRITE)
        builder.Add(path, PATH_USE::WRITE);
    bool helpers = false;
    for (const std::string& folder : libraries.folders)
        for (const char* helper : LIBRARY_HELPERS)
            if (const std::string path = folder + "/" + helper; ::access(path.c_str(), X_OK) == 0) {
                builder.Add(path, PATH_USE::RUN);
                helpers = true;
            }
    if (helpers)
        builder.Add(libraries.loader, PATH_USE::RUN);
    AddHomeNeeds(environment, builder);
    if (const uint16_t port = ReadXDisplayName(environment.display).tcpPort) {
        plan.tcpPorts.push_back(port);
        for (const char* path : HOST_LOOKUP)
            builder.Add(path, PATH_USE::READ);
    }
    return plan;
}

} // namespace ns_zarn
