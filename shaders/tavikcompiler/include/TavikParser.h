// TavikParser: the parser of the Tavik shading language.
#pragma once

#include "TavikSyntaxTree.h"
#include "TavikToken.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

// Parser of the Tavik shading language. It checks syntax only and builds one
// TavikProgram per text; every fault becomes an error line under the logger
// "Graphics" and parsing goes on with the next line. One object serves one
// thread at a time and may parse any number of texts one after another.
class TavikParser {
public:
    // Deeper nesting of blocks, macro segments, parentheses or operator chains is
    // refused, so no text can exhaust the stack here or in later tree walks.
    static constexpr uint32_t MAX_NESTING_DEPTH = 256;

    TavikParser();
    virtual ~TavikParser();
    TavikParser(const TavikParser&) = default;
    TavikParser& operator=(const TavikParser&) = default;

    void Init();
    // Appends what the text declares to the program; faults are only logged.
    void Parse(const std::string& text, TavikProgram& program);

    // Binding strength of a binary operator; higher binds tighter, 0 for anything else.
    static int GetOperatorPriority(ENUM_TOKEN token);

private:
    friend class TavikParserProbe; // scanner-level tests

    class NestingScope;

    // Scanner (TavikParserScanner.cpp).
    void Reset(const std::string& text);
    bool Eof() const;
    unsigned char CurrentByte() const;
    unsigned char NextByte() const;
    void PeekNext();
    void SkipSpace();
    void SkipLine();
    void PushLoction();
    void PopLoction();
    ENUM_TOKEN ParseToken(std::string& text);
    void ParseNumber(std::string& text);
    bool CheckSkip(char c);
    // Logs the message with the current line and character, printf style.
    void ReportError(const char* format, ...) __attribute__((format(printf, 2, 3)));

    static bool IsVarType(ENUM_TOKEN token);
    static bool IsGlobalBuffer(ENUM_TOKEN token);
    static bool IsRegister(ENUM_TOKEN token);
    static bool IsControl(ENUM_TOKEN token);
    static bool IsAssignOperator(ENUM_TOKEN token);
    static bool IsBinaryOperator(ENUM_TOKEN token);
    static bool IsUnaryOperator(ENUM_TOKEN token);
    static bool IsSpecialKeyWord(ENUM_TOKEN token);
    static bool IsSystemFunction(ENUM_TOKEN token);
    bool IsKeyword(const std::string& text) const;
    static bool IsSpace(unsigned char c);
    static bool IsNumber(unsigned char c, bool allowPoint);
    static bool ValidVariable(unsigned char c, bool first);

    // Program structure (TavikParserProgram.cpp).
    void ParseProgramSegment(TavikProgram& program);
    void ParseMarcoIfProgramSegment(TavikProgram& program);
    void ParseMarcoForProgramSegment(TavikProgram& program);
    TavikDeclare* ParseGlobalDeclare(ENUM_TOKEN bufferType);
    bool ParseVarDeclare(ENUM_TOKEN& varType, std::string& name);
    TavikRegister* ParseRegister();
    TavikFunction* ParseFunction(ENUM_TOKEN returnType);
    void ParseParameter(std::vector<TavikDeclare*>& parameters);
    void ParseFunctionBody(std::vector<TavikSentence*>& sentences);
    // Runs one program segment at a time into the program until the closing
    // keyword; "#else" (when elseProgram is given) switches to elseProgram.
    void ParseMarcoProgramBody(ENUM_TOKEN closing, TavikProgram& ifProgram, TavikProgram* elseProgram);

    // Sentences (TavikParserSentence.cpp).
    TavikSentence* ParseSentence();
    TavikSentence* ParseDefinitionSentence(ENUM_TOKEN varType, const std::string& typeText);
    TavikAssignSentence* ParseAssignSentence(ENUM_TOKEN firstToken, const std::string& text, bool needSemicolon);
    TavikSentence* ParseControlSentence(ENUM_TOKEN control);
    TavikIfSentence* ParseIfSentence(bool elseIf);
    TavikForSentence* ParseForSentence();
    TavikSpecialSentence* ParseSpecialSentence(ENUM_TOKEN keyword);
    TavikSentence* ParseComment(ENUM_TOKEN commentToken);
    TavikSentence* ParseMarcoSentence(ENUM_TOKEN macroToken);
    TavikSentence* ParseMarcoIfSentence();
    TavikSentence* ParseMarcoForSentence();
    // A block in braces or one sentence; false when a block's closing brace is missing.
    bool ParseBranch(std::vector<TavikSentence*>& sentences);
    // Sentences up to the next "}" or the end of the text; the brace is left unread.
    void ParseBlockSentences(std::vector<TavikSentence*>& sentences);
    // Sentences up to the closing keyword; "#else" (when elseSentences is given)
    // switches lists. False when a sentence yields nothing.
    bool ParseMarcoSentenceBody(ENUM_TOKEN closing, std::vector<TavikSentence*>& sentences,
                                std::vector<TavikSentence*>* elseSentences);
    // Reads "#for" name ":" number; false (reported) when the header is faulty.
    bool ParseMarcoForHeader(std::string& macroName, int32_t& startIndex);

    // Expressions (TavikParserExpression.cpp).
    TavikExpression* ParseExpression(TavikBinaryOperation* parent);
    TavikExpression* ParseNextExpression(TavikBinaryOperation* parent, TavikExpression* operand);
    TavikExpression* ParseParenthesiseExpression();
    TavikFunctionCall* ParseFunctionCall(ENUM_TOKEN token, const std::string& text);
    bool ParseParameter(int expectedCount, std::vector<TavikExpression*>& parameters);

    std::unordered_map<std::string, ENUM_TOKEN> m_KeywordTable;
    const char* m_SourceText = nullptr;
    uint32_t m_SourceLength = 0;
    uint32_t m_Position = 0;
    uint32_t m_LineIndex = 0;
    uint32_t m_CharIndex = 0;
    uint32_t m_SavedPosition = 0;
    uint32_t m_SavedLineIndex = 0;
    uint32_t m_SavedCharIndex = 0;
    uint32_t m_NestingDepth = 0;
};

} // namespace ns_zarn
