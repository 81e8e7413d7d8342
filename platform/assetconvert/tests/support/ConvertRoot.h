// Test helper: a resource root that conversions register their models in.
#pragma once

#include "ResourceManager.h"
#include "TestFolder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {
class ResourcePlugin;
}

namespace ns_zarn::test {

// A resource root whose script declares the model, photo and unclassified group
// types and the resource types of the graphics library, with the graphics
// library's plug-ins installed. Skeletons or textures can be left out, so that a
// conversion fails half way: without their type no such resource can be made,
// without the skeletons' serializer none can be written.
class ConvertRoot {
public:
    enum class Missing { NOTHING, SKELETON_TYPE, SKELETON_SERIALIZER, TEXTURE_TYPE };

    explicit ConvertRoot(Missing missing = Missing::NOTHING);
    ~ConvertRoot();

    ResourceManager& Manager() { return *m_Manager; }
    const TestFolder& Folder() const { return m_Folder; }

    // What a failed conversion must leave as it was: every file under the root with
    // its size, the script's text, and the resources and groups by type.
    std::string Snapshot();
    // The names of the files in a folder of the root, sorted.
    std::vector<std::string> FilesIn(const std::string& folder) const;

private:
    TestFolder m_Folder;
    std::vector<std::unique_ptr<ResourcePlugin>> m_Plugins;
    std::unique_ptr<ResourceManager> m_Manager;
};

} // namespace ns_zarn::test
