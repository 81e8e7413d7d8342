#pragma once

#include "TavikSyntaxTree.h"

#include <string>
#include <vector>

namespace ns_zarn {

class TavikParser;

// One named piece of Tavik source from the node library, with the names of the
// nodes it must follow and a parse of its source cached per language text.
class TavikNode {
public:
    TavikNode() = default;
    virtual ~TavikNode();
    TavikNode(const TavikNode&) = delete;
    TavikNode& operator=(const TavikNode&) = delete;

    void SetName(std::string nodeName) { name = std::move(nodeName); }
    void SetPosition(float positionX, float positionY)
    {
        x = positionX;
        y = positionY;
    }
    void SetContent(std::string source) { content = std::move(source); }
    void AddReference(std::string reference) { references.push_back(std::move(reference)); }

    std::string GetName() const { return name; }
    std::vector<std::string> GetReference() const { return references; }
    TavikProgram* GetProgram() const { return program; }

    // True when there is no cached parse for this key.
    bool NeedCompile(const std::string& key) const;
    // Parses the content afresh into a new program cached under the key.
    void Compile(TavikParser& parser, const std::string& key);

private:
    std::string name;
    float x = 0;
    float y = 0;
    std::string content;
    std::vector<std::string> references;
    std::string compileKey;
    TavikProgram* program = nullptr;
};

} // namespace ns_zarn
