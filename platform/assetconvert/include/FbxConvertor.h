// The convertor of FBX model files.
#pragma once

#include "FileConvertor.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ns_zarn {

class GraphicsThreadCaller;
class ResourceManager;
struct FbxModel;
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
// holds no triangles, gives false; so does a file whose reading would take more
// memory than the process may still take (said with both figures), and a conversion
// stopped at one of its safe points (ConvertParam::stopped, mayStore). A false result
// leaves the resource manager's resources, groups and files as they were.
//
// Threads: a conversion may run on any thread; there it uses only the manager's
// resource manager (whose locks guard each call), and that only once mayStore let it:
// before, it reads its file and the textures beside it into memory of its own, and
// sets nothing but the manager's results of the call. The thumbnails are rendered by
// the graphics root on the thread that made the convertor, which must be the
// thread of the root's GL context: at once when the conversion runs there, else
// queued to that thread's Qt event loop, ahead of whatever the converting thread
// posts to it afterwards (the editor's import job posts its results), while the
// conversion returns. Until its thumbnail is stored, and for good without a started
// graphics root, a model's photo is a plain placeholder.
class FbxConvertor : public FileConvertor {
public:
    FbxConvertor();
    ~FbxConvertor() override;

    bool Convert(std::string sourcePath, ConvertParam& param, const std::string& prefix) override;
    void SetConvertManager(ConvertManager* manager) override { m_Manager = manager; }
    ConvertManager* GetConvertManager() override { return m_Manager; }

private:
    // Fails the conversion the caller stopped (ConvertParam::stopped, mayStore), saying so.
    bool GiveUp(const std::string& sourcePath);
    // Adds the models' resources and groups and stores them; false (everything
    // taken back) with why, for the designer, when one cannot be made or written.
    bool Register(ResourceManager& resources, const std::vector<FbxModel>& models, bool characterPart,
                  const std::string& prefix, std::vector<RegisteredModel>& made, std::string& why);
    // Renders the models' thumbnails into their photos on the graphics thread.
    void TakePictures(const std::vector<RegisteredModel>& models);

    ConvertManager* m_Manager = nullptr;
    // Held while a conversion uses the resource manager, and by a thumbnail that
    // would save the resource manager script, so that a conversion on a pool thread
    // and the thumbnails of the one before it never change the script at the same
    // time.
    std::mutex m_ResourceWork;
    // Destroyed first: thumbnails still queued are dropped with it.
    std::unique_ptr<GraphicsThreadCaller> m_GraphicsThread;
};

} // namespace ns_zarn
