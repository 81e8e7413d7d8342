// Tests of the Tavik compiler's entry: the node library and compiles.
#include "TavikCompiler.h"
#include "TavikTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ns_zarn;
using ns_zarn::test::TavikParserTest;

namespace {

using Strings = std::vector<std::string>;

// A working folder holding "tavik/" node files; the compiler reads them from there.
class TavikCompilerDriverTest : public TavikParserTest {
protected:
    // Makes the tavik folder and moves the working directory into the test folder, because the
    // compiler reads node files by the relative path tavik/<name>.tavik; each test writes its
    // files before constructing TavikCompiler, which loads them.
    void SetUp() override
    {
        std::filesystem::create_directories(m_Folder / "tavik");
        ASSERT_EQ(chdir(m_Folder.Path().c_str()), 0);
    }
    // Leaves the test folder so that no later test resolves relative paths inside it.
    void TearDown() override { ASSERT_EQ(chdir("/"), 0); }
    void WriteNodeFile(const std::string& file, const std::string& json)
    {
        // For "vertex_shader" this writes tavik/vertex_shader.tavik.
        ASSERT_TRUE(ns_zarn::test::WriteWholeFile(m_Folder / ("tavik/" + file + ".tavik"), json));
    }
    // Uniform names of a GLSL vertex compile of the nodes: what the library holds.
    Strings UniformsOf(TavikCompiler& compiler, Strings nodes, const std::string& language = "glsl")
    {
        PassProperty pass;
        pass.nodeNames = std::move(nodes);
        pass.language = language;
        ShaderOutput output;
        // Only the uniform names are handed back; the source and the other outputs are dropped.
        compiler.Compile(pass, output);
        return output.uniformNames;
    }
    static size_t Count(const Strings& lines, const std::string& line)
    {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }

    ns_zarn::test::TestFolder m_Folder;
};

} // namespace

// Only the vertex file exists. Constructing the compiler logs one error per missing file, in the
// order fragment, post effect, special output, and the vertex nodes stay usable.
TEST_F(TavikCompilerDriverTest, MissingNodeFilesAreLoggedAndSkipped)
{
    WriteNodeFile("vertex_shader", R"([{ "name": "A", "content": "uniform float4 a;" }])");
    size_t offset = LogSize();
    TavikCompiler compiler;
    EXPECT_EQ(LoggedSince(offset, "ERROR"),
              (Strings{"Can't Find File: tavik/fragment_shader.tavik", "Can't Find File: tavik/post_effect.tavik",
                       "Can't Find File: tavik/special_output.tavik"}));
    EXPECT_EQ(UniformsOf(compiler, {"A"}), Strings{"a"});
}

TEST_F(TavikCompilerDriverTest, NodeFileReading)
{
    // Entries 4 to 9 each hold one value of the wrong type, or are no object, and are skipped with
    // one error each. Nulls count as absent values, a repeated name keeps the later entry, and an
    // entry without a name is kept under the empty name.
    WriteNodeFile("vertex_shader", R"(// comments are allowed
        [ { "name": "A", "x": 1.5, "y": 2, "content": "uniform float4 first;", "ref": [] },
          { "name": "A", "content": "uniform float4 second;" },
          { "content": "uniform float4 unnamed;" },
          { "name": "Dup", "content": "uniform float4 fromVertex;" },
          { "name": "BadName", "content": 5 },
          { "name": 7, "content": "uniform float4 seven;" },
          { "name": "BadX", "x": "1", "content": "uniform float4 x;" },
          { "name": "BadRef", "ref": "A", "content": "uniform float4 r;" },
          { "name": "BadRefItem", "ref": ["A", 3], "content": "uniform float4 r;" },
          "not an object",
          { "name": "Nulls", "x": null, "ref": null, "content": null },
          { "name": "Last", "content": "uniform float4 last;" } ])");
    WriteNodeFile("fragment_shader", R"([ { "name": "Dup", "content": "uniform float4 fromFragment;" } ])");
    WriteNodeFile("post_effect", R"({ "name": "Object" })");
    WriteNodeFile("special_output", "");
    size_t offset = LogSize();
    TavikCompiler compiler;
    Strings errors = LoggedSince(offset, "ERROR");
    for (int index : {4, 5, 6, 7, 8, 9})
        EXPECT_EQ(Count(errors, "TavikCompiler: node " + std::to_string(index) +
                                    " of tavik/vertex_shader.tavik has a value of the wrong type; skipped"),
                  1u)
            << index;
    // Exactly six errors, so a file holding an object, an empty file and a name repeated across
    // files log nothing at load.
    EXPECT_EQ(errors.size(), 6u);

    EXPECT_EQ(UniformsOf(compiler, {"A"}), Strings{"second"});
    EXPECT_EQ(UniformsOf(compiler, {""}), Strings{"unnamed"});
    // The fragment file is read after the vertex file, so its Dup replaces the vertex one.
    EXPECT_EQ(UniformsOf(compiler, {"Dup"}), Strings{"fromFragment"});
    // Nulls has no content and adds no uniform.
    EXPECT_EQ(UniformsOf(compiler, {"Last", "Nulls"}), Strings{"last"});
    offset = LogSize();
    EXPECT_TRUE(UniformsOf(compiler, {"BadX", "Object"}).empty());
    EXPECT_EQ(LoggedSince(offset, "ERROR"),
              (Strings{"TavikCompiler: unknown node BadX", "TavikCompiler: unknown node Object"}));
}

