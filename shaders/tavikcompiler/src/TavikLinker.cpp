// Link order, merging of node programs and the deep copies of the linker.
#include "TavikLinker.h"

#include "TavikNode.h"

#include "StringHelper.h"
#include "TavikCompilerLog.h"

#include <algorithm>

namespace ns_zarn {

// The replacement map and loop counter are reset so that no state from an earlier Link carries
// over. Nodes are ordered so that each comes after the requested nodes it references, then merged
// in that order. For example, with [A, B] where A references B, the first pass finds B ready and
// the order becomes B, A.
void TavikLinker::Link(const TavikMacroValues& macros, std::vector<TavikNode*>& nodes, TavikProgram& program)
{
    m_ReplaceMap.clear();
    m_ForRepetitions = 0;
    std::unordered_set<std::string> all;
    for (const TavikNode* node : nodes)
        all.insert(node->GetName());

    std::unordered_set<std::string> placed;
    std::vector<TavikNode*> order;
    // Each pass takes the earliest ready node, so nodes without mutual references keep the request
    // order. The cost is quadratic in the node count.
    while (!nodes.empty()) {
        auto ready = std::find_if(nodes.begin(), nodes.end(),
                                  [&](const TavikNode* node) { return CheckNodeReference(placed, all, node); });
        if (ready == nodes.end()) {
            // Nodes that wait on each other: the rest keeps the order it was given in.
            VELTANE_LOG_ERROR(TAVIK_COMPILER_LOGGER, "TavikLinker: node %s is in a reference cycle!",
                              nodes.front()->GetName().c_str());
            // Only the first waiting node is named in the log, although the whole remainder is
            // appended unsorted.
            order.insert(order.end(), nodes.begin(), nodes.end());
            nodes.clear();
            break;
        }
        placed.insert((*ready)->GetName());
        order.push_back(*ready);
        nodes.erase(ready);
    }

    // Merging follows the link order, so a referenced node's declarations and main statements come
    // before those of nodes that reference it.
    for (const TavikNode* node : order)
        MergeProgram(node, macros, program);
}

// A node is ready when every reference naming a requested node has been placed. References to
// nodes outside the request never block. A node referencing itself never becomes ready and ends in
// the cycle branch.
bool TavikLinker::CheckNodeReference(const std::unordered_set<std::string>& placed,
                                     const std::unordered_set<std::string>& all, const TavikNode* node) const
{
    for (const std::string& reference : node->GetReference())
        if (all.count(reference) && !placed.count(reference))
            return false;
    return true;
}

// A node with no program adds nothing.
void TavikLinker::MergeProgram(const TavikNode* node, const TavikMacroValues& macros, TavikProgram& program)
{
    const TavikProgram* source = node->GetProgram();
    if (!source)
        return;
    // Only outputs pass true as the last argument to ProcessDeclare.
    for (const TavikDeclare* declare : source->inputs)
        ProcessDeclare(macros, program.inputs, declare, false);
    for (const TavikDeclare* declare : source->outputs)
        ProcessDeclare(macros, program.outputs, declare, true);
    for (const TavikDeclare* declare : source->uniforms)
        ProcessDeclare(macros, program.uniforms, declare, false);
    for (const TavikFunction* function : source->functions)
        ProcessFunction(macros, program.functions, function);
    // A node without main contributes its declarations and functions only.
    if (source->mainFunction && program.mainFunction)
        for (const TavikSentence* sentence : source->mainFunction->bodySentences)
            ProcessSentence(macros, program.mainFunction->bodySentences, sentence);
}

// The first declaration of a name is kept and later ones are dropped. The comparison uses the
// replaced name, which matches the name CopyDeclare stores, since it applies the same replacement.
void TavikLinker::MergeDeclare(std::vector<TavikDeclare*>& list, const TavikDeclare* declare, bool reportConflict)
{
    std::string name = ReplaceName(declare->name);
    bool present =
        std::any_of(list.begin(), list.end(), [&name](const TavikDeclare* existing) { return existing->name == name; });
    if (!present) {
        list.push_back(CopyDeclare(declare));
        return;
    }
    if (reportConflict)
        VELTANE_LOG_ERROR(TAVIK_COMPILER_LOGGER, "TavikLinker: declare %s conflicts!", name.c_str());
}

// Each entry rewrites the text left by the entries before it. For example, with entries "$i" to
// "1" and "i" to "j", the name "c$i" becomes "c1". Taking "i" first would give "c$j" instead. The
// entries are sorted again on every call.
std::string TavikLinker::ReplaceName(const std::string& name) const
{
    if (m_ReplaceMap.empty())
        return name;
    // Longer keys first, so that a "$" name is replaced before a loop name inside it.
    std::vector<const std::pair<const std::string, std::string>*> entries;
    for (const auto& entry : m_ReplaceMap)
        entries.push_back(&entry);
    // Keys of equal length are ordered alphabetically, so the result does not depend on the
    // iteration order of the unordered map.
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) {
        return a->first.size() != b->first.size() ? a->first.size() > b->first.size() : a->first < b->first;
    });
    std::string result = name;
    for (const auto* entry : entries)
        result = StringHelper::ReplaceAll(result, entry->first, entry->second);
    return result;
}

