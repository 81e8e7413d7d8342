// The macro half of the linker: "#if" and "#for" blocks, "$" assignments and the
// constant evaluator of conditions.
#include "TavikLinker.h"

#include "StringHelper.h"
#include "TavikCompilerLog.h"

#include <cmath>
#include <limits>

namespace ns_zarn {

namespace {

// Truncation toward zero; NaN and values outside the int range give the smallest int.
int32_t TruncateToInt(float value)
{
    // 2147483648.0f is 2^31. INT32_MAX itself rounds up to this float, so the test must use >= to
    // keep the cast below in range, while -2^31 is exact and still allowed. Example: 3.9f gives 3,
    // -3.9f gives -3, and 3e9f gives the smallest int.
    if (std::isnan(value) || value >= 2147483648.0f || value < -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

} // namespace

// Flattens one declaration into list. An "#if" node adds only the members of its chosen branch, a
// "#for" node adds its body once per index, and any other node goes to MergeDeclare. A null node
// adds nothing. Nested blocks recurse, so their conditions are evaluated with whatever loop values
// are bound at that moment.
void TavikLinker::ProcessDeclare(const TavikMacroValues& macros, std::vector<TavikDeclare*>& list,
                                 const TavikDeclare* declare, bool reportConflict)
{
    if (!declare)
        return;
    switch (declare->unitType) {
    case TOKEN_MARCO_IF_DECLARE: {
        auto* block = static_cast<const TavikMarcoIfDeclare*>(declare);
        for (const TavikDeclare* member :
             ChooseIfBranch(macros, block->condition) ? block->ifDeclares : block->elseDeclares)
            ProcessDeclare(macros, list, member, reportConflict);
        break;
    }
    case TOKEN_MARCO_FOR_DECLARE: {
        // The node program keeps the loop's end for later readers.
        auto* block = const_cast<TavikMarcoForDeclare*>(static_cast<const TavikMarcoForDeclare*>(declare));
        // The lambda runs once per index, with the loop name already bound in m_ReplaceMap, so
        // nested "#if" members see the current index.
        ExpandFor(macros, block->macroName, block->startIndex, block->endIndex, [&]() {
            for (const TavikDeclare* member : block->bodyDeclares)
                ProcessDeclare(macros, list, member, reportConflict);
        });
        break;
    }
    default:
        MergeDeclare(list, declare, reportConflict);
        break;
    }
}

void TavikLinker::ProcessFunction(const TavikMacroValues& macros, std::vector<TavikFunction*>& list,
                                  const TavikFunction* function)
{
    if (!function)
        return;
    switch (function->unitType) {
    case TOKEN_MARCO_IF_FUNCTION: {
        auto* block = static_cast<const TavikMarcoIfFunction*>(function);
        for (const TavikFunction* member :
             ChooseIfBranch(macros, block->condition) ? block->ifFunctions : block->elseFunctions)
            ProcessFunction(macros, list, member);
        break;
    }
    case TOKEN_MARCO_FOR_FUNCTION: {
        auto* block = const_cast<TavikMarcoForFunction*>(static_cast<const TavikMarcoForFunction*>(function));
        ExpandFor(macros, block->macroName, block->startIndex, block->endIndex, [&]() {
            for (const TavikFunction* member : block->bodyFunctions)
                ProcessFunction(macros, list, member);
        });
        break;
    }
    default:
        list.push_back(CopyFunction(function));
        break;
    }
}

void TavikLinker::ProcessSentence(const TavikMacroValues& macros, std::vector<TavikSentence*>& list,
                                  const TavikSentence* sentence)
{
    // The outer call copies the caller's map into m_MarcoMap. Every recursive call passes
    // m_MarcoMap itself, so the copy is skipped and all later steps read the member. The copy is
    // made even when sentence is null.
    if (&macros != &m_MarcoMap)
        m_MarcoMap = macros;
    if (!sentence)
        return;
    switch (sentence->unitType) {
    case TOKEN_MARCO_IF_SENTENCE: {
        auto* block = static_cast<const TavikMarcoIfSentence*>(sentence);
        for (const TavikSentence* member :
             ChooseIfBranch(m_MarcoMap, block->condition) ? block->ifSentences : block->elseSentences)
            ProcessSentence(m_MarcoMap, list, member);
        break;
    }
    case TOKEN_MARCO_FOR_SENTENCE: {
        auto* block = const_cast<TavikMarcoForSentence*>(static_cast<const TavikMarcoForSentence*>(sentence));
        ExpandFor(m_MarcoMap, block->macroName, block->startIndex, block->endIndex, [&]() {
            for (const TavikSentence* member : block->bodySentences)
                ProcessSentence(m_MarcoMap, list, member);
        });
        break;
    }
    case TOKEN_MARCO_ASSIGN:
        // A "$" assignment emits no sentence. It only updates m_ReplaceMap, so conditions and
        // variables processed after it in this pass see the value.
        StoreMarcoAssign(m_MarcoMap, static_cast<const TavikAssignSentence*>(sentence));
        break;
    default:
        if (TavikSentence* copy = CopyAs<TavikSentence>(sentence))
            list.push_back(copy);
        break;
    }
}

// The loop's end is the value of the macro that has the loop variable's name. With no such macro
// the body never runs and endIndex is left unchanged. Inside the body the same name resolves to
// the index, because CalVariable reads m_ReplaceMap first. Example: macro N = 3 with "#for N : 0"
// runs the body with N bound to "0", "1" and "2", and writes 3 into endIndex.
template <typename Body>
void TavikLinker::ExpandFor(const TavikMacroValues& macros, const std::string& macroName, int32_t startIndex,
                            int32_t& endIndex, Body body)
{
    auto value = macros.find(macroName);
    if (value == macros.end())
        return;
    endIndex = value->second;
    for (int64_t index = startIndex; index < endIndex; ++index) {
        // m_ForRepetitions is a member that every loop increments, nested ones included, so the
        // cap bounds the total number of bodies run across all loops. Once the cap is reached,
        // each further loop with an index to run logs and stops before its first body.
        if (m_ForRepetitions >= MAX_FOR_REPETITIONS) {
            VELTANE_LOG_ERROR(TAVIK_COMPILER_LOGGER, "TavikLinker: #for %s exceeds %d repetitions!", macroName.c_str(),
                              static_cast<int>(MAX_FOR_REPETITIONS));
            break;
        }
        ++m_ForRepetitions;
        m_ReplaceMap[macroName] = StringHelper::ConvertToString(static_cast<int32_t>(index));
        body();
    }
    // After the loop the name no longer resolves through m_ReplaceMap, so later reads fall back to
    // the macro value, which is the loop's end. A "$" value stored under the same name is erased
    // too.
    m_ReplaceMap.erase(macroName);
}

// A null condition evaluates to 0 and so selects the else branch.
bool TavikLinker::ChooseIfBranch(const TavikMacroValues& macros, const TavikExpression* condition) const
{
    return CalExpression(macros, condition) != 0.0f; // NaN takes the "#if" branch too
}

void TavikLinker::StoreMarcoAssign(const TavikMacroValues& macros, const TavikAssignSentence* sentence)
{
    // Only "$name = constant" stores something; other forms have nothing to store.
    if (!sentence->left || sentence->left->unitType != TOKEN_VARIABLE || !sentence->right)
        return;
    // The right side is truncated and stored as decimal text under the left name. This overrides
    // any macro of that name for later reads. Example: "$k = 7 / 2" evaluates to 3.5 and stores
    // "3" under "$k".
    int32_t value = TruncateToInt(CalExpression(macros, sentence->right));
    m_ReplaceMap[static_cast<const TavikVariable*>(sentence->left)->name] = StringHelper::ConvertToString(value);
}

// A null node, and any node kind not listed here such as a function call, counts as 0.
float TavikLinker::CalExpression(const TavikMacroValues& macros, const TavikExpression* expression) const
{
    if (!expression)
        return 0.0f;
    switch (expression->unitType) {
    case TOKEN_BINARY_OPERATION:
        return CalBinaryOperation(macros, static_cast<const TavikBinaryOperation*>(expression));
    case TOKEN_PARENTHESISE_EXPRESSION:
        return CalParenthesiseExpression(macros, static_cast<const TavikParenthesiseExpression*>(expression));
    case TOKEN_VARIABLE:
        return CalVariable(macros, static_cast<const TavikVariable*>(expression));
    case TOKEN_NUMBER:
        return CalNumber(static_cast<const TavikNumber*>(expression)->value);
    default:
        return 0.0f;
    }
}

// Sides are evaluated lazily through the lambdas, so "&&" skips its right side when the left is 0,
// and "||" skips it when the left is nonzero. Comparisons and logic yield exactly 1 or 0, while
// subscripts, member access and unknown operators yield 0.
float TavikLinker::CalBinaryOperation(const TavikMacroValues& macros, const TavikBinaryOperation* operation) const
{
    // An absent side (the left of a prefix minus) counts as 0.
    auto left = [&]() { return CalExpression(macros, operation->left); };
    auto right = [&]() { return CalExpression(macros, operation->right); };
    switch (operation->operatorType) {
    case TOKEN_PLUS:
        return left() + right();
    case TOKEN_MINUS:
        return left() - right();
    case TOKEN_MULTIPLY:
        return left() * right();
    case TOKEN_DIVIDE:
        // This is float division: a zero divisor gives an infinity or NaN, and both count as true
        // in a condition.
        return left() / right();
    case TOKEN_MODULO: {
        // Both sides are truncated toward zero, and the remainder takes the dividend's sign: 7.9 %
        // 3 gives 1 and -7 % 3 gives -1. A zero divisor gives 0, and so does the smallest int
        // divided by -1, which the language leaves undefined.
        int32_t dividend = TruncateToInt(left());
        int32_t divisor = TruncateToInt(right());
        if (divisor == 0 || (divisor == -1 && dividend == std::numeric_limits<int32_t>::min()))
            return 0.0f;
        return static_cast<float>(dividend % divisor);
    }
    case TOKEN_LESS:
        return left() < right() ? 1.0f : 0.0f;
    case TOKEN_LESS_EQUAL:
        return left() <= right() ? 1.0f : 0.0f;
    case TOKEN_GREATER:
        return left() > right() ? 1.0f : 0.0f;
    case TOKEN_GREATER_EQUAL:
        return left() >= right() ? 1.0f : 0.0f;
    case TOKEN_EQUAL:
        return left() == right() ? 1.0f : 0.0f;
    case TOKEN_NOT_EQUAL:
        return left() != right() ? 1.0f : 0.0f;
    case TOKEN_AND:
        return left() == 0.0f || right() == 0.0f ? 0.0f : 1.0f;
    case TOKEN_OR:
        return left() != 0.0f || right() != 0.0f ? 1.0f : 0.0f;
    default:
        return 0.0f;
    }
}

float TavikLinker::CalParenthesiseExpression(const TavikMacroValues& macros,
                                             const TavikParenthesiseExpression* expression) const
{
    return CalExpression(macros, expression->expression);
}

// Lookup order: first m_ReplaceMap (loop indices and "$" values, reparsed from text), then the
// macros, and 0 for an unknown name.
float TavikLinker::CalVariable(const TavikMacroValues& macros, const TavikVariable* variable) const
{
    auto replaced = m_ReplaceMap.find(variable->name);
    if (replaced != m_ReplaceMap.end())
        return CalNumber(replaced->second);
    auto macro = macros.find(variable->name);
    if (macro != macros.end())
        return static_cast<float>(macro->second);
    return 0.0f;
}

// Parses number text as an integer part plus a decimal fraction, and an empty piece list gives 0.
// Example: "3.25" splits into "3" and "25", giving 3 + 25 / 100.
float TavikLinker::CalNumber(const std::string& value)
{
    std::vector<std::string> pieces = StringHelper::Split(value, ".");
    if (pieces.empty())
        return 0.0f;
    double result = StringHelper::ConvertToInt32(pieces[0]);
    if (pieces.size() > 1) {
        // The digits after the point as a decimal fraction; beyond 9 digits a float cannot tell.
        double fraction = 0.0;
        double scale = 1.0;
        for (size_t i = 0; i < pieces[1].size() && i < 9 && pieces[1][i] >= '0' && pieces[1][i] <= '9'; ++i) {
            fraction = fraction * 10.0 + (pieces[1][i] - '0');
            scale *= 10.0;
        }
        result += fraction / scale;
    }
    return static_cast<float>(result);
}

} // namespace ns_zarn
