// Tests of parsing Tavik expressions.
#include "TavikTestSupport.h"

#include <gtest/gtest.h>

using namespace ns_zarn;
using ns_zarn::test::InOrder;
using ns_zarn::test::Shape;
using ns_zarn::test::TavikParserTest;

namespace {

// The value of "x = <expression>;" in a main function, or null.
const TavikExpression* AssignedValue(const TavikProgram& program)
{
    // Null unless main holds exactly one sentence, so a text whose assignment was dropped gives
    // null.
    if (!program.mainFunction || program.mainFunction->bodySentences.size() != 1)
        return nullptr;
    const TavikSentence* sentence = program.mainFunction->bodySentences[0];
    // Only a plain assignment counts; its right side is the parsed expression.
    if (sentence->unitType != TOKEN_ASSIGN)
        return nullptr;
    return static_cast<const TavikAssignSentence*>(sentence)->right;
}

// Drops spaces only, because InOrder writes tokens without separators: "a + b * c" becomes
// "a+b*c".
std::string WithoutBlanks(const std::string& text)
{
    std::string result;
    for (char c : text)
        if (c != ' ')
            result.push_back(c);
    return result;
}

} // namespace

TEST_F(TavikParserTest, PriorityRuleShapes)
{
    // Each pair is an expression and the Shape the parser is expected to build. "a - b - c" groups
    // to the left, while "a + b * c + d" keeps the second "+" inside the right operand, and a
    // unary minus takes the whole "a.x" or "a * b" that follows it.
    const std::pair<const char*, const char*> cases[] = {
        {"a + b * c + d", "(+ a (+ (* b c) d))"},
        {"a - b * c - d", "(- a (- (* b c) d))"},
        {"a - b - c", "(- (- a b) c)"},
        {"a * b + c", "(+ (* a b) c)"},
        {"a + b * c", "(+ a (* b c))"},
        {"a && b || c", "(|| (&& a b) c)"},
        {"a < b == c", "(== (< a b) c)"},
        {"a + b < c", "(< (+ a b) c)"},
        {"x * a[i] + b", "(* x (+ ([] a i) b))"},
        {"a[i][j]", "([] ([] a i) j)"},
        {"a[i + 1].x", "(. ([] a (+ i 1)) x)"},
        {"a.xyz * 2", "(* (. a xyz) 2)"},
        {"-a.x", "(- _ (. a x))"},
        {"-a * b", "(- _ (* a b))"},
        {"-a + b", "(+ (- _ a) b)"},
        {"b * -a + c", "(* b (+ (- _ a) c))"},
        {"(a + b) * c", "(* [(+ a b)] c)"},
        {"a % 4 / 2", "(/ (% a 4) 2)"},
        {"float4(1, 0, 0, 1)", "float4(1,0,0,1)"},
        {"float4()", "float4()"},
        {"mul(m, float4(p.xyz, 1.0))", "mul(m,float4((. p xyz),1.0))"},
        {"tex2D(s, uv).rgb * c", "(* (. tex2D(s,uv) rgb) c)"},
        {"float3x3construct(a, b, c)", "float3x3construct(a,b,c)"},
        {"i++", "(i ++)"},
        {"a[i]--", "(([] a i) --)"},
        {"a + i++", "(+ a (i ++))"},
        {"$half * 2", "(* $half 2)"},
        {"1.5", "1.5"},
    };
    for (const auto& [expression, shape] : cases) {
        TavikProgram program;
        // Each expression is parsed as the value of "x = ...;" in main, and any error fails the
        // case with its first message.
        std::vector<std::string> errors = ParseErrors(std::string("void main(){ x = ") + expression + "; }", program);
        EXPECT_TRUE(errors.empty()) << expression << ": " << (errors.empty() ? "" : errors[0]);
        const TavikExpression* value = AssignedValue(program);
        EXPECT_EQ(Shape(value), shape) << expression;
        // Whatever the shape, an in-order walk gives the tokens back in source order.
        EXPECT_EQ(InOrder(value), WithoutBlanks(expression)) << expression;
    }
}

// A call node keeps the token of the word before "(" in functionType, whether that word names a
// type constructor such as float4 or int2 or a function such as tex2D or abs.
TEST_F(TavikParserTest, CallNodesCarryTheirToken)
{
    const std::pair<const char*, ENUM_TOKEN> cases[] = {
        {"float4(1, 0, 0, 1)", TOKEN_FLOAT4},
        {"tex2D(s, uv)", TOKEN_TEX2D},
        {"float4x4tranpose(m)", TOKEN_FLOAT4X4TRANPOSE},
        {"abs(v)", TOKEN_ABS},
        {"int2(1, 2)", TOKEN_INT2},
    };
    for (const auto& [expression, token] : cases) {
        TavikProgram program;
        m_Parser.Parse(std::string("void main(){ x = ") + expression + "; }", program);
        const TavikExpression* value = AssignedValue(program);
        ASSERT_NE(value, nullptr) << expression;
        ASSERT_EQ(value->unitType, TOKEN_FUNCTION_CALL);
        EXPECT_EQ(static_cast<const TavikFunctionCall*>(value)->functionType, token) << expression;
    }
}

TEST_F(TavikParserTest, ExpressionsThatYieldNothing)
{
    // A prefix "!", a call word without "(", a void call: the assignment is lost.
    const std::pair<const char*, const char*> cases[] = {
        {"void main(){ x = !a; }", "Tavik Compiler(line:1,ch:19): expression error:"},
        {"void main(){ x = float4 1; }", "Tavik Compiler(line:1,ch:25): miss '(':"},
        {"void main(){ x = void(1); }", "Tavik Compiler(line:1,ch:22): expression error:"},
    };
    // Each text logs its first error at the given position, and the faulty assignment is dropped,
    // leaving main with no sentences.
    for (const auto& [text, firstError] : cases) {
        TavikProgram program;
        std::vector<std::string> errors = ParseErrors(text, program);
        // Asserted rather than expected because errors[0] is read next.
        ASSERT_FALSE(errors.empty()) << text;
        EXPECT_EQ(errors[0], firstError) << text;
        // main itself is still created; only its sentence is lost.
        ASSERT_NE(program.mainFunction, nullptr);
        EXPECT_TRUE(program.mainFunction->bodySentences.empty()) << text;
    }
}
