// TavikNode: one named piece of Tavik source from the node library.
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

    void SetName(std::string nodeName) { m_Name = std::move(nodeName); }
    void SetPosition(float positionX, float positionY)
    {
        m_X = positionX;
        m_Y = positionY;
    }
    void SetContent(std::string source) { m_Content = std::move(source); }
    void AddReference(std::string reference) { m_References.push_back(std::move(reference)); }

    std::string GetName() const { return m_Name; }
    std::vector<std::string> GetReference() const { return m_References; }
    TavikProgram* GetProgram() const { return m_Program; }

    // True when there is no cached parse for this key.
    bool NeedCompile(const std::string& key) const;
    // Parses the content afresh into a new program cached under the key.
    void Compile(TavikParser& parser, const std::string& key);

private:
    std::string m_Name;
    float m_X = 0;
    float m_Y = 0;
    std::string m_Content;
    std::vector<std::string> m_References;
    std::string m_CompileKey;
    TavikProgram* m_Program = nullptr;
};

} // namespace ns_zarn
