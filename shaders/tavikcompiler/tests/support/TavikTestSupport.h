// Test helper: parser probes and the capture of the compiler's log lines.
#pragma once

#include "TavikParser.h"
#include "TavikSyntaxTree.h"
#include "TavikTreeWalk.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace ns_zarn {

// Reaches the parser's scanner, which the grammar keeps private.
class TavikParserProbe {
public:
    struct Token {
        ENUM_TOKEN token;
        std::string text;
    };
    // Tokens of the text up to its end or the first token that consumes nothing;
    // every call of the scanner gets a text prefilled with "?" so that a token
    // which leaves the text alone shows it. Also hands back where scanning stopped.
    static std::vector<Token> Scan(const std::string& text, uint32_t* stoppedAt = nullptr);
    static size_t KeywordCount(const TavikParser& parser) { return parser.m_KeywordTable.size(); }
    static bool IsKeyword(const TavikParser& parser, const std::string& text) { return parser.IsKeyword(text); }
    // The argument form of a parameter list with a fixed expected count.
    static bool ParseArguments(TavikParser& parser, const std::string& text, int expectedCount,
                               std::vector<TavikExpression*>& arguments);
};

namespace test {

// A "Graphics" logger writing to a file of its own, and helpers that parse a text
// and hand back the lines it logged.
class TavikParserTest : public ::testing::Test {
protected:
    // Error messages logged while parsing the text (the text after the level).
    std::vector<std::string> ParseErrors(const std::string& text, TavikProgram& program);
    std::vector<std::string> LoggedSince(size_t offset, const std::string& level) const;
    size_t LogSize() const;

    LogCapture m_Log{"Graphics"};
    TavikParser m_Parser;
};

// A compact rendering of an expression tree: operations as "(op left right)",
// calls as name(args), parentheses as [e], postfix as (e op), absent children as _.
std::string Shape(const TavikExpression* expression);
// The tokens of an expression in the order an in-order walk meets them.
std::string InOrder(const TavikExpression* expression);
std::string TokenText(ENUM_TOKEN token);

} // namespace test
} // namespace ns_zarn
