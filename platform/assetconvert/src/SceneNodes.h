// The nodes of an assimp scene in order, with their transforms in the scene's space.
#pragma once

#include <assimp/matrix4x4.h>

#include <string>
#include <unordered_map>
#include <vector>

struct aiNode;
struct aiScene;

namespace ns_zarn {

struct SceneNode {
    const aiNode* node;
    // Index of the parent node, -1 for the root.
    int parent;
    aiMatrix4x4 global;
};

// Every node of the scene, each parent before its children (depth first, in the
// file's order). Walked without recursion: a file may nest nodes very deeply.
class SceneNodes {
public:
    explicit SceneNodes(const aiScene& scene);

    const std::vector<SceneNode>& All() const { return m_Nodes; }
    // The index of the first node of that name, -1 when there is none.
    int FindByName(const std::string& name) const;

private:
    std::vector<SceneNode> m_Nodes;
    std::unordered_map<std::string, int> m_ByName;
};

} // namespace ns_zarn
