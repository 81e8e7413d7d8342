// Tests of every parser error message with its position.
#include "TavikTestSupport.h"

#include <gtest/gtest.h>

using namespace ns_zarn;
using ns_zarn::test::TavikParserTest;

namespace {

// One source text and its expected error lines in log order; a text may log several lines because
// parsing carries on after an error.
struct ErrorCase {
    const char* text;
    std::vector<std::string> errors; // without the common "Tavik Compiler" prefix
};

// Messages begin with "(line", so the prefix is joined without a separator, e.g. "Tavik
// Compiler(line:1,ch:1): invalid var declare:".
std::vector<std::string> WithPrefix(const std::vector<std::string>& errors)
{
    std::vector<std::string> lines;
    for (const std::string& error : errors)
        lines.push_back("Tavik Compiler" + error);
    return lines;
}

} // namespace

// Positions are 1-based line and character numbers. In "uniform float4 x : POSITION ?" the "?" is
// character 29, where the missing ';' is reported. In "\tuniform float4 x ?" the tab counts as one
// character, moving the same fault to 19.
TEST_F(TavikParserTest, EveryMessageWithItsPosition)
{
    // Many positions are one past the text's end, e.g. ch:20 for the 19-character "void main(){ c
    // 1; }", because the next error is reported once the scan has run out of text.
    const ErrorCase cases[] = {
        // Program level.
        {"?", {"(line:1,ch:1): invalid var declare:"}},
        {"uniform float4 x : POSITION ?", {"(line:1,ch:29): miss ';':"}},
        {"uniform float4 x ?", {"(line:1,ch:18): invalid end of line :"}},
        {"uniform float2x5 x;", {"(line:1,ch:17): invalid var type:float2x5"}},
        {"in float4 ;", {"(line:1,ch:12): not valid var:float4"}},
        {"in float4 1;", {"(line:1,ch:12): not valid var:1"}},
        {"uniform float4 x : FOO;\nfoo", {"(line:1,ch:23): need a register symbol:FOO", "(line:2,ch:1): miss ';':"}},
        {"uniform sampler2D s : (s0;", {"(line:1,ch:26): miss')':", "(line:1,ch:27): miss ';':"}},
        {"uniform sampler2D s : (1);", {"(line:1,ch:25): not valid var:1", "(line:1,ch:27): miss ';':"}},
        {"uniform float4 u[4;", {"(line:1,ch:19): miss ']':", "(line:1,ch:20): miss ';':"}},
        {"#for 1", {"(line:1,ch:7): not valid marco name:1"}},
        {"#for N x", {"(line:1,ch:8): miss ':':"}},
        {"#for N : x\nuniform float4 u;\n#endfor",
         {"(line:1,ch:11): not valid number:x", "(line:3,ch:8): invalid var declare:#endfor"}},
        {"#else", {"(line:1,ch:6): invalid var declare:#else"}},
        {"#endif", {"(line:1,ch:7): invalid var declare:#endif"}},
        // Functions and parameters.
        {"float4 x;\nfoo", {"(line:1,ch:9): miss '(':", "(line:2,ch:1): miss '{':"}},
        {"float4 ; {}", {"(line:1,ch:9): not valid var:", "(line:1,ch:10): miss '(':", "(line:1,ch:12): miss '{':"}},
        {"void f( ) {}", {"(line:1,ch:10): invalid var type:", "(line:1,ch:13): miss '{':"}},
        {"void f(float a float b){}", {"(line:1,ch:16): miss ',':", "(line:1,ch:26): miss '{':"}},
        // Sentences.
        {"void main(){ float4 ; }", {"(line:1,ch:22): not valid var:", "(line:1,ch:24): miss '}':"}},
        {"void main(){ float4 c + 1; }", {"(line:1,ch:23): wrong var definition:c", "(line:1,ch:29): miss '}':"}},
        {"void main(){ c 1; }", {"(line:1,ch:17): need assign operator :1", "(line:1,ch:20): miss '}':"}},
        {"void main(){ c ! 1; }", {"(line:1,ch:17): need assign operator :", "(line:1,ch:22): miss '}':"}},
        {"void main(){ else x }", {"(line:1,ch:20): need if:x", "(line:1,ch:22): miss '}':"}},
        {"void main(){ if (!) x = 1; }",
         {"(line:1,ch:19): expression error:", "(line:1,ch:29): parse expression error:", "(line:1,ch:29): miss '}':"}},
        {"void main(){ for (int i; i < 4; i++) x = 1; }",
         {"(line:1,ch:25): need assign expression:", "(line:1,ch:46): miss '}':"}},
        {"void main(){ for (;i;i++) x = 1; }",
         {"(line:1,ch:21): need control expression:", "(line:1,ch:35): miss '}':"}},
        {"void main(){ x = tex2D(s, !); }",
         {"(line:1,ch:28): expression error:", "(line:1,ch:32): parameter parse failed:", "(line:1,ch:32): miss '}':"}},
        {"void main(){ discard }", {"(line:1,ch:22): miss ';':", "(line:1,ch:23): miss '}':"}},
        {"void main(){ x = (a; }", {"(line:1,ch:20): miss ')':", "(line:1,ch:23): miss '}':"}},
        {"void main(){ x = a ? b; }", {"(line:1,ch:20): miss ';':", "(line:1,ch:26): miss '}':"}},
        // Tabs and carriage returns are characters of their line.
        {"\tuniform float4 x ?", {"(line:1,ch:19): invalid end of line :"}},
        {"in float4 v : POSITION \r", {"(line:1,ch:25): miss ';':"}},
        {"uniform float4 x;\r\n\t?", {"(line:2,ch:2): invalid var declare:"}},
        // Faults that the grammar leaves open: unknown sentence starts, unclosed segments.
        {"void main(){ {\n x = 1; }", {"(line:1,ch:14): invalid sentence:{"}},
        {"#if A\nuniform float4 u;", {"(line:2,ch:18): miss '#endif':"}},
        {"#for i : 0\nuniform float4 u;\n", {"(line:3,ch:1): miss '#endfor':"}},
    };
    // A fresh program per case, so declarations of one text never meet the next.
    for (const ErrorCase& errorCase : cases) {
        TavikProgram program;
        // The text is streamed after the comparison so that a failing case names its input.
        EXPECT_EQ(ParseErrors(errorCase.text, program), WithPrefix(errorCase.errors)) << "text: " << errorCase.text;
    }
}