// Dispatches on the unit's kind, and null copies as null. Any kind not listed, macro forms
// included, gives null, and callers that filter nulls drop it.
TavikUnit* TavikLinker::CopyTavikUnit(const TavikUnit* unit)
{
    if (!unit)
        return nullptr;
    switch (unit->unitType) {
    case TOKEN_FUNCTION:
        return CopyFunction(static_cast<const TavikFunction*>(unit));
    case TOKEN_DECLARE:
        return CopyDeclare(static_cast<const TavikDeclare*>(unit));
    case TOKEN_REGISTER:
        return CopyRegister(static_cast<const TavikRegister*>(unit));
    case TOKEN_FUNCTION_CALL:
        return CopyFunctionCall(static_cast<const TavikFunctionCall*>(unit));
    case TOKEN_UNARY_OPERATION:
        return CopyUnaryOperation(static_cast<const TavikUnaryOperation*>(unit));
    case TOKEN_BINARY_OPERATION:
        return CopyBinaryOperation(static_cast<const TavikBinaryOperation*>(unit));
    case TOKEN_PARENTHESISE_EXPRESSION:
        return CopyParenthesiseExpression(static_cast<const TavikParenthesiseExpression*>(unit));
    case TOKEN_VARIABLE:
        return CopyVariable(static_cast<const TavikVariable*>(unit));
    case TOKEN_NUMBER:
        return CopyNumber(static_cast<const TavikNumber*>(unit));
    case TOKEN_EMPTY_SENTENCE:
        return CopyEmptySentence(static_cast<const TavikEmptySentence*>(unit));
    case TOKEN_DEFINITION_SENTENCE:
        return CopyDefinitionSentence(static_cast<const TavikDefinitionSentence*>(unit));
    case TOKEN_ASSIGN:
        return CopyAssignSentence(static_cast<const TavikAssignSentence*>(unit));
    case TOKEN_IF:
        return CopyIfSentence(static_cast<const TavikIfSentence*>(unit));
    // An else unit is copied as an else-if sentence, so the copy keeps that kind.
    case TOKEN_ELSE:
        return CopyElseIfSentence(static_cast<const TavikIfSentence*>(unit));
    case TOKEN_FOR:
        return CopyForSentence(static_cast<const TavikForSentence*>(unit));
    case TOKEN_SINGLE_COMMENT:
        return CopySingleCommentSentence(static_cast<const TavikSingleCommentSentence*>(unit));
    case TOKEN_MULTI_COMMENT:
        return CopyMultiCommentSentence(static_cast<const TavikMultiCommentSentence*>(unit));
    case TOKEN_SPECIAL_SENTENCE:
        return CopySpecialSentence(static_cast<const TavikSpecialSentence*>(unit));
    default:
        return nullptr; // macro forms are expanded, never copied
    }
}

