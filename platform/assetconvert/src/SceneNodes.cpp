// The walk over an assimp scene's nodes.
#include "SceneNodes.h"

#include <assimp/scene.h>

#include <utility>

namespace ns_zarn {

SceneNodes::SceneNodes(const aiScene& scene)
{
    // Children are pushed in reverse, so that they are taken in the file's order.
    std::vector<std::pair<const aiNode*, int>> pending{{scene.mRootNode, -1}};
    while (!pending.empty()) {
        const auto [node, parent] = pending.back();
        pending.pop_back();
        const aiMatrix4x4 global =
            parent < 0 ? node->mTransformation : m_Nodes[size_t(parent)].global * node->mTransformation;
        const int index = static_cast<int>(m_Nodes.size());
        m_Nodes.push_back({node, parent, global});
        m_ByName.emplace(node->mName.C_Str(), index);
        for (unsigned child = node->mNumChildren; child > 0; --child)
            pending.emplace_back(node->mChildren[child - 1], index);
    }
}

int SceneNodes::FindByName(const std::string& name) const
{
    const auto found = m_ByName.find(name);
    return found != m_ByName.end() ? found->second : -1;
}

} // namespace ns_zarn
