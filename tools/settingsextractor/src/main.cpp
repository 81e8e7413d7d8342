// SettingsExtractor <input JSON file> <output file> <settings, e.g. "0,1"> [--progress]
//
// Keeps the members of the input document whose "setting" is one of the listed
// numbers and writes them as styled JSON to the output file. The editor starts it
// detached, so every failure also ends with a non-zero exit status for callers
// that do look, and the output is only opened once the input has been read and
// parsed: a bad input never empties an existing output. With "--progress" it says each
// step as it begins on standard error.

#include "Console.h"
#include "DocumentFiles.h"
#include "DocumentParser.h"
#include "SettingList.h"
#include "SettingsFilter.h"
#include "StyledJsonText.h"

#include <cstdlib>
#include <string>

namespace {

// "Opening failed", the message callers already know, in UTF-8.
constexpr const char* kOpenFailed = u8"打开失败\n";

} // namespace

int main(int argc, char** argv)
{
    using namespace ns_zarn;

    PrintText("\n");
    PrintText("\n");
    if (argc < 4) {
        PrintText("Usage: SettingsExtractor <input JSON file> <output file> <settings, e.g. 0,1> [--progress]\n");
        return EXIT_FAILURE;
    }
    const std::string inputPath = argv[1];
    const std::string outputPath = argv[2];
    const std::vector<int32_t> settings = ParseSettingList(argv[3]);
    const bool sayingSteps = argc > 4 && std::string(argv[4]) == "--progress";
    const auto begin = [sayingSteps](Step step) {
        if (sayingSteps)
            PrintStep(step);
    };

    begin(Step::Reading);
    std::string text;
    if (!ReadWholeFile(inputPath, text)) {
        PrintText(kOpenFailed);
        return EXIT_FAILURE;
    }
    if (NameSameFile(inputPath, outputPath)) {
        PrintText("The input and the output are the same file: nothing written.\n");
        return EXIT_FAILURE;
    }

    begin(Step::Parsing);
    Json::Value root;
    std::string errors;
    if (!ParseDocument(text, root, errors)) {
        // The "%s" is part of the message as callers know it, not a placeholder.
        PrintText("Failed to parse input file: << \n%s\n\n" + errors + "\n");
        return EXIT_FAILURE;
    }
    if (!root.isObject() && !root.isNull()) {
        PrintText("The root of the input is not an object: nothing written.\n");
        return EXIT_FAILURE;
    }

    begin(Step::Choosing);
    KeepChosenSettings(root, settings);

    begin(Step::Writing);
    switch (WriteWholeFile(outputPath, StyledJsonText(root))) {
    case WriteResult::Written:
        return EXIT_SUCCESS;
    case WriteResult::CannotOpen:
        PrintText(kOpenFailed);
        break;
    case WriteResult::IsALink:
        PrintText("The output is a symbolic link: nothing written.\n");
        break;
    case WriteResult::WriteFailed:
        PrintText("Writing the output file failed.\n");
        break;
    }
    return EXIT_FAILURE;
}
