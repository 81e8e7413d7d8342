// Runs the built SettingsExtractor on small files and compares its console text,
// its exit status and the exact text of the output file.

#include "ProgramRun.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace ns_zarn::test {
namespace {

// The macro names the program every test runs.
const std::string kProgram = SETTINGS_EXTRACTOR_PROGRAM;
// The program always begins with two line breaks.
const std::string kLead = "\n\n";
// These are the same bytes as the program's open-failure message. They are compared byte for byte,
// never decoded.
const std::string kOpenFailed = u8"打开失败\n";
// The "%s" is literal text the program prints. After it comes the reader's report and one more
// line break.
const std::string kParseFailed = "Failed to parse input file: << \n%s\n\n";

// Members a, b and c with the settings 0, 2 and 1, not in name order.
const std::string kThreeSettings = R"({"b": {"setting": 2}, "c": {"setting": 1}, "a": {"setting": 0}})";
// Expected output files are exact text: 3 spaces of indentation per level, " : " between name and
// value, and one final line break.
const std::string kOnlyA = R"({
   "a" : {
      "setting" : 0
   }
}
)";
const std::string kOnlyB = R"({
   "b" : {
      "setting" : 2
   }
}
)";
const std::string kOnlyC = R"({
   "c" : {
      "setting" : 1
   }
}
)";
// "a" is written before "b" although the input lists "b" first, because the output is in name
// order.
const std::string kAAndB = R"({
   "a" : {
      "setting" : 0
   },
   "b" : {
      "setting" : 2
   }
}
)";
const std::string kAAndC = R"({
   "a" : {
      "setting" : 0
   },
   "c" : {
      "setting" : 1
   }
}
)";

// One run of the program over one input document, a settings list and the exact console text and
// output file it must produce.
struct FilterCase {
    const char* name;
    std::string input;
    std::string settings;
    std::string console; // after the two leading line breaks
    std::string output;
};

// Lets googletest show a failing case by its name rather than by its bytes.
void PrintTo(const FilterCase& filterCase, std::ostream* stream)
{
    *stream << filterCase.name;
}

class FilteredDocument : public ::testing::TestWithParam<FilterCase> {};

// Each case runs the built program in a fresh folder and compares its exit status, its console
// text and the whole output file.
TEST_P(FilteredDocument, WritesExactlyTheKeptMembers)
{
    const FilterCase& filterCase = GetParam();
    TestFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "2.json", filterCase.input));

    // Three arguments only, so no step lines are asked for.
    const ProgramResult result =
        RunProgram(kProgram, {folder / "2.json", folder / "settingData.js", filterCase.settings});

    EXPECT_EQ(result.exitStatus, 0);
    // The console must hold the two leading line breaks followed by exactly the expected messages.
    // Most cases expect none.
    EXPECT_EQ(result.console, kLead + filterCase.console);
    EXPECT_EQ(ReadWholeFile(folder / "settingData.js"), filterCase.output);
}

