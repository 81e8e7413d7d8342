// Tests of parsing Tavik programs: declarations, functions and segments.
#include "TavikTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace ns_zarn;
using ns_zarn::test::Shape;
using ns_zarn::test::TavikParserTest;

// Five global declarations are parsed from one text. Uniforms, inputs and outputs land in separate
// lists in text order, so uniforms[0], [1] and [2] are color, diffuse and bones.
TEST_F(TavikParserTest, GlobalDeclarationsGoToTheirLists)
{
    TavikProgram program;
    // ParseErrors parses the text into program and returns the error lines. An empty result means
    // the whole text went through without a fault.
    std::vector<std::string> errors = ParseErrors("uniform float4 color;\n"
                                                  "in float4 position : POSITION;\n"
                                                  "uniform sampler2D diffuse : (s0);\n"
                                                  "out float2 uv : TEXAUTO;\n"
                                                  "uniform float4x4 bones[MAX_BONES];\n",
                                                  program);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(program.uniforms.size(), 3u);
    ASSERT_EQ(program.inputs.size(), 1u);
    ASSERT_EQ(program.outputs.size(), 1u);

    const TavikDeclare* color = program.uniforms[0];
    EXPECT_EQ(color->unitType, TOKEN_DECLARE);
    EXPECT_EQ(color->bufferType, TOKEN_UNIFORM);
    EXPECT_EQ(color->varType, TOKEN_FLOAT4);
    EXPECT_EQ(color->name, "color");
    // A declaration without ": register" leaves reg null, and one without "[...]" leaves arraySize
    // null.
    EXPECT_EQ(color->reg, nullptr);
    EXPECT_EQ(color->arraySize, nullptr);

    const TavikDeclare* position = program.inputs[0];
    EXPECT_EQ(position->bufferType, TOKEN_IN);
    ASSERT_NE(position->reg, nullptr);
    // A known semantic word keeps its own token as registerType and its spelling as registerName.
    EXPECT_EQ(position->reg->registerType, TOKEN_POSITION);
    EXPECT_EQ(position->reg->registerName, "POSITION");

    const TavikDeclare* diffuse = program.uniforms[1];
    ASSERT_NE(diffuse->reg, nullptr);
    // A parenthesised register is recorded as TOKEN_VARIABLE, and registerName keeps the
    // parentheses: "(s0)", not "s0".
    EXPECT_EQ(diffuse->reg->registerType, TOKEN_VARIABLE);
    EXPECT_EQ(diffuse->reg->registerName, "(s0)");

    EXPECT_EQ(program.outputs[0]->bufferType, TOKEN_OUT);
    EXPECT_EQ(program.outputs[0]->reg->registerType, TOKEN_TEXAUTO);

    const TavikDeclare* bones = program.uniforms[2];
    // Shape prints the array-size expression, and a lone name prints as itself. bones has an array
    // size but no register.
    EXPECT_EQ(Shape(bones->arraySize), "MAX_BONES");
    EXPECT_EQ(bones->reg, nullptr);
}

// Each case pairs a text with the number of uniforms that survive it. Any uniform that is kept
// must carry no register.
TEST_F(TavikParserTest, FaultyDeclarationsAreDroppedOrRecovered)
{
    // In the last two cases, "?" in place of ";" drops the declaration. A bad type on the middle
    // line drops only b, so a and c remain and the count is 2.
    const std::pair<const char*, size_t> cases[] = {
        {"uniform float4 x : FOO;\nfoo", 0},    // the ";" check fails on the next line too
        {"uniform float4 x : FOO;\n;", 1},      // next line begins with ";": kept, no register
        {"uniform float4 x[4] : POSITION;", 0}, // an array takes no register
        {"uniform float4 x : POSITION ?", 0},   {"uniform float4 a;\nuniform ? b;\nuniform float4 c;", 2},
    };
    for (const auto& [text, kept] : cases) {
        TavikProgram program;
        // The fixture's parser is called directly and its errors are ignored, because only the
        // resulting lists are checked here.
        m_Parser.Parse(text, program);
        EXPECT_EQ(program.uniforms.size(), kept) << text;
        // Even the kept "FOO" case has a null reg, so a register that fails its ";" check is never
        // attached.
        for (const TavikDeclare* declare : program.uniforms)
            EXPECT_EQ(declare->reg, nullptr) << text;
    }
}

