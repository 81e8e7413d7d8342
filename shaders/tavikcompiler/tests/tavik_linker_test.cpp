// Tests of the Tavik linker and its macro evaluation.
#include "TavikLinker.h"
#include "TavikNode.h"
#include "TavikTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace ns_zarn;
using ns_zarn::test::InOrder;
using ns_zarn::test::TavikParserTest;

namespace {

// One node for the linker: its name, its Tavik source and the names of the nodes it references.
struct NodeSpec {
    const char* name;
    const char* content;
    std::vector<std::string> references;
};

class TavikLinkerTest : public TavikParserTest {
protected:
    // Parses the nodes, links them in the given order and hands back the error lines.
    std::vector<std::string> LinkNodes(const std::vector<NodeSpec>& specs, const TavikMacroValues& macros = {})
    {
        std::vector<TavikNode*> nodes;
        for (const NodeSpec& spec : specs) {
            // Nodes are compiled for glsl and owned by m_Library, so they outlive the link; nodes
            // holds the raw pointers the linker takes.
            auto node = std::make_unique<TavikNode>();
            node->SetName(spec.name);
            node->SetContent(spec.content);
            for (const std::string& reference : spec.references)
                node->AddReference(reference);
            node->Compile(m_Parser, "glsl");
            nodes.push_back(node.get());
            m_Library.push_back(std::move(node));
        }
        // The linked program is given a main named "main" before linking; MainStatements reads the
        // linked statements from its body.
        m_Linked->mainFunction = new TavikFunction();
        m_Linked->mainFunction->name = "main";
        // The offset is taken after compiling, so only the linker's error lines are returned, not
        // parse errors.
        size_t offset = LogSize();
        TavikLinker linker;
        linker.Link(macros, nodes, *m_Linked);
        // Link is expected to empty the list of nodes handed to it.
        EXPECT_TRUE(nodes.empty());
        return LoggedSince(offset, "ERROR");
    }
    // The linked main statements, each written in order as its tokens.
    std::vector<std::string> MainStatements() const
    {
        std::vector<std::string> statements;
        for (const TavikSentence* sentence : m_Linked->mainFunction->bodySentences) {
            if (sentence->unitType != TOKEN_ASSIGN) {
                // A sentence that is no assignment is written as its unitType number in angle
                // brackets.
                statements.push_back("<" + std::to_string(static_cast<int>(sentence->unitType)) + ">");
                continue;
            }
            auto* assign = static_cast<const TavikAssignSentence*>(sentence);
            // Assignments come out as left=right, e.g. "n=A".
            statements.push_back(InOrder(assign->left) + "=" + InOrder(assign->right));
        }
        return statements;
    }
    static std::vector<std::string> Names(const std::vector<TavikDeclare*>& declares)
    {
        std::vector<std::string> names;
        for (const TavikDeclare* declare : declares)
            names.push_back(declare->name);
        return names;
    }

    // A fresh library and linked program for the next case of a table.
    void Restart()
    {
        // Clears the nodes of the previous case and gives a new empty program, since each
        // LinkNodes call adds a main to m_Linked.
        m_Library.clear();
        m_Linked = std::make_unique<TavikProgram>();
    }

    std::vector<std::unique_ptr<TavikNode>> m_Library;
    std::unique_ptr<TavikProgram> m_Linked = std::make_unique<TavikProgram>();
};

using Strings = std::vector<std::string>;

} // namespace

TEST_F(TavikLinkerTest, NodesFollowTheNodesTheyReference)
{
    // C references A, and B references C plus a name no node has. The statements come out A, C, B,
    // and the unknown reference does not hold B back.
    LinkNodes({{"C", "void main(){ n = C; }", {"A"}},
               {"A", "void main(){ n = A; }", {}},
               {"B", "void main(){ n = B; }", {"C", "Elsewhere"}}});
    EXPECT_EQ(MainStatements(), (Strings{"n=A", "n=C", "n=B"}));
}

