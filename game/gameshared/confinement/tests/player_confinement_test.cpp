// A player's confinement as its main puts it in place: its game's folders, what the
// system gives every player, the switch that turns it off, a kernel without Landlock,
// and the one line its log gets.
#include "ChildProcess.h"
#include "ConfinementProbes.h"
#include "EarlyThread.h"
#include "HiddenLandlock.h"
#include "LogCapture.h"
#include "TestFolder.h"
#include "TextCount.h"
#include "confinement/PlayerConfinement.h"
#include "confinement/SystemNeeds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include <sys/stat.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

const char* const LOGGER = "ConfinedPlayer";

class PlayerConfinementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder :
             {"game/json", "outside", "home/.ssh", "home/Documents", "home/.config/pulse", "home/.cache/browser"})
            std::filesystem::create_directories(m_Root / folder);
        for (const char* file :
             {"game/ResourceScript.script", "outside/secret.txt", "home/.Xauthority", "home/.ssh/id_ed25519",
              "home/Documents/letter.txt", "home/.config/pulse/cookie", "home/.cache/browser/cookies"})
            WriteWholeFile(m_Root / file, "text");
        m_Game.read = {m_Root / "game"};
        m_Game.write = {m_Root / "game/json"};
    }

    // A thread that runs before the player confines itself.
    struct EARLY_THREAD {
        const char* name;
        bool blocksSignals;
    };

    // The player confined in a child whose environment is the given one (besides a home
    // of the test's own and a display through a Unix socket), with Landlock hidden as
    // given, with the answers of the attempts given, the confinement's line first; then
    // the answers of the same attempts on each early thread, started before it.
    std::vector<std::string> Confined(const std::vector<std::pair<const char*, const char*>>& environment,
                                      std::optional<HIDDEN_LANDLOCK> hidden,
                                      const std::function<std::vector<std::string>()>& attempts,
                                      const std::vector<EARLY_THREAD>& earlyThreads = {})
    {
        const std::string home = m_Root / "home";
        const GameFolders game = m_Game;
        const ChildResult child = RunInChild([&] {
            for (const char* name :
                 {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH",
                  "XAUTHORITY", "ICEAUTHORITY", "MESA_SHADER_CACHE_DIR", "ALSOFT_CONF", CONFINEMENT_SWITCH})
                ::unsetenv(name);
            ::setenv("HOME", home.c_str(), 1);
            ::setenv("DISPLAY", ":99", 1);
            for (const auto& [name, value] : environment)
                ::setenv(name, value, 1);
            if (hidden && !HideLandlock(*hidden))
                return std::vector<std::string>{"Landlock could not be hidden"};
            std::vector<std::unique_ptr<EarlyThread>> early;
            for (const EARLY_THREAD& thread : earlyThreads)
                early.push_back(std::make_unique<EarlyThread>(thread.name, thread.blocksSignals));
            std::vector<std::string> answers{DescribePlayerConfinement(ConfinePlayer(game, LOGGER))};
            const auto attempt = [&] {
                for (const std::string& answer : attempts())
                    answers.push_back(answer);
            };
            attempt();
            for (const std::unique_ptr<EarlyThread>& thread : early)
                thread->Run(attempt);
            return answers;
        });
        EXPECT_TRUE(child.exited);
        return child.answers;
    }

    TestFolder m_Root;
    GameFolders m_Game;
};

TEST_F(PlayerConfinementTest, ReadsTheGameAndOnlyTheHomeFilesALibraryNeeds)
{
    if (LandlockAbi() == 0)
        GTEST_SKIP() << "the kernel has no Landlock (or it is off): the player would play with its file gate alone";
    LogCapture log(LOGGER);
    const std::string root = m_Root.Path();
    const std::string cache = root + "/home/.cache";
    const std::vector<std::string> answers = Confined({{"XDG_CACHE_HOME", cache.c_str()}}, std::nullopt, [&] {
        return std::vector<std::string>{
            TryRead(root + "/game/ResourceScript.script"),
            TryWrite(root + "/game/json/5.json"),
            TryWrite(root + "/game/ResourceScript.script"),
            TryRead(root + "/outside/secret.txt"),
            // The X display's authority and the sound server's cookie are read; Mesa's
            // shader cache, made at the confinement, written.
            TryRead(root + "/home/.Xauthority"),
            TryRead(root + "/home/.config/pulse/cookie"),
            TryWrite(root + "/home/.cache/mesa_shader_cache/index"),
            // Nothing else of the home.
            TryRead(root + "/home/.ssh/id_ed25519"),
            TryRead(root + "/home/Documents/letter.txt"),
            TryList(root + "/home"),
            TryRead(root + "/home/.cache/browser/cookies"),
            TryWrite(root + "/home/.cache/new"),
            // The libraries are still there to load.
            TryRead("/etc/ld.so.cache"),
            TrySocket(AF_INET, SOCK_STREAM),
        };
    });
    const std::vector<std::string> expected{"ok",     "ok",     "EACCES", "EACCES", "ok",     "ok", "ok",
                                            "EACCES", "EACCES", "EACCES", "EACCES", "EACCES", "ok", "EACCES"};
    ASSERT_EQ(answers.size(), expected.size() + 1);
    EXPECT_NE(answers[0].find("confined by the kernel"), std::string::npos) << answers[0];
    EXPECT_EQ(std::vector<std::string>(answers.begin() + 1, answers.end()), expected);
    EXPECT_EQ(CountOf(log.Text(), "confined by the kernel"), 1u) << log.Text();
}