// Parameters or statements that copy as null are left out, so the copied lists hold no nulls. The
// function name itself is not renamed.
TavikFunction* TavikLinker::CopyFunction(const TavikFunction* function)
{
    auto* copy = new TavikFunction();
    copy->returnType = function->returnType;
    copy->name = function->name;
    for (const TavikDeclare* parameter : function->parameters)
        if (TavikDeclare* copied = CopyAs<TavikDeclare>(parameter))
            copy->parameters.push_back(copied);
    for (const TavikSentence* sentence : function->bodySentences)
        if (TavikSentence* copied = CopyAs<TavikSentence>(sentence))
            copy->bodySentences.push_back(copied);
    return copy;
}

// The name goes through the current replacements. Array size and register are deep-copied, so the
// linked program shares no nodes with the node programs.
TavikDeclare* TavikLinker::CopyDeclare(const TavikDeclare* declare)
{
    auto* copy = new TavikDeclare(declare->varType, ReplaceName(declare->name));
    copy->bufferType = declare->bufferType;
    copy->arraySize = CopyAs<TavikExpression>(declare->arraySize);
    copy->reg = CopyAs<TavikRegister>(declare->reg);
    return copy;
}

// Register type and name are copied as they are, without renaming.
TavikRegister* TavikLinker::CopyRegister(const TavikRegister* reg)
{
    auto* copy = new TavikRegister();
    copy->registerType = reg->registerType;
    copy->registerName = reg->registerName;
    return copy;
}

// The call name is kept. Unlike function bodies, a parameter that copies as null is still pushed,
// so argument positions are preserved.
TavikFunctionCall* TavikLinker::CopyFunctionCall(const TavikFunctionCall* call)
{
    auto* copy = new TavikFunctionCall();
    copy->name = call->name;
    copy->functionType = call->functionType;
    for (const TavikExpression* parameter : call->parameters)
        copy->parameters.push_back(CopyAs<TavikExpression>(parameter));
    return copy;
}

TavikUnaryOperation* TavikLinker::CopyUnaryOperation(const TavikUnaryOperation* operation)
{
    auto* copy = new TavikUnaryOperation();
    copy->operatorType = operation->operatorType;
    copy->operand = CopyAs<TavikExpression>(operation->operand);
    return copy;
}

TavikBinaryOperation* TavikLinker::CopyBinaryOperation(const TavikBinaryOperation* operation)
{
    auto* copy = new TavikBinaryOperation();
    copy->operatorType = operation->operatorType;
    copy->left = CopyAs<TavikExpression>(operation->left);
    copy->right = CopyAs<TavikExpression>(operation->right);
    return copy;
}

TavikParenthesiseExpression* TavikLinker::CopyParenthesiseExpression(const TavikParenthesiseExpression* expression)
{
    auto* copy = new TavikParenthesiseExpression();
    copy->expression = CopyAs<TavikExpression>(expression->expression);
    return copy;
}

// Replacement runs first and the mapping runs after it. The mapping applies only when the first
// character is 0 to 3, and then it maps every such digit in the name. For example, "2" becomes "b"
// and "30" becomes "ar", while "tex0" and "4" stay unchanged.
TavikVariable* TavikLinker::CopyVariable(const TavikVariable* variable)
{
    auto* copy = new TavikVariable();
    copy->name = ReplaceName(variable->name);
    // A substituted index standing as a member name becomes a component: 0 r, 1 g, 2 b, 3 a.
    if (!copy->name.empty() && copy->name[0] >= '0' && copy->name[0] <= '3') {
        for (char& c : copy->name) {
            switch (c) {
            case '0':
                c = 'r';
                break;
            case '1':
                c = 'g';
                break;
            case '2':
                c = 'b';
                break;
            case '3':
                c = 'a';
                break;
            default:
                break;
            }
        }
    }
    return copy;
}

