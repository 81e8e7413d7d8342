// Inputs the grammar alone would not get through: characters that begin no
// sentence, segments left open, nesting too deep for the stack, and expressions
// left without a child.
#include "TavikTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace ns_zarn;
using ns_zarn::test::Shape;
using ns_zarn::test::TavikParserTest;
using ns_zarn::test::TreeDepth;

namespace {

// Returns true when any line contains part as a substring. Error lines carry a position prefix, so
// the test messages are found by substring rather than by equality.
bool Contains(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&part](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Concatenates count copies of piece; a count of 0 gives an empty string.
std::string Repeat(const std::string& piece, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

} // namespace

// Each character that begins no sentence is reported as "invalid sentence:" followed by that
// character. The rest of its line is skipped, so the following "x = 1;" still parses and the body
// is not empty.
TEST_F(TavikParserTest, SentenceStartsNoRuleAcceptsAreSkippedToTheLineEnd)
{
    for (const char* start : {"{", ",", "&", "|", "?", "'", "\"", "\x80"}) {
        // In a body, in an if branch and in a macro sentence.
        std::string texts[] = {
            std::string("void main(){\n") + start + " a = 1;\nx = 1;\n}",
            std::string("void main(){\nif (c) ") + start + " a = 1;\nx = 1;\n}",
            std::string("void main(){\nif (c) {\n") + start + " a = 1;\nx = 1;\n}\n}",
        };
        for (const std::string& text : texts) {
            // A "{" after an if opens its block.
            if (std::string(start) == "{" && &text == &texts[1])
                continue;
            TavikProgram program;
            std::vector<std::string> errors = ParseErrors(text, program);
            // The message ends with the offending character itself, for example "invalid
            // sentence:?".
            EXPECT_TRUE(Contains(errors, std::string("invalid sentence:") + start)) << text;
            ASSERT_NE(program.mainFunction, nullptr);
            EXPECT_FALSE(program.mainFunction->bodySentences.empty()) << text;
        }
    }
}

// A segment still open at the end of the text gives a "miss '#endif'" or "miss '#endfor'" error,
// yet the declaration inside it is kept. In the nested case, the inner #for is the one reported.
TEST_F(TavikParserTest, SegmentsOpenAtTheEndOfTheTextEndThere)
{
    const std::pair<const char*, const char*> cases[] = {
        {"#if A\nuniform float4 u;", "miss '#endif':"},
        {"#if A\n#else\nuniform float4 u;\n", "miss '#endif':"},
        {"#for i : 0\nuniform float4 u;", "miss '#endfor':"},
        {"#if A\n#for i : 0\nuniform float4 u;", "miss '#endfor':"},
    };
    for (const auto& [text, error] : cases) {
        TavikProgram program;
        std::vector<std::string> errors = ParseErrors(text, program);
        EXPECT_TRUE(Contains(errors, error)) << text;
        ASSERT_EQ(program.uniforms.size(), 1u) << text; // kept, as if closed at the end
    }
}

TEST_F(TavikParserTest, MacroSentenceOpenAtTheEndOfTheTextIsDropped)
{
    TavikProgram program;
    std::vector<std::string> errors = ParseErrors("void main(){\n#if A\nx = 1;\n#for i : 0\ny = 1;", program);
    ASSERT_NE(program.mainFunction, nullptr);
    EXPECT_TRUE(program.mainFunction->bodySentences.empty());
    EXPECT_EQ(errors, (std::vector<std::string>{"Tavik Compiler(line:5,ch:7): miss '}':"}));
}

// Fourteen constructs are each nested 5000 deep. Each must report "nesting too deep:", and the
// resulting tree must stay within four levels per allowed nesting level.
TEST_F(TavikParserTest, NestingIsCapped)
{
    const size_t deep = 5000;
    const std::string cases[] = {
        "void main(){ x = " + Repeat("(", deep) + "a" + Repeat(")", deep) + "; }",
        "void main(){ x = " + Repeat("a + ", deep) + "a; }",
        "void main(){ x = " + Repeat("a * b + ", deep) + "a; }",
        "void main(){ x = " + Repeat("- ", deep) + "a; }",
        "void main(){ x = a" + Repeat("[1]", deep) + "; }",
        "void main(){ x = " + Repeat("a[", deep) + "1" + Repeat("]", deep) + "; }",
        "void main(){ x = " + Repeat("abs(", deep) + "1" + Repeat(")", deep) + "; }",
        "void main(){ " + Repeat("if (a) ", deep) + "x = 1; }",
        "void main(){ " + Repeat("if (a) {\n", deep) + "x = 1;\n" + Repeat("}\n", deep) + "}",
        "void main(){ " + Repeat("for (; i < 1; i++) ", deep) + "x = 1; }",
        "void main(){\n" + Repeat("#if A\n", deep) + "x = 1;\n" + Repeat("#endif\n", deep) + "}",
        Repeat("#if A\n", deep) + "uniform float4 u;\n" + Repeat("#endif\n", deep),
        Repeat("#for i : 0\n", deep) + "void f(){}\n" + Repeat("#endfor\n", deep),
        "uniform float4 u[" + Repeat("(", deep) + "1" + Repeat(")", deep) + "];",
    };
    for (const std::string& text : cases) {
        TavikProgram program;
        std::vector<std::string> errors = ParseErrors(text, program);
        // Only the first 40 characters of the 5000-level text are printed on failure.
        EXPECT_TRUE(Contains(errors, "nesting too deep:")) << text.substr(0, 40);
        // Each level of nesting adds a bounded number of tree levels.
        EXPECT_LE(TreeDepth(&program), 4 * TavikParser::MAX_NESTING_DEPTH) << text.substr(0, 40);
    }
}

TEST_F(TavikParserTest, NestingBelowTheCapIsAccepted)
{
    // Nesting 8 levels below the cap must parse with no error and give one sentence, so the cap
    // does not reject ordinary depths.
    const size_t depth = TavikParser::MAX_NESTING_DEPTH - 8;
    TavikProgram program;
    std::vector<std::string> errors =
        ParseErrors("void main(){ x = " + Repeat("(", depth) + "a" + Repeat(")", depth) + "; }", program);
    EXPECT_TRUE(errors.empty());
    ASSERT_NE(program.mainFunction, nullptr);
    ASSERT_EQ(program.mainFunction->bodySentences.size(), 1u);
}

TEST_F(TavikParserTest, AbsentChildrenAreRecordedAsNull)
{
    // A failed operand, subscript or parenthesised expression leaves its place
    // empty; the rest of the construct is still made.
    const std::pair<const char*, const char*> cases[] = {
        {"uniform float4 u[4 + ?\n];", "(+ 4 _)"},
        {"uniform float4 u[a[?\n]];", "([] a _)"},
        {"uniform float4 u[(?\n)];", "[_]"},
        {"uniform float4 u[-?\n];", "(- _ _)"},
    };
    // Shape writes an absent child as "_". For example "4 + ?" gives (+ 4 _), and "-?" prints with
    // two absent places.
    for (const auto& [text, shape] : cases) {
        TavikProgram program;
        std::vector<std::string> errors = ParseErrors(text, program);
        EXPECT_TRUE(Contains(errors, "expression error:")) << text;
        ASSERT_EQ(program.uniforms.size(), 1u) << text;
        EXPECT_EQ(Shape(program.uniforms[0]->arraySize), shape) << text;
    }
}

// The condition copied into each wrapper keeps its null operand, so both the input and the uniform
// wrapper print "(+ A _)".
TEST_F(TavikParserTest, ConditionCopiesKeepAbsentChildren)
{
    TavikProgram program;
    ParseErrors("#if A + ?\nin float4 p;\nuniform float4 u;\n#endif", program);
    ASSERT_EQ(program.inputs.size(), 1u);
    ASSERT_EQ(program.uniforms.size(), 1u);
    EXPECT_EQ(Shape(static_cast<const TavikMarcoIfDeclare*>(program.inputs[0])->condition), "(+ A _)");
    EXPECT_EQ(Shape(static_cast<const TavikMarcoIfDeclare*>(program.uniforms[0])->condition), "(+ A _)");
}

TEST_F(TavikParserTest, FailedParenthesisedOperandEndsTheExpression)
{
    // Going on after the failed operand would hang the next line's operators on an
    // operation that already encloses them; the expression ends at the failure.
    TavikProgram program;
    std::vector<std::string> errors = ParseErrors("uniform float4 u[y * (a;\n+ b];", program);
    EXPECT_TRUE(program.uniforms.empty());
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Tavik Compiler(line:1,ch:24): miss ')':", "Tavik Compiler(line:2,ch:1): miss ']':",
                          "Tavik Compiler(line:2,ch:6): miss ';':"}));
}
