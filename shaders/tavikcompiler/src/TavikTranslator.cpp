// TavikTranslator: the sections, statements and expressions every target language shares.
#include "TavikTranslator.h"

namespace ns_zarn {

void TavikTranslator::WriteProgram(TavikProgram* linked, const TavikRegisterTexts& texAutoRegisters,
                                   const TavikSamplerIndices& samplerRegisters, ShaderOutput& result)
{
    m_Program = linked;
    // Clears every map before the copies below, so nothing from an earlier program carries over;
    // calling Reset after the copies would drop them.
    Reset();
    // Register texts are keyed by declaration name and copied so the writers below can look them
    // up.
    for (const auto& entry : texAutoRegisters)
        m_InputRegisterMap[entry.first] = entry.second;
    for (const auto& entry : samplerRegisters)
        m_SamplerIndexMap[entry.first] = entry.second;

    // Called in this order, so the list writers' renames are in place for main.
    std::string text = WriteFileHeader();
    text += WriteUniformList(linked->uniforms);
    text += WriteInputList(linked->inputs);
    text += WriteOutputList(linked->outputs);
    text += WriteFunctionList(linked->functions);
    text += WriteMainFunction(linked);

    result.source = text;
    // Uniform names are reported in the order the program lists them.
    for (const TavikDeclare* uniform : linked->uniforms)
        result.uniformNames.push_back(uniform->name);
    // Whatever register texts the writers recorded in m_OutputRegisterMap are returned to the
    // caller.
    for (const auto& entry : m_OutputRegisterMap)
        result.texAutoRegisters[entry.first] = entry.second;
}

void TavikTranslator::Reset()
{
    m_VariableMap.clear();
    m_InputRegisterMap.clear();
    m_OutputRegisterMap.clear();
    m_SamplerIndexMap.clear();
}

std::string TavikTranslator::WriteFileHeader()
{
    // The shared translator writes no header, so it adds nothing to the text.
    return std::string();
}

std::string TavikTranslator::WriteFunctionCall(const TavikFunctionCall* call)
{
    return WriteBaseFunctionCall(call);
}

// Writes the name, then the arguments separated by commas with no spaces. For example, a call with
// a and 1 gives "name(a,1)", and a call with no arguments gives "name()".
std::string TavikTranslator::WriteBaseFunctionCall(const TavikFunctionCall* call)
{
    std::string text = WriteFunctionName(call) + "(";
    for (size_t i = 0; i < call->parameters.size(); ++i)
        text += (i ? "," : "") + WriteExpression(call->parameters[i]);
    return text + ")";
}

std::string TavikTranslator::WriteArgument(const TavikFunctionCall* call, size_t index)
{
    // An index past the last argument, such as index 2 of a two-argument call, gives an empty
    // string rather than failing.
    return index < call->parameters.size() ? WriteExpression(call->parameters[index]) : std::string();
}

std::string TavikTranslator::WriteVariable(const TavikVariable* variable)
{
    // A renamed variable is written under its new name; any other name is written as it stands.
    auto mapped = m_VariableMap.find(variable->name);
    return mapped == m_VariableMap.end() ? variable->name : mapped->second;
}

std::string TavikTranslator::WriteVariableType(const TavikDeclare* declare)
{
    // Only "auto" types are decided by the register: ConcludeVariableType receives the register
    // type, or TOKEN_NONE when there is no register.
    if (declare->varType != TOKEN_AUTO)
        return WriteVariableType(declare->varType);
    return ConcludeVariableType(RegisterOf(declare));
}

std::string TavikTranslator::WriteOperator(ENUM_TOKEN operatorType)
{
    // Subscript is not listed because WriteBinaryOperation handles it; any unlisted operator is
    // written as nothing.
    switch (operatorType) {
    case TOKEN_INCREMENT:
        return "++";
    case TOKEN_DECREMENT:
        return "--";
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
    default:
        return std::string();
    }
}

std::string TavikTranslator::WriteKeyword(ENUM_TOKEN keyword)
{
    return keyword == TOKEN_DISCARD ? "discard" : std::string();
}

std::string TavikTranslator::Indent(int depth)
{
    // Writes one tab per depth level; a depth of zero or less gives no indent.
    return depth > 0 ? std::string(static_cast<size_t>(depth), '\t') : std::string();
}

std::string TavikTranslator::SemanticName(ENUM_TOKEN registerType)
{
    static const char* const TEXCOORDS[] = {"TEXCOORD0", "TEXCOORD1", "TEXCOORD2", "TEXCOORD3",
                                            "TEXCOORD4", "TEXCOORD5", "TEXCOORD6", "TEXCOORD7"};
    static const char* const COLORS[] = {"COLOR0", "COLOR1", "COLOR2", "COLOR3"};
    switch (registerType) {
    case TOKEN_POSITION:
        return "POSITION";
    case TOKEN_NORMAL:
        return "NORMAL";
    case TOKEN_TANGENT:
        return "TANGENT";
    case TOKEN_BINORMAL:
        return "BINORMAL";
    case TOKEN_BLENDINDICES:
        return "BLENDINDICES";
    case TOKEN_BLENDWEIGHT:
        return "BLENDWEIGHT";
    case TOKEN_COLOR:
        return "COLOR";
    default:
        break;
    }
    // The range check keeps the offset within the eight names, so an offset of 2 from
    // TOKEN_TEXCOORD0 gives "TEXCOORD2". COLOR0 to COLOR3 are handled the same way within four
    // names.
    if (registerType >= TOKEN_TEXCOORD0 && registerType <= TOKEN_TEXCOORD7)
        return TEXCOORDS[registerType - TOKEN_TEXCOORD0];
    if (registerType >= TOKEN_COLOR0 && registerType <= TOKEN_COLOR3)
        return COLORS[registerType - TOKEN_COLOR0];
    // A register with no semantic gives an empty string.
    return std::string();
}

ENUM_TOKEN TavikTranslator::RegisterOf(const TavikDeclare* declare)
{
    return declare->reg ? declare->reg->registerType : TOKEN_NONE;
}

std::string TavikTranslator::WriteSentence(const TavikSentence* sentence, int depth)
{
    if (!sentence)
        return std::string();
    // TOKEN_IF and TOKEN_ELSE both go to WriteIfSentence, which adds "else " for the latter; any
    // other kind writes nothing here.
    switch (sentence->unitType) {
    case TOKEN_EMPTY_SENTENCE:
        return WriteEmptySentence(static_cast<const TavikEmptySentence*>(sentence), depth);
    case TOKEN_DEFINITION_SENTENCE:
        return WriteDefinitionSentence(static_cast<const TavikDefinitionSentence*>(sentence), depth);
    case TOKEN_ASSIGN:
        return WriteAssignSentence(static_cast<const TavikAssignSentence*>(sentence), depth);
    case TOKEN_IF:
    case TOKEN_ELSE:
        return WriteIfSentence(static_cast<const TavikIfSentence*>(sentence), depth);
    case TOKEN_FOR:
        return WriteForSentence(static_cast<const TavikForSentence*>(sentence), depth);
    case TOKEN_SINGLE_COMMENT:
        return WriteSingleComment(static_cast<const TavikSingleCommentSentence*>(sentence), depth);
    case TOKEN_MULTI_COMMENT:
        return WriteMultiComment(static_cast<const TavikMultiCommentSentence*>(sentence), depth);
    case TOKEN_SPECIAL_SENTENCE:
        return WriteSpecialSentence(static_cast<const TavikSpecialSentence*>(sentence), depth);
    default:
        return std::string();
    }
}

std::string TavikTranslator::WriteEmptySentence(const TavikEmptySentence*, int depth)
{
    return Indent(depth) + "; \n";
}

std::string TavikTranslator::WriteSpecialSentence(const TavikSpecialSentence* sentence, int depth)
{
    // A keyword other than discard writes just the semicolon.
    return Indent(depth) + WriteKeyword(sentence->keyword) + "; \n";
}

std::string TavikTranslator::WriteSingleComment(const TavikSingleCommentSentence* sentence, int depth)
{
    // The stored comment text has no markers, so they are added back here.
    return Indent(depth) + "//" + sentence->comment + "\n";
}

std::string TavikTranslator::WriteMultiComment(const TavikMultiCommentSentence* sentence, int depth)
{
    return Indent(depth) + "/*" + sentence->comment + "*/\n";
}

std::string TavikTranslator::WriteDefinitionSentence(const TavikDefinitionSentence* sentence, int depth)
{
    std::string text = Indent(depth);
    // TOKEN_NONE leaves the type out.
    if (sentence->varType != TOKEN_NONE)
        text += WriteVariableType(sentence->varType) + " ";
    return text + sentence->name + WriteDefinitionArray(sentence->arraySize) + ";\n";
}

std::string TavikTranslator::WriteAssignSentence(const TavikAssignSentence* sentence, int depth)
{
    if (!sentence)
        return std::string();
    std::string text = Indent(depth);
    // A defineType marks a definition with an initializer, so "float a = 1" gets "float " in
    // front.
    if (sentence->defineType != TOKEN_NONE)
        text += WriteVariableType(sentence->defineType) + " ";
    // The operator and the right side are always padded with spaces; for a unary target both are
    // empty, which leaves the expression followed by two spaces.
    text += WriteExpression(sentence->left) + " " + WriteAssignOperator(sentence->assignOperator) + " " +
            WriteExpression(sentence->right);
    // Without the semicolon, as for a for step, no line end is written either.
    if (sentence->needSemicolon)
        text += ";\n";
    return text;
}

std::string TavikTranslator::WriteIfSentence(const TavikIfSentence* sentence, int depth)
{
    std::string text = Indent(depth);
    if (sentence->unitType == TOKEN_ELSE)
        text += "else ";
    text += "if(" + WriteExpression(sentence->condition) + " ) {\n";
    for (const TavikSentence* inner : sentence->ifSentences)
        text += WriteSentence(inner, depth + 1);
    text += Indent(depth) + "} \n";
    // The else block is written only when it holds sentences.
    if (!sentence->elseSentences.empty()) {
        text += Indent(depth) + "else { \n";
        for (const TavikSentence* inner : sentence->elseSentences)
            text += WriteSentence(inner, depth + 1);
        text += Indent(depth) + "} \n";
    }
    return text;
}

std::string TavikTranslator::WriteForSentence(const TavikForSentence* sentence, int depth)
{
    // The initializer is written at depth 0 and ends with its own ';' and line feed. For example,
    // init "int i = 0", condition i<4 and step "i += 1" give "for(int i = 0;i<4;i += 1 ) {".
    std::string text = Indent(depth) + "for(" + WriteSentence(sentence->initSentence, 0);
    // The text is never empty because it starts with "for("; dropping the line feed keeps the
    // whole header on one line.
    if (!text.empty() && text.back() == '\n')
        text.pop_back(); // the first clause's line end
    // An absent step writes nothing.
    text += WriteExpression(sentence->condition) + ";" + WriteAssignSentence(sentence->stepSentence, 0) + " ) {\n";
    for (const TavikSentence* inner : sentence->bodySentences)
        text += WriteSentence(inner, depth + 1);
    return text + Indent(depth) + "} \n";
}

std::string TavikTranslator::WriteExpression(const TavikExpression* expression)
{
    if (!expression)
        return std::string();
    switch (expression->unitType) {
    case TOKEN_FUNCTION_CALL:
        return WriteFunctionCall(static_cast<const TavikFunctionCall*>(expression));
    case TOKEN_UNARY_OPERATION:
        return WriteUnaryOperation(static_cast<const TavikUnaryOperation*>(expression));
    case TOKEN_BINARY_OPERATION:
        return WriteBinaryOperation(static_cast<const TavikBinaryOperation*>(expression));
    case TOKEN_PARENTHESISE_EXPRESSION:
        return WriteParenthesiseExpression(static_cast<const TavikParenthesiseExpression*>(expression));
    case TOKEN_VARIABLE:
        return WriteVariable(static_cast<const TavikVariable*>(expression));
    case TOKEN_NUMBER:
        return WriteNumber(static_cast<const TavikNumber*>(expression));
    default:
        return std::string();
    }
}

// The operator is always written before its operand.
std::string TavikTranslator::WriteUnaryOperation(const TavikUnaryOperation* operation)
{
    return WriteOperator(operation->operatorType) + WriteExpression(operation->operand);
}

std::string TavikTranslator::WriteBinaryOperation(const TavikBinaryOperation* operation)
{
    if (operation->operatorType == TOKEN_INDEX)
        return WriteExpression(operation->left) + "[" + WriteExpression(operation->right) + "]";
    // No spaces or parentheses are added, so grouping in the output comes only from parenthesis
    // nodes; for example, a+b*c is written as "a+b*c".
    return WriteExpression(operation->left) + WriteOperator(operation->operatorType) +
           WriteExpression(operation->right);
}

std::string TavikTranslator::WriteParenthesiseExpression(const TavikParenthesiseExpression* expression)
{
    return "(" + WriteExpression(expression->expression) + ")";
}

std::string TavikTranslator::WriteNumber(const TavikNumber* number)
{
    // The literal's text is copied unchanged.
    return number->value;
}

std::string TavikTranslator::WriteDefinitionArray(const TavikExpression* arraySize)
{
    // With no size nothing is written, so "float a;" stays plain; a size of 4 gives "[4]".
    return arraySize ? "[" + WriteExpression(arraySize) + "]" : std::string();
}

std::string TavikTranslator::WriteAssignOperator(ENUM_TOKEN assignOperator)
{
    // TOKEN_NONE, as for a unary target, gives an empty operator.
    switch (assignOperator) {
    case TOKEN_ASSIGN:
        return "=";
    case TOKEN_PLUS_ASSIGN:
        return "+=";
    case TOKEN_MINUS_ASSIGN:
        return "-=";
    case TOKEN_MULTIPLY_ASSIGN:
        return "*=";
    case TOKEN_DIVIDE_ASSIGN:
        return "/=";
    default:
        return std::string();
    }
}

std::string TavikTranslator::WriteFunctionList(std::vector<TavikFunction*>)
{
    return std::string(); // helper functions never reach the program text
}

} // namespace ns_zarn