// Where the kernel has no Landlock, where Landlock fails, or where the switch is off,
// the gate alone keeps the player to its files; the socket filter holds without
// Landlock. Each is said once, a failure as an error.
TEST_F(PlayerConfinementTest, WithoutLandlockOrSwitchedOffThePlayerSaysSo)
{
    struct CASE {
        const char* name;
        std::optional<HIDDEN_LANDLOCK> hidden;
        const char* switchValue;
        const char* level;
        const char* line;
        const char* internetSocket;
    };
    const CASE cases[] = {
        {"a kernel without Landlock", HIDDEN_LANDLOCK::MISSING, nullptr, "WARN",
         "The kernel has no Landlock: the player plays with its file "
         "gate alone, and it makes no Internet socket",
         "EACCES"},
        {"Landlock failing", HIDDEN_LANDLOCK::FAILING, nullptr, "ERROR",
         "The player plays with its file gate alone, and it makes no Internet socket (not put in place: Landlock: "
         "the restriction: Operation not permitted)",
         "EACCES"},
        {"switched off", std::nullopt, "off", "WARN", "The player is not confined (VELTANE_CONFINEMENT=off)", "ok"},
        {"switched off without Landlock", HIDDEN_LANDLOCK::MISSING, "off", "WARN", "The player is not confined", "ok"},
    };
    const std::string secret = m_Root / "outside/secret.txt";
    for (const CASE& c : cases) {
        if (c.hidden == HIDDEN_LANDLOCK::FAILING && LandlockAbi() == 0) {
            std::printf("skipped \"%s\": the kernel has no Landlock (or it is off)\n", c.name);
            continue;
        }
        LogCapture log(LOGGER);
        std::vector<std::pair<const char*, const char*>> environment;
        if (c.switchValue != nullptr)
            environment.emplace_back(CONFINEMENT_SWITCH, c.switchValue);
        const std::vector<std::string> answers = Confined(environment, c.hidden, [&] {
            return std::vector<std::string>{TryRead(secret), TrySocket(AF_INET, SOCK_DGRAM)};
        });
        ASSERT_EQ(answers.size(), 3u) << c.name;
        EXPECT_EQ(answers[0].rfind(c.line, 0), 0u) << c.name << ": " << answers[0];
        EXPECT_EQ(answers[1], "ok") << c.name;
        EXPECT_EQ(answers[2], c.internetSocket) << c.name;
        EXPECT_EQ(CountOf(log.Text(), c.line), 1u) << c.name << ": " << log.Text();
        EXPECT_EQ(CountOf(log.Text(), std::string("[") + LOGGER + " : " + c.level + "]  - " + c.line), 1u)
            << c.name << ": " << log.Text();
    }
}