// Functions other than main go to program.functions in text order. main is held apart in
// mainFunction and never enters that list.
TEST_F(TavikParserTest, FunctionsAndMain)
{
    TavikProgram program;
    std::vector<std::string> errors = ParseErrors("float3 Lit(float3 n, float3 l) { return_value = dot(n, l); }\n"
                                                  "void main() { x = 1; }\n"
                                                  "void main() {}\n"
                                                  "void helper(){}",
                                                  program);
    EXPECT_TRUE(errors.empty());
    // The two entries are Lit and helper; neither main is counted.
    ASSERT_EQ(program.functions.size(), 2u);
    const TavikFunction* lit = program.functions[0];
    EXPECT_EQ(lit->returnType, TOKEN_FLOAT3);
    EXPECT_EQ(lit->name, "Lit");
    ASSERT_EQ(lit->parameters.size(), 2u);
    EXPECT_EQ(lit->parameters[1]->name, "l");
    EXPECT_EQ(lit->parameters[1]->varType, TOKEN_FLOAT3);
    // Parameters are TavikDeclare objects too, but they carry TOKEN_NONE as buffer type because no
    // uniform, in or out word precedes them.
    EXPECT_EQ(lit->parameters[1]->bufferType, TOKEN_NONE);
    // bodySentences holds one entry per statement, so the single assignment in Lit gives 1.
    EXPECT_EQ(lit->bodySentences.size(), 1u);
    EXPECT_EQ(program.functions[1]->name, "helper");
    // A later main replaces the earlier one.
    ASSERT_NE(program.mainFunction, nullptr);
    EXPECT_EQ(program.mainFunction->returnType, TOKEN_VOID);
    // The first main had one sentence and the second has none, so an empty body shows that
    // mainFunction holds the later main.
    EXPECT_TRUE(program.mainFunction->bodySentences.empty());
}

// Function headers that go wrong still add a TavikFunction entry, with whatever parts were read.
TEST_F(TavikParserTest, FaultyFunctionsAreStillAdded)
{
    TavikProgram program;
    // The body of f is lost with its line; its "{" check takes the next line.
    m_Parser.Parse("float4 x;\nnext line\nvoid f( ) { a = 1; }\n{ }\nfloat4 ; {}", program);
    ASSERT_EQ(program.functions.size(), 3u);
    // Without uniform, in or out, "float4 x" is read as a function header, so x becomes a function
    // with no body even though a ";" follows it.
    EXPECT_EQ(program.functions[0]->name, "x");
    EXPECT_TRUE(program.functions[0]->bodySentences.empty());
    EXPECT_EQ(program.functions[1]->name, "f");
    // "( )" with only a space inside gives an empty parameter list.
    EXPECT_TRUE(program.functions[1]->parameters.empty());
    EXPECT_TRUE(program.functions[1]->bodySentences.empty());
    // The third entry comes from "float4 ; {}", where no name follows the type, so its name is
    // empty.
    EXPECT_EQ(program.functions[2]->name, "");
}

// Parse does not clear the program: a second call appends to the lists the first call filled.
TEST_F(TavikParserTest, ParseAppendsToTheProgram)
{
    TavikProgram program;
    m_Parser.Parse("uniform float4 a;", program);
    m_Parser.Parse("uniform float4 b;\n// note", program);
    ASSERT_EQ(program.uniforms.size(), 2u);
    EXPECT_EQ(program.uniforms[1]->name, "b");
    // A "//" line is kept in program.comments as a unit of type TOKEN_SINGLE_COMMENT.
    ASSERT_EQ(program.comments.size(), 1u);
    EXPECT_EQ(program.comments[0]->unitType, TOKEN_SINGLE_COMMENT);
}

