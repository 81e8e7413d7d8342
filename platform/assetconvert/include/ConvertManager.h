// The asset conversion manager: convertors by file extension.
#pragma once

#include "ConvertParam.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

class FileConvertor;
class GraphicsRoot;
class ResourceManager;

// Hands a source file to the convertor registered for its lower-case extension.
// Calls come from one thread at a time (the GUI thread for audio and images, a pool
// thread for models), so the manager takes no lock.
class ConvertManager {
public:
    static constexpr uint32_t INVALID_ID = 0xFFFFFFFF;

    // Both are borrowed: the host keeps them alive while the manager lives.
    ConvertManager(ResourceManager* resourceManager, GraphicsRoot* graphicsRoot);
    // Deletes every convertor it was given.
    ~ConvertManager();
    ConvertManager(const ConvertManager&) = delete;
    ConvertManager& operator=(const ConvertManager&) = delete;

    // Takes the convertor over (one convertor may serve several extensions) and
    // tells it its manager. The extension is matched without regard to case; a
    // later registration of the same extension replaces the earlier one. A null
    // convertor is refused (logged).
    void AddConvertor(FileConvertor* convertor, const std::string& extension);
    // The result of the convertor of the file's extension; false (logged) when no
    // convertor serves it. Each call starts a new error and new notes.
    bool Convert(std::string sourcePath, ConvertParam& param, const std::string& prefix);

    // Why the last conversion failed, as a phrase for the user ("the file is
    // empty"); empty after a success or when the convertor gave no reason.
    const std::string& GetLastError() const { return m_LastError; }
    // What the last conversion left out of what it made ("the texture of model Crate
    // is left out: ..."), in order.
    const std::vector<std::string>& GetLastNotes() const { return m_LastNotes; }
    // For the convertors, during a conversion.
    void SetLastError(std::string error) { m_LastError = std::move(error); }
    void AddNote(std::string note) { m_LastNotes.push_back(std::move(note)); }

    // The photo groups the last model conversion made, one per model, in order.
    const std::vector<uint32_t>& GetPhotoGroupIdArray() const { return m_PhotoGroupIds; }
    void SetPhotoGroupIdArray(std::vector<uint32_t> groups) { m_PhotoGroupIds = std::move(groups); }

    ResourceManager* GetResourceManager() const { return m_ResourceManager; }
    GraphicsRoot* GetGraphicsRoot() const { return m_GraphicsRoot; }

    // The resource the last audio or image conversion made; the convertors set it.
    uint32_t lastResourceId = INVALID_ID;

private:
    ResourceManager* m_ResourceManager;
    GraphicsRoot* m_GraphicsRoot;
    std::vector<std::unique_ptr<FileConvertor>> m_Convertors;
    std::map<std::string, FileConvertor*> m_ByExtension;
    std::vector<uint32_t> m_PhotoGroupIds;
    std::string m_LastError;
    std::vector<std::string> m_LastNotes;
};

} // namespace ns_zarn