// Each list is read as the program reads it. "2," gives 2 and 0 (members b and a), ",2" gives 0
// and 2, "" and "x" give 0, "1;2" stops at ";" and gives 1, and "5" matches nothing, so the output
// is "{}\n".
INSTANTIATE_TEST_SUITE_P(
    SettingLists, FilteredDocument,
    ::testing::Values(FilterCase{"KeepsListedSettingsOnly", kThreeSettings, "0,1", "", kAAndC},
                      FilterCase{"DuplicatesInListAreHarmless", kThreeSettings, "2,2", "", kOnlyB},
                      FilterCase{"TrailingCommaAddsZero", kThreeSettings, "2,", "", kAAndB},
                      FilterCase{"LeadingCommaAddsZero", kThreeSettings, ",2", "", kAAndB},
                      FilterCase{"EmptyListMeansZero", kThreeSettings, "", "", kOnlyA},
                      FilterCase{"ListWithoutDigitsMeansZero", kThreeSettings, "x", "", kOnlyA},
                      FilterCase{"SpacesBeforeNumberSkipped", kThreeSettings, " \t2", "", kOnlyB},
                      FilterCase{"DigitsEndAtFirstOtherCharacter", kThreeSettings, "1;2", "", kOnlyC},
                      FilterCase{"PlusSignRead", kThreeSettings, "+1", "", kOnlyC},
                      FilterCase{"EveryMemberRemovedGivesEmptyObject", kThreeSettings, "5", "", "{}\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Members at both ends of the 32-bit range and at zero, for lists whose numbers saturate.
const std::string kLimits =
    R"({"max": {"setting": 2147483647}, "min": {"setting": -2147483648}, "zero": {"setting": 0}})";

// A digit run beyond 32 bits stays at the nearest bound rather than wrapping
// (4294967296 would wrap to 0).
INSTANTIATE_TEST_SUITE_P(LongDigitRuns, FilteredDocument,
                         ::testing::Values(FilterCase{"PositiveSaturates", kLimits, "99999999999999999999999", "", R"({
   "max" : {
      "setting" : 2147483647
   }
}
)"},
                                           FilterCase{"JustAbove32BitsSaturates", kLimits, "4294967296", "", R"({
   "max" : {
      "setting" : 2147483647
   }
}
)"},
                                           FilterCase{"NegativeSaturates", kLimits, "-99999999999999999999999", "", R"({
   "min" : {
      "setting" : -2147483648
   }
}
)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each kind of "setting" is compared with the list. true counts as 1 and false as 0. Reals are cut
// toward zero: with "1,0", 1.9 and -0.5 are kept while 2.5 (2) and -1.5 (-1) are not, and with
// "-1" only -1.5 matches. The string "1" counts as nothing. Members whose "setting" is missing,
// null, an array or an object are dropped without any console text.
INSTANTIATE_TEST_SUITE_P(
    SettingValues, FilteredDocument,
    ::testing::Values(FilterCase{"TrueIsOne", R"({"t": {"setting": true}, "f": {"setting": false}})", "1", "", R"({
   "t" : {
      "setting" : true
   }
}
)"},
                      FilterCase{"FalseIsZero", R"({"t": {"setting": true}, "f": {"setting": false}})", "0", "", R"({
   "f" : {
      "setting" : false
   }
}
)"},
                      FilterCase{"RealsCutTowardZero",
                                 R"({"up": {"setting": 1.9}, "down": {"setting": -0.5}, "two": {"setting": 2.5},
                   "neg": {"setting": -1.5}})",
                                 "1,0", "", R"({
   "down" : {
      "setting" : -0.5
   },
   "up" : {
      "setting" : 1.8999999999999999
   }
}
)"},
                      FilterCase{"NegativeRealCutTowardZero",
                                 R"({"down": {"setting": -0.5}, "neg": {"setting": -1.5}, "lower": {"setting": -2.5}})",
                                 "-1", "", R"({
   "neg" : {
      "setting" : -1.5
   }
}
)"},
                      FilterCase{"StringOneMatchesNothing", R"({"text": {"setting": "1"}, "number": {"setting": 1}})",
                                 "1", "", R"({
   "number" : {
      "setting" : 1
   }
}
)"},
                      FilterCase{"MembersWithoutUsableSettingRemoved",
                                 R"({"none": {"value": 0}, "nul": {"setting": null}, "arr": {"setting": [0]},
                   "obj": {"setting": {"v": 0}}, "empty": null, "kept": {"setting": 0}})",
                                 "0", "", R"({
   "kept" : {
      "setting" : 0
   }
}
)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Members that are not objects, and settings beyond 32 bits, are removed with a
// message; the run still succeeds with the rest.
INSTANTIATE_TEST_SUITE_P(
    UnusualMembers, FilteredDocument,
    ::testing::Values(FilterCase{"MemberNotAnObject",
                                 R"({"number": 5, "list": [0], "text": "0", "kept": {"setting": 0}})", "0",
                                 "Member \"list\" is not an object: removed.\n"
                                 "Member \"number\" is not an object: removed.\n"
                                 "Member \"text\" is not an object: removed.\n",
                                 R"({
   "kept" : {
      "setting" : 0
   }
}
)"},
                      FilterCase{"SettingOutside32Bits",
                                 R"({"big": {"setting": 2147483648}, "small": {"setting": -2147483649},
                   "huge": {"setting": 18446744073709551615}, "far": {"setting": 3e10},
                   "edge": {"setting": 2147483647.5},
                   "max": {"setting": 2147483647}, "min": {"setting": -2147483648}})",
                                 "2147483647,-2147483648",
                                 "Member \"big\" has a \"setting\" outside the 32-bit range: removed.\n"
                                 "Member \"far\" has a \"setting\" outside the 32-bit range: removed.\n"
                                 "Member \"huge\" has a \"setting\" outside the 32-bit range: removed.\n"
                                 "Member \"small\" has a \"setting\" outside the 32-bit range: removed.\n",
                                 R"({
   "edge" : {
      "setting" : 2147483647.5
   },
   "max" : {
      "setting" : 2147483647
   },
   "min" : {
      "setting" : -2147483648
   }
}
)"},
                      FilterCase{"NameInMessageIsEscaped", "{\"line\\nbreak\": 1, \"kept\": {\"setting\": 0}}", "0",
                                 "Member \"line\\nbreak\" is not an object: removed.\n", R"({
   "kept" : {
      "setting" : 0
   }
}
)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole documents check the text layout. A null root is written as "null\n". Comments are dropped.
// Names sort by bytes ("10" < "2" < "B" < "a" < "b" < "é", whose first UTF-8 byte is above "b").
// Arrays are tested at the margin, and escapes in both names and values.
INSTANTIATE_TEST_SUITE_P(
    DocumentText, FilteredDocument,
    ::testing::Values(
        FilterCase{"NullRootWritesNull", "null", "0", "", "null\n"},
        FilterCase{"CommentsAcceptedAndDropped", R"(// settings of the test run
{
   /* the first */ "b" : { "setting" : 1 }, // trailing
   "a" : { "setting" : 0, "note" : "kept" } /* after */
}
// end
)",
                   "0,1", "", R"({
   "a" : {
      "note" : "kept",
      "setting" : 0
   },
   "b" : {
      "setting" : 1
   }
}
)"},
        FilterCase{"NamesInByteOrder",
                   u8R"({"b": {"setting": 0}, "B": {"setting": 0}, "2": {"setting": 0}, "10": {"setting": 0},
                     "é": {"setting": 0}, "a": {"setting": 0, "z": 1, "Z": 2, "10": 3, "9": 4}})",
                   "0", "", u8R"({
   "10" : {
      "setting" : 0
   },
   "2" : {
      "setting" : 0
   },
   "B" : {
      "setting" : 0
   },
   "a" : {
      "10" : 3,
      "9" : 4,
      "Z" : 2,
      "setting" : 0,
      "z" : 1
   },
   "b" : {
      "setting" : 0
   },
   "é" : {
      "setting" : 0
   }
}
)"},
        // "[ " + 9 x "abc" + "abcd" + ", " separators + " ]" is 73 characters: one line;
        // one character more reaches the margin of 74 and spreads the array out.
        FilterCase{"ArraysAtTheMargin",
                   R"({"m": {"setting": 0,
                   "short": ["abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abcd"],
                   "long": ["abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abcde"],
                   "flat": [[], {}, null, true, 1.5, "x"],
                   "nested": [[1], {}],
                   "objects": [{"k": 1}, {"k": [2, 3]}],
                   "empty": []}})",
                   "0", "", R"({
   "m" : {
      "empty" : [],
      "flat" : [ [], {}, null, true, 1.5, "x" ],
      "long" : [
         "abc",
         "abc",
         "abc",
         "abc",
         "abc",
         "abc",
         "abc",
         "abc",
         "abc",
         "abcde"
      ],
      "nested" : [
         [ 1 ],
         {}
      ],
      "objects" : [
         {
            "k" : 1
         },
         {
            "k" : [ 2, 3 ]
         }
      ],
      "setting" : 0,
      "short" : [ "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abc", "abcd" ]
   }
}
)"},
        FilterCase{"TwentyFourDigitsReachTheMargin",
                   R"({"m": {"setting": 0,
                   "a": [1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2,3],
                   "b": [1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1,2,3,4]}})",
                   "0", "", R"({
   "m" : {
      "a" : [ 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3 ],
      "b" : [
         1,
         2,
         3,
         4,
         5,
         6,
         7,
         8,
         9,
         0,
         1,
         2,
         3,
         4,
         5,
         6,
         7,
         8,
         9,
         0,
         1,
         2,
         3,
         4
      ],
      "setting" : 0
   }
}
)"},
        // Only the quote, the backslash and bytes below 32 are escaped (upper-case hex);
        // "/", DEL and bytes above 127 pass unchanged, \u escapes come out as UTF-8.
        FilterCase{
            "Escapes",
            "{\"e\\tname\": {\"setting\": 0,"
            " \"s\": \"q\\\"b\\\\s\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f \xc3\xa9 \\u00e9 \\ud83d\\ude00 \xff\"}}",
            "0", "",
            "{\n"
            "   \"e\\tname\" : {\n"
            "      \"s\" : \"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001F\x7f \xc3\xa9 \xc3\xa9 \xf0\x9f\x98\x80 \xff\",\n"
            "      \"setting\" : 0\n"
            "   }\n"
            "}\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Inputs the program refuses: it says why, exits with a failure status and leaves
// an existing output file as it was.
struct RefusedCase {
    const char* name;
    std::string input;
    std::string console; // after the two leading line breaks
};

void PrintTo(const RefusedCase& refusedCase, std::ostream* stream)
{
    *stream << refusedCase.name;
}

class RefusedInput : public ::testing::TestWithParam<RefusedCase> {};

// A refused input must leave the existing output "previous\n" unchanged and end with a failure
// status.
TEST_P(RefusedInput, FailsAndLeavesOutputUntouched)
{
    const RefusedCase& refusedCase = GetParam();
    TestFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "2.json", refusedCase.input));
    ASSERT_TRUE(WriteWholeFile(folder / "settingData.js", "previous\n"));

    const ProgramResult result = RunProgram(kProgram, {folder / "2.json", folder / "settingData.js", "0,1"});

    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(result.console, kLead + refusedCase.console);
    EXPECT_EQ(ReadWholeFile(folder / "settingData.js"), "previous\n");
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RefusedInput,
    ::testing::Values(
        RefusedCase{"EmptyInput", "",
                    kParseFailed + "* Line 1, Column 1\n  Syntax error: value, object or array expected.\n\n"},
        RefusedCase{"SyntaxError", R"({"a" : {"setting" : 0}, })",
                    kParseFailed + "* Line 1, Column 25\n  Missing '}' or object member name\n\n"},
        RefusedCase{"NestedTooDeeply", std::string(5000, '[') + std::string(5000, ']'),
                    kParseFailed + "Exceeded stackLimit in readValue().\n\n"},
        RefusedCase{"RootIsArray", R"([{"setting": 0}])", "The root of the input is not an object: nothing written.\n"},
        RefusedCase{"RootIsNumber", "0", "The root of the input is not an object: nothing written.\n"},
        RefusedCase{"RootIsString", R"("0")", "The root of the input is not an object: nothing written.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero, one or two arguments are all too few. Each prints the usage line and fails.
class CommandLine : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CommandLine, FewerThanThreeArgumentsPrintUsage)
{
    const ProgramResult result = RunProgram(kProgram, GetParam());

    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(result.console,
              kLead + "Usage: SettingsExtractor <input JSON file> <output file> <settings, e.g. 0,1> [--progress]\n");
}

INSTANTIATE_TEST_SUITE_P(ArgumentCounts, CommandLine,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"in.json"},
                                           std::vector<std::string>{"in.json", "out.js"}));

