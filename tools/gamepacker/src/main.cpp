// VeltaneGamePacker <editor folder> <game json folder> <destination folder> <resources: 0|1> <replace: 0|1>
//
// Packs a game for the game player: the folder destination/<game> receives a copy of
// the game's "json" folder and, with resources 1, the editor folder's resource manager
// script "ResourceScript.script" with every resource file it names, at the same
// places, the general game's pages (the folder "ui/game"), and the game player
// beside the editor with the plug-in it loads. With
// replace 1 an existing package that the packer made for the game is replaced, with 0
// it is left alone and packing fails; anything else under the name is never replaced.
// A destination where the package would lie inside, or take the place of, the
// project's or the editor's folder is refused. The package is written into a temporary folder and
// renamed into place at the end, so a failure leaves the destination as it was, and a
// kill the old package or the new one (see PackageWriter.h). The
// editor starts it with "1" and "1". The usage and the packed package are said on
// standard output; what was left out, and failures, on standard error. Every failure
// ends with a non-zero exit status.

#include "PackageContents.h"
#include "PackageWriter.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int EXIT_USAGE = 2;

void Print(const std::string& text, std::FILE* stream = stdout)
{
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}

// "0" or "1" into flag; false for anything else.
bool ReadFlag(const char* text, bool& flag)
{
    const std::string value = text;
    flag = value == "1";
    return value == "0" || value == "1";
}

} // namespace

int main(int argc, char** argv)
{
    using namespace ns_zarn;

    // The editor that started the pack watches its output, but may quit first: the
    // messages then go nowhere, and the pack goes on.
    std::signal(SIGPIPE, SIG_IGN);

    bool withResources = false;
    bool replace = false;
    if (argc != 6 || !ReadFlag(argv[4], withResources) || !ReadFlag(argv[5], replace)) {
        Print("Usage: VeltaneGamePacker <editor folder> <game json folder> <destination folder> <resources: 0|1> "
              "<replace: 0|1>\n");
        return EXIT_USAGE;
    }

    PackageContents contents;
    std::filesystem::path package;
    std::string error;
    const bool read = ReadPackageContents(argv[1], argv[2], withResources, contents, error);
    for (const std::string& note : contents.notes)
        Print("VeltaneGamePacker: " + note + "\n", stderr);
    if (!read || !WritePackage(contents, argv[3], replace, package, error)) {
        Print("VeltaneGamePacker: " + error + "; nothing was packed.\n", stderr);
        return EXIT_FAILURE;
    }
    Print("VeltaneGamePacker: packed " + contents.name + " into " + package.string() + "\n");
    return EXIT_SUCCESS;
}
