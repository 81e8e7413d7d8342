// TavikCompiler: reading the node library and compiling the nodes of one pass.
#include "TavikCompiler.h"

#include "TavikLinker.h"
#include "TavikNode.h"
#include "TavikParser.h"
#include "TavikTranslatorGLSLES.h"
#include "TavikTranslatorHLSL10.h"

#include "TavikCompilerLog.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <json/json.h>
#include <sstream>
#include <vector>

namespace ns_zarn {

namespace {

// Files are read in this order by the constructor. Because a later node of the same name replaces
// an earlier one, a name defined in two files takes its definition from the file listed later.
const char* const NODE_FILES[] = {"tavik/vertex_shader.tavik", "tavik/fragment_shader.tavik", "tavik/post_effect.tavik",
                                  "tavik/special_output.tavik"};

// The language name must match exactly, so "HLSL" or "gl" gives null. Compile logs that and writes
// nothing into the output.
std::unique_ptr<TavikTranslator> CreateTranslator(const std::string& language)
{
    if (language == "hlsl")
        return std::make_unique<TavikTranslatorHLSL>();
    if (language == "hlsl10")
        return std::make_unique<TavikTranslatorHLSL10>();
    if (language == "glsl")
        return std::make_unique<TavikTranslatorGLSL>();
    if (language == "glsles")
        return std::make_unique<TavikTranslatorGLSLES>();
    return nullptr;
}

// A key that is missing reads as a null value here. This makes every key optional, and a present
// key must pass the given type test, called through the member pointer.
bool IsAbsentOr(const Json::Value& value, bool (Json::Value::*test)() const)
{
    return value.isNull() || (value.*test)();
}

// A node element with every known key of the right JSON type, or null members.
bool IsWellFormedNode(const Json::Value& element)
{
    if (!element.isObject())
        return false;
    if (!IsAbsentOr(element["name"], &Json::Value::isString) ||
        !IsAbsentOr(element["content"], &Json::Value::isString) || !IsAbsentOr(element["x"], &Json::Value::isNumeric) ||
        !IsAbsentOr(element["y"], &Json::Value::isNumeric) || !IsAbsentOr(element["ref"], &Json::Value::isArray))
        return false;
    // An absent "ref" is null and has size 0, so the loop is skipped. A present array is rejected
    // if any single entry is not a string.
    const Json::Value& references = element["ref"];
    for (Json::ArrayIndex i = 0; i < references.size(); ++i)
        if (!references[i].isString())
            return false;
    return true;
}

// Expects an element that passed IsWellFormedNode, so every conversion below is of the checked
// type. A missing name or content becomes an empty string, and a missing x or y becomes 0.
std::unique_ptr<TavikNode> MakeNode(const Json::Value& element)
{
    auto node = std::make_unique<TavikNode>();
    node->SetName(element["name"].isNull() ? std::string() : element["name"].asString());
    node->SetPosition(element["x"].isNull() ? 0.0f : static_cast<float>(element["x"].asDouble()),
                      element["y"].isNull() ? 0.0f : static_cast<float>(element["y"].asDouble()));
    node->SetContent(element["content"].isNull() ? std::string() : element["content"].asString());
    // A null "ref" has size 0 and adds no references. The references keep their order in the
    // array.
    const Json::Value& references = element["ref"];
    for (Json::ArrayIndex i = 0; i < references.size(); ++i)
        node->AddReference(references[i].asString());
    return node;
}

} // namespace

// All four library files are loaded up front. A missing or malformed file is skipped, so the
// library may hold fewer nodes than the files describe.
TavikCompiler::TavikCompiler()
{
    for (const char* path : NODE_FILES)
        LoadNodeDefinition(path);
}

TavikCompiler::~TavikCompiler() = default;

void TavikCompiler::LoadNodeDefinition(const std::string& path)
{
    std::ifstream file(path);
    if (!file) {
        VELTANE_LOG_ERROR(TAVIK_COMPILER_LOGGER, "Can't Find File: %s", path.c_str());
        return;
    }
    // Reads the whole file into one string for the JSON reader.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

    Json::CharReaderBuilder builder;
    // Lets the node files carry comments without failing the parse.
    builder["allowComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // A malformed document gives nothing.
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !(root.isArray() || root.isNull()))
        return;

    // A document that is just null has size 0 and adds nothing. Each element is checked on its
    // own, so one bad node is dropped without losing the rest.
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& element = root[i];
        if (!IsWellFormedNode(element)) {
            VELTANE_LOG_ERROR(TAVIK_COMPILER_LOGGER,
                              "TavikCompiler: node %u of %s has a value of the wrong type; skipped",
                              static_cast<unsigned int>(i), path.c_str());
            continue;
        }
        std::unique_ptr<TavikNode> node = MakeNode(element);
        // The name is taken into a local before the map entry takes ownership of the node. A node
        // without a name is stored under the empty string.
        std::string name = node->GetName();
        m_NodeLibrary[name] = std::move(node); // a later node of the same name wins
    }
}

// The translator is made first, so an unknown language returns before any node is compiled.
void TavikCompiler::Compile(const PassProperty& property, ShaderOutput& output)
{
    std::unique_ptr<TavikTranslator> translator = CreateTranslator(property.language);
    if (!translator) {
        VELTANE_LOG_ERROR(TAVIK_COMPILER_LOGGER, "TavikCompiler: unknown language %s", property.language.c_str());
        return;
    }
    TavikParser parser;

    // The request's order, each node once.
    std::vector<TavikNode*> nodes;
    // Unknown names are logged and skipped. A repeated name is dropped by a linear search for the
    // same node pointer, so the first mention fixes its place.
    for (const std::string& name : property.nodeNames) {
        auto found = m_NodeLibrary.find(name);
        if (found == m_NodeLibrary.end()) {
            VELTANE_LOG_ERROR(TAVIK_COMPILER_LOGGER, "TavikCompiler: unknown node %s", name.c_str());
            continue;
        }
        TavikNode* node = found->second.get();
        if (std::find(nodes.begin(), nodes.end(), node) != nodes.end())
            continue;
        // Compiles a node only when it reports that it needs compiling for this language;
        // otherwise its existing program is reused.
        if (node->NeedCompile(property.language))
            node->Compile(parser, property.language);
        nodes.push_back(node);
    }

    // The linked program starts with an empty void function named "main". The linker appends the
    // main statements of the nodes to its body.
    TavikProgram linked;
    linked.programType = property.programType;
    linked.mainFunction = new TavikFunction();
    linked.mainFunction->returnType = TOKEN_VOID;
    linked.mainFunction->name = "main";

    TavikLinker linker;
    // Link reorders by references and consumes the vector: it erases every entry, so nodes is
    // empty afterwards.
    linker.Link(property.macros, nodes, linked);
    // The texture-coordinate and sampler tables of the request go to the translator along with the
    // linked program.
    translator->WriteProgram(&linked, property.texAutoRegisters, property.samplerRegisters, output);
}

} // namespace ns_zarn
