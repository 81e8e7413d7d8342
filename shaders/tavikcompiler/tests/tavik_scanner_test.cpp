// Tests of the Tavik scanner's tokens.
#include "TavikTestSupport.h"

#include <gtest/gtest.h>

using namespace ns_zarn;
using Token = TavikParserProbe::Token;

namespace {

// A text paired with the tokens Scan is expected to produce from it.
struct ScanCase {
    const char* text;
    std::vector<Token> tokens;
};

// Renders tokens as "number:'text' " pairs, so a mismatch prints both whole lists side by side.
std::string Describe(const std::vector<Token>& tokens)
{
    std::string text;
    for (const Token& token : tokens)
        text += std::to_string(static_cast<int>(token.token)) + ":'" + token.text + "' ";
    return text;
}

} // namespace

// Scan splits words and numbers greedily. "# if" is not #if, "1.5.2" keeps one period per number,
// ".5" starts with a period, "12ab" splits in two, and matching is case-sensitive, so "Float" is a
// variable.
TEST(TavikScanner, TokensOfTexts)
{
    // Operators and punctuation leave the token text alone ("?" here); words and
    // numbers replace it.
    const ScanCase cases[] = {
        {"#if", {{TOKEN_MARCO_IF, "#if"}}},
        {"# if", {{TOKEN_VARIABLE, "#"}, {TOKEN_IF, "if"}}},
        {"#define #else #endif #for #endfor",
         {{TOKEN_VARIABLE, "#define"},
          {TOKEN_MARCO_ELSE, "#else"},
          {TOKEN_MARCO_ENDIF, "#endif"},
          {TOKEN_MARCO_FOR, "#for"},
          {TOKEN_MARCO_ENDFOR, "#endfor"}}},
        {"$half", {{TOKEN_VARIABLE, "$half"}}},
        {"a$1_b2 _x", {{TOKEN_VARIABLE, "a$1_b2"}, {TOKEN_VARIABLE, "_x"}}},
        {"a/=b//",
         {{TOKEN_VARIABLE, "a"}, {TOKEN_DIVIDE_ASSIGN, "?"}, {TOKEN_VARIABLE, "b"}, {TOKEN_SINGLE_COMMENT, "?"}}},
        {"1.5.2", {{TOKEN_NUMBER, "1.5"}, {TOKEN_PERIOD, "?"}, {TOKEN_NUMBER, "2"}}},
        {".5", {{TOKEN_PERIOD, "?"}, {TOKEN_NUMBER, "5"}}},
        {"1.", {{TOKEN_NUMBER, "1."}}},
        {"12ab", {{TOKEN_NUMBER, "12"}, {TOKEN_VARIABLE, "ab"}}},
        {"float3x3construct float4x4construct float4x4tranpose",
         {{TOKEN_FLOAT3X3CONSTRUCT, "float3x3construct"},
          {TOKEN_FLOAT4X4CONSTRUCT, "float4x4construct"},
          {TOKEN_FLOAT4X4TRANPOSE, "float4x4tranpose"}}},
        {"Float float", {{TOKEN_VARIABLE, "Float"}, {TOKEN_FLOAT, "float"}}},
        {"POSITION SV_Position TEXAUTO SAUTO COLOR3",
         {{TOKEN_POSITION, "POSITION"},
          {TOKEN_SV_POSITION, "SV_Position"},
          {TOKEN_TEXAUTO, "TEXAUTO"},
          {TOKEN_SAUTO, "SAUTO"},
          {TOKEN_COLOR3, "COLOR3"}}},
        {"tex2D texCUBE discard samplerCUBE auto void",
         {{TOKEN_TEX2D, "tex2D"},
          {TOKEN_TEXCUBE, "texCUBE"},
          {TOKEN_DISCARD, "discard"},
          {TOKEN_SAMPLERCUBE, "samplerCUBE"},
          {TOKEN_AUTO, "auto"},
          {TOKEN_VOID, "void"}}},
        {"++ += + -- -= - *= * /* / <= < >= > == = != !",
         {{TOKEN_INCREMENT, "?"},
          {TOKEN_PLUS_ASSIGN, "?"},
          {TOKEN_PLUS, "?"},
          {TOKEN_DECREMENT, "?"},
          {TOKEN_MINUS_ASSIGN, "?"},
          {TOKEN_MINUS, "?"},
          {TOKEN_MULTIPLY_ASSIGN, "?"},
          {TOKEN_MULTIPLY, "?"},
          {TOKEN_MULTI_COMMENT_BEGIN, "?"},
          {TOKEN_DIVIDE, "?"},
          {TOKEN_LESS_EQUAL, "?"},
          {TOKEN_LESS, "?"},
          {TOKEN_GREATER_EQUAL, "?"},
          {TOKEN_GREATER, "?"},
          {TOKEN_EQUAL, "?"},
          {TOKEN_ASSIGN, "?"},
          {TOKEN_NOT_EQUAL, "?"},
          {TOKEN_NOT, "?"}}},
        {"&& || % : ; ( ) [ ] .",
         {{TOKEN_AND, "?"},
          {TOKEN_OR, "?"},
          {TOKEN_MODULO, "?"},
          {TOKEN_COLON, "?"},
          {TOKEN_SEMICOLON, "?"},
          {TOKEN_LEFT_PARENTHESIS, "?"},
          {TOKEN_RIGHT_PARENTHESIS, "?"},
          {TOKEN_LEFT_BRACKET, "?"},
          {TOKEN_RIGHT_BRACKET, "?"},
          {TOKEN_PERIOD, "?"}}},
        {"+++", {{TOKEN_INCREMENT, "?"}, {TOKEN_PLUS, "?"}}},
        {"a&b", {{TOKEN_VARIABLE, "a"}, {TOKEN_NONE, "?"}}},
        {"a|b", {{TOKEN_VARIABLE, "a"}, {TOKEN_NONE, "?"}}},
        {"x{", {{TOKEN_VARIABLE, "x"}, {TOKEN_NONE, "?"}}},
        {"\xC3\xA9", {{TOKEN_NONE, "?"}}},
        {" \t\r\n ", {}},
    };
    // Compared as text so the order and spelling of every token are checked together.
    for (const ScanCase& scanCase : cases) {
        std::vector<Token> tokens = TavikParserProbe::Scan(scanCase.text);
        EXPECT_EQ(Describe(tokens), Describe(scanCase.tokens)) << "text: " << scanCase.text;
    }
}