TEST_F(TavikCompilerDriverTest, NodesAreParsedOncePerLanguage)
{
    WriteNodeFile("vertex_shader", R"([ { "name": "A", "content": "uniform float4 a;" },
                                        { "name": "B", "content": "uniform float4 b;" } ])");
    TavikCompiler compiler;
    const std::string start = "Tavik Compiler: Compiler Start";
    // Each pair is a language and the number of parses expected. A repeat in the same language
    // reuses the parsed nodes, while hlsl and then glsl again parse both nodes anew, so only the
    // last language's parses are reused.
    const std::pair<const char*, size_t> calls[] = {{"glsl", 2}, {"glsl", 0}, {"hlsl", 2}, {"glsl", 2}};
    for (const auto& [language, parses] : calls) {
        size_t offset = LogSize();
        // The request names A twice, yet each uniform appears once.
        EXPECT_EQ(UniformsOf(compiler, {"A", "B", "A"}, language), (Strings{"a", "b"}));
        EXPECT_EQ(Count(LoggedSince(offset, "INFO"), start), parses) << language;
    }
}

TEST_F(TavikCompilerDriverTest, UnknownLanguageLeavesTheOutputAlone)
{
    TavikCompiler compiler;
    PassProperty pass;
    // Language names are matched case-sensitively: "GLSL" is unknown, so the compile logs an error
    // and leaves the source as it was.
    pass.language = "GLSL";
    ShaderOutput output;
    output.source = "kept";
    size_t offset = LogSize();
    compiler.Compile(pass, output);
    EXPECT_EQ(output.source, "kept");
    EXPECT_EQ(Count(LoggedSince(offset, "ERROR"), "TavikCompiler: unknown language GLSL"), 1u);
}

TEST_F(TavikCompilerDriverTest, EmptyRequestGivesAnEmptyMain)
{
    TavikCompiler compiler;
    PassProperty pass;
    pass.language = "glsl";
    ShaderOutput output;
    compiler.Compile(pass, output);
    // With no nodes, the GLSL output is only the version line and an empty main.
    EXPECT_EQ(output.source, "#version 150\nvoid main(){ \n}\n");
}

TEST_F(TavikCompilerDriverTest, TexAutoRegistersMatchBetweenStages)
{
    // The sample node files live in TAVIK_SAMPLES_DIR; TearDown still returns to "/".
    ASSERT_EQ(chdir(TAVIK_SAMPLES_DIR), 0);
    TavikCompiler compiler;
    for (const char* language : {"hlsl", "hlsl10"}) {
        PassProperty vertexPass;
        vertexPass.language = language;
        vertexPass.programType = 0;
        vertexPass.nodeNames = {"VertexInput", "Transform"};
        ShaderOutput vertex;
        compiler.Compile(vertexPass, vertex);
        ASSERT_EQ(vertex.texAutoRegisters.size(), 3u) << language;

        PassProperty fragmentPass = vertexPass;
        fragmentPass.programType = 1;
        fragmentPass.nodeNames = {"FragmentInput", "FragmentOutput"};
        // The registers the vertex stage chose are handed to the fragment stage, and each name :
        // register member must then appear in both sources.
        fragmentPass.texAutoRegisters = vertex.texAutoRegisters;
        ShaderOutput fragment;
        compiler.Compile(fragmentPass, fragment);
        for (const auto& [name, reg] : vertex.texAutoRegisters) {
            std::string member = " " + name + " : " + reg + ";\n";
            EXPECT_NE(vertex.source.find(member), std::string::npos) << language << member;
            EXPECT_NE(fragment.source.find(member), std::string::npos) << language << member;
        }
    }
}

TEST(TavikCompileTypes, DefaultsAndIndependentCopies)
{
    PassProperty pass;
    EXPECT_TRUE(pass.nodeNames.empty() && pass.macros.empty() && pass.language.empty());
    EXPECT_TRUE(pass.texAutoRegisters.empty() && pass.samplerRegisters.empty());
    EXPECT_EQ(pass.programType, 0);

    ShaderOutput first;
    first.source = "a";
    first.texAutoRegisters["t"] = "TEXCOORD0";
    // ShaderOutput copies are independent: changing the copy's source and map entry leaves the
    // original's values untouched.
    ShaderOutput copy = first;
    copy.source = "b";
    copy.texAutoRegisters["t"] = "TEXCOORD1";
    EXPECT_EQ(first.source, "a");
    EXPECT_EQ(first.texAutoRegisters["t"], "TEXCOORD0");
}