// An #if/#else/#endif around uniforms yields a single wrapper in the uniforms list. The wrapper
// holds each branch's declarations separately.
TEST_F(TavikParserTest, MacroIfSegmentWrapsEachCategory)
{
    TavikProgram program;
    std::vector<std::string> errors = ParseErrors("#if A\n"
                                                  "uniform float4 first;\n"
                                                  "#else\n"
                                                  "uniform float4 second;\n"
                                                  "#endif\n",
                                                  program);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(program.uniforms.size(), 1u);
    ASSERT_EQ(program.uniforms[0]->unitType, TOKEN_MARCO_IF_DECLARE);
    auto* wrapper = static_cast<const TavikMarcoIfDeclare*>(program.uniforms[0]);
    // The wrapper's bufferType is TOKEN_IN even though it sits in uniforms. The list it is stored
    // in, not bufferType, tells its category.
    EXPECT_EQ(wrapper->bufferType, TOKEN_IN);
    EXPECT_EQ(Shape(wrapper->condition), "A");
    ASSERT_EQ(wrapper->ifDeclares.size(), 1u);
    EXPECT_EQ(wrapper->ifDeclares[0]->name, "first");
    ASSERT_EQ(wrapper->elseDeclares.size(), 1u);
    EXPECT_EQ(wrapper->elseDeclares[0]->name, "second");
}

// A segment holding several categories yields one wrapper per category, and each wrapper gets its
// own condition object.
TEST_F(TavikParserTest, MacroIfSegmentGivesEveryWrapperItsOwnCondition)
{
    TavikProgram program;
    std::vector<std::string> errors = ParseErrors("#if A || B < 2\n"
                                                  "in float3 normal : NORMAL;\n"
                                                  "uniform float4 tint;\n"
                                                  "// dropped with the segment\n"
                                                  "float4 Shade() { x = tint; }\n"
                                                  "void main() {}\n"
                                                  "#endif\n",
                                                  program);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(program.inputs.size(), 1u);
    ASSERT_EQ(program.uniforms.size(), 1u);
    ASSERT_EQ(program.functions.size(), 1u);
    // No out declaration appears, so outputs stays empty. The comment line and main inside the
    // segment are dropped with it, so comments is empty and mainFunction stays null.
    EXPECT_TRUE(program.outputs.empty());
    EXPECT_TRUE(program.comments.empty());
    EXPECT_EQ(program.mainFunction, nullptr);

    auto* input = static_cast<const TavikMarcoIfDeclare*>(program.inputs[0]);
    auto* uniform = static_cast<const TavikMarcoIfDeclare*>(program.uniforms[0]);
    ASSERT_EQ(program.functions[0]->unitType, TOKEN_MARCO_IF_FUNCTION);
    auto* function = static_cast<const TavikMarcoIfFunction*>(program.functions[0]);
    EXPECT_EQ(input->bufferType, TOKEN_IN);
    EXPECT_EQ(uniform->bufferType, TOKEN_IN);
    // Shape prints in prefix form: "A || B < 2" becomes (|| A (< B 2)), showing that < binds
    // tighter than ||.
    for (const TavikExpression* condition : {input->condition, uniform->condition, function->condition})
        EXPECT_EQ(Shape(condition), "(|| A (< B 2))");
    // The conditions have the same shape but are distinct pointers, so each wrapper has a separate
    // tree.
    EXPECT_NE(input->condition, uniform->condition);
    EXPECT_NE(uniform->condition, function->condition);
    ASSERT_EQ(function->ifFunctions.size(), 1u);
    EXPECT_EQ(function->ifFunctions[0]->name, "Shade");
    EXPECT_TRUE(function->elseFunctions.empty());
}