// stoppedAt is the index of the first unknown character, which Scan does not consume. "a | b"
// stops at 2 because the space is skipped, and "  ," stops at 2 likewise.
TEST(TavikScanner, UnknownCharactersAreNotConsumed)
{
    const std::pair<const char*, uint32_t> cases[] = {
        {"a&b", 1}, {"a | b", 2}, {"{", 0}, {"  ,", 2}, {"'", 0}, {"a\x80", 1},
    };
    for (const auto& [text, stop] : cases) {
        uint32_t stoppedAt = 0;
        TavikParserProbe::Scan(text, &stoppedAt);
        EXPECT_EQ(stoppedAt, stop) << text;
    }
}

// A zero byte inside the string is scanned as TOKEN_NONE at index 1 instead of ending the text.
// Scanning stops there, so the "b" after it is never reached.
TEST(TavikScanner, EmbeddedZeroByteIsUnknown)
{
    std::string text("a\0b", 3);
    uint32_t stoppedAt = 0;
    std::vector<Token> tokens = TavikParserProbe::Scan(text, &stoppedAt);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1].token, TOKEN_NONE);
    EXPECT_EQ(stoppedAt, 1u);
}

// The keyword table holds 94 entries. Calling Init again leaves the count unchanged, and a copied
// parser keeps the same table.
TEST(TavikScanner, KeywordTableHoldsTheWordsAndOperatorTexts)
{
    TavikParser parser;
    EXPECT_EQ(TavikParserProbe::KeywordCount(parser), 94u);
    parser.Init(); // entering the pairs again changes nothing
    EXPECT_EQ(TavikParserProbe::KeywordCount(parser), 94u);
    // Some operator texts, such as "<=", "!=" and ".", are keywords, while "=", "+=", "&&" and
    // other operators are not.
    for (const char* text : {"void", "SAUTO", "#endfor", "<=", "!=", ".", "abs", "discard", "while"})
        EXPECT_TRUE(TavikParserProbe::IsKeyword(parser, text)) << text;
    for (const char* text : {"=", "+=", "%", "(", "//", "&&", "!", "++", "Float", "#define"})
        EXPECT_FALSE(TavikParserProbe::IsKeyword(parser, text)) << text;

    TavikParser copy(parser);
    EXPECT_EQ(TavikParserProbe::KeywordCount(copy), 94u);
}

// Priorities rise from 0 to 5: comparisons 1, additive 2, multiplicative 3, period 4 and indexing
// 5. &&, ||, assignment and non-operators all give 0.
TEST(TavikScanner, OperatorPriorities)
{
    const std::pair<ENUM_TOKEN, int> cases[] = {
        {TOKEN_INDEX, 5},         {TOKEN_PERIOD, 4},   {TOKEN_MULTIPLY, 3},  {TOKEN_DIVIDE, 3},     {TOKEN_MODULO, 3},
        {TOKEN_PLUS, 2},          {TOKEN_MINUS, 2},    {TOKEN_LESS, 1},      {TOKEN_LESS_EQUAL, 1}, {TOKEN_GREATER, 1},
        {TOKEN_GREATER_EQUAL, 1}, {TOKEN_EQUAL, 1},    {TOKEN_NOT_EQUAL, 1}, {TOKEN_AND, 0},        {TOKEN_OR, 0},
        {TOKEN_ASSIGN, 0},        {TOKEN_VARIABLE, 0}, {TOKEN_NONE, 0},
    };
    for (const auto& [token, priority] : cases)
        EXPECT_EQ(TavikParser::GetOperatorPriority(token), priority) << static_cast<int>(token);
}