TavikNumber* TavikLinker::CopyNumber(const TavikNumber* number)
{
    auto* copy = new TavikNumber();
    copy->value = number->value;
    return copy;
}

TavikEmptySentence* TavikLinker::CopyEmptySentence(const TavikEmptySentence*)
{
    return new TavikEmptySentence();
}

// Only the defined name is renamed; the type is copied as it is, and the array size is
// deep-copied.
TavikDefinitionSentence* TavikLinker::CopyDefinitionSentence(const TavikDefinitionSentence* sentence)
{
    auto* copy = new TavikDefinitionSentence();
    copy->varType = sentence->varType;
    copy->name = ReplaceName(sentence->name);
    copy->arraySize = CopyAs<TavikExpression>(sentence->arraySize);
    return copy;
}

// Both sides are deep-copied, so variables on either side are renamed through CopyVariable. The
// semicolon flag is kept as in the source.
TavikAssignSentence* TavikLinker::CopyAssignSentence(const TavikAssignSentence* sentence)
{
    auto* copy = new TavikAssignSentence();
    copy->defineType = sentence->defineType;
    copy->left = CopyAs<TavikExpression>(sentence->left);
    copy->assignOperator = sentence->assignOperator;
    copy->right = CopyAs<TavikExpression>(sentence->right);
    copy->needSemicolon = sentence->needSemicolon;
    return copy;
}

// Macro values come from m_MarcoMap, not from the values handed to Link. A branch statement may
// yield no copies or several.
void TavikLinker::CopyBranches(const TavikIfSentence* from, TavikIfSentence* to)
{
    to->condition = CopyAs<TavikExpression>(from->condition);
    // Branches are merged statement by statement, so macro forms in them are expanded.
    for (const TavikSentence* sentence : from->ifSentences)
        ProcessSentence(m_MarcoMap, to->ifSentences, sentence);
    for (const TavikSentence* sentence : from->elseSentences)
        ProcessSentence(m_MarcoMap, to->elseSentences, sentence);
}

TavikIfSentence* TavikLinker::CopyIfSentence(const TavikIfSentence* sentence)
{
    auto* copy = new TavikIfSentence();
    CopyBranches(sentence, copy);
    return copy;
}

TavikIfSentence* TavikLinker::CopyElseIfSentence(const TavikIfSentence* sentence)
{
    auto* copy = new TavikElseIfSentence();
    CopyBranches(sentence, copy);
    return copy;
}

// The init statement and condition are copied directly, without going through ProcessSentence.
TavikForSentence* TavikLinker::CopyForSentence(const TavikForSentence* sentence)
{
    auto* copy = new TavikForSentence();
    copy->initSentence = CopyAs<TavikSentence>(sentence->initSentence);
    copy->condition = CopyAs<TavikExpression>(sentence->condition);
    copy->stepSentence = CopyAs<TavikAssignSentence>(sentence->stepSentence); // may be absent
    // Macro forms in the body are expanded like those of if branches, so that no
    // statement of the body is lost as an uncopyable node.
    for (const TavikSentence* body : sentence->bodySentences)
        ProcessSentence(m_MarcoMap, copy->bodySentences, body);
    return copy;
}

// The comment text is copied verbatim, with no renaming.
TavikSingleCommentSentence* TavikLinker::CopySingleCommentSentence(const TavikSingleCommentSentence* sentence)
{
    auto* copy = new TavikSingleCommentSentence();
    copy->comment = sentence->comment;
    return copy;
}

// The comment text is copied verbatim, with no renaming.
TavikMultiCommentSentence* TavikLinker::CopyMultiCommentSentence(const TavikMultiCommentSentence* sentence)
{
    auto* copy = new TavikMultiCommentSentence();
    copy->comment = sentence->comment;
    return copy;
}

// Only the keyword is carried over.
TavikSpecialSentence* TavikLinker::CopySpecialSentence(const TavikSpecialSentence* sentence)
{
    auto* copy = new TavikSpecialSentence();
    copy->keyword = sentence->keyword;
    return copy;
}

} // namespace ns_zarn
