// The lexical layer of the parser: keyword table, moving through the text,
// tokens, the saved location and the error report.
#include "TavikParser.h"

#include "TavikCompilerLog.h"

#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <limits>

namespace ns_zarn {

namespace {

// One keyword text and its token; Init loads every entry into m_KeywordTable.
struct KeywordEntry {
    const char* text;
    ENUM_TOKEN token;
};

// Operator texts are listed for IsKeyword only: the scanner reads operators by
// character and never looks them up here.
const KeywordEntry KEYWORDS[] = {
    {"void", TOKEN_VOID},
    {"float", TOKEN_FLOAT},
    {"float2", TOKEN_FLOAT2},
    {"float3", TOKEN_FLOAT3},
    {"float4", TOKEN_FLOAT4},
    {"int", TOKEN_INT},
    {"int2", TOKEN_INT2},
    {"int3", TOKEN_INT3},
    {"int4", TOKEN_INT4},
    {"float2x4", TOKEN_FLOAT2X4},
    {"float3x3", TOKEN_FLOAT3X3},
    {"float3x4", TOKEN_FLOAT3X4},
    {"float4x3", TOKEN_FLOAT4X3},
    {"float4x4", TOKEN_FLOAT4X4},
    {"float3x3construct", TOKEN_FLOAT3X3CONSTRUCT},
    {"float4x4construct", TOKEN_FLOAT4X4CONSTRUCT},
    {"float4x4tranpose", TOKEN_FLOAT4X4TRANPOSE},
    {"sampler1D", TOKEN_SAMPLER1D},
    {"sampler1DArray", TOKEN_SAMPLER1DARRAY},
    {"sampler2D", TOKEN_SAMPLER2D},
    {"sampler2DArray", TOKEN_SAMPLER2DARRAY},
    {"sampler3D", TOKEN_SAMPLER3D},
    {"sampler3DArray", TOKEN_SAMPLER3DARRAY},
    {"samplerCUBE", TOKEN_SAMPLERCUBE},
    {"auto", TOKEN_AUTO},
    {"uniform", TOKEN_UNIFORM},
    {"in", TOKEN_IN},
    {"out", TOKEN_OUT},
    {"POSITION", TOKEN_POSITION},
    {"NORMAL", TOKEN_NORMAL},
    {"TANGENT", TOKEN_TANGENT},
    {"BINORMAL", TOKEN_BINORMAL},
    {"BLENDINDICES", TOKEN_BLENDINDICES},
    {"BLENDWEIGHT", TOKEN_BLENDWEIGHT},
    {"TEXCOORD0", TOKEN_TEXCOORD0},
    {"TEXCOORD1", TOKEN_TEXCOORD1},
    {"TEXCOORD2", TOKEN_TEXCOORD2},
    {"TEXCOORD3", TOKEN_TEXCOORD3},
    {"TEXCOORD4", TOKEN_TEXCOORD4},
    {"TEXCOORD5", TOKEN_TEXCOORD5},
    {"TEXCOORD6", TOKEN_TEXCOORD6},
    {"TEXCOORD7", TOKEN_TEXCOORD7},
    {"TEXAUTO", TOKEN_TEXAUTO},
    {"SV_Position", TOKEN_SV_POSITION},
    {"COLOR", TOKEN_COLOR},
    {"COLOR0", TOKEN_COLOR0},
    {"COLOR1", TOKEN_COLOR1},
    {"COLOR2", TOKEN_COLOR2},
    {"COLOR3", TOKEN_COLOR3},
    {"SAUTO", TOKEN_SAUTO},
    {"if", TOKEN_IF},
    {"else", TOKEN_ELSE},
    {"for", TOKEN_FOR},
    {"while", TOKEN_WHILE},
    {"#if", TOKEN_MARCO_IF},
    {"#else", TOKEN_MARCO_ELSE},
    {"#endif", TOKEN_MARCO_ENDIF},
    {"#for", TOKEN_MARCO_FOR},
    {"#endfor", TOKEN_MARCO_ENDFOR},
    {"+", TOKEN_PLUS},
    {"-", TOKEN_MINUS},
    {"*", TOKEN_MULTIPLY},
    {"/", TOKEN_DIVIDE},
    {".", TOKEN_PERIOD},
    {"<", TOKEN_LESS},
    {"<=", TOKEN_LESS_EQUAL},
    {">", TOKEN_GREATER},
    {">=", TOKEN_GREATER_EQUAL},
    {"==", TOKEN_EQUAL},
    {"!=", TOKEN_NOT_EQUAL},
    {"tex1D", TOKEN_TEX1D},
    {"tex2D", TOKEN_TEX2D},
    {"tex2DArray", TOKEN_TEX2DARRAY},
    {"tex3D", TOKEN_TEX3D},
    {"tex2Dproj", TOKEN_TEX2DPROJ},
    {"texCUBE", TOKEN_TEXCUBE},
    {"max", TOKEN_MAX},
    {"min", TOKEN_MIN},
    {"saturate", TOKEN_SATURATE},
    {"clamp", TOKEN_CLAMP},
    {"length", TOKEN_LENGTH},
    {"normalize", TOKEN_NORMALIZE},
    {"reflect", TOKEN_REFLECT},
    {"dot", TOKEN_DOT},
    {"cross", TOKEN_CROSS},
    {"mul", TOKEN_MUL},
    {"pow", TOKEN_POW},
    {"lerp", TOKEN_LERP},
    {"sin", TOKEN_SIN},
    {"cos", TOKEN_COS},
    {"tan", TOKEN_TAN},
    {"cot", TOKEN_COT},
    {"abs", TOKEN_ABS},
    {"discard", TOKEN_DISCARD},
};

// An inclusive range test on ENUM_TOKEN values. The classifiers below depend on the enum's
// declaration order, so a token inserted between two bounds joins that class.
bool InRange(ENUM_TOKEN token, ENUM_TOKEN first, ENUM_TOKEN last)
{
    return token >= first && token <= last;
}

} // namespace

TavikParser::TavikParser()
{
    Init();
}

TavikParser::~TavikParser() = default;

// Fills the lookup map from KEYWORDS. ParseToken turns any scanned word not found here into
// TOKEN_VARIABLE.
void TavikParser::Init()
{
    for (const KeywordEntry& entry : KEYWORDS)
        m_KeywordTable[entry.text] = entry.token;
}

// A higher priority binds tighter, and "&&" and "||" get 0, the loosest. ParseNextExpression
// compares a new operator with its enclosing one. In "a * b + c", "*" (3) is not lower than "+"
// (2), so "a * b" becomes the left side of "+". In "a + b * c", "*" takes b as its left side
// instead.
int TavikParser::GetOperatorPriority(ENUM_TOKEN token)
{
    switch (token) {
    case TOKEN_INDEX:
        return 5;
    case TOKEN_PERIOD:
        return 4;
    case TOKEN_MULTIPLY:
    case TOKEN_DIVIDE:
    case TOKEN_MODULO:
        return 3;
    case TOKEN_PLUS:
    case TOKEN_MINUS:
        return 2;
    case TOKEN_LESS:
    case TOKEN_LESS_EQUAL:
    case TOKEN_GREATER:
    case TOKEN_GREATER_EQUAL:
    case TOKEN_EQUAL:
    case TOKEN_NOT_EQUAL:
        return 1;
    default:
        return 0;
    }
}

void TavikParser::Reset(const std::string& text)
{
    m_SourceText = text.c_str();
    // Texts beyond 4 GiB are read up to that length; the positions are 32-bit.
    m_SourceLength = text.size() > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                                        : static_cast<uint32_t>(text.size());
    // Clears the current and saved locations and the nesting depth, so one parser can be reused
    // for another text.
    m_Position = m_LineIndex = m_CharIndex = 0;
    m_SavedPosition = m_SavedLineIndex = m_SavedCharIndex = 0;
    m_NestingDepth = 0;
}

bool TavikParser::Eof() const
{
    return m_Position >= m_SourceLength;
}

unsigned char TavikParser::CurrentByte() const
{
    // Returns 0 at the end, so any comparison with a real character fails there.
    return Eof() ? 0 : static_cast<unsigned char>(m_SourceText[m_Position]);
}

unsigned char TavikParser::NextByte() const
{
    return m_Position + 1 >= m_SourceLength ? 0 : static_cast<unsigned char>(m_SourceText[m_Position + 1]);
}

// Advances one byte and keeps a 0-based line and column. A newline starts the next line, and every
// other byte, "\r" included, moves one column. At the end it does nothing.
void TavikParser::PeekNext()
{
    if (Eof())
        return;
    if (m_SourceText[m_Position] == '\n') {
        ++m_LineIndex;
        m_CharIndex = 0;
    } else {
        ++m_CharIndex;
    }
    ++m_Position;
}

void TavikParser::SkipSpace()
{
    while (!Eof() && IsSpace(CurrentByte()))
        PeekNext();
}

// Consumes up to and including the next newline, so an error path always moves on unless the text
// has ended.
void TavikParser::SkipLine()
{
    while (!Eof() && CurrentByte() != '\n')
        PeekNext();
    PeekNext();
}

// One saved slot, not a stack: a later PushLoction overwrites it, so a caller must rewind before
// anything it calls saves again.
void TavikParser::PushLoction()
{
    m_SavedPosition = m_Position;
    m_SavedLineIndex = m_LineIndex;
    m_SavedCharIndex = m_CharIndex;
}

void TavikParser::PopLoction()
{
    m_Position = m_SavedPosition;
    m_LineIndex = m_SavedLineIndex;
    m_CharIndex = m_SavedCharIndex;
}

// Words start with a letter, "_", "$" or "#", and go on with letters, "_", "$" or digits. A
// keyword match gives its token, and any other word gives TOKEN_VARIABLE: "#endif" gives
// TOKEN_MARCO_ENDIF and "$count" gives TOKEN_VARIABLE. Numbers must start with a digit, so ".5"
// reads as TOKEN_PERIOD followed by "5".
ENUM_TOKEN TavikParser::ParseToken(std::string& text)
{
    SkipSpace();
    unsigned char c = CurrentByte();

    if (ValidVariable(c, true) || c == '#') {
        text.assign(1, static_cast<char>(c));
        PeekNext();
        while (!Eof() && ValidVariable(CurrentByte(), false)) {
            text.push_back(static_cast<char>(CurrentByte()));
            PeekNext();
        }
        auto found = m_KeywordTable.find(text);
        return found == m_KeywordTable.end() ? TOKEN_VARIABLE : found->second;
    }
    if (IsNumber(c, false)) {
        ParseNumber(text);
        return TOKEN_NUMBER;
    }

    // From here on, text stays as the caller passed it; only words and numbers write it.
    ENUM_TOKEN single = TOKEN_NONE;
    switch (c) {
    case ':':
        single = TOKEN_COLON;
        break;
    case ';':
        single = TOKEN_SEMICOLON;
        break;
    case '(':
        single = TOKEN_LEFT_PARENTHESIS;
        break;
    case ')':
        single = TOKEN_RIGHT_PARENTHESIS;
        break;
    case '[':
        single = TOKEN_LEFT_BRACKET;
        break;
    case ']':
        single = TOKEN_RIGHT_BRACKET;
        break;
    case '%':
        single = TOKEN_MODULO;
        break;
    case '.':
        single = TOKEN_PERIOD;
        break;
    default:
        break;
    }
    if (single != TOKEN_NONE) {
        PeekNext();
        return single;
    }

    // Operators of one or two characters: the longest match wins, and the second
    // byte is consumed only when it belongs to the operator.
    struct TwoByteForm {
        char second;
        ENUM_TOKEN token;
    };
    // NextByte is read before the first byte is consumed. Example: "<=" consumes both bytes and
    // gives TOKEN_LESS_EQUAL, while "<5" consumes only "<" and gives TOKEN_LESS.
    auto choose = [this](ENUM_TOKEN alone, std::initializer_list<TwoByteForm> forms) {
        unsigned char next = NextByte();
        PeekNext();
        for (const TwoByteForm& form : forms)
            if (next == static_cast<unsigned char>(form.second)) {
                PeekNext();
                return form.token;
            }
        return alone;
    };
    switch (c) {
    case '+':
        return choose(TOKEN_PLUS, {{'+', TOKEN_INCREMENT}, {'=', TOKEN_PLUS_ASSIGN}});
    case '-':
        return choose(TOKEN_MINUS, {{'-', TOKEN_DECREMENT}, {'=', TOKEN_MINUS_ASSIGN}});
    case '*':
        return choose(TOKEN_MULTIPLY, {{'=', TOKEN_MULTIPLY_ASSIGN}});
    // A comment opener only yields its token here; the comment's text is read by the caller.
    case '/':
        return choose(TOKEN_DIVIDE,
                      {{'/', TOKEN_SINGLE_COMMENT}, {'*', TOKEN_MULTI_COMMENT_BEGIN}, {'=', TOKEN_DIVIDE_ASSIGN}});
    case '<':
        return choose(TOKEN_LESS, {{'=', TOKEN_LESS_EQUAL}});
    case '>':
        return choose(TOKEN_GREATER, {{'=', TOKEN_GREATER_EQUAL}});
    case '=':
        return choose(TOKEN_ASSIGN, {{'=', TOKEN_EQUAL}});
    case '!':
        return choose(TOKEN_NOT, {{'=', TOKEN_NOT_EQUAL}});
    case '&':
    case '|':
        // Only the doubled form is an operator; a single one is left unread.
        if (NextByte() != c)
            return TOKEN_NONE;
        PeekNext();
        PeekNext();
        return c == '&' ? TOKEN_AND : TOKEN_OR;
    default:
        // TOKEN_NONE consumes nothing: at the end, or on a byte such as "{", "}" or ",", the
        // position stays where it was.
        return TOKEN_NONE;
    }
}

// Reads digits and at most one point. "1.2.3" gives "1.2" and leaves ".3" for the next token, and
// a trailing point stays, as in "3.".
void TavikParser::ParseNumber(std::string& text)
{
    text.clear();
    bool pointTaken = false;
    while (!Eof() && IsNumber(CurrentByte(), !pointTaken)) {
        if (CurrentByte() == '.')
            pointTaken = true;
        text.push_back(static_cast<char>(CurrentByte()));
        PeekNext();
    }
}

// Skips whitespace first. On a mismatch it reports the expected character, skips the rest of the
// line and returns false, so a caller that stops there resumes at the next line.
bool TavikParser::CheckSkip(char c)
{
    SkipSpace();
    if (!Eof() && CurrentByte() == static_cast<unsigned char>(c)) {
        PeekNext();
        return true;
    }
    ReportError("miss '%c':", c);
    SkipLine();
    return false;
}

void TavikParser::ReportError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    va_copy(measuring, arguments);
    // The first pass measures the length on a copy, because one call uses up a va_list. A negative
    // result leaves the message empty.
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string message(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(message.data(), message.size() + 1, format, arguments);
    va_end(arguments);
    // The message may quote source text holding "%": it goes to the log as a value,
    // never as the format.
    VELTANE_LOG_ERROR(TAVIK_COMPILER_LOGGER, "Tavik Compiler(line:%u,ch:%u): %s", m_LineIndex + 1, m_CharIndex + 1,
                      message.c_str());
}

// TOKEN_VOID is outside both ranges; function headers check for it separately.
bool TavikParser::IsVarType(ENUM_TOKEN token)
{
    return InRange(token, TOKEN_FLOAT, TOKEN_FLOAT4X4) || InRange(token, TOKEN_SAMPLER1D, TOKEN_AUTO);
}

// The range TOKEN_UNIFORM to TOKEN_OUT, which ListOfBuffer maps onto the three declaration lists.
bool TavikParser::IsGlobalBuffer(ENUM_TOKEN token)
{
    return InRange(token, TOKEN_UNIFORM, TOKEN_OUT);
}

bool TavikParser::IsRegister(ENUM_TOKEN token)
{
    // The register keywords POSITION through SAUTO, as accepted after ":" in a global declaration.
    return InRange(token, TOKEN_POSITION, TOKEN_SAUTO);
}

bool TavikParser::IsControl(ENUM_TOKEN token)
{
    return InRange(token, TOKEN_IF, TOKEN_WHILE);
}

bool TavikParser::IsAssignOperator(ENUM_TOKEN token)
{
    return InRange(token, TOKEN_ASSIGN, TOKEN_DIVIDE_ASSIGN);
}

bool TavikParser::IsBinaryOperator(ENUM_TOKEN token)
{
    return InRange(token, TOKEN_PLUS, TOKEN_NOT_EQUAL) || token == TOKEN_AND || token == TOKEN_OR;
}

bool TavikParser::IsUnaryOperator(ENUM_TOKEN token)
{
    return token == TOKEN_INCREMENT || token == TOKEN_DECREMENT;
}

bool TavikParser::IsSpecialKeyWord(ENUM_TOKEN token)
{
    return token == TOKEN_DISCARD;
}

bool TavikParser::IsSystemFunction(ENUM_TOKEN token)
{
    return InRange(token, TOKEN_TEX1D, TOKEN_ABS) || InRange(token, TOKEN_FLOAT3X3CONSTRUCT, TOKEN_FLOAT4X4TRANPOSE);
}

bool TavikParser::IsKeyword(const std::string& text) const
{
    return m_KeywordTable.count(text) != 0;
}

// Only space, tab, newline and carriage return count; any other control byte ends SkipSpace.
bool TavikParser::IsSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool TavikParser::IsNumber(unsigned char c, bool allowPoint)
{
    return (c >= '0' && c <= '9') || (allowPoint && c == '.');
}

bool TavikParser::ValidVariable(unsigned char c, bool first)
{
    // "$" counts as a letter, so "$name" is one word. "#" is absent, so ParseToken takes it only
    // as a first byte.
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
    return letter || (!first && c >= '0' && c <= '9');
}

} // namespace ns_zarn