// Arguments beyond the fourth are ignored. "2" in the fourth place is not "--progress", so the
// settings stay 0 and 1 (members a and c) and no steps are printed.
TEST(SettingsExtractorFiles, FurtherArgumentsAreIgnored)
{
    TestFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "2.json", kThreeSettings));

    const ProgramResult result =
        RunProgram(kProgram, {folder / "2.json", folder / "settingData.js", "0,1", "2", "extra"});

    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.console, kLead);
    EXPECT_EQ(ReadWholeFile(folder / "settingData.js"), kAAndC);
}

// Asked with "--progress", the extractor says each step on its error output as it
// begins, for the editor to show; its console and its output stay as they are. A run
// stopped by its input says the steps it began.
TEST(SettingsExtractorFiles, ProgressSaysEachStepOnTheErrorOutput)
{
    TestFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "2.json", kThreeSettings));
    ASSERT_TRUE(WriteWholeFile(folder / "broken.json", "{"));
    // Each case lists the extra arguments and the exact text expected on the error output.
    const struct {
        const char* name;
        std::string input;
        std::vector<std::string> more;
        std::string steps;
    } cases[] = {
        {"asked",
         "2.json",
         {"--progress"},
         "step 1/4 reading\nstep 2/4 parsing\nstep 3/4 choosing\nstep 4/4 writing\n"},
        {"not asked", "2.json", {}, ""},
        {"an input that does not parse", "broken.json", {"--progress"}, "step 1/4 reading\nstep 2/4 parsing\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramLaunch launch;
        launch.program = QString::fromStdString(kProgram);
        launch.arguments << QString::fromStdString(folder / c.input)
                         << QString::fromStdString(folder / "settingData.js") << "0,1";
        for (const std::string& argument : c.more)
            launch.arguments << QString::fromStdString(argument);
        // The error output goes to errors.txt, where the step lines are read back, while the
        // console is kept for comparison.
        launch.keepOutput = true;
        launch.errorFile = QString::fromStdString(folder / "errors.txt");
        ProgramRun run(launch);
        ASSERT_TRUE(run.Started());
        // The run may take up to 60 seconds before the test fails.
        ASSERT_TRUE(run.WaitForExit(60000));

        // "broken.json" holds only "{", which fails to parse, so only the first two steps are
        // printed.
        EXPECT_EQ(ReadWholeFile(folder / "errors.txt"), c.steps);
        // Only the runs on the good input check the exit status, console and output. The steps
        // must not change any of them.
        if (c.input == "2.json") {
            EXPECT_EQ(run.ExitCode(), 0);
            EXPECT_EQ(run.Output(), kLead);
            EXPECT_EQ(ReadWholeFile(folder / "settingData.js"), kAAndC);
        }
    }
}

