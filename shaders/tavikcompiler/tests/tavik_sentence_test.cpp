// Tests of parsing Tavik sentences.
#include "TavikTestSupport.h"

#include <gtest/gtest.h>

using namespace ns_zarn;
using ns_zarn::test::Shape;
using ns_zarn::test::TavikParserTest;

namespace {

// Fixture for sentence tests. Body fills m_Program and m_Errors, and As checks what kind of node
// each sentence is; a test reads both fields after Body returns.
class TavikSentenceTest : public TavikParserTest {
protected:
    // Parses the text as the body of main and hands back its sentences.
    const std::vector<TavikSentence*>& Body(const std::string& body)
    {
        m_Errors = ParseErrors("void main(){\n" + body + "\n}", m_Program);
        // Returned when parsing yields no main function, so callers can take size() and index
        // without a null check. Being static, the reference stays valid for the whole test.
        static const std::vector<TavikSentence*> none;
        // The reference points into m_Program, so it holds only until m_Program is parsed into
        // again or destroyed.
        return m_Program.mainFunction ? m_Program.mainFunction->bodySentences : none;
    }
    // Reports a wrong or missing kind through EXPECT but still returns nullptr. The caller's
    // ASSERT_NE then stops the test before it dereferences anything. The static_cast is only as
    // sound as the rule that unitType names the node's class.
    template <typename Node>
    static const Node* As(const TavikSentence* sentence, ENUM_TOKEN kind)
    {
        EXPECT_NE(sentence, nullptr);
        if (!sentence)
            return nullptr;
        EXPECT_EQ(sentence->unitType, kind);
        return sentence->unitType == kind ? static_cast<const Node*>(sentence) : nullptr;
    }

    // Parsed program shared by Body and the checks that follow it within one test.
    TavikProgram m_Program;
    // Error texts from the last Body or ParseErrors call; each call replaces them.
    std::vector<std::string> m_Errors;
};

} // namespace

// A definition with a value comes back as an assign sentence carrying defineType, not as a
// definition sentence. Shape writes constructor arguments without spaces.
TEST_F(TavikSentenceTest, DefinitionWithAConstructorValue)
{
    const auto& body = Body("float4 c = float4(1, 0, 0, 1);");
    ASSERT_EQ(body.size(), 1u);
    auto* assign = As<TavikAssignSentence>(body[0], TOKEN_ASSIGN);
    ASSERT_NE(assign, nullptr);
    EXPECT_EQ(assign->defineType, TOKEN_FLOAT4);
    EXPECT_EQ(Shape(assign->left), "c");
    EXPECT_EQ(assign->assignOperator, TOKEN_ASSIGN);
    EXPECT_EQ(Shape(assign->right), "float4(1,0,0,1)");
    EXPECT_TRUE(assign->needSemicolon);
    EXPECT_TRUE(m_Errors.empty());
}

// Without a value, a definition is a TavikDefinitionSentence. arraySize is null when no brackets
// follow, otherwise it holds an expression written in prefix form by Shape.
TEST_F(TavikSentenceTest, DefinitionsWithAndWithoutArraySize)
{
    const auto& body = Body("float3 n;\nint lights[MAX + 1];");
    ASSERT_EQ(body.size(), 2u);
    auto* plain = As<TavikDefinitionSentence>(body[0], TOKEN_DEFINITION_SENTENCE);
    auto* array = As<TavikDefinitionSentence>(body[1], TOKEN_DEFINITION_SENTENCE);
    ASSERT_TRUE(plain && array);
    EXPECT_EQ(plain->varType, TOKEN_FLOAT3);
    EXPECT_EQ(plain->name, "n");
    EXPECT_EQ(plain->arraySize, nullptr);
    EXPECT_EQ(array->varType, TOKEN_INT);
    EXPECT_EQ(Shape(array->arraySize), "(+ MAX 1)");
}

