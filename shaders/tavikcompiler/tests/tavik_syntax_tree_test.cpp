// Tests of the syntax tree's ownership of its nodes.
#include "TavikExpressionCopy.h"
#include "TavikSyntaxTree.h"
#include "TavikTestSupport.h"

#include <gtest/gtest.h>
#include <memory>

using namespace ns_zarn;
using ns_zarn::test::Shape;

namespace {

// Count of Counted destructions. A test resets it before building the nodes it counts.
int g_Destroyed = 0;

// A leaf that counts its own destruction, to see which owners delete what.
template <typename Base>
struct Counted : Base {
    // The override compiles only if Base's destructor is virtual. That is why deleting through a
    // base pointer reaches this count.
    ~Counted() override { ++g_Destroyed; }
};

} // namespace

// Each default constructor must set unitType to its node's kind. Note that TavikElseIfSentence
// takes TOKEN_ELSE and TavikAssignSentence takes TOKEN_ASSIGN.
TEST(TavikSyntaxTree, ConstructorsSetTheKind)
{
    const std::pair<std::unique_ptr<TavikUnit>, ENUM_TOKEN> cases[] = {
        {std::make_unique<TavikExpression>(), TOKEN_EXPRESSION},
        {std::make_unique<TavikFunctionCall>(), TOKEN_FUNCTION_CALL},
        {std::make_unique<TavikUnaryOperation>(), TOKEN_UNARY_OPERATION},
        {std::make_unique<TavikBinaryOperation>(), TOKEN_BINARY_OPERATION},
        {std::make_unique<TavikParenthesiseExpression>(), TOKEN_PARENTHESISE_EXPRESSION},
        {std::make_unique<TavikVariable>(), TOKEN_VARIABLE},
        {std::make_unique<TavikNumber>(), TOKEN_NUMBER},
        {std::make_unique<TavikRegister>(), TOKEN_REGISTER},
        {std::make_unique<TavikDeclare>(), TOKEN_DECLARE},
        {std::make_unique<TavikMarcoIfDeclare>(), TOKEN_MARCO_IF_DECLARE},
        {std::make_unique<TavikMarcoForDeclare>(), TOKEN_MARCO_FOR_DECLARE},
        {std::make_unique<TavikEmptySentence>(), TOKEN_EMPTY_SENTENCE},
        {std::make_unique<TavikSpecialSentence>(), TOKEN_SPECIAL_SENTENCE},
        {std::make_unique<TavikSingleCommentSentence>(), TOKEN_SINGLE_COMMENT},
        {std::make_unique<TavikMultiCommentSentence>(), TOKEN_MULTI_COMMENT},
        {std::make_unique<TavikDefinitionSentence>(), TOKEN_DEFINITION_SENTENCE},
        {std::make_unique<TavikAssignSentence>(), TOKEN_ASSIGN},
        {std::make_unique<TavikMarcoAssignSentence>(), TOKEN_MARCO_ASSIGN},
        {std::make_unique<TavikIfSentence>(), TOKEN_IF},
        {std::make_unique<TavikElseIfSentence>(), TOKEN_ELSE},
        {std::make_unique<TavikMarcoIfSentence>(), TOKEN_MARCO_IF_SENTENCE},
        {std::make_unique<TavikForSentence>(), TOKEN_FOR},
        {std::make_unique<TavikMarcoForSentence>(), TOKEN_MARCO_FOR_SENTENCE},
        {std::make_unique<TavikFunction>(), TOKEN_FUNCTION},
        {std::make_unique<TavikMarcoIfFunction>(), TOKEN_MARCO_IF_FUNCTION},
        {std::make_unique<TavikMarcoForFunction>(), TOKEN_MARCO_FOR_FUNCTION},
        {std::make_unique<TavikProgram>(), TOKEN_PROGRAM},
    };
    // The kind is printed as a number so a failure shows which row broke.
    for (const auto& [unit, kind] : cases)
        EXPECT_EQ(unit->unitType, kind) << static_cast<int>(kind);
}