// The input is read before the output is opened, so a missing input leaves no output file behind.
TEST(SettingsExtractorFiles, MissingInputFailsWithoutCreatingOutput)
{
    TestFolder folder;

    const ProgramResult result = RunProgram(kProgram, {folder / "missing.json", folder / "settingData.js", "0,1"});

    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(result.console, kLead + kOpenFailed);
    EXPECT_FALSE(PathExists(folder / "settingData.js"));
}

// A folder opens but cannot be read, so it gives the same message as a missing file, and no output
// is created.
TEST(SettingsExtractorFiles, FolderAsInputFailsLikeMissingInput)
{
    TestFolder folder;

    const ProgramResult result = RunProgram(kProgram, {folder.Path(), folder / "settingData.js", "0,1"});

    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(result.console, kLead + kOpenFailed);
    EXPECT_FALSE(PathExists(folder / "settingData.js"));
}

// The output's folder does not exist, so opening fails and the same open-failure message as for
// the input is printed.
TEST(SettingsExtractorFiles, OutputThatCannotBeOpenedFails)
{
    TestFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "2.json", kThreeSettings));

    const ProgramResult result =
        RunProgram(kProgram, {folder / "2.json", folder / "no-such-folder/settingData.js", "0,1"});

    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(result.console, kLead + kOpenFailed);
}