// ParseArguments is asked for two arguments but "(a)" holds one. It returns false and reports the
// count at character 3, the ")".
TEST_F(TavikParserTest, ArgumentCountCheckWhenACountIsAsked)
{
    std::vector<TavikExpression*> arguments;
    size_t offset = LogSize();
    EXPECT_FALSE(TavikParserProbe::ParseArguments(m_Parser, "(a)", 2, arguments));
    EXPECT_EQ(LoggedSince(offset, "ERROR"), WithPrefix({"(line:1,ch:3): incorret param number :"}));
    // The parsed argument expressions are left to the caller, which deletes them here.
    for (TavikExpression* argument : arguments)
        delete argument;
}

// Empty and blank texts, and texts ending in newlines, log only the start and end lines and no
// error; the blank text mixes spaces, tabs, "\r" and "\n".
TEST_F(TavikParserTest, StartAndEndLinesAndNoReportForEmptyTexts)
{
    for (const char* text : {"", " \n\t\r\n  ", "uniform float4 u;\n", "void main(){}\n\n"}) {
        TavikProgram program;
        size_t offset = LogSize();
        // Parse is called directly rather than through ParseErrors, so both the INFO and the ERROR
        // lines since offset can be read.
        m_Parser.Parse(text, program);
        EXPECT_EQ(LoggedSince(offset, "INFO"),
                  (std::vector<std::string>{"Tavik Compiler: Compiler Start", "Tavik Compiler: Compiler End"}))
            << text;
        EXPECT_TRUE(LoggedSince(offset, "ERROR").empty()) << text;
    }
}
