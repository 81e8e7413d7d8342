// VeltaneDataLogSystem: undo scopes, record brackets, undo and redo.
#include "VeltaneDataLogSystem.h"

#include "DataRecordPackage.h"
#include "DataRecordPacker.h"
#include "RecordCommandManager.h"

namespace ns_zarn {

// Nothing is created until Initialize: before it, command registration answers the null id and
// added records are destroyed at once.
VeltaneDataLogSystem::VeltaneDataLogSystem() = default;

VeltaneDataLogSystem::~VeltaneDataLogSystem()
{
    Uninitialize();
}

void VeltaneDataLogSystem::Initialize()
{
    if (m_Initialized)
        return;
    m_Commands = std::make_unique<RecordCommandManager>();
    m_Packer = std::make_unique<DataRecordPacker>();
    m_Initialized = true;
}

// Spheres go first: deleting a SPHERE destroys its buffer, its packages and their records, which
// DestroyRecord hands to commands found through the registry.
void VeltaneDataLogSystem::Uninitialize()
{
    if (!m_Initialized)
        return;
    for (uint32_t id : m_SphereIds) {
        delete m_Spheres.Remove(id);
    }
    m_SphereIds.clear();
    m_Spheres.Clear();
    // Collected records are destroyed through their commands, so the registry goes last.
    m_Packer.reset();
    m_Commands.reset();
    m_RecordDepth = 0;
    m_Initialized = false;
}

// Ids at or beyond the table's capacity, NULL_SPHERE_ID among them, are rejected before the table
// is asked.
VeltaneDataLogSystem::SPHERE* VeltaneDataLogSystem::FindSphere(uint32_t sphere) const
{
    return sphere < m_Spheres.GetCapacity() ? m_Spheres.Get(sphere) : nullptr;
}

// The sphere is built before a slot is known, so a full table deletes it again.
uint32_t VeltaneDataLogSystem::ResigsterSphere(const std::string& name)
{
    auto* sphere = new SPHERE{std::make_unique<DataPackageBuffer>(), name};
    const uint32_t id = m_Spheres.Add(sphere);
    if (id == HandleTable<SPHERE>::INVALID_ID) {
        delete sphere;
        return NULL_SPHERE_ID;
    }
    m_SphereIds.insert(id);
    return id;
}

void VeltaneDataLogSystem::RenameSphere(uint32_t sphere, const std::string& name)
{
    if (SPHERE* found = FindSphere(sphere))
        found->name = name;
}

std::string VeltaneDataLogSystem::GetSphereName(uint32_t sphere) const
{
    const SPHERE* found = FindSphere(sphere);
    return found ? found->name : std::string();
}

void VeltaneDataLogSystem::UnregisterSphere(uint32_t sphere)
{
    if (!FindSphere(sphere))
        return;
    delete m_Spheres.Remove(sphere);
    m_SphereIds.erase(sphere);
}

std::vector<std::string> VeltaneDataLogSystem::GetUndoPackageNames(uint32_t sphere) const
{
    const SPHERE* found = FindSphere(sphere);
    return found ? found->buffer->GetUndoPackageNames() : std::vector<std::string>();
}

std::vector<std::string> VeltaneDataLogSystem::GetRedoPackageNames(uint32_t sphere) const
{
    const SPHERE* found = FindSphere(sphere);
    return found ? found->buffer->GetRedoPackageNames() : std::vector<std::string>();
}

// The pointers stay owned by the packages: they are valid only while those packages stay on the
// sphere's stack.
std::vector<DataRecord*> VeltaneDataLogSystem::GetPackageData(uint32_t sphere) const
{
    std::vector<DataRecord*> records;
    if (const SPHERE* found = FindSphere(sphere))
        found->buffer->GetAllData(records);
    return records;
}

void VeltaneDataLogSystem::Clear(uint32_t sphere)
{
    if (SPHERE* found = FindSphere(sphere))
        found->buffer->Clear();
}

void VeltaneDataLogSystem::ClearAll()
{
    m_Begun = false;
    if (m_Packer)
        m_Packer->Clear();
    for (uint32_t id : m_SphereIds)
        m_Spheres.Get(id)->buffer->Clear();
}

uint32_t VeltaneDataLogSystem::ResigsterCommand(RecordCommand* command)
{
    return m_Commands ? m_Commands->ResigsterCommand(command) : NULL_RECORD_COMMAND_ID;
}

RecordCommand* VeltaneDataLogSystem::UnregisterCommand(uint32_t id)
{
    return m_Commands ? m_Commands->UnregisterCommand(id) : nullptr;
}

RecordCommand* VeltaneDataLogSystem::GetCommand(uint32_t id)
{
    return m_Commands ? m_Commands->GetCommand(id) : nullptr;
}

// Brackets nest: Begin, Begin, End, End packs only at the second End; the begun mark stays set
// until ClearAll.
void VeltaneDataLogSystem::BeginRecord()
{
    ++m_RecordDepth;
    m_Begun = true;
}

// An inner EndRecord only lowers the depth, leaving its sphere and name unused. The packer is
// emptied whenever the outermost one runs, even when the sphere does not exist, and listeners hear
// nothing when no record changes anything.
void VeltaneDataLogSystem::EndRecord(uint32_t sphere, const std::string& packageName)
{
    if (m_RecordDepth == 0)
        return;
    if (--m_RecordDepth != 0 || !m_Packer)
        return;
    DataRecordPackage* package = m_Packer->ProducePackage(packageName);
    if (!package)
        return;
    SPHERE* found = FindSphere(sphere);
    if (!found) {
        m_Packer->DestoryPackage(package); // no such sphere: the edit cannot be undone
        return;
    }
    found->buffer->PushPackage(package);
    NotifyListeners([sphere](Listener& listener) { listener.PackageRecorded(sphere); });
}

// The bracket depth is not checked: a record added with no bracket open stays in the packer until
// the next outermost EndRecord.
void VeltaneDataLogSystem::AddRecord(DataRecord* record)
{
    if (m_Packer)
        m_Packer->RecordData(record);
    else
        DestroyRecord(record);
}

template <typename CALL>
void VeltaneDataLogSystem::NotifyListeners(CALL&& call)
{
    for (Listener* listener : m_Listeners)
        call(*listener);
}

// Undo starts at the current package and steps back after each one: with the cursor on 4 and a
// count of 2, packages 4 and 3 are undone and the cursor ends on 2. It stops early once the cursor
// reaches -1.
void VeltaneDataLogSystem::Undo(uint32_t sphere, uint32_t count)
{
    SPHERE* found = FindSphere(sphere);
    DataRecordPackage* package = found && count > 0 && m_Commands ? found->buffer->GetCurrentPackage() : nullptr;
    if (!package)
        return;
    m_Undoing = true;
    // The sphere is set before the command hooks run, so they can read it through
    // GetUndoingOrRedoingSphere; one hook pair and one look-up cover the whole run.
    m_RunSphere = sphere;
    m_Commands->SetUndoing();
    RecordCommandLookup lookup;
    while (package && count > 0) {
        NotifyListeners([](Listener& listener) { listener.PrepareSingleUndo(); });
        package->Undo(lookup);
        NotifyListeners([](Listener& listener) { listener.SingleUndoComplete(); });
        package = found->buffer->PreviousPackage();
        --count;
    }
    m_Commands->UnsetUndoing();
    m_RunSphere = NULL_SPHERE_ID;
    m_Undoing = false;
}

// Redo moves the cursor onto the next package before applying it. The count is checked before the
// next package is asked for, so a count of 1 leaves the cursor on the package just redone.
void VeltaneDataLogSystem::Redo(uint32_t sphere, uint32_t count)
{
    SPHERE* found = FindSphere(sphere);
    DataRecordPackage* package = found && count > 0 && m_Commands ? found->buffer->NextPackage() : nullptr;
    if (!package)
        return;
    m_Redoing = true;
    m_RunSphere = sphere;
    m_Commands->SetRedoing();
    RecordCommandLookup lookup;
    while (package) {
        NotifyListeners([](Listener& listener) { listener.PrepareSingleRedo(); });
        package->Redo(lookup);
        NotifyListeners([](Listener& listener) { listener.SingleRedoComplete(); });
        if (--count == 0)
            break;
        package = found->buffer->NextPackage();
    }
    m_Commands->UnsetRedoing();
    m_RunSphere = NULL_SPHERE_ID;
    m_Redoing = false;
}

} // namespace ns_zarn
