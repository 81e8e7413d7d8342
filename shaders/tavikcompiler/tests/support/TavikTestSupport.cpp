// Test helper: parser probes and the capture of the compiler's log lines.
#include "TavikTestSupport.h"

namespace ns_zarn {

// Tokenizes until the end of the text, or until a token fails to advance the position. That stuck
// token is still recorded, so it is the last entry. If stoppedAt is given, it receives the
// position where scanning stopped.
std::vector<TavikParserProbe::Token> TavikParserProbe::Scan(const std::string& text, uint32_t* stoppedAt)
{
    TavikParser parser;
    parser.Reset(text);
    std::vector<Token> tokens;
    for (;;) {
        parser.SkipSpace();
        if (parser.Eof())
            break;
        uint32_t before = parser.m_Position;
        // The text stays "?" when ParseToken leaves it unchanged.
        std::string tokenText = "?";
        ENUM_TOKEN token = parser.ParseToken(tokenText);
        tokens.push_back({token, tokenText});
        // Stopping when there is no progress keeps an unparsable character from looping forever.
        if (parser.m_Position == before)
            break;
    }
    if (stoppedAt)
        *stoppedAt = parser.m_Position;
    return tokens;
}

bool TavikParserProbe::ParseArguments(TavikParser& parser, const std::string& text, int expectedCount,
                                      std::vector<TavikExpression*>& arguments)
{
    parser.Reset(text);
    // Resets the parser onto the text before parsing, so earlier parser state does not carry over
    // into the argument list.
    return parser.ParseParameter(expectedCount, arguments);
}

namespace test {

size_t TavikParserTest::LogSize() const
{
    return m_Log.Text().size();
}

std::vector<std::string> TavikParserTest::LoggedSince(size_t offset, const std::string& level) const
{
    std::string log = m_Log.Text();
    // Only lines carrying this level's marker are kept. Lines of other levels, and lines without a
    // marker, are skipped.
    std::string marker = "[Graphics : " + level + "]  - ";
    std::vector<std::string> lines;
    size_t start = offset;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        // A last line without a line break is still read up to the end of the log.
        if (end == std::string::npos)
            end = log.size();
        std::string line = log.substr(start, end - start);
        size_t found = line.find(marker);
        if (found != std::string::npos) {
            // For the line "[Graphics : ERROR]  - bad token ", the message is "bad token".
            std::string message = line.substr(found + marker.size());
            if (!message.empty() && message.back() == ' ')
                message.pop_back(); // the layout writes a blank before the line break
            lines.push_back(message);
        }
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> TavikParserTest::ParseErrors(const std::string& text, TavikProgram& program)
{
    // The log size is taken before parsing, so only errors from this parse are returned. This
    // relies on the log only growing.
    size_t offset = LogSize();
    m_Parser.Parse(text, program);
    return LoggedSince(offset, "ERROR");
}

std::string TokenText(ENUM_TOKEN token)
{
    switch (token) {
    case TOKEN_PLUS:
        return "+";
    case TOKEN_MINUS:
        return "-";
    case TOKEN_MULTIPLY:
        return "*";
    case TOKEN_DIVIDE:
        return "/";
    case TOKEN_MODULO:
        return "%";
    case TOKEN_PERIOD:
        return ".";
    case TOKEN_LESS:
        return "<";
    case TOKEN_LESS_EQUAL:
        return "<=";
    case TOKEN_GREATER:
        return ">";
    case TOKEN_GREATER_EQUAL:
        return ">=";
    case TOKEN_EQUAL:
        return "==";
    case TOKEN_NOT_EQUAL:
        return "!=";
    case TOKEN_AND:
        return "&&";
    case TOKEN_OR:
        return "||";
    case TOKEN_INDEX:
        return "[]";
    case TOKEN_INCREMENT:
        return "++";
    case TOKEN_DECREMENT:
        return "--";
    default:
        // Any operator missing from this list shows as its numeric value in angle brackets, such
        // as "<7>".
        return "<" + std::to_string(static_cast<int>(token)) + ">";
    }
}

namespace {

template <typename Render>
std::string Arguments(const TavikFunctionCall* call, Render render)
{
    // For a call f with arguments x and 1, the text is "f(x,1)", with each argument drawn by the
    // given renderer.
    std::string text = call->name + "(";
    for (size_t i = 0; i < call->parameters.size(); ++i)
        text += (i ? "," : "") + render(call->parameters[i]);
    return text + ")";
}

} // namespace

// Draws the tree in prefix form so that tests can check grouping. a+b*c gives (+ a (* b c)), a
// null expression gives _, and explicit parentheses show as [..].
std::string Shape(const TavikExpression* expression)
{
    if (!expression)
        return "_";
    switch (expression->unitType) {
    case TOKEN_VARIABLE:
        return static_cast<const TavikVariable*>(expression)->name;
    case TOKEN_NUMBER:
        return static_cast<const TavikNumber*>(expression)->value;
    case TOKEN_FUNCTION_CALL:
        return Arguments(static_cast<const TavikFunctionCall*>(expression), Shape);
    case TOKEN_PARENTHESISE_EXPRESSION:
        return "[" + Shape(static_cast<const TavikParenthesiseExpression*>(expression)->expression) + "]";
    case TOKEN_UNARY_OPERATION: {
        auto* postfix = static_cast<const TavikUnaryOperation*>(expression);
        // Unary operations are drawn as postfix, with the operator after the operand: i++ gives (i
        // ++).
        return "(" + Shape(postfix->operand) + " " + TokenText(postfix->operatorType) + ")";
    }
    case TOKEN_BINARY_OPERATION: {
        auto* operation = static_cast<const TavikBinaryOperation*>(expression);
        return "(" + TokenText(operation->operatorType) + " " + Shape(operation->left) + " " + Shape(operation->right) +
               ")";
    }
    default:
        return "?";
    }
}

// Rebuilds infix text that has parentheses only where the source had them, so (a+b)*c gives back
// (a+b)*c. Variables and numbers come from Shape, and a null expression gives empty text.
std::string InOrder(const TavikExpression* expression)
{
    if (!expression)
        return "";
    switch (expression->unitType) {
    case TOKEN_FUNCTION_CALL:
        return Arguments(static_cast<const TavikFunctionCall*>(expression), InOrder);
    case TOKEN_PARENTHESISE_EXPRESSION:
        return "(" + InOrder(static_cast<const TavikParenthesiseExpression*>(expression)->expression) + ")";
    case TOKEN_UNARY_OPERATION: {
        auto* postfix = static_cast<const TavikUnaryOperation*>(expression);
        return InOrder(postfix->operand) + TokenText(postfix->operatorType);
    }
    case TOKEN_BINARY_OPERATION: {
        auto* operation = static_cast<const TavikBinaryOperation*>(expression);
        if (operation->operatorType == TOKEN_INDEX)
            return InOrder(operation->left) + "[" + InOrder(operation->right) + "]";
        return InOrder(operation->left) + TokenText(operation->operatorType) + InOrder(operation->right);
    }
    default:
        return Shape(expression);
    }
}

} // namespace test
} // namespace ns_zarn