// An assign sentence starts with no operator or sides and with needSemicolon true. TavikDeclare's
// two-argument constructor sets only the type and the name.
TEST(TavikSyntaxTree, Defaults)
{
    TavikAssignSentence assign;
    EXPECT_EQ(assign.defineType, TOKEN_NONE);
    EXPECT_EQ(assign.assignOperator, TOKEN_NONE);
    EXPECT_EQ(assign.left, nullptr);
    EXPECT_EQ(assign.right, nullptr);
    EXPECT_TRUE(assign.needSemicolon);

    TavikDeclare parameter(TOKEN_FLOAT3, "normal");
    EXPECT_EQ(parameter.unitType, TOKEN_DECLARE);
    EXPECT_EQ(parameter.bufferType, TOKEN_NONE);
    EXPECT_EQ(parameter.varType, TOKEN_FLOAT3);
    EXPECT_EQ(parameter.name, "normal");
    EXPECT_EQ(parameter.arraySize, nullptr);
    EXPECT_EQ(parameter.reg, nullptr);

    TavikMarcoForDeclare loop;
    EXPECT_EQ(loop.endIndex, 0);
    EXPECT_EQ(loop.bufferType, TOKEN_NONE);
    TavikRegister reg;
    EXPECT_EQ(reg.registerType, TOKEN_NONE);
    EXPECT_TRUE(reg.registerName.empty());
}

// The 12 counted nodes are the comment, input, output, macro condition, if and else declares,
// parameter, loop init, condition, step, loop body sentence and main. The uncounted uniform,
// function and loop sit in between, so reaching 12 shows deletion goes through every level.
TEST(TavikSyntaxTree, ProgramDeletesEveryOwnedNode)
{
    g_Destroyed = 0;
    {
        TavikProgram program;
        program.comments.push_back(new Counted<TavikSingleCommentSentence>());
        program.inputs.push_back(new Counted<TavikDeclare>());
        program.outputs.push_back(new Counted<TavikDeclare>());
        auto* uniform = new TavikMarcoIfDeclare();
        uniform->condition = new Counted<TavikVariable>();
        uniform->ifDeclares.push_back(new Counted<TavikDeclare>());
        uniform->elseDeclares.push_back(new Counted<TavikDeclare>());
        program.uniforms.push_back(uniform);
        auto* function = new TavikFunction();
        function->parameters.push_back(new Counted<TavikDeclare>());
        auto* loop = new TavikForSentence();
        loop->initSentence = new Counted<TavikEmptySentence>();
        loop->condition = new Counted<TavikNumber>();
        loop->stepSentence = new Counted<TavikAssignSentence>();
        loop->bodySentences.push_back(new Counted<TavikEmptySentence>());
        function->bodySentences.push_back(loop);
        program.functions.push_back(function);
        // mainFunction is owned by the program too; it is the twelfth count.
        program.mainFunction = new Counted<TavikFunction>();
    }
    EXPECT_EQ(g_Destroyed, 12);
}

// Every child pointer here is null. Deleting each node must tolerate that, and the test passes by
// not crashing.
TEST(TavikSyntaxTree, NodesWithAbsentChildrenDestroyCleanly)
{
    delete new TavikBinaryOperation();
    delete new TavikUnaryOperation();
    delete new TavikParenthesiseExpression();
    delete new TavikForSentence();
    delete new TavikMarcoIfFunction();
    delete new TavikProgram();
    SUCCEED();
}

// Shape writes an absent child as "_" and a parenthesis with nothing inside as "[_]". The copy
// must match the original's shape while holding distinct nodes.
TEST(TavikSyntaxTree, ExpressionCopyIsDeepAndKeepsAbsentChildren)
{
    auto* sum = new TavikBinaryOperation();
    sum->operatorType = TOKEN_PLUS;
    auto* call = new TavikFunctionCall();
    call->name = "max";
    call->functionType = TOKEN_MAX;
    call->parameters.push_back(new TavikNumber());
    static_cast<TavikNumber*>(call->parameters[0])->value = "1";
    auto* inner = new TavikParenthesiseExpression(); // absent inside
    call->parameters.push_back(inner);
    sum->left = call; // right absent
    std::unique_ptr<TavikExpression> original(sum);

    std::unique_ptr<TavikExpression> copy(CopyExpressionTree(original.get()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Shape(copy.get()), "(+ max(1,[_]) _)");
    EXPECT_EQ(Shape(copy.get()), Shape(original.get()));
    auto* copiedSum = static_cast<TavikBinaryOperation*>(copy.get());
    // The copy's left child is a new node, not the original's pointer.
    EXPECT_NE(copiedSum->left, sum->left);
    EXPECT_EQ(static_cast<TavikFunctionCall*>(copiedSum->left)->functionType, TOKEN_MAX);
    // Copying a null tree gives null.
    EXPECT_EQ(CopyExpressionTree(nullptr), nullptr);
}