TEST_F(TavikLinkerTest, ReferenceCyclesEndTheOrderingWithAnError)
{
    // After the node without a cycle, the ordering stops with one error naming A, and the rest
    // follow in the order given: A, B, then Self, whose self-reference logs nothing more.
    std::vector<std::string> errors = LinkNodes({{"Free", "void main(){ n = Free; }", {}},
                                                 {"A", "void main(){ n = A; }", {"B"}},
                                                 {"B", "void main(){ n = B; }", {"A"}},
                                                 {"Self", "void main(){ n = Self; }", {"Self"}}});
    EXPECT_EQ(MainStatements(), (Strings{"n=Free", "n=A", "n=B", "n=Self"}));
    EXPECT_EQ(errors, (Strings{"TavikLinker: node A is in a reference cycle!"}));
}

TEST_F(TavikLinkerTest, DeclarationsMergeByName)
{
    // Declarations of the same name merge. The first node's lightColor keeps float4, and p keeps
    // the register only the first gave it. color with COLOR0 and COLOR1 is reported as a conflict
    // and keeps COLOR0, and extra is appended.
    std::vector<std::string> errors = LinkNodes(
        {{"One", "uniform float4 lightColor;\nin float4 p : POSITION;\nout float4 color : COLOR0;", {}},
         {"Two", "uniform float3 lightColor;\nin float3 p;\nout float4 color : COLOR1;\nout float4 extra;", {}}});
    ASSERT_EQ(m_Linked->uniforms.size(), 1u);
    EXPECT_EQ(m_Linked->uniforms[0]->varType, TOKEN_FLOAT4);
    ASSERT_EQ(m_Linked->inputs.size(), 1u);
    EXPECT_EQ(m_Linked->inputs[0]->varType, TOKEN_FLOAT4);
    ASSERT_NE(m_Linked->inputs[0]->reg, nullptr);
    EXPECT_EQ(Names(m_Linked->outputs), (Strings{"color", "extra"}));
    EXPECT_EQ(m_Linked->outputs[0]->reg->registerType, TOKEN_COLOR0);
    EXPECT_EQ(errors, (Strings{"TavikLinker: declare color conflicts!"}));
}

TEST_F(TavikLinkerTest, ForBlocksOfTwoNodesShareTheirSubstitutedNames)
{
    // With L = 2 the loop from 0 repeats twice in each node, giving light0 and light1; the second
    // node's names merge into the first's, so each appears once.
    std::vector<std::string> errors =
        LinkNodes({{"One", "#for L : 0\nuniform float4 lightL;\nout float4 fixed;\n#endfor", {}},
                   {"Two", "#for L : 0\nuniform float4 lightL;\n#endfor", {}}},
                  {{"L", 2}});
    EXPECT_EQ(Names(m_Linked->uniforms), (Strings{"light0", "light1"}));
    // A body name without the loop variable is added once; the output list reports the repeat.
    EXPECT_EQ(Names(m_Linked->outputs), (Strings{"fixed"}));
    EXPECT_EQ(errors, (Strings{"TavikLinker: declare fixed conflicts!"}));
}

TEST_F(TavikLinkerTest, NodeWithoutMainGivesDeclarationsAndFunctionsOnly)
{
    LinkNodes({{"Lib", "uniform float4 tint;\nfloat4 Helper(){ x = 1; }", {}}, {"Main", "void main(){ n = 1; }", {}}});
    EXPECT_EQ(Names(m_Linked->uniforms), (Strings{"tint"}));
    ASSERT_EQ(m_Linked->functions.size(), 1u);
    EXPECT_EQ(MainStatements(), (Strings{"n=1"}));
}

TEST_F(TavikLinkerTest, ForBlocksRepeatWithTheIndexInNames)
{
    // Each case is a #for header, the macro value and the uniform names expected. Indices run from
    // the header's start up to one below the macro value, so start 1 and value 3 give 1 and 2. A
    // start at or above the value gives none, and so does an absent macro.
    const struct {
        const char* header;
        int32_t value; // -1: macro absent
        Strings names;
    } cases[] = {
        {"#for N : 0", 3, {"light0", "light1", "light2"}},
        {"#for N : 1", 3, {"light1", "light2"}},
        {"#for N : 0", 0, {}},
        {"#for N : 5", 3, {}},
        {"#for N : 0", -1, {}},
    };
    for (const auto& forCase : cases) {
        Restart();
        TavikMacroValues macros;
        if (forCase.value >= 0)
            macros["N"] = forCase.value;
        LinkNodes({{"L", (std::string(forCase.header) + "\nuniform float4 lightN;\n#endfor").c_str(), {}}}, macros);
        EXPECT_EQ(Names(m_Linked->uniforms), forCase.names) << forCase.header << " N=" << forCase.value;
    }
}

