// A program that writes one line to each logger named on its command line, through the
// log start-up every program of the system shares: the log folder tests copy it into
// a game folder of their own making and look where the lines went. An argument
// "refuse:<logger>:<count>" has the file gate's refusals of count paths
// ("/refused/0", ...) said under the logger instead, each path twice;
// "warn:<logger>:<count>" logs count warnings ("warning 0", ...) under it, each twice;
// "say:<logger>" has the line said whatever the configuration (LogOrSay); "echo"
// turns on the echo of errors and unfiled warnings, as the players do.
#include "FileGate.h"
#include "LogErrorEcho.h"
#include "VeltaneLogSystem.h"

#include <string>

namespace {

// The logger and the count of an argument "<kind>:<logger>[:<count>]".
void Split(const std::string& argument, size_t kind, std::string& logger, int& count)
{
    const size_t colon = argument.find(':', kind);
    logger = argument.substr(kind, colon == std::string::npos ? std::string::npos : colon - kind);
    count = colon == std::string::npos ? 1 : std::stoi(argument.substr(colon + 1));
}

bool Starts(const std::string& argument, const std::string& kind)
{
    return argument.compare(0, kind.size(), kind) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    using ns_zarn::VeltaneLogSystem;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        std::string logger;
        int count = 0;
        if (argument == "echo") {
            ns_zarn::EchoLoggedErrorsToStandardError(true);
        } else if (Starts(argument, "say:")) {
            Split(argument, 4, logger, count);
            VeltaneLogSystem::LogOrSay(VeltaneLogSystem::INFO_LEVEL, logger, "a said line of %s", logger.c_str());
        } else if (Starts(argument, "warn:")) {
            Split(argument, 5, logger, count);
            for (int again = 0; again < 2; ++again)
                for (int warning = 0; warning < count; ++warning)
                    VELTANE_LOG_WARNING(logger, "warning %d", warning);
        } else if (Starts(argument, "refuse:")) {
            Split(argument, 7, logger, count);
            for (int again = 0; again < 2; ++again)
                for (int path = 0; path < count; ++path) {
                    const std::string refused = "/refused/" + std::to_string(path);
                    ns_zarn::FileGate::SayRefusal(logger, refused, "%s is refused", refused.c_str());
                }
        } else {
            VELTANE_LOG_INFO(argv[i], "a line of %s", argv[i]);
        }
    }
    return 0;
}