// Threads that ran before the player confined itself (a library's, started when it
// loads) are bound with it: at once from Landlock ABI 8 on, before that each by its own
// call, in the handler of a signal sent to it. One that blocks every signal, as
// log4cplus's pool does, can be reached only from ABI 8 on. Before, it stands outside
// the rules: the line, an error, names it and how many, and does not call the player
// confined.
TEST_F(PlayerConfinementTest, ThreadsThatRanBeforeAreBoundOrNamed)
{
    if (LandlockAbi() == 0)
        GTEST_SKIP() << "the kernel has no Landlock (or it is off): no rules to bind threads";
    struct CASE {
        const char* name;
        std::vector<EARLY_THREAD> threads;
        bool outside;                     // the last thread stands outside the rules
        std::string line;                 // its start
        std::vector<std::string> answers; // of the main thread, then of each thread
    };
    const bool signalsNeeded = LandlockAbi() < 8;
    const CASE cases[] = {
        {"a library's thread",
         {{"library", false}},
         false,
         "The player is confined by the kernel (Landlock ABI ",
         {"EACCES", "EACCES"}},
        {"and one that blocks every signal",
         {{"library", false}, {"blocker", true}},
         signalsNeeded,
         signalsNeeded ? "Landlock (ABI " + std::to_string(LandlockAbi()) +
                             ") binds 2 of the player's 3 threads: 1 stands outside its rules (1 named \"blocker\"), "
                             "kept to the game's files by the file gate alone, and it makes no Internet socket"
                       : "The player is confined by the kernel (Landlock ABI ",
         {"EACCES", "EACCES", signalsNeeded ? "ok" : "EACCES"}},
    };
    const std::string secret = m_Root / "outside/secret.txt";
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log(LOGGER);
        const std::vector<std::string> answers = Confined(
            {}, std::nullopt, [&] { return std::vector<std::string>{TryRead(secret)}; }, c.threads);
        ASSERT_EQ(answers.size(), c.answers.size() + 1);
        EXPECT_EQ(answers[0].rfind(c.line, 0), 0u) << answers[0];
        EXPECT_EQ(answers[0].find("confined") == std::string::npos, c.outside) << answers[0];
        EXPECT_EQ(std::vector<std::string>(answers.begin() + 1, answers.end()), c.answers);
        const std::string level = c.outside ? "ERROR" : "INFO";
        EXPECT_EQ(CountOf(log.Text(), "[" + std::string(LOGGER) + " : " + level + "]  - " + answers[0]), 1u)
            << log.Text();
    }
}

// Only the exact word turns it off: a typo leaves the player confined.
TEST_F(PlayerConfinementTest, OtherSwitchValuesKeepThePlayerConfined)
{
    for (const char* value : {"0", "OFF", "no", ""}) {
        const std::vector<std::string> answers =
            Confined({{CONFINEMENT_SWITCH, value}}, std::nullopt, [] { return std::vector<std::string>{}; });
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].find("not confined"), std::string::npos) << value << ": " << answers[0];
    }
}

// A display over TCP is named with its port where Landlock keeps TCP to it, and with
// why TCP goes anywhere where it does not: a kernel without its TCP rules, or Landlock
// failing on one that has them.
TEST_F(PlayerConfinementTest, ADisplayOverTcpIsNamedWithItsPort)
{
    const bool tcpRules = LandlockAbi() >= 4;
    const std::string anywhere = "but TCP, which its X display needs, to any address and port (";
    const std::pair<std::optional<HIDDEN_LANDLOCK>, std::string> cases[] = {
        {std::nullopt,
         tcpRules ? "but TCP to port 6010, its X display's" : anywhere + "the kernel has no Landlock rules for TCP)"},
        {HIDDEN_LANDLOCK::MISSING, anywhere + "the kernel has no Landlock rules for TCP)"},
        {HIDDEN_LANDLOCK::FAILING, tcpRules ? anywhere + "Landlock, whose rules would keep it to that port, is not "
                                                         "in place)"
                                            : anywhere + "the kernel has no Landlock rules for TCP)"},
    };
    for (const auto& [hidden, line] : cases) {
        const std::vector<std::string> answers =
            Confined({{"DISPLAY", "localhost:10.0"}}, hidden, [] { return std::vector<std::string>{}; });
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_NE(answers[0].find(line), std::string::npos) << answers[0];
    }
}

// A name that names no display opens no TCP port: ":1:2:191" is no display on port 6191.
TEST_F(PlayerConfinementTest, AMalformedDisplayNameOpensNoTcpPort)
{
    const std::vector<std::string> answers = Confined({{"DISPLAY", ":1:2:191"}}, std::nullopt, [] {
        return std::vector<std::string>{TrySocket(AF_INET, SOCK_STREAM)};
    });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].find("TCP"), std::string::npos) << answers[0];
    EXPECT_EQ(answers[1], "EACCES");
}

