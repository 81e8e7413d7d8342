// A program that writes one line to each logger named on its command line, through the
// log start-up every program of the system shares: the log folder tests copy it into
// a game folder of their own making and look where the lines went. An argument
// "refuse:<logger>:<count>" has the file gate's refusals of count paths
// ("/refused/0", ...) said under the logger instead, each path twice.
#include "FileGate.h"
#include "VeltaneLogSystem.h"

#include <string>

int main(int argc, char** argv)
{
    const std::string refuse = "refuse:";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.compare(0, refuse.size(), refuse) != 0) {
            VELTANE_LOG_INFO(argv[i], "a line of %s", argv[i]);
            continue;
        }
        const size_t colon = argument.rfind(':');
        const std::string logger = argument.substr(refuse.size(), colon - refuse.size());
        const int count = std::stoi(argument.substr(colon + 1));
        for (int again = 0; again < 2; ++again)
            for (int path = 0; path < count; ++path) {
                const std::string refused = "/refused/" + std::to_string(path);
                ns_zarn::FileGate::SayRefusal(logger, refused, "%s is refused", refused.c_str());
            }
    }
    return 0;
}
