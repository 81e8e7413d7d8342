// A program that writes one line to each logger named on its command line, through the
// log start-up every program of the system shares: the log folder tests copy it into
// a game folder of their own making and look where the lines went.
#include "VeltaneLogSystem.h"

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        VELTANE_LOG_INFO(argv[i], "a line of %s", argv[i]);
    return 0;
}
