// The styled JSON layout of the engine's files, written in one pass over the document.
#include "JsonStreamIO.h"

#include <json/writer.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

// Json::StyledWriter is the reference for the layout (and writes the rare string
// that holds a null character).
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace ns_zarn::JsonStreamIO {

namespace {

// The layout: three spaces a level; an array of scalars goes on one line while it
// fits in this many characters.
constexpr Json::ArrayIndex RIGHT_MARGIN = 74;
constexpr size_t INDENT_SIZE = 3;

bool HasCommentFor(const Json::Value& value)
{
    return value.hasComment(Json::commentBefore) || value.hasComment(Json::commentAfterOnSameLine) ||
           value.hasComment(Json::commentAfter);
}

std::string QuotedText(const Json::Value& value)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!value.getString(&begin, &end))
        return std::string();
    const size_t length = static_cast<size_t>(end - begin);
    if (std::memchr(begin, '\0', length) == nullptr)
        return Json::valueToQuotedString(begin);
    std::string text = Json::StyledWriter().write(value);
    text.pop_back();
    return text;
}

// A finite real number in the shortest text that reads back as the same number, so that
// a document read and written again keeps its numbers as they were written ("0.9", where
// JsonCpp writes 17 digits, "0.90000000000000002"). A whole number keeps its ".0": it
// reads back as a real, not as an integer.
std::string RealText(double value)
{
    char text[32];
    const char* end = std::to_chars(text, text + sizeof(text), value).ptr;
    std::string written(static_cast<const char*>(text), end);
    if (written.find_first_of(".e") == std::string::npos)
        written += ".0";
    return written;
}

// The text of a value that needs no line of its own: a scalar or an empty container.
// An infinity or NaN has none (JSON's text holds neither): the text is empty and
// unwritable is set.
std::string ScalarText(const Json::Value& value, bool& unwritable)
{
    switch (value.type()) {
    case Json::nullValue:
        return "null";
    case Json::intValue:
        return Json::valueToString(value.asLargestInt());
    case Json::uintValue:
        return Json::valueToString(value.asLargestUInt());
    case Json::realValue:
        if (!std::isfinite(value.asDouble())) {
            unwritable = true;
            return std::string();
        }
        return RealText(value.asDouble());
    case Json::stringValue:
        return QuotedText(value);
    case Json::booleanValue:
        return Json::valueToString(value.asBool());
    case Json::arrayValue:
        return "[]";
    case Json::objectValue:
        return "{}";
    }
    return std::string();
}

// Walks the document as the styled writer does, but reads object members in place
// instead of copying their names and looking each one up again.
class StyledTextWriter {
public:
    explicit StyledTextWriter(size_t expectedLength) { m_Text.reserve(expectedLength); }

    // Whether the document held a number that has no text: what Write answered is then
    // not the document.
    bool Unwritable() const { return m_Unwritable; }

    std::string Write(const Json::Value& root)
    {
        WriteCommentBefore(root);
        WriteValue(root);
        WriteCommentAfter(root);
        m_Text += '\n';
        return std::move(m_Text);
    }

private:
    void WriteValue(const Json::Value& value)
    {
        if (value.isObject() && !value.empty())
            WriteObject(value);
        else if (value.isArray() && !value.empty())
            WriteArray(value);
        else
            m_Text += ScalarText(value, m_Unwritable);
    }

    void WriteObject(const Json::Value& value)
    {
        WriteWithIndent("{");
        Indent();
        for (auto member = value.begin(); member != value.end();) {
            const Json::Value& child = *member;
            WriteCommentBefore(child);
            WriteIndent();
            m_Text += Json::valueToQuotedString(member.memberName());
            m_Text += " : ";
            WriteValue(child);
            if (++member == value.end()) {
                WriteCommentAfter(child);
                break;
            }
            m_Text += ',';
            WriteCommentAfter(child);
        }
        Unindent();
        WriteWithIndent("}");
    }