// The sound server's client finds the folders it would make (its configuration and its
// runtime folder) made, for its user only, and may read them: it has nothing to make
// and nothing to say.
TEST_F(PlayerConfinementTest, TheSoundClientsFoldersAreMadeAndRead)
{
    if (LandlockAbi() == 0)
        GTEST_SKIP() << "the kernel has no Landlock (or it is off): the sound client makes its folders itself";
    std::filesystem::remove_all(m_Root / "home/.config");
    std::filesystem::create_directories(m_Root / "run");
    const std::string root = m_Root.Path();
    const std::string run = root + "/run";
    const std::vector<std::string> answers = Confined({{"XDG_RUNTIME_DIR", run.c_str()}}, std::nullopt, [&] {
        std::vector<std::string> tries;
        for (const std::string& folder : {root + "/home/.config/pulse", run + "/pulse"}) {
            struct stat status {};
            tries.push_back(TryList(folder));
            tries.push_back(::stat(folder.c_str(), &status) == 0 ? std::to_string(status.st_mode & 0777) : "none");
            tries.push_back(TryWrite(folder + "/cookie"));
        }
        return tries;
    });
    const std::string userOnly = std::to_string(0700);
    const std::vector<std::string> expected{"ok", userOnly, "EACCES", "ok", userOnly, "EACCES"};
    ASSERT_EQ(answers.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(answers.begin() + 1, answers.end()), expected);
}

// Without a session's runtime folder the client would make one in /tmp, linked from its
// configuration folder: it is pointed at its configuration folder instead, unless the
// environment names a runtime folder or such a link to a folder is there from before.
TEST_F(PlayerConfinementTest, TheSoundClientIsPointedAtAFolderOnlyWhereItHasNone)
{
    // What the configuration folder holds by the runtime link's name.
    enum class RUNTIME_ENTRY { NONE, LINK, DANGLING_LINK, LINK_TO_FILE, PLAIN_FILE };
    struct CASE {
        const char* name;
        std::vector<std::pair<std::string, std::string>> environment;
        RUNTIME_ENTRY runtimeEntry;
        std::string runtimeFolder; // PULSE_RUNTIME_PATH afterwards, "" for none
    };
    const std::string root = m_Root.Path();
    const std::string home = root + "/home";
    const CASE cases[] = {
        {"a session", {{"XDG_RUNTIME_DIR", root + "/run"}}, RUNTIME_ENTRY::NONE, ""},
        {"a runtime folder of the user's choice",
         {{"PULSE_RUNTIME_PATH", root + "/sound"}},
         RUNTIME_ENTRY::NONE,
         root + "/sound"},
        {"no session", {}, RUNTIME_ENTRY::NONE, home + "/.config/pulse"},
        {"no session, the configuration elsewhere",
         {{"XDG_CONFIG_HOME", root + "/settings"}},
         RUNTIME_ENTRY::NONE,
         root + "/settings/pulse"},
        {"no session, and a link a server without one left", {}, RUNTIME_ENTRY::LINK, ""},
        {"no session, and a link whose folder a reboot took",
         {},
         RUNTIME_ENTRY::DANGLING_LINK,
         home + "/.config/pulse"},
        {"no session, and a link to a file", {}, RUNTIME_ENTRY::LINK_TO_FILE, home + "/.config/pulse"},
        {"no session, and a file by the link's name", {}, RUNTIME_ENTRY::PLAIN_FILE, home + "/.config/pulse"},
    };
    const std::string entry = home + "/.config/pulse/0123-runtime";
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(entry);
        switch (c.runtimeEntry) {
        case RUNTIME_ENTRY::NONE:
            break;
        case RUNTIME_ENTRY::LINK:
            std::filesystem::create_directory_symlink(root + "/outside", entry);
            break;
        case RUNTIME_ENTRY::DANGLING_LINK:
            std::filesystem::create_directory_symlink(root + "/gone", entry);
            break;
        case RUNTIME_ENTRY::LINK_TO_FILE:
            std::filesystem::create_symlink(root + "/outside/secret.txt", entry);
            break;
        case RUNTIME_ENTRY::PLAIN_FILE:
            WriteWholeFile(entry, "text");
            break;
        }
        const ChildResult child = RunInChild([&] {
            for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH"})
                ::unsetenv(name);
            ::setenv("HOME", home.c_str(), 1);
            for (const auto& [name, value] : c.environment)
                ::setenv(name.c_str(), value.c_str(), 1);
            SystemEnvironment environment = SystemEnvironment::Current();
            GiveSoundClientARuntimeFolder(environment);
            const char* pointed = std::getenv("PULSE_RUNTIME_PATH");
            return std::vector<std::string>{pointed != nullptr ? pointed : "", environment.soundRuntimePath};
        });
        ASSERT_TRUE(child.exited);
        const std::vector<std::string> expected{c.runtimeFolder, c.runtimeFolder};
        EXPECT_EQ(child.answers, expected);
    }
}

} // namespace
