// Every program of the sample node library, in both stages and all four
// languages, is accepted by the reference shader front end (glslangValidator).
#include "TavikCompiler.h"
#include "TavikSampleLibrary.h"
#include "TestFolder.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ns_zarn;
using namespace ns_zarn::test;

namespace {

// Runs the validator on a written program; hands back its exit status and output.
int Validate(const TestFolder& folder, const std::string& language, int32_t programType, const std::string& source,
             std::string& report)
{
    // programType 0 is the vertex stage and any other value is fragment. GLSL files get a .vert or
    // .frag extension, from which glslangValidator takes the stage.
    const char* stage = programType == 0 ? "vert" : "frag";
    // "hlsl" and "hlsl10" both take the HLSL path and are written as program.hlsl.
    bool hlsl = language == "hlsl" || language == "hlsl10";
    std::string file = folder / (std::string("program.") + (hlsl ? "hlsl" : stage));
    if (!WriteWholeFile(file, source))
        return -1;
    std::string command = "glslangValidator ";
    // HLSL input needs -D, with -e main as the entry point and -S for the stage; -V makes the
    // validator write SPIR-V to program.spv.
    if (hlsl)
        command += std::string("-V -D -e main -S ") + stage + " -o " + (folder / "program.spv") + " ";
    // stderr is merged into stdout, so report captures every diagnostic.
    command += file + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    // The output is read in chunks of up to 511 characters and appended to report.
    while (fgets(buffer, sizeof(buffer), pipe))
        report += buffer;
    // pclose gives the command's wait status, which is 0 only on a clean exit. A failed write or
    // popen returns -1 instead.
    return pclose(pipe);
}

// Parameterised by language name. Each test runs with TAVIK_SAMPLES_DIR as the working directory
// and returns to "/" afterwards.
class TavikSampleProgramsTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(TAVIK_SAMPLES_DIR), 0);
        m_Compiler = std::make_unique<TavikCompiler>();
    }
    void TearDown() override { ASSERT_EQ(chdir("/"), 0); }

    // Validates one compiled stage. On failure it prints the program name, language, stage,
    // generated source and validator output.
    void Check(const PassProperty& pass, const ShaderOutput& output, const std::string& name)
    {
        std::string report;
        int status = Validate(m_Folder, pass.language, pass.programType, output.source, report);
        EXPECT_EQ(status, 0) << name << " (" << pass.language << ", stage " << pass.programType << ")\n"
                             << output.source << "\n"
                             << report;
    }

    TestFolder m_Folder;
    std::unique_ptr<TavikCompiler> m_Compiler;
};

} // namespace

TEST_P(TavikSampleProgramsTest, EveryProgramIsAccepted)
{
    // The vertex stage of each sample program is compiled and checked before the fragment stage,
    // because the fragment stage needs its registers.
    for (SampleProgram& program : SamplePrograms(GetParam())) {
        ShaderOutput vertex;
        m_Compiler->Compile(program.vertex, vertex);
        Check(program.vertex, vertex, program.name);
        // The fragment stage uses the registers the vertex stage chose.
        program.fragment.texAutoRegisters = vertex.texAutoRegisters;
        ShaderOutput fragment;
        m_Compiler->Compile(program.fragment, fragment);
        Check(program.fragment, fragment, program.name);
    }
}

// One instance of the suite runs for each entry of TAVIK_LANGUAGES.
INSTANTIATE_TEST_SUITE_P(AllLanguages, TavikSampleProgramsTest, ::testing::ValuesIn(TAVIK_LANGUAGES));