TEST_F(TavikLinkerTest, IndexSubstitutionAndTheComponentRule)
{
    LinkNodes({{"L",
                "void main(){\n#for I : 0\nc.I = lightColorI;\nv = Intensity;\n#endfor\nw = I;\n"
                "#for I : 10\nx = I;\n#endfor\n}",
                {}}},
              {{"I", 4}});
    // Inside the first loop; after it, I is left alone; at index 10, I becomes "gr"
    // (macro value 4 runs no second loop, so the second block is read with I = 11).
    EXPECT_EQ(MainStatements(), (Strings{"c.r=lightColor0", "v=rntensity", "c.g=lightColor1", "v=gntensity",
                                         "c.b=lightColor2", "v=bntensity", "c.a=lightColor3", "v=antensity", "w=I"}));

    Restart();
    // With I = 11 the block starting at 10 runs once, and its index 10 is expected to be written
    // as "gr".
    LinkNodes({{"L", "void main(){\n#for I : 10\nx = I;\n#endfor\n}", {}}}, {{"I", 11}});
    EXPECT_EQ(MainStatements(), (Strings{"x=gr"}));
}

TEST_F(TavikLinkerTest, ConditionsChooseTheBranch)
{
    // The smallest int32_t, paired with % (-1) below, where the expected remainder is 0.
    const int32_t minInt = std::numeric_limits<int32_t>::min();
    // Each case is a #if condition, the macros set and whether the #if branch is expected. An
    // absent macro counts as 0. "7 / 2 == 3" is false, so division keeps the fraction. A remainder
    // by zero compares equal to 0, "1 / 0" is larger than 1000, and member access and calls such
    // as a.x and max(1, 2) count as false.
    const struct {
        const char* condition;
        TavikMacroValues macros;
        bool ifBranch;
    } cases[] = {
        {"FLAG", {}, false},
        {"FLAG", {{"FLAG", 2}}, true},
        {"A > 1 && B", {{"A", 2}, {"B", 0}}, false},
        {"A == 2 || C", {{"A", 2}}, true},
        {"7 % 4 == 3", {}, true},
        {"7 / 2 == 3", {}, false},
        {"0.5", {}, true},
        {"0.0", {}, false},
        {"0.05 > 0.04", {}, true},
        {"-A + 3", {{"A", 3}}, false},
        {"(A - 1) * 2 == 4", {{"A", 3}}, true},
        {"7 % 0 == 0", {}, true},
        {"M % (-1) == 0", {{"M", minInt}}, true},
        {"1 / 0 > 1000", {}, true},
        {"a.x", {}, false},
        {"max(1, 2)", {}, false},
    };
    for (const auto& conditionCase : cases) {
        Restart();
        // Each condition guards a yes uniform, with a no uniform under #else, so the single
        // uniform name shows which branch was kept.
        std::string content =
            std::string("#if ") + conditionCase.condition + "\nuniform float4 yes;\n#else\nuniform float4 no;\n#endif";
        LinkNodes({{"C", content.c_str(), {}}}, conditionCase.macros);
        EXPECT_EQ(Names(m_Linked->uniforms), Strings{conditionCase.ifBranch ? "yes" : "no"}) << conditionCase.condition;
    }
}

TEST_F(TavikLinkerTest, DollarAssignmentsStoreTheirValueAsText)
{
    // $count and $half are set by assignments in First, used in its #if, and read again in Second,
    // which references First and so is linked after it. Their values also enter names, giving
    // light6.
    LinkNodes({{"First",
                "void main(){\n$count = 2 * 3;\n$half = 7 / 2;\nx = $count;\ny = $half;\n"
                "#if $count == 6 && $half == 3\nz = 1;\n#endif\n}",
                {}},
               {"Second", "uniform float4 light$count;\nvoid main(){ w = $count; }", {"First"}}});
    EXPECT_EQ(MainStatements(), (Strings{"x=6", "y=a", "z=1", "w=6"}));
    EXPECT_EQ(Names(m_Linked->uniforms), (Strings{"light6"}));
}

