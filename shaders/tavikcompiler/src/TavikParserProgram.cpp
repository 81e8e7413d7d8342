// Program level of the grammar: global declarations, functions, program
// comments and the "#if" / "#for" program segments.
#include "TavikExpressionCopy.h"
#include "TavikParser.h"
#include "TavikParserNesting.h"

#include "StringHelper.h"
#include "TavikCompilerLog.h"

#include <memory>

namespace ns_zarn {

namespace {

using DeclareList = std::vector<TavikDeclare*> TavikProgram::*;
// Pointers to the three declaration lists, so the "#if" and "#for" code can wrap inputs, outputs
// and uniforms in one loop, in this order.
const DeclareList DECLARE_CATEGORIES[] = {&TavikProgram::inputs, &TavikProgram::outputs, &TavikProgram::uniforms};

// TOKEN_IN and TOKEN_OUT pick their own lists, and any other token falls to uniforms.
std::vector<TavikDeclare*>& ListOfBuffer(TavikProgram& program, ENUM_TOKEN bufferType)
{
    switch (bufferType) {
    case TOKEN_IN:
        return program.inputs;
    case TOKEN_OUT:
        return program.outputs;
    default:
        return program.uniforms;
    }
}

// The first wrapper of a macro segment takes the parsed condition, every further
// one a copy of it; a condition that no wrapper took is deleted with this object.
class SharedCondition {
public:
    explicit SharedCondition(TavikExpression* parsed) : m_Condition(parsed) {}
    ~SharedCondition()
    {
        if (!m_Taken)
            delete m_Condition;
    }
    SharedCondition(const SharedCondition&) = delete;
    SharedCondition& operator=(const SharedCondition&) = delete;

