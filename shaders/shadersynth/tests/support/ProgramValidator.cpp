// Test helper: checks generated programs with glslangValidator.
#include "ProgramValidator.h"

#include "TestFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <vector>

// Passed to posix_spawn so the validator runs with the test process's own environment.
extern char** environ;

namespace ns_zarn::test {

namespace {
// Starts the program with the given arguments (no shell), its output going to
// logPath; returns its exit status, or -1 when it could not be started.
int RunProgram(const std::vector<std::string>& arguments, const std::string& logPath)
{
    // The argument pointers borrow from the caller's strings, which outlive the spawn. The list
    // ends with the null pointer that posix_spawn requires.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output goes to the log and truncates the previous run's text. A new log is created
    // with mode 0600.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error is joined to the same log, so error messages land beside the rest of the
    // output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Unlike posix_spawnp, posix_spawn does not search PATH, so the first argument must be the
    // validator's path.
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    // A child ended by a signal, or a failed wait, gives -1 just like a failed start, and callers
    // count that as not accepted.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Writes each program to its file, runs the validator with the arguments and the
// files, and collects its verdict and output.
ProgramValidator::Result Validate(const std::vector<std::string>& arguments,
                                  const std::vector<std::pair<std::string, std::string>>& files,
                                  const std::string& folder)
{
    ProgramValidator::Result result;
    std::vector<std::string> command = {GLSLANG_VALIDATOR_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    for (const auto& [file, program] : files) {
        // Files are written before the run. The first file that cannot be written ends the call
        // with accepted false and a log naming it.
        if (!WriteWholeFile(file, program)) {
            result.log = "cannot write " + file;
            return result;
        }
        command.push_back(file);
    }
    // Every run in a folder shares this log and overwrites it, so the log is read back right after
    // its own run.
    const std::string log = folder + "/validator.log";
    result.accepted = RunProgram(command, log) == 0;
    result.log = ReadWholeFile(log);
    return result;
}
} // namespace

bool ProgramValidator::Available()
{
    // The macro is set by the build; an empty value means no validator was found.
    return std::string(GLSLANG_VALIDATOR_PATH).size() > 0;
}

bool ProgramValidator::IsHlsl(ShaderManager::ENUM_SHADER_LANGUAGE language)
{
    return language == ShaderManager::SHADER_LANGUAGE_HLSL || language == ShaderManager::SHADER_LANGUAGE_HLSL10;
}

ProgramValidator::Result ProgramValidator::Check(ShaderManager::ENUM_SHADER_LANGUAGE language, bool vertexStage,
                                                 const std::string& program, const std::string& folder)
{
    // The stage name serves as the GLSL file extension, from which glslangValidator picks the
    // stage, and as the -S argument for HLSL.
    const std::string stage = vertexStage ? "vert" : "frag";
    if (!IsHlsl(language))
        return Validate({}, {{folder + "/program." + stage, program}}, folder);
    // HLSL is compiled to SPIR-V (-V) as HLSL input (-D), with entry point main (-e), for the
    // given stage (-S). The binary goes to the scratch folder.
    return Validate({"-V", "-D", "-e", "main", "-S", stage, "-o", folder + "/program.spv"},
                    {{folder + "/program.hlsl", program}}, folder);
}

ProgramValidator::Result ProgramValidator::Link(ShaderManager::ENUM_SHADER_LANGUAGE language, const std::string& vertex,
                                                const std::string& fragment, const std::string& folder)
{
    if (IsHlsl(language))
        return Result{false, "only GLSL and GLSL ES programs are linked"};
    return Validate({"-l"}, {{folder + "/program.vert", vertex}, {folder + "/program.frag", fragment}}, folder);
}

ProgramValidator::Result ProgramValidator::CheckPair(ShaderManager::ENUM_SHADER_LANGUAGE language,
                                                     const std::string& vertex, const std::string& fragment,
                                                     const std::string& folder)
{
    // Starts accepted so that HLSL, which is never linked, is judged by the two stage checks
    // alone.
    Result linked{true, ""};
    if (!IsHlsl(language)) {
        linked = Link(language, vertex, fragment, folder);
        // A passing link returns its own log, and no stage is checked alone.
        if (linked.accepted)
            return linked;
    }
    // For GLSL this point is reached only after a failed link, so the pair's result is false even
    // when both stages compile on their own, as with a type mismatch between the stages. Both
    // checks rewrite the same files and log.
    const Result vertexResult = Check(language, true, vertex, folder);
    const Result fragmentResult = Check(language, false, fragment, folder);
    Result result;
    result.accepted = vertexResult.accepted && fragmentResult.accepted && linked.accepted;
    result.log = "--- vertex stage:\n" + vertexResult.log + "\n--- fragment stage:\n" + fragmentResult.log;
    if (!IsHlsl(language))
        result.log += "\n--- link:\n" + linked.log;
    return result;
}

} // namespace ns_zarn::test
