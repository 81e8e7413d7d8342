#include "ProgramValidator.h"

#include "TestFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace ns_zarn::test {

namespace {
// Starts the program with the given arguments (no shell), its output going to
// logPath; returns its exit status, or -1 when it could not be started.
int RunProgram(const std::vector<std::string>& arguments, const std::string& logPath)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
} // namespace

bool ProgramValidator::Available()
{
    return std::string(GLSLANG_VALIDATOR_PATH).size() > 0;
}

ProgramValidator::Result ProgramValidator::Check(ShaderManager::ENUM_SHADER_LANGUAGE language, bool vertexStage,
                                                 const std::string& program, const std::string& folder)
{
    const bool hlsl =
        language == ShaderManager::SHADER_LANGUAGE_HLSL || language == ShaderManager::SHADER_LANGUAGE_HLSL10;
    const std::string stage = vertexStage ? "vert" : "frag";
    const std::string file = folder + "/program." + (hlsl ? "hlsl" : stage);
    const std::string log = folder + "/validator.log";
    Result result;
    if (!WriteWholeFile(file, program)) {
        result.log = "cannot write " + file;
        return result;
    }
    std::vector<std::string> arguments = {GLSLANG_VALIDATOR_PATH};
    if (hlsl)
        arguments.insert(arguments.end(), {"-V", "-D", "-e", "main", "-S", stage, "-o", folder + "/program.spv"});
    arguments.push_back(file);
    const int status = RunProgram(arguments, log);
    result.accepted = status == 0;
    result.log = ReadWholeFile(log);
    return result;
}

} // namespace ns_zarn::test