TEST(SettingsExtractorFiles, FailedWriteIsNotSuccess)
{
    TestFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "2.json", kThreeSettings));
    // On /dev/full the open succeeds but the write or the close reports a full device, so the run
    // must fail with the write message.
    if (!PathExists("/dev/full"))
        GTEST_SKIP() << "/dev/full is not available";

    const ProgramResult result = RunProgram(kProgram, {folder / "2.json", "/dev/full", "0,1"});

    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(result.console, kLead + "Writing the output file failed.\n");
}

// An output name that is a symbolic link is refused: nothing is written where it leads
// (a file, or a file it would make), and the link stays as it is.
TEST(SettingsExtractorFiles, AnOutputThatIsALinkIsRefusedAndWhatItLeadsToKept)
{
    // "notes.txt" makes a link to an existing file, and "gone.txt" makes a link to a name not
    // there. O_CREAT would create that name if the link were followed.
    for (const char* target : {"notes.txt", "gone.txt"}) {
        SCOPED_TRACE(target);
        TestFolder folder;
        TestFolder outside;
        ASSERT_TRUE(WriteWholeFile(folder / "2.json", kThreeSettings));
        ASSERT_TRUE(WriteWholeFile(outside / "notes.txt", "notes"));
        // The link is placed in the test folder and points into the second folder.
        ASSERT_EQ(symlink((outside / target).c_str(), (folder / "settingData.js").c_str()), 0);

        const ProgramResult result = RunProgram(kProgram, {folder / "2.json", folder / "settingData.js", "0,1"});

        EXPECT_NE(result.exitStatus, 0);
        EXPECT_EQ(result.console, kLead + "The output is a symbolic link: nothing written.\n");
        EXPECT_EQ(ReadWholeFile(outside / "notes.txt"), "notes");
        EXPECT_FALSE(PathExists(outside / "gone.txt"));
        // symlink_status does not follow the link, so this checks that the link itself is still
        // there.
        EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(folder / "settingData.js")));
    }
}

// One file named as both input and output (directly, or through a second name)
// must not be emptied: the settings document would be lost.
class SameFile : public ::testing::TestWithParam<bool> {};

// The input is read before the same-file check, and the output is never opened, so the document
// keeps its exact text.
TEST_P(SameFile, IsRefusedAndKeptIntact)
{
    const bool throughHardLink = GetParam();
    TestFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder / "2.json", kThreeSettings));
    std::string output = folder / "2.json";
    if (throughHardLink) {
        output = folder / "other-name.json";
        // A hard link gives the file a second name, and NameSameFile must still find that both
        // names are one file.
        ASSERT_EQ(link((folder / "2.json").c_str(), output.c_str()), 0);
    }

    const ProgramResult result = RunProgram(kProgram, {folder / "2.json", output, "0,1"});

    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(result.console, kLead + "The input and the output are the same file: nothing written.\n");
    EXPECT_EQ(ReadWholeFile(folder / "2.json"), kThreeSettings);
}

INSTANTIATE_TEST_SUITE_P(Names, SameFile, ::testing::Values(false, true), [](const auto& info) {
    // The cases are named "HardLink" and "SamePath".
    return info.param ? std::string("HardLink") : std::string("SamePath");
});

} // namespace
} // namespace ns_zarn::test
