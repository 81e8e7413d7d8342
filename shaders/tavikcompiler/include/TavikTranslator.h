// TavikTranslator: writes a linked program as the text of one shading language.
#pragma once

#include "TavikCompileTypes.h"
#include "TavikSyntaxTree.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

using TavikRegisterTexts = std::unordered_map<std::string, std::string>;
using TavikSamplerIndices = std::unordered_map<std::string, int32_t>;

// Writes a linked program as the text of one shading language. The base fixes the
// order of the sections and writes statements and expressions; the targets fill
// in types, names, operators, declaration sections and the main function.
// Absent children write as empty text.
class TavikTranslator {
public:
    TavikTranslator() = default;
    virtual ~TavikTranslator() = default;
    TavikTranslator(const TavikTranslator&) = default;
    TavikTranslator& operator=(const TavikTranslator&) = default;

    void WriteProgram(TavikProgram* linked, const TavikRegisterTexts& texAutoRegisters,
                      const TavikSamplerIndices& samplerRegisters, ShaderOutput& result);

protected:
    virtual void Reset();
    virtual std::string WriteFileHeader();
    virtual std::string WriteFunctionCall(const TavikFunctionCall* call);
    virtual std::string WriteFunctionName(const TavikFunctionCall* call) = 0;
    virtual std::string WriteVariable(const TavikVariable* variable);
    virtual std::string WriteBuffer(ENUM_TOKEN bufferType) = 0;
    virtual std::string WriteVariableType(ENUM_TOKEN type) = 0;
    // The same in every target: the declared type, or for "auto" the type its register implies.
    virtual std::string WriteVariableType(const TavikDeclare* declare);
    virtual std::string ConcludeVariableType(ENUM_TOKEN registerType) = 0;
    // The same in every target.
    virtual std::string WriteOperator(ENUM_TOKEN operatorType);
    // The same in every target.
    virtual std::string WriteKeyword(ENUM_TOKEN keyword);
    virtual std::string WriteUniformList(std::vector<TavikDeclare*> declares) = 0;
    virtual std::string WriteInputList(std::vector<TavikDeclare*> declares) = 0;
    virtual std::string WriteOutputList(std::vector<TavikDeclare*> declares) = 0;
    virtual std::string WriteMainFunction(const TavikProgram* linked) = 0;
    virtual std::string WriteInputConvert(std::vector<TavikDeclare*> declares) = 0;
    virtual std::string WriteOutputConvert(std::vector<TavikDeclare*> declares) = 0;
    virtual std::string WriteRegister(const TavikDeclare* declare, const TavikRegister* reg) = 0;

    std::string WriteSentence(const TavikSentence* sentence, int depth);
    std::string WriteEmptySentence(const TavikEmptySentence* sentence, int depth);
    std::string WriteSpecialSentence(const TavikSpecialSentence* sentence, int depth);
    std::string WriteSingleComment(const TavikSingleCommentSentence* sentence, int depth);
    std::string WriteMultiComment(const TavikMultiCommentSentence* sentence, int depth);
    std::string WriteDefinitionSentence(const TavikDefinitionSentence* sentence, int depth);
    std::string WriteAssignSentence(const TavikAssignSentence* sentence, int depth);
    std::string WriteIfSentence(const TavikIfSentence* sentence, int depth);
    std::string WriteForSentence(const TavikForSentence* sentence, int depth);

    std::string WriteExpression(const TavikExpression* expression);
    std::string WriteUnaryOperation(const TavikUnaryOperation* operation);
    std::string WriteBinaryOperation(const TavikBinaryOperation* operation);
    std::string WriteParenthesiseExpression(const TavikParenthesiseExpression* expression);
    std::string WriteNumber(const TavikNumber* number);
    std::string WriteDefinitionArray(const TavikExpression* arraySize);
    std::string WriteAssignOperator(ENUM_TOKEN assignOperator);
    std::string WriteFunctionList(std::vector<TavikFunction*> functions);
    // The base call text: name, "(", the arguments joined by ",", ")".
    std::string WriteBaseFunctionCall(const TavikFunctionCall* call);
    // Text of argument i of a call, empty when the call has fewer arguments.
    std::string WriteArgument(const TavikFunctionCall* call, size_t index);
    static std::string Indent(int depth);
    // Text of a fixed semantic (POSITION, NORMAL, ..., TEXCOORD0-7, COLOR, COLOR0-3);
    // empty for any other register.
    static std::string SemanticName(ENUM_TOKEN registerType);
    // The register token of a declaration, TOKEN_NONE when it has none.
    static ENUM_TOKEN RegisterOf(const TavikDeclare* declare);

    TavikProgram* m_Program = nullptr;
    std::unordered_map<std::string, std::string> m_VariableMap;
    std::unordered_map<std::string, std::string> m_InputRegisterMap;
    std::unordered_map<std::string, std::string> m_OutputRegisterMap;
    std::unordered_map<std::string, int32_t> m_SamplerIndexMap;
};

} // namespace ns_zarn
