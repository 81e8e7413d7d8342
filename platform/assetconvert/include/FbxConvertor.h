// The convertor of FBX model files.
#pragma once

#include "FileConvertor.h"

#include <memory>
#include <vector>

namespace ns_zarn {

class GraphicsThreadCaller;
struct RegisteredModel;

// Turns each model of an FBX file (each node that carries triangle meshes) into a
// model group (type 0) holding its "mesh", "skeleton" (when it has bones) and
// "material" resources, and a photo group (type 1) whose member is its thumbnail
// photo (a PNG) and whose child is the model group. Groups and resources are named
// after the model (behind the prefix); their files are named by resource id. The
// skeleton's animations are the clips of a character made from the model.
// Character parts (the flag of the parameters) are also child groups of the
// resource root's unclassified group.
//
// The file is untrusted: anything assimp does not read as an FBX scene, or that
// holds no triangles, gives false. A false result leaves the resource manager's
// resources, groups and files as they were.
//
// Threads: a conversion may run on any thread; it uses only the manager's
// resource manager (whose locks guard each call) until the resources are stored.
// Thumbnails are then rendered by the graphics root on the thread that made the
// convertor, which must be the thread of the root's GL context and must run its
// Qt event loop while a conversion on another thread waits for them. Without a
// started graphics root a model keeps a plain placeholder photo.
class FbxConvertor : public FileConvertor {
public:
    FbxConvertor();
    ~FbxConvertor() override;

    bool Convert(std::string sourcePath, ConvertParam& param, const std::string& prefix) override;
    void SetConvertManager(ConvertManager* manager) override { m_Manager = manager; }
    ConvertManager* GetConvertManager() override { return m_Manager; }

private:
    // Renders the models' thumbnails into their photos (on the graphics thread).
    void TakePictures(const std::vector<RegisteredModel>& models) const;

    ConvertManager* m_Manager = nullptr;
    std::unique_ptr<GraphicsThreadCaller> m_GraphicsThread;
};

} // namespace ns_zarn