// An #for segment inside #if becomes one item of the outer wrapper's ifDeclares, rather than a
// separate entry in uniforms.
TEST_F(TavikParserTest, MacroSegmentsNest)
{
    TavikProgram program;
    std::vector<std::string> errors = ParseErrors("#if A\n"
                                                  "#for i : 0\n"
                                                  "uniform float4 light;\n"
                                                  "#endfor\n"
                                                  "#endif\n",
                                                  program);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(program.uniforms.size(), 1u);
    auto* outer = static_cast<const TavikMarcoIfDeclare*>(program.uniforms[0]);
    ASSERT_EQ(outer->ifDeclares.size(), 1u);
    ASSERT_EQ(outer->ifDeclares[0]->unitType, TOKEN_MARCO_FOR_DECLARE);
}

// "#for LIGHT : 0" records the macro name and indices. One wrapper is made for the declarations
// and another for the functions, and both carry the name.
TEST_F(TavikParserTest, MacroForSegmentWrapsDeclarationsAndFunctions)
{
    TavikProgram program;
    std::vector<std::string> errors = ParseErrors("#for LIGHT : 0\n"
                                                  "uniform float4 lightColor;\n"
                                                  "void Light() {}\n"
                                                  "#endfor\n",
                                                  program);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(program.uniforms.size(), 1u);
    ASSERT_EQ(program.uniforms[0]->unitType, TOKEN_MARCO_FOR_DECLARE);
    auto* declares = static_cast<const TavikMarcoForDeclare*>(program.uniforms[0]);
    EXPECT_EQ(declares->bufferType, TOKEN_IN);
    EXPECT_EQ(declares->macroName, "LIGHT");
    // With a single number after the colon, startIndex and endIndex are both 0.
    EXPECT_EQ(declares->startIndex, 0);
    EXPECT_EQ(declares->endIndex, 0);
    ASSERT_EQ(declares->bodyDeclares.size(), 1u);
    EXPECT_EQ(declares->bodyDeclares[0]->name, "lightColor");

    ASSERT_EQ(program.functions.size(), 1u);
    ASSERT_EQ(program.functions[0]->unitType, TOKEN_MARCO_FOR_FUNCTION);
    auto* functions = static_cast<const TavikMarcoForFunction*>(program.functions[0]);
    EXPECT_EQ(functions->macroName, "LIGHT");
    ASSERT_EQ(functions->bodyFunctions.size(), 1u);
}

// "#for N : x" has a bound that is not a number, so no for wrapper is made. The body is parsed as
// if the macro lines were absent, and u lands as a plain TOKEN_DECLARE.
TEST_F(TavikParserTest, FaultyMacroForHeaderParsesTheBodyAsOrdinarySegments)
{
    TavikProgram program;
    m_Parser.Parse("#for N : x\nuniform float4 u;\n#endfor", program);
    ASSERT_EQ(program.uniforms.size(), 1u);
    EXPECT_EQ(program.uniforms[0]->unitType, TOKEN_DECLARE);
}

// Every file in TAVIK_SEED_CORPUS_DIR must parse without errors and define main. The seeds counter
// makes an empty directory fail instead of passing with no checks.
TEST_F(TavikParserTest, SeedProgramsParseWithoutFaults)
{
    size_t seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TAVIK_SEED_CORPUS_DIR)) {
        TavikProgram program;
        std::vector<std::string> errors = ParseErrors(ns_zarn::test::ReadWholeFile(entry.path()), program);
        // Only the first error is printed, with the file path, to keep the failure message short.
        EXPECT_TRUE(errors.empty()) << entry.path() << ": " << (errors.empty() ? "" : errors[0]);
        EXPECT_NE(program.mainFunction, nullptr) << entry.path();
        ++seeds;
    }
    EXPECT_GT(seeds, 0u);
}
