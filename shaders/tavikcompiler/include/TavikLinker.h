// TavikLinker: merges the programs of a compile's nodes into one linked program.
#pragma once

#include "TavikSyntaxTree.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ns_zarn {

class TavikNode;

using TavikMacroValues = std::unordered_map<std::string, int32_t>;

// Merges the programs of the nodes of one compile into one linked program:
// orders the nodes by their references, copies declarations, functions and main
// statements, and expands "#if", "#for" and "$" assignments with the macro values.
class TavikLinker {
public:
    // "#for" bodies are repeated at most this often in one link, nested loops
    // included, so no macro value or nesting can make the expansion run away.
    static constexpr int32_t MAX_FOR_REPETITIONS = 4096;

    TavikLinker() = default;
    virtual ~TavikLinker() = default;
    TavikLinker(const TavikLinker&) = default;
    TavikLinker& operator=(const TavikLinker&) = default;

    // Consumes the nodes vector; the program's mainFunction must exist.
    void Link(const TavikMacroValues& macros, std::vector<TavikNode*>& nodes, TavikProgram& program);

    // Constant value of an expression; what it cannot evaluate counts as 0.
    float CalExpression(const TavikMacroValues& macros, const TavikExpression* expression) const;

private:
    bool CheckNodeReference(const std::unordered_set<std::string>& placed, const std::unordered_set<std::string>& all,
                            const TavikNode* node) const;
    void MergeProgram(const TavikNode* node, const TavikMacroValues& macros, TavikProgram& program);

    void ProcessDeclare(const TavikMacroValues& macros, std::vector<TavikDeclare*>& list, const TavikDeclare* declare,
                        bool reportConflict);
    void ProcessFunction(const TavikMacroValues& macros, std::vector<TavikFunction*>& list,
                         const TavikFunction* function);
    void ProcessSentence(const TavikMacroValues& macros, std::vector<TavikSentence*>& list,
                         const TavikSentence* sentence);
    void MergeDeclare(std::vector<TavikDeclare*>& list, const TavikDeclare* declare, bool reportConflict);

    // Runs body once per index of a "#for" block with the loop name substituted;
    // a name without macro value runs nothing.
    template <typename Body>
    void ExpandFor(const TavikMacroValues& macros, const std::string& macroName, int32_t startIndex, int32_t& endIndex,
                   Body body);
    bool ChooseIfBranch(const TavikMacroValues& macros, const TavikExpression* condition) const;
    void StoreMarcoAssign(const TavikMacroValues& macros, const TavikAssignSentence* sentence);
    std::string ReplaceName(const std::string& name) const;

    float CalBinaryOperation(const TavikMacroValues& macros, const TavikBinaryOperation* operation) const;
    float CalParenthesiseExpression(const TavikMacroValues& macros,
                                    const TavikParenthesiseExpression* expression) const;
    float CalVariable(const TavikMacroValues& macros, const TavikVariable* variable) const;
    static float CalNumber(const std::string& value);

    TavikUnit* CopyTavikUnit(const TavikUnit* unit);
    // A copy of a node whose kind the caller knows; null stays null.
    template <typename Node>
    Node* CopyAs(const TavikUnit* unit)
    {
        return static_cast<Node*>(CopyTavikUnit(unit));
    }
    TavikFunction* CopyFunction(const TavikFunction* function);
    TavikDeclare* CopyDeclare(const TavikDeclare* declare);
    TavikRegister* CopyRegister(const TavikRegister* reg);
    TavikFunctionCall* CopyFunctionCall(const TavikFunctionCall* call);
    TavikUnaryOperation* CopyUnaryOperation(const TavikUnaryOperation* operation);
    TavikBinaryOperation* CopyBinaryOperation(const TavikBinaryOperation* operation);
    TavikParenthesiseExpression* CopyParenthesiseExpression(const TavikParenthesiseExpression* expression);
    TavikVariable* CopyVariable(const TavikVariable* variable);
    TavikNumber* CopyNumber(const TavikNumber* number);
    TavikEmptySentence* CopyEmptySentence(const TavikEmptySentence* sentence);
    TavikDefinitionSentence* CopyDefinitionSentence(const TavikDefinitionSentence* sentence);
    TavikAssignSentence* CopyAssignSentence(const TavikAssignSentence* sentence);
    TavikIfSentence* CopyIfSentence(const TavikIfSentence* sentence);
    TavikIfSentence* CopyElseIfSentence(const TavikIfSentence* sentence);
    TavikForSentence* CopyForSentence(const TavikForSentence* sentence);
    TavikSingleCommentSentence* CopySingleCommentSentence(const TavikSingleCommentSentence* sentence);
    TavikMultiCommentSentence* CopyMultiCommentSentence(const TavikMultiCommentSentence* sentence);
    TavikSpecialSentence* CopySpecialSentence(const TavikSpecialSentence* sentence);
    void CopyBranches(const TavikIfSentence* from, TavikIfSentence* to);

    std::unordered_map<std::string, std::string> m_ReplaceMap;
    TavikMacroValues m_MarcoMap;
    int32_t m_ForRepetitions = 0; // "#for" bodies expanded in the link in progress
};

} // namespace ns_zarn