    void WriteArray(const Json::Value& value)
    {
        const Json::ArrayIndex size = value.size();
        std::vector<std::string> children;
        if (!IsMultiLine(value, children)) {
            m_Text += "[ ";
            for (Json::ArrayIndex index = 0; index < size; ++index) {
                if (index > 0)
                    m_Text += ", ";
                m_Text += children[index];
            }
            m_Text += " ]";
            return;
        }
        WriteWithIndent("[");
        Indent();
        for (Json::ArrayIndex index = 0;;) {
            const Json::Value& child = value[index];
            WriteCommentBefore(child);
            if (!children.empty()) {
                WriteWithIndent(children[index]);
            } else {
                WriteIndent();
                WriteValue(child);
            }
            if (++index == size) {
                WriteCommentAfter(child);
                break;
            }
            m_Text += ',';
            WriteCommentAfter(child);
        }
        Unindent();
        WriteWithIndent("]");
    }

    // Whether the array takes a line per element. When every element is a scalar,
    // their texts are left in children.
    bool IsMultiLine(const Json::Value& value, std::vector<std::string>& children)
    {
        const Json::ArrayIndex size = value.size();
        if (size * 3 >= RIGHT_MARGIN)
            return true;
        for (Json::ArrayIndex index = 0; index < size; ++index) {
            const Json::Value& child = value[index];
            if ((child.isArray() || child.isObject()) && !child.empty())
                return true;
        }
        children.reserve(size);
        bool multiLine = false;
        Json::ArrayIndex lineLength = 4 + (size - 1) * 2;
        for (Json::ArrayIndex index = 0; index < size; ++index) {
            multiLine = multiLine || HasCommentFor(value[index]);
            children.push_back(ScalarText(value[index], m_Unwritable));
            lineLength += static_cast<Json::ArrayIndex>(children.back().length());
        }
        return multiLine || lineLength >= RIGHT_MARGIN;
    }

    void WriteIndent()
    {
        if (!m_Text.empty()) {
            const char last = m_Text.back();
            // Already indented.
            if (last == ' ')
                return;
            // A comment may have ended the line.
            if (last != '\n')
                m_Text += '\n';
        }
        m_Text += m_Indent;
    }

    void WriteWithIndent(const std::string& text)
    {
        WriteIndent();
        m_Text += text;
    }

    void Indent() { m_Indent.append(INDENT_SIZE, ' '); }
    void Unindent() { m_Indent.resize(m_Indent.size() - INDENT_SIZE); }

    void WriteCommentBefore(const Json::Value& value)
    {
        if (!value.hasComment(Json::commentBefore))
            return;
        m_Text += '\n';
        WriteIndent();
        const std::string comment = value.getComment(Json::commentBefore);
        for (auto at = comment.begin(); at != comment.end(); ++at) {
            m_Text += *at;
            if (*at == '\n' && at + 1 != comment.end() && *(at + 1) == '/')
                WriteIndent();
        }
        // Comments are kept without their last line break.
        m_Text += '\n';
    }

    void WriteCommentAfter(const Json::Value& value)
    {
        if (value.hasComment(Json::commentAfterOnSameLine))
            m_Text += " " + value.getComment(Json::commentAfterOnSameLine);
        if (value.hasComment(Json::commentAfter)) {
            m_Text += '\n';
            m_Text += value.getComment(Json::commentAfter);
            m_Text += '\n';
        }
    }

    std::string m_Text;
    std::string m_Indent;
    bool m_Unwritable = false;
};

} // namespace

bool StyledText(const Json::Value& document, std::string& text)
{
    // Documents are written again and again at much the same size: the text starts
    // with room for the last one, instead of growing (and copying) itself there.
    thread_local size_t t_LastLength = 0;
    StyledTextWriter writer(t_LastLength + t_LastLength / 8);
    text = writer.Write(document);
    if (writer.Unwritable()) {
        text.clear();
        return false;
    }
    t_LastLength = text.size();
    return true;
}

} // namespace ns_zarn::JsonStreamIO