// Each case pairs a source line with its expected operator and left-side shape. Postfix ++ and --
// are assign sentences with operator TOKEN_NONE and the whole postfix expression on the left.
TEST_F(TavikSentenceTest, AssignmentOperatorsAndTargets)
{
    const std::pair<const char*, std::pair<ENUM_TOKEN, const char*>> cases[] = {
        {"c.xyz *= 2;", {TOKEN_MULTIPLY_ASSIGN, "(. c xyz)"}},
        {"a[i] += 1;", {TOKEN_PLUS_ASSIGN, "([] a i)"}},
        {"v -= w;", {TOKEN_MINUS_ASSIGN, "v"}},
        {"v /= 2;", {TOKEN_DIVIDE_ASSIGN, "v"}},
        {"i++;", {TOKEN_NONE, "(i ++)"}},
        {"i--;", {TOKEN_NONE, "(i --)"}},
    };
    for (const auto& [text, expected] : cases) {
        // A fresh program for each case, so sentences from earlier cases do not pile up. Errors
        // are not collected here.
        TavikProgram fresh;
        m_Parser.Parse(std::string("void main(){ ") + text + " }", fresh);
        ASSERT_NE(fresh.mainFunction, nullptr);
        ASSERT_EQ(fresh.mainFunction->bodySentences.size(), 1u) << text;
        auto* assign = As<TavikAssignSentence>(fresh.mainFunction->bodySentences[0], TOKEN_ASSIGN);
        ASSERT_NE(assign, nullptr) << text;
        EXPECT_EQ(assign->assignOperator, expected.first) << text;
        EXPECT_EQ(Shape(assign->left), expected.second) << text;
        // The right side is null exactly when the operator is TOKEN_NONE. For example, "i++;"
        // gives no right side, while "v -= w;" gives one.
        EXPECT_EQ(assign->right == nullptr, expected.first == TOKEN_NONE) << text;
    }
}

// An unassignable target such as "a + b" is dropped without an error. Body size 2 counts the empty
// sentence from the first ";" plus "y = 2".
TEST_F(TavikSentenceTest, TargetsThatCannotBeAssignedAreDroppedSilently)
{
    // The line goes on after the dropped target: "=" and "1" begin no sentence and
    // are passed over, the ";" is an empty sentence.
    const auto& body = Body("a + b = 1; y = 2;");
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0]->unitType, TOKEN_EMPTY_SENTENCE);
    auto* assign = As<TavikAssignSentence>(body[1], TOKEN_ASSIGN);
    ASSERT_NE(assign, nullptr);
    EXPECT_EQ(Shape(assign->left), "y");
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(TavikSentenceTest, PostfixValueStopsTheExpression)
{
    const auto& body = Body("x = i++ + 1;");
    EXPECT_TRUE(body.empty());
    ASSERT_FALSE(m_Errors.empty());
    EXPECT_EQ(m_Errors[0], "Tavik Compiler(line:2,ch:9): miss ';':");
}

// A leading '$' alone turns the same assignment into TOKEN_MARCO_ASSIGN.
TEST_F(TavikSentenceTest, MacroAssignmentWhenTheFirstWordBeginsWithDollar)
{
    const auto& body = Body("$count = 1;\ncount = 1;");
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0]->unitType, TOKEN_MARCO_ASSIGN);
    EXPECT_EQ(body[1]->unitType, TOKEN_ASSIGN);
    // The macro assignment node is still a TavikAssignSentence, so code handling assignments
    // through that class also sees it.
    EXPECT_NE(dynamic_cast<const TavikAssignSentence*>(body[0]), nullptr);
}

