// The model hierarchy of an FBX file, read from its connections the way assimp reads
// them, and measured before assimp builds its node tree from it.
#include "FbxNodeTree.h"

#include "FbxBinaryRecords.h"
#include "FbxFormat.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ns_zarn {

namespace {

// The models and the connections between objects: (child, parent), parent 0 being
// the scene's root.
struct ModelLinks {
    std::unordered_set<uint64_t> models;
    std::vector<std::pair<uint64_t, uint64_t>> links;
};

// A text id as assimp reads it: the leading decimal digits. False without any, or
// when they overflow.
bool ParseTextId(const std::string& token, uint64_t& id)
{
    id = 0;
    size_t digits = 0;
    for (; digits < token.size() && token[digits] >= '0' && token[digits] <= '9'; ++digits) {
        const uint64_t next = id * 10 + static_cast<uint64_t>(token[digits] - '0');
        if (next / 10 != id)
            return false;
        id = next;
    }
    return digits > 0;
}

// The elements of a text FBX file directly inside its "Objects" and "Connections"
// scopes. Tokens end at white space, commas, braces and comments (";" to the end of
// the line); a token followed by ":" is the key of a new element; text in quotes is
// one token. Only the tokens of top-level elements and of those directly inside them
// are kept, and of those the first three values (the arrays nested deeper are
// skipped over).
class TextReader {
public:
    explicit TextReader(ModelLinks& out) : m_Out(out) {}

    bool Read(const char* at, const char* end, std::string& error)
    {
        while (at < end) {
            // Deeper down only what opens or closes a scope counts.
            if (!KeepsTokens()) {
                at = std::find_if(at, end, [](char c) { return c == ';' || c == '"' || c == '{' || c == '}'; });
                if (at == end)
                    break;
            }
            const char c = *at++;
            if (c == ';') {
                EndToken();
                at = std::find(at, end, '\n');
            } else if (c == '"') {
                const char* close = std::find(at, end, '"');
                if (KeepsTokens())
                    m_Token.append(at, close);
                at = close == end ? end : close + 1;
            } else if (c == ':') {
                EndElement();
                m_Key = m_Token;
                m_Token.clear();
            } else if (c == '{') {
                EndToken();
                const std::string key = m_Key;
                EndElement();
                m_Scopes.push_back(key);
                if (m_Scopes.size() > MAX_FBX_SCOPE_DEPTH) {
                    error = "its scopes nest too deeply";
                    return false;
                }
            } else if (c == '}') {
                EndToken();
                EndElement();
                if (!m_Scopes.empty())
                    m_Scopes.pop_back();
            } else if (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                EndToken();
            } else if (KeepsTokens()) {
                m_Token.push_back(c);
            }
        }
        EndToken();
        EndElement();
        return true;
    }

private:
    static constexpr size_t KEPT_VALUES = 3;

    bool KeepsTokens() const { return m_Scopes.size() <= 1; }
    void EndToken()
    {
        if (!m_Token.empty() && m_Values.size() < KEPT_VALUES)
            m_Values.push_back(std::move(m_Token));
        m_Token.clear();
    }
    void EndElement()
    {
        uint64_t child = 0, parent = 0;
        if (m_Scopes.size() == 1 && m_Scopes[0] == "Objects" && m_Key == "Model" && !m_Values.empty() &&
            ParseTextId(m_Values[0], child))
            m_Out.models.insert(child);
        if (m_Scopes.size() == 1 && m_Scopes[0] == "Connections" && m_Key == "C" && m_Values.size() >= 3 &&
            ParseTextId(m_Values[1], child) && ParseTextId(m_Values[2], parent))
            m_Out.links.emplace_back(child, parent);
        m_Key.clear();
        m_Values.clear();
    }

    ModelLinks& m_Out;
    std::vector<std::string> m_Scopes;
    std::string m_Key;
    std::string m_Token;
    std::vector<std::string> m_Values;
};

// Notes the models and the connections between objects of a binary file's records.
void NoteBinaryRecord(const FbxBinaryRecord& record, ModelLinks& out)
{
    if (record.depth != 1)
        return;
    FbxPropertyReader properties = record.properties;
    uint64_t child = 0, parent = 0;
    if (record.parent == "Objects" && record.name == "Model" && properties.ReadId(child))
        out.models.insert(child);
    if (record.parent == "Connections" && record.name == "C" && properties.SkipText() && properties.ReadId(child) &&
        properties.ReadId(parent))
        out.links.emplace_back(child, parent);
}

// Walks the models parents first, counting the copies of each model in the node
// tree (one per path from the root) and its depth.
bool MeasureTree(const ModelLinks& graph, std::string& error)
{
    std::unordered_map<uint64_t, std::vector<uint64_t>> children;
    std::unordered_map<uint64_t, size_t> parentsLeft, copies, depth;
    for (const auto& [child, parent] : graph.links) {
        if (graph.models.count(child) == 0)
            continue;
        if (parent == 0) {
            copies[child] = std::min(copies[child] + 1, MAX_FBX_NODES + 1);
            depth[child] = 1;
        } else if (graph.models.count(parent) != 0) {
            children[parent].push_back(child);
            ++parentsLeft[child];
        }
    }
    std::deque<uint64_t> ready;
    for (uint64_t model : graph.models)
        if (parentsLeft[model] == 0)
            ready.push_back(model);
    size_t walked = 0, nodes = 0;
    while (!ready.empty()) {
        const uint64_t model = ready.front();
        ready.pop_front();
        ++walked;
        const size_t modelCopies = copies[model], modelDepth = depth[model];
        nodes = std::min(nodes + modelCopies, MAX_FBX_NODES + 1);
        if (nodes > MAX_FBX_NODES) {
            error = "its models would make more than " + std::to_string(MAX_FBX_NODES) + " nodes";
            return false;
        }
        if (modelDepth > MAX_FBX_NODE_DEPTH) {
            error = "its models nest deeper than " + std::to_string(MAX_FBX_NODE_DEPTH) + " levels";
            return false;
        }
        for (uint64_t child : children[model]) {
            if (modelCopies > 0) {
                copies[child] = std::min(copies[child] + modelCopies, MAX_FBX_NODES + 1);
                depth[child] = std::max(depth[child], modelDepth + 1);
            }
            if (--parentsLeft[child] == 0)
                ready.push_back(child);
        }
    }
    if (walked < graph.models.size()) {
        error = "its models are their own ancestors";
        return false;
    }
    return true;
}

} // namespace

bool CheckFbxNodeTree(const uint8_t* data, size_t size, std::string& error)
{
    ModelLinks graph;
    if (IsBinaryFbx(data, size)) {
        if (!WalkFbxBinaryRecords(
                data, size, [&graph](const FbxBinaryRecord& record) { NoteBinaryRecord(record, graph); }, error))
            return false;
    } else if (!TextReader(graph).Read(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size,
                                       error)) {
        return false;
    }
    return MeasureTree(graph, error);
}

} // namespace ns_zarn