TEST_F(TavikLinkerTest, ForRepetitionsAreCapped)
{
    // One million requested repetitions are cut to MAX_FOR_REPETITIONS uniforms, with one error
    // naming the loop; the message gives the cap as 4096.
    std::vector<std::string> errors =
        LinkNodes({{"L", "#for N : 0\nuniform float4 uN;\n#endfor", {}}}, {{"N", 1000000}});
    EXPECT_EQ(m_Linked->uniforms.size(), static_cast<size_t>(TavikLinker::MAX_FOR_REPETITIONS));
    EXPECT_EQ(errors, (Strings{"TavikLinker: #for N exceeds 4096 repetitions!"}));

    // Nested loops share the budget: 100 x 100 bodies would be 10,100 repetitions.
    Restart();
    // The expectations allow one or two error lines, for the inner loop, the outer one or both,
    // and require fewer main statements than the cap.
    errors = LinkNodes({{"L", "void main(){\n#for A : 0\n#for B : 0\nx = 1;\n#endfor\n#endfor\n}", {}}},
                       {{"A", 100}, {"B", 100}});
    EXPECT_LT(m_Linked->mainFunction->bodySentences.size(), static_cast<size_t>(TavikLinker::MAX_FOR_REPETITIONS));
    EXPECT_FALSE(errors.empty());
    EXPECT_LE(errors.size(), 2u);
}

TEST_F(TavikLinkerTest, MacroFormsInsideIfBranchesAndForBodiesAreExpanded)
{
    // An #if inside an if branch and a #for inside a for body are expanded in place. F = 1 keeps x
    // = 1, and N = 2 gives two y statements, the second with index 1 written as "g".
    LinkNodes({{"L",
                "void main(){\nif (a) {\n#if F\nx = 1;\n#endif\n}\n"
                "for (; i < 4; i + 1) {\n#for N : 0\ny = N;\n#endfor\n}\n}",
                {}}},
              {{"F", 1}, {"N", 2}});
    ASSERT_EQ(m_Linked->mainFunction->bodySentences.size(), 2u);
    auto* branch = static_cast<const TavikIfSentence*>(m_Linked->mainFunction->bodySentences[0]);
    ASSERT_EQ(branch->ifSentences.size(), 1u);
    auto* loop = static_cast<const TavikForSentence*>(m_Linked->mainFunction->bodySentences[1]);
    EXPECT_EQ(loop->stepSentence, nullptr); // a step that is no assignment stays absent
    ASSERT_EQ(loop->bodySentences.size(), 2u);
    EXPECT_EQ(InOrder(static_cast<const TavikAssignSentence*>(loop->bodySentences[1])->right), "g"); // index 1
}

TEST_F(TavikLinkerTest, CopiesKeepAbsentChildrenAbsent)
{
    // "(?" leaves a parenthesised expression without content; the copy keeps it so.
    LinkNodes({{"L", "uniform float4 u[(?\n)];\nvoid main(){ x = a + ?\n; }", {}}});
    // The linked uniform is a copy, yet its array size still renders as [_], and the sum in main
    // still lacks its right operand, so InOrder gives x=a+.
    ASSERT_EQ(m_Linked->uniforms.size(), 1u);
    EXPECT_EQ(ns_zarn::test::Shape(m_Linked->uniforms[0]->arraySize), "[_]");
    EXPECT_EQ(MainStatements(), (Strings{"x=a+"}));
}

// CalExpression treats a null expression as 0, and an operation whose operands are both absent
// also gives 0.
TEST(TavikLinkerEvaluation, AbsentExpressionsCountAsZero)
{
    TavikLinker linker;
    EXPECT_EQ(linker.CalExpression({}, nullptr), 0.0f);
    TavikBinaryOperation empty;
    empty.operatorType = TOKEN_PLUS;
    EXPECT_EQ(linker.CalExpression({}, &empty), 0.0f);
}