// The first loop has a braced body and the second a single sentence; both yield one body sentence.
// An empty init part gives an empty sentence rather than null.
TEST_F(TavikSentenceTest, ForSentences)
{
    const auto& body = Body("for (int i = 0; i < 4; i += 1) { x += i; }\nfor (; i < 4; i++) x = 1;");
    ASSERT_EQ(body.size(), 2u);
    auto* first = As<TavikForSentence>(body[0], TOKEN_FOR);
    auto* second = As<TavikForSentence>(body[1], TOKEN_FOR);
    ASSERT_TRUE(first && second);
    auto* init = As<TavikAssignSentence>(first->initSentence, TOKEN_ASSIGN);
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init->defineType, TOKEN_INT);
    EXPECT_EQ(Shape(first->condition), "(< i 4)");
    ASSERT_NE(first->stepSentence, nullptr);
    // The step is parsed as an assignment that takes no ';' of its own.
    EXPECT_FALSE(first->stepSentence->needSemicolon);
    EXPECT_EQ(first->stepSentence->assignOperator, TOKEN_PLUS_ASSIGN);
    EXPECT_EQ(first->bodySentences.size(), 1u);

    EXPECT_EQ(second->initSentence->unitType, TOKEN_EMPTY_SENTENCE);
    ASSERT_NE(second->stepSentence, nullptr);
    EXPECT_EQ(Shape(second->stepSentence->left), "(i ++)");
    EXPECT_EQ(second->bodySentences.size(), 1u);
    EXPECT_TRUE(m_Errors.empty());
}

// A step that is no assignment leaves stepSentence null, and the parser reports no error.
TEST_F(TavikSentenceTest, ForStepThatIsNoAssignmentLeavesNoStep)
{
    const auto& body = Body("for (; i < 4; i + 1) x = 1;");
    ASSERT_EQ(body.size(), 1u);
    auto* loop = As<TavikForSentence>(body[0], TOKEN_FOR);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->stepSentence, nullptr);
    EXPECT_TRUE(m_Errors.empty());
}

// "else if" puts the inner if as the one sentence of the outer else list, so a chain nests instead
// of lengthening.
TEST_F(TavikSentenceTest, ElseIfChainsNestAsPlainIfs)
{
    const auto& body = Body("if (a) b = 1; else if (c) b = 2; else { b = 3; }");
    ASSERT_EQ(body.size(), 1u);
    auto* outer = As<TavikIfSentence>(body[0], TOKEN_IF);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(Shape(outer->condition), "a");
    ASSERT_EQ(outer->ifSentences.size(), 1u);
    ASSERT_EQ(outer->elseSentences.size(), 1u);
    auto* inner = As<TavikIfSentence>(outer->elseSentences[0], TOKEN_IF);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(Shape(inner->condition), "c");
    EXPECT_EQ(inner->elseSentences.size(), 1u);
}

// A comment between the if and the else breaks the chain. The else then becomes a top-level
// TOKEN_ELSE sentence, and the comment text keeps its leading space.
TEST_F(TavikSentenceTest, ElseAfterACommentBeginsASentenceOfItsOwn)
{
    const auto& body = Body("if (a) b = 1;\n// note\nelse if (c) b = 2;");
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[0]->unitType, TOKEN_IF);
    auto* comment = As<TavikSingleCommentSentence>(body[1], TOKEN_SINGLE_COMMENT);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->comment, " note");
    EXPECT_EQ(body[2]->unitType, TOKEN_ELSE);
    // An else-if is an if sentence; a macro if is not, although its fields look alike.
    EXPECT_NE(dynamic_cast<const TavikIfSentence*>(body[2]), nullptr);
}

// Neither the inner '{' nor main's '{' is closed, which gives two "miss '}'" errors. Both sit at
// character 30, one past the 29 characters of the text. The if is dropped, but main is kept.
TEST_F(TavikSentenceTest, MissingBraceOfTheIfBranchDropsTheIf)
{
    m_Errors = ParseErrors("void main(){ if (a) { b = 1; ", m_Program);
    ASSERT_NE(m_Program.mainFunction, nullptr);
    EXPECT_TRUE(m_Program.mainFunction->bodySentences.empty());
    EXPECT_EQ(m_Errors, (std::vector<std::string>{"Tavik Compiler(line:1,ch:30): miss '}':",
                                                  "Tavik Compiler(line:1,ch:30): miss '}':"}));
}

