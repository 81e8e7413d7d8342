// Sentences of a function body: definitions, assignments, if, for, discard,
// comments, the empty sentence and the "#if" / "#for" sentences.
#include "TavikParser.h"
#include "TavikParserNesting.h"

#include "StringHelper.h"

#include <memory>

namespace ns_zarn {

namespace {

// What an assignment may assign to: a variable, a member access or subscript,
// or (for a bare statement) a postfix operation.
bool IsAssignable(const TavikExpression* target)
{
    if (!target)
        return false;
    if (target->unitType == TOKEN_VARIABLE || target->unitType == TOKEN_UNARY_OPERATION)
        return true;
    if (target->unitType != TOKEN_BINARY_OPERATION)
        return false;
    ENUM_TOKEN op = static_cast<const TavikBinaryOperation*>(target)->operatorType;
    return op == TOKEN_PERIOD || op == TOKEN_INDEX;
}

} // namespace

TavikSentence* TavikParser::ParseSentence()
{
    // The scope object is built before anything is read, so when it refuses, no sentence is made
    // and the position is left untouched.
    NestingScope scope(*this);
    if (!scope.Allowed())
        return nullptr;

    // Saves the position before the first token, so that a reader that needs that token again,
    // such as ParseAssignSentence for an identifier, can return to it.
    PushLoction();
    std::string text;
    ENUM_TOKEN token = ParseToken(text);
    // Variable types are tested before control and special keywords and before the switch, so a
    // token that is a variable type always starts a definition.
    if (IsVarType(token))
        return ParseDefinitionSentence(token, text);
    if (IsControl(token))
        return ParseControlSentence(token);
    if (IsSpecialKeyWord(token))
        return ParseSpecialSentence(token);
    switch (token) {
    case TOKEN_VARIABLE:
        // An identifier starts an assignment or a bare postfix statement; its text goes along so
        // that a "$" prefix can select the macro assignment node.
        return ParseAssignSentence(TOKEN_VARIABLE, text, true);
    case TOKEN_SINGLE_COMMENT:
    case TOKEN_MULTI_COMMENT_BEGIN:
        return ParseComment(token);
    case TOKEN_MARCO_IF:
    case TOKEN_MARCO_FOR:
        return ParseMarcoSentence(token);
    case TOKEN_SEMICOLON:
        // A lone ";" gets its own node, so it can be written back out and can serve as an empty
        // for initializer.
        return new TavikEmptySentence();
    case TOKEN_NONE:
        // Nothing was consumed: skip the line so that the enclosing loop moves on.
        if (!Eof()) {
            ReportError("invalid sentence:%c", static_cast<char>(CurrentByte()));
            SkipLine();
        }
        return nullptr;
    // The token has already been consumed, so a caller's loop still moves forward even though no
    // sentence is made.
    default:
        return nullptr;
    }
}

// Handles a type and a name followed by '=', '[' or ';'. For example, "float a;" gives a
// definition with no size, "float a[4];" gives one with size 4, and "float a = 1;" goes on as an
// assignment whose defineType is float.
TavikSentence* TavikParser::ParseDefinitionSentence(ENUM_TOKEN varType, const std::string& typeText)
{
    PushLoction();
    std::string name;
    if (ParseToken(name) != TOKEN_VARIABLE) {
        ReportError("not valid var:%s", name.c_str());
        SkipLine();
        return nullptr;
    }

    SkipSpace();
    std::unique_ptr<TavikExpression> arraySize;
    // CurrentByte only looks at the byte, so in the '=' case the operator is left for
    // ParseAssignSentence to read.
    switch (CurrentByte()) {
    case '=':
        PopLoction(); // back to just after the type
        return ParseAssignSentence(varType, typeText, true);
    case '[': {
        PeekNext();
        // The size may be any expression; the unique_ptr owns it until the node is built, so every
        // early return frees it.
        arraySize.reset(ParseExpression(nullptr));
        SkipSpace();
        bool closed = CheckSkip(']');
        SkipSpace();
        // CheckSkip(';') is evaluated before the && test, so the ';' is checked even when the ']'
        // was missing.
        closed = CheckSkip(';') && closed;
        if (!closed)
            return nullptr;
        break;
    }
    case ';':
        PeekNext();
        break;
    default:
        ReportError("wrong var definition:%s", name.c_str());
        SkipLine();
        return nullptr;
    }

    auto* definition = new TavikDefinitionSentence();
    definition->varType = varType;
    definition->name = name;
    definition->arraySize = arraySize.release();
    return definition;
}

// needSemicolon is false only for a for step, which ends at the ')' instead.
TavikAssignSentence* TavikParser::ParseAssignSentence(ENUM_TOKEN firstToken, const std::string& text,
                                                      bool needSemicolon)
{
    ENUM_TOKEN defineType = TOKEN_NONE;
    if (firstToken == TOKEN_VARIABLE)
        PopLoction(); // un-read the identifier: it starts the target expression
    else
        defineType = firstToken;

    // For a definition the position is just after the type, so "a = 1" is read here as the target
    // expression.
    std::unique_ptr<TavikExpression> left(ParseExpression(nullptr));
    if (!IsAssignable(left.get()))
        return nullptr;

    ENUM_TOKEN assignOperator = TOKEN_NONE;
    std::unique_ptr<TavikExpression> right;
    // A unary target such as a postfix increment takes no operator, so assignOperator stays
    // TOKEN_NONE and right stays null.
    if (left->unitType != TOKEN_UNARY_OPERATION) {
        std::string operatorText;
        assignOperator = ParseToken(operatorText);
        if (!IsAssignOperator(assignOperator)) {
            ReportError("need assign operator :%s", operatorText.c_str());
            SkipLine();
            return nullptr;
        }
        right.reset(ParseExpression(nullptr));
        if (!right)
            return nullptr;
    }
    if (needSemicolon && !CheckSkip(';'))
        return nullptr;

    // The node kind comes from the text passed in. An identifier such as "$n" gives a macro
    // assignment, a for step passes empty text and so never does, and for a definition the type's
    // text is tested.
    TavikAssignSentence* sentence =
        StringHelper::StartWith(text, "$") ? new TavikMarcoAssignSentence() : new TavikAssignSentence();
    sentence->defineType = defineType;
    sentence->left = left.release();
    sentence->assignOperator = assignOperator;
    sentence->right = right.release();
    sentence->needSemicolon = needSemicolon;
    return sentence;
}

TavikSentence* TavikParser::ParseControlSentence(ENUM_TOKEN control)
{
    switch (control) {
    case TOKEN_IF:
        return ParseIfSentence(false);
    // An "else" right after an if branch is consumed by ParseIfSentence's lookahead. This case is
    // reached only when "else" starts a sentence, and then only "else if" is accepted, built as an
    // else-if node.
    case TOKEN_ELSE: {
        std::string text;
        if (ParseToken(text) == TOKEN_IF)
            return ParseIfSentence(true);
        ReportError("need if:%s", text.c_str());
        SkipLine();
        return nullptr;
    }
    case TOKEN_FOR:
        return ParseForSentence();
    default:
        return nullptr; // no while loop: what follows is read as further sentences
    }
}

// Stops at '}' without consuming it, or at the end of the text. Sentences that fail to parse are
// left out and reading goes on.
void TavikParser::ParseBlockSentences(std::vector<TavikSentence*>& sentences)
{
    SkipSpace();
    while (CurrentByte() != '}' && !Eof()) {
        if (TavikSentence* sentence = ParseSentence())
            sentences.push_back(sentence);
        SkipSpace();
    }
}

// A branch is either a braced block or a single sentence. Only the braced form can fail, when its
// '}' is missing; a single sentence that fails is dropped and still counts as success.
bool TavikParser::ParseBranch(std::vector<TavikSentence*>& sentences)
{
    SkipSpace();
    if (CurrentByte() == '{') {
        PeekNext();
        ParseBlockSentences(sentences);
        return CheckSkip('}');
    }
    if (TavikSentence* sentence = ParseSentence())
        sentences.push_back(sentence);
    SkipSpace();
    return true;
}

TavikIfSentence* TavikParser::ParseIfSentence(bool elseIf)
{
    if (!CheckSkip('('))
        return nullptr;
    std::unique_ptr<TavikExpression> condition(ParseExpression(nullptr));
    if (!condition) {
        ReportError("parse expression error:");
        SkipLine();
        return nullptr;
    }
    if (!CheckSkip(')'))
        return nullptr;

    // The unique_ptr frees the node and the condition it now owns if the branch fails.
    std::unique_ptr<TavikIfSentence> sentence(elseIf ? new TavikElseIfSentence() : new TavikIfSentence());
    sentence->condition = condition.release();
    if (!ParseBranch(sentence->ifSentences))
        return nullptr;

    // Looks ahead for "else"; if the next token is anything else, the saved position is restored
    // so that token starts the next sentence. "else if" here becomes an ordinary if nested in
    // elseSentences.
    PushLoction();
    std::string text;
    if (ParseToken(text) == TOKEN_ELSE)
        ParseBranch(sentence->elseSentences); // a missing "}" here is reported only
    else
        PopLoction();
    return sentence.release();
}

TavikForSentence* TavikParser::ParseForSentence()
{
    if (!CheckSkip('('))
        return nullptr;
    // The initializer is read as a whole sentence, so it consumes its own ';'. Only an empty
    // sentence or an assignment such as "int i = 0;" passes; a plain "int i;" definition does not.
    std::unique_ptr<TavikSentence> init(ParseSentence());
    if (!init || (init->unitType != TOKEN_EMPTY_SENTENCE && init->unitType != TOKEN_ASSIGN)) {
        ReportError("need assign expression:");
        SkipLine();
        return nullptr;
    }
    std::unique_ptr<TavikExpression> condition(ParseExpression(nullptr));
    // The condition must be a binary operation such as "i < 4"; a lone variable or call is
    // rejected.
    if (!condition || condition->unitType != TOKEN_BINARY_OPERATION) {
        ReportError("need control expression:");
        SkipLine();
        return nullptr;
    }
    if (!CheckSkip(';'))
        return nullptr;
    // ParseAssignSentence restores a saved position when it is given TOKEN_VARIABLE, so this push
    // gives it the current spot to return to and nothing is read twice.
    PushLoction();
    // The step may fail and stay null; the loop is still built without it.
    std::unique_ptr<TavikAssignSentence> step(ParseAssignSentence(TOKEN_VARIABLE, std::string(), false));
    if (!CheckSkip(')'))
        return nullptr;

    auto* sentence = new TavikForSentence();
    sentence->initSentence = init.release();
    sentence->condition = condition.release();
    sentence->stepSentence = step.release();
    ParseBranch(sentence->bodySentences); // a missing "}" here is reported only
    return sentence;
}

TavikSpecialSentence* TavikParser::ParseSpecialSentence(ENUM_TOKEN keyword)
{
    // A special keyword must be followed by ';' to form a sentence.
    if (!CheckSkip(';'))
        return nullptr;
    auto* sentence = new TavikSpecialSentence();
    sentence->keyword = keyword;
    return sentence;
}

TavikSentence* TavikParser::ParseComment(ENUM_TOKEN commentToken)
{
    uint32_t start = m_Position;
    if (commentToken == TOKEN_SINGLE_COMMENT) {
        while (!Eof() && CurrentByte() != '\n')
            PeekNext();
        auto* sentence = new TavikSingleCommentSentence();
        // The text ends before the line feed, so "// x" followed by a newline stores " x".
        sentence->comment.assign(m_SourceText + start, m_Position - start);
        PeekNext(); // the line feed
        return sentence;
    }
    if (commentToken == TOKEN_MULTI_COMMENT_BEGIN) {
        while (!Eof() && !(CurrentByte() == '*' && NextByte() == '/'))
            PeekNext();
        auto* sentence = new TavikMultiCommentSentence();
        sentence->comment.assign(m_SourceText + start, m_Position - start);
        PeekNext(); // "*/"
        PeekNext();
        return sentence;
    }
    return nullptr;
}

TavikSentence* TavikParser::ParseMarcoSentence(ENUM_TOKEN macroToken)
{
    if (macroToken == TOKEN_MARCO_IF)
        return ParseMarcoIfSentence();
    if (macroToken == TOKEN_MARCO_FOR)
        return ParseMarcoForSentence();
    return nullptr;
}

// Reads sentences up to the closing token. "#else" switches later sentences into elseSentences
// when that list is given; without it, as for "#for", the "#else" is given back to ParseSentence,
// whose switch has no case for it, so the body fails.
bool TavikParser::ParseMarcoSentenceBody(ENUM_TOKEN closing, std::vector<TavikSentence*>& sentences,
                                         std::vector<TavikSentence*>* elseSentences)
{
    std::vector<TavikSentence*>* current = &sentences;
    for (;;) {
        PushLoction();
        std::string text;
        ENUM_TOKEN token = ParseToken(text);
        // The closing token is consumed here and the macro sentence is complete.
        if (token == closing)
            return true;
        if (token == TOKEN_MARCO_ELSE && elseSentences) {
            current = elseSentences;
            continue;
        }
        PopLoction();
        // At the end of the text no sentence is made either, so an unclosed
        // macro sentence ends there.
        TavikSentence* sentence = ParseSentence();
        // Any sentence that fails, including one refused for nesting, makes the whole macro
        // sentence fail.
        if (!sentence)
            return false;
        current->push_back(sentence);
    }
}

TavikSentence* TavikParser::ParseMarcoIfSentence()
{
    // The unique_ptr owns the node and every sentence already added to it, so a failed body frees
    // them all.
    auto sentence = std::make_unique<TavikMarcoIfSentence>();
    // The condition is a bare expression with no parentheses, read up to where the body starts.
    sentence->condition = ParseExpression(nullptr);
    SkipSpace();
    if (!ParseMarcoSentenceBody(TOKEN_MARCO_ENDIF, sentence->ifSentences, &sentence->elseSentences))
        return nullptr;
    return sentence.release();
}

TavikSentence* TavikParser::ParseMarcoForSentence()
{
    auto sentence = std::make_unique<TavikMarcoForSentence>();
    // The header fills the node's name and start index; a failed header gives no node.
    if (!ParseMarcoForHeader(sentence->macroName, sentence->startIndex))
        return nullptr;
    if (!ParseMarcoSentenceBody(TOKEN_MARCO_ENDFOR, sentence->bodySentences, nullptr))
        return nullptr;
    return sentence.release();
}

} // namespace ns_zarn