    // The first call hands over the parsed tree itself, and each later call returns a fresh copy,
    // so every wrapper owns a separate tree. Example: an "#if" holding both inputs and functions
    // gives the inputs wrapper the parsed tree and the functions wrapper a copy.
    TavikExpression* Take()
    {
        if (m_Taken)
            return CopyExpressionTree(m_Condition);
        m_Taken = true;
        return m_Condition;
    }

private:
    // Still read for copies once the first wrapper owns it; the wrappers outlive this object.
    TavikExpression* m_Condition;
    bool m_Taken = false;
};

} // namespace

// Reset points m_SourceText into text, and the pointer and positions are cleared again at the end.
// Parsed items are appended to program, which is not emptied first.
void TavikParser::Parse(const std::string& text, TavikProgram& program)
{
    VELTANE_LOG_INFO(TAVIK_COMPILER_LOGGER, "Tavik Compiler: Compiler Start");
    Reset(text);
    for (;;) {
        SkipSpace();
        if (Eof())
            break;
        ParseProgramSegment(program);
    }
    m_SourceText = nullptr;
    m_SourceLength = m_Position = 0;
    VELTANE_LOG_INFO(TAVIK_COMPILER_LOGGER, "Tavik Compiler: Compiler End");
}

void TavikParser::ParseProgramSegment(TavikProgram& program)
{
    // Each "#if" or "#for" segment parses its body through this method again, so the scope bounds
    // how deeply such segments nest.
    NestingScope scope(*this);
    if (!scope.Allowed())
        return;

    std::string text;
    ENUM_TOKEN token = ParseToken(text);
    if (token == TOKEN_MARCO_IF) {
        ParseMarcoIfProgramSegment(program);
    } else if (token == TOKEN_MARCO_FOR) {
        ParseMarcoForProgramSegment(program);
    } else if (IsGlobalBuffer(token)) {
        // A declaration that failed to parse comes back null and is dropped. A good one goes to
        // the list named by its own buffer token.
        if (TavikDeclare* declare = ParseGlobalDeclare(token))
            ListOfBuffer(program, declare->bufferType).push_back(declare);
    } else if (IsVarType(token) || token == TOKEN_VOID) {
        TavikFunction* function = ParseFunction(token);
        // ParseFunction always returns a node. A later "main" replaces and deletes an earlier one.
        if (function->name == "main") {
            delete program.mainFunction;
            program.mainFunction = function;
        } else {
            program.functions.push_back(function);
        }
    } else if (token == TOKEN_SINGLE_COMMENT || token == TOKEN_MULTI_COMMENT_BEGIN) {
        program.comments.push_back(ParseComment(token));
    } else {
        // Anything else, including "#else", "#endif" and "#endfor" when they reach this point, is
        // reported and its line skipped.
        ReportError("invalid var declare:%s", text.c_str());
        SkipLine();
    }
}

// Feeds segments into ifProgram until the closing token. "#else" switches to elseProgram only when
// one is given, so inside "#for" it reaches ParseProgramSegment and is reported there. A nested
// "#if" or "#for" consumes its own closing token, so a match here always belongs to this level. A
// second "#else" simply switches again.
void TavikParser::ParseMarcoProgramBody(ENUM_TOKEN closing, TavikProgram& ifProgram, TavikProgram* elseProgram)
{
    TavikProgram* current = &ifProgram;
    for (;;) {
        SkipSpace();
        if (Eof()) {
            // An unclosed segment ends with the text, as if closed there.
            ReportError(closing == TOKEN_MARCO_ENDIF ? "miss '#endif':" : "miss '#endfor':");
            return;
        }
        // The token is only peeked: PopLoction rewinds to this point so ParseProgramSegment reads
        // it again. The single saved slot holds, because nothing between the save and the rewind
        // saves a location.
        PushLoction();
        std::string text;
        ENUM_TOKEN token = ParseToken(text);
        if (token == closing)
            return;
        if (token == TOKEN_MARCO_ELSE && elseProgram) {
            current = elseProgram;
            continue;
        }
        PopLoction();
        ParseProgramSegment(*current);
    }
}

void TavikParser::ParseMarcoIfProgramSegment(TavikProgram& program)
{
    // The condition may be null after a parse error. The first wrapper then gets null, which the
    // linker evaluates as 0.
    SharedCondition condition(ParseExpression(nullptr));
    SkipSpace();
    // Scratch programs: their comments and "main" are dropped with them.
    TavikProgram ifSide;
    TavikProgram elseSide;
    ParseMarcoProgramBody(TOKEN_MARCO_ENDIF, ifSide, &elseSide);

    // One wrapper is made for each list that either branch filled, and it is appended after what
    // the list already holds. Example: an input in the "#if" branch and a uniform in the "#else"
    // branch yield one wrapper in inputs and one in uniforms, each with its other branch empty.
    for (DeclareList list : DECLARE_CATEGORIES) {
        if ((ifSide.*list).empty() && (elseSide.*list).empty())
            continue;
        auto* wrapper = new TavikMarcoIfDeclare();
        // Every wrapper gets TOKEN_IN, whichever list it joins; its place comes from the list it
        // is pushed to.
        wrapper->bufferType = TOKEN_IN;
        wrapper->condition = condition.Take();
        // swap moves the pointers out and leaves the scratch lists empty, so from here on the
        // pointers live only in the wrapper.
        wrapper->ifDeclares.swap(ifSide.*list);
        wrapper->elseDeclares.swap(elseSide.*list);
        (program.*list).push_back(wrapper);
    }
    if (!ifSide.functions.empty() || !elseSide.functions.empty()) {
        auto* wrapper = new TavikMarcoIfFunction();
        wrapper->condition = condition.Take();
        wrapper->ifFunctions.swap(ifSide.functions);
        wrapper->elseFunctions.swap(elseSide.functions);
        program.functions.push_back(wrapper);
    }
}

void TavikParser::ParseMarcoForProgramSegment(TavikProgram& program)
{
    std::string macroName;
    int32_t startIndex = 0;
    // On a bad header the body is not consumed. Its lines are parsed as ordinary segments, and the
    // later "#endfor" is reported as invalid.
    if (!ParseMarcoForHeader(macroName, startIndex))
        return;
    TavikProgram body;
    ParseMarcoProgramBody(TOKEN_MARCO_ENDFOR, body, nullptr);

    for (DeclareList list : DECLARE_CATEGORIES) {
        if ((body.*list).empty())
            continue;
        // endIndex is not set here; the linker fills it in from the macro when it expands the
        // loop.
        auto* wrapper = new TavikMarcoForDeclare();
        wrapper->bufferType = TOKEN_IN;
        wrapper->macroName = macroName;
        wrapper->startIndex = startIndex;
        wrapper->bodyDeclares.swap(body.*list);
        (program.*list).push_back(wrapper);
    }
    if (!body.functions.empty()) {
        auto* wrapper = new TavikMarcoForFunction();
        wrapper->macroName = macroName;
        wrapper->startIndex = startIndex;
        wrapper->bodyFunctions.swap(body.functions);
        program.functions.push_back(wrapper);
    }
}

// Reads "name : number". Example: "#for COUNT : 2" gives macroName "COUNT" and startIndex 2. The
// outputs are written only on success. The number cannot be negative, because the scanner reads
// "-" as an operator.
bool TavikParser::ParseMarcoForHeader(std::string& macroName, int32_t& startIndex)
{
    std::string name;
    if (ParseToken(name) != TOKEN_VARIABLE) {
        ReportError("not valid marco name:%s", name.c_str());
        SkipLine();
        return false;
    }
    SkipSpace();
    if (!CheckSkip(':'))
        return false;
    std::string number;
    if (ParseToken(number) != TOKEN_NUMBER) {
        ReportError("not valid number:%s", number.c_str());
        SkipLine();
        return false;
    }
    macroName = name;
    startIndex = StringHelper::ConvertToInt32(number);
    return true;
}

// Accepts "type name;", "type name : register;" and "type name[size];". The unique_ptr holders
// delete a parsed register or size when a later check fails, and on success ownership passes to
// the new node.
TavikDeclare* TavikParser::ParseGlobalDeclare(ENUM_TOKEN bufferType)
{
    ENUM_TOKEN varType = TOKEN_NONE;
    std::string name;
    if (!ParseVarDeclare(varType, name))
        return nullptr;

    std::unique_ptr<TavikRegister> reg;
    std::unique_ptr<TavikExpression> arraySize;
    std::string text;
    ENUM_TOKEN token = ParseToken(text);
    if (token == TOKEN_COLON) {
        reg.reset(ParseRegister());
        if (!CheckSkip(';'))
            return nullptr;
    } else if (token == TOKEN_LEFT_BRACKET) {
        arraySize.reset(ParseExpression(nullptr));
        SkipSpace();
        bool closed = CheckSkip(']');
        SkipSpace();
        closed = CheckSkip(';') && closed;
        if (!closed)
            return nullptr;
    } else if (token != TOKEN_SEMICOLON) {
        ReportError("invalid end of line :%s", text.c_str());
        SkipLine();
        return nullptr;
    }

    auto* declare = new TavikDeclare(varType, name);
    declare->bufferType = bufferType;
    declare->arraySize = arraySize.release();
    declare->reg = reg.release();
    return declare;
}

bool TavikParser::ParseVarDeclare(ENUM_TOKEN& varType, std::string& name)
{
    // One text for both tokens: a name that is punctuation reports the type's word.
    std::string text;
    ENUM_TOKEN type = ParseToken(text);
    if (!IsVarType(type)) {
        ReportError("invalid var type:%s", text.c_str());
        SkipLine();
        return false;
    }
    if (ParseToken(text) != TOKEN_VARIABLE) {
        ReportError("not valid var:%s", text.c_str());
        SkipLine();
        return false;
    }
    varType = type;
    name = text;
    return true;
}

// Accepts either a parenthesised name, kept with its parentheses as a TOKEN_VARIABLE register, or
// a register keyword. Example: "(slot)" gives registerName "(slot)", while "TEXCOORD0" gives type
// TOKEN_TEXCOORD0 and the same text.
TavikRegister* TavikParser::ParseRegister()
{
    SkipSpace();
    std::string text;
    if (CurrentByte() == '(') {
        PeekNext();
        if (ParseToken(text) != TOKEN_VARIABLE) {
            ReportError("not valid var:%s", text.c_str());
            SkipLine();
            return nullptr;
        }
        SkipSpace();
        if (CurrentByte() != ')') {
            ReportError("miss')':");
            SkipLine();
            return nullptr;
        }
        PeekNext();
        auto* reg = new TavikRegister();
        reg->registerType = TOKEN_VARIABLE;
        reg->registerName = "(" + text + ")";
        return reg;
    }

    ENUM_TOKEN token = ParseToken(text);
    if (!IsRegister(token)) {
        ReportError("need a register symbol:%s", text.c_str());
        SkipLine();
        return nullptr;
    }
    auto* reg = new TavikRegister();
    reg->registerType = token;
    reg->registerName = text;
    return reg;
}

// Always returns a new node: a failed parameter list or body leaves it partly filled instead of
// failing the call.
TavikFunction* TavikParser::ParseFunction(ENUM_TOKEN returnType)
{
    std::string name;
    if (ParseToken(name) != TOKEN_VARIABLE)
        ReportError("not valid var:%s", name.c_str()); // kept as the name; the line goes on

    auto* function = new TavikFunction();
    function->returnType = returnType;
    function->name = name;
    ParseParameter(function->parameters);
    ParseFunctionBody(function->bodySentences);
    return function;
}

// Reads comma-separated "type name" pairs up to ")". On an error it returns, keeping the pairs
// read so far in parameters.
void TavikParser::ParseParameter(std::vector<TavikDeclare*>& parameters)
{
    if (!CheckSkip('('))
        return;
    if (CurrentByte() == ')') {
        PeekNext();
        return;
    }
    ENUM_TOKEN varType = TOKEN_NONE;
    std::string name;
    if (!ParseVarDeclare(varType, name))
        return;
    parameters.push_back(new TavikDeclare(varType, name));
    SkipSpace();
    while (CurrentByte() != ')') {
        if (!CheckSkip(',') || !ParseVarDeclare(varType, name))
            return;
        parameters.push_back(new TavikDeclare(varType, name));
        SkipSpace();
    }
    PeekNext();
}

// A missing "{" leaves the body empty. A missing "}" is reported, but the function is still
// returned.
void TavikParser::ParseFunctionBody(std::vector<TavikSentence*>& sentences)
{
    if (!CheckSkip('{'))
        return;
    ParseBlockSentences(sentences);
    CheckSkip('}');
}

} // namespace ns_zarn