// "discard" becomes a special sentence holding its keyword, and a bare ";" becomes an empty
// sentence.
TEST_F(TavikSentenceTest, DiscardEmptyAndWhile)
{
    const auto& body = Body("discard;\n;\nwhile x = 1;");
    ASSERT_EQ(body.size(), 3u);
    auto* special = As<TavikSpecialSentence>(body[0], TOKEN_SPECIAL_SENTENCE);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->keyword, TOKEN_DISCARD);
    EXPECT_EQ(body[1]->unitType, TOKEN_EMPTY_SENTENCE);
    EXPECT_EQ(body[2]->unitType, TOKEN_ASSIGN); // "while" makes nothing; the rest is a sentence
}

// The block comment keeps its inner line break. The line comment stops at '\n' but keeps the '\r'
// before it.
TEST_F(TavikSentenceTest, Comments)
{
    const auto& body = Body("/* two\nlines */ // rest \r\nx = 1;");
    ASSERT_EQ(body.size(), 3u);
    auto* block = As<TavikMultiCommentSentence>(body[0], TOKEN_MULTI_COMMENT);
    auto* line = As<TavikSingleCommentSentence>(body[1], TOKEN_SINGLE_COMMENT);
    ASSERT_TRUE(block && line);
    EXPECT_EQ(block->comment, " two\nlines ");
    EXPECT_EQ(line->comment, " rest \r");
}

// Top-level comments go to program.comments. Parsing twice into the same program appends to that
// list, so the two comments sit in order.
TEST_F(TavikSentenceTest, CommentsEndingWithTheText)
{
    TavikProgram open;
    m_Parser.Parse("// last line", open);
    m_Parser.Parse("/* never closed", open);
    ASSERT_EQ(open.comments.size(), 2u);
    EXPECT_EQ(static_cast<const TavikSingleCommentSentence*>(open.comments[0])->comment, " last line");
    EXPECT_EQ(static_cast<const TavikMultiCommentSentence*>(open.comments[1])->comment, " never closed");
}

// "#if … #else … #endif" collects two sentences before the else and one after. "#for i : 1" gives
// startIndex 1 and leaves endIndex at 0.
TEST_F(TavikSentenceTest, MacroSentencesKeepTheirWrappers)
{
    const auto& body = Body("#if A && B\nx = 1;\ny = 2;\n#else\nz = 3;\n#endif\n#for i : 1\nv[i] = 0;\n#endfor");
    ASSERT_EQ(body.size(), 2u);
    auto* macroIf = As<TavikMarcoIfSentence>(body[0], TOKEN_MARCO_IF_SENTENCE);
    ASSERT_NE(macroIf, nullptr);
    EXPECT_EQ(Shape(macroIf->condition), "(&& A B)");
    EXPECT_EQ(macroIf->ifSentences.size(), 2u);
    EXPECT_EQ(macroIf->elseSentences.size(), 1u);
    // A macro if shares field names with TavikIfSentence but is not one.
    EXPECT_EQ(dynamic_cast<const TavikIfSentence*>(body[0]), nullptr);

    auto* macroFor = As<TavikMarcoForSentence>(body[1], TOKEN_MARCO_FOR_SENTENCE);
    ASSERT_NE(macroFor, nullptr);
    EXPECT_EQ(macroFor->macroName, "i");
    EXPECT_EQ(macroFor->startIndex, 1);
    EXPECT_EQ(macroFor->endIndex, 0);
    ASSERT_EQ(macroFor->bodySentences.size(), 1u);
    EXPECT_EQ(Shape(static_cast<const TavikAssignSentence*>(macroFor->bodySentences[0])->left), "([] v i)");
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(TavikSentenceTest, AFailedSentenceDropsTheMacroSentence)
{
    // The sentences after the failure belong to the body; the "#endif" yields nothing.
    const auto& body = Body("#if A\nx = 1;\nfloat4 ;\ny = 2;\n#endif");
    // Only "y = 2" survives; "x = 1" was dropped along with the macro-if wrapper.
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(Shape(static_cast<const TavikAssignSentence*>(body[0])->left), "y");
}
