// VeltaneDataLogSystem: the editor's undo history in undo scopes ("spheres").
#pragma once

#include "DataRecord.h"
#include "HandleTable.h"
#include "IPackageBuffer.h"
#include "Singleton.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ns_zarn {

class DataRecordPacker;
class RecordCommandManager;

constexpr uint32_t NULL_SPHERE_ID = 0xFFFFFFFFu;

// The editor's undo history: up to 1024 undo scopes ("spheres"), each with its
// own package stack. Records arriving between BeginRecord and the outermost
// EndRecord become one named package of the sphere named there. Ids that name
// no sphere are ignored by every sphere operation.
class VeltaneDataLogSystem : public Singleton<VeltaneDataLogSystem> {
public:
    class Listener {
    public:
        virtual void PrepareSingleUndo() {}
        virtual void PrepareSingleRedo() {}
        virtual void SingleUndoComplete() {}
        virtual void SingleRedoComplete() {}
        // A package was stored on a sphere by the outermost EndRecord (the editor
        // refreshes its undo and redo actions from the counts).
        virtual void PackageRecorded(uint32_t /*sphere*/) {}

    protected:
        ~Listener() = default;
    };

    VeltaneDataLogSystem();
    ~VeltaneDataLogSystem();
    VeltaneDataLogSystem(const VeltaneDataLogSystem&) = delete;
    VeltaneDataLogSystem& operator=(const VeltaneDataLogSystem&) = delete;

    void Initialize();
    void Uninitialize();
    bool IsInitialized() const { return m_Initialized; }

    // All bits set (nothing registered) while 1024 spheres exist.
    uint32_t ResigsterSphere(const std::string& name);
    void RenameSphere(uint32_t sphere, const std::string& name);
    std::string GetSphereName(uint32_t sphere) const;
    void UnregisterSphere(uint32_t sphere);
    std::vector<std::string> GetUndoPackageNames(uint32_t sphere) const;
    std::vector<std::string> GetRedoPackageNames(uint32_t sphere) const;
    std::vector<DataRecord*> GetPackageData(uint32_t sphere) const;
    void Clear(uint32_t sphere);
    // Empties every sphere and the records collected so far, and clears the begun mark.
    void ClearAll();

    uint32_t ResigsterCommand(RecordCommand* command);
    RecordCommand* UnregisterCommand(uint32_t id);
    RecordCommand* GetCommand(uint32_t id);

    void BeginRecord();
    // Closes a bracket; the outermost one packs the collected records onto the
    // sphere. Without an open bracket nothing happens.
    void EndRecord(uint32_t sphere, const std::string& packageName);
    // Takes the record over.
    void AddRecord(DataRecord* record);
    bool IsRecording() const { return m_RecordDepth != 0; }
    bool HaveBegunRecord() const { return m_Begun; }

    void Undo(uint32_t sphere, uint32_t count);
    void Redo(uint32_t sphere, uint32_t count);
    bool IsUndoing() const { return m_Undoing; }
    bool IsRedoing() const { return m_Redoing; }
    bool IsUnodingOrRedoing() const { return m_Undoing || m_Redoing; }
    uint32_t GetUndoingOrRedoingSphere() const { return m_RunSphere; }

    void AddListener(Listener* listener) { m_Listeners.insert(listener); }
    void RemoveListener(Listener* listener) { m_Listeners.erase(listener); }

private:
    struct SPHERE {
        std::unique_ptr<IPackageBuffer> buffer;
        std::string name;
    };

    SPHERE* FindSphere(uint32_t sphere) const;
    template <typename CALL>
    void NotifyListeners(CALL&& call);

    std::unique_ptr<DataRecordPacker> m_Packer;
    std::unique_ptr<RecordCommandManager> m_Commands;
    int32_t m_RecordDepth = 0;
    bool m_Begun = false;
    bool m_Initialized = false;
    HandleTable<SPHERE> m_Spheres{1024, 1};
    std::set<uint32_t> m_SphereIds;
    uint32_t m_RunSphere = NULL_SPHERE_ID;
    bool m_Undoing = false;
    bool m_Redoing = false;
    std::set<Listener*> m_Listeners;
};

} // namespace ns_zarn
