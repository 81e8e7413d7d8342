// Terrain and texture undo records of the outdoor scene, replayed through the bus.
#include "outdoorterrainrecords.h"

#include "messagehandler/messagehandler.h"

namespace ns_zarn {

// These names are what GetVeltaneClassName returns for each record class.
const std::string OutdoorTerrainDataRecord::CLASS_NAME = "OutdoorTerrainDataRecord";
const std::string OutdoorTextureDataRecord::CLASS_NAME = "OutdoorTextureDataRecord";

bool OutdoorDataRecord::CompareRecord(const DataRecord* other) const
{
    // A null or non-outdoor record fails the cast and never collides.
    const auto* outdoor = dynamic_cast<const OutdoorDataRecord*>(other);
    return outdoor != nullptr && outdoor->GetTerrainRecordType() == GetTerrainRecordType() &&
           outdoor->getObjectID() == getObjectID();
}

void OutdoorTerrainDataRecord::CombineRecord(DataRecord*& newer)
{
    // The earlier record keeps its oldest data and takes the newer's newest: strokes s1 to s2 and
    // s2 to s3 become s1 to s3. A newer record of another class changes nothing.
    if (const auto* record = dynamic_cast<const OutdoorTerrainDataRecord*>(newer))
        m_Newest = record->m_Newest;
}

void OutdoorTextureDataRecord::CombineRecord(DataRecord*& newer)
{
    if (const auto* record = dynamic_cast<const OutdoorTextureDataRecord*>(newer))
        m_Newest = record->m_Newest;
}

void OutdoorTerrainRecordCommand::announce(DataRecord* record, bool oldest) const
{
    // A disused record (oldest equal to newest) and a record of another command announce nothing.
    if (record == nullptr || record->GetCommandId() != GetCommandId() || record->IsDisused())
        return;
    MessageHandler* bus = MessageHandler::getInstance();
    if (const auto* terrain = dynamic_cast<const OutdoorTerrainDataRecord*>(record)) {
        const OutdoorTerrainDataRecord::TerrainData data = oldest ? terrain->getOldestData() : terrain->getNewestData();
        Q_EMIT bus->outdoorTerrainUndoRedoSnapShot(data.snapshot, data.kind);
    } else if (const auto* texture = dynamic_cast<const OutdoorTextureDataRecord*>(record)) {
        const OutdoorTextureDataRecord::TextureData data = oldest ? texture->getOldestData() : texture->getNewestData();
        Q_EMIT bus->outdoorTextureUndoRedoSnapShot(data.texture, int(data.layer));
    }
}

void OutdoorTerrainRecordCommand::Undo(DataRecord* record)
{
    announce(record, true);
}

void OutdoorTerrainRecordCommand::Redo(DataRecord* record)
{
    announce(record, false);
}

void OutdoorTerrainRecordCommand::DestroyData(DataRecord*& record)
{
    if (record == nullptr || record->GetCommandId() != GetCommandId())
        return;
    // Only records of this command are deleted; the caller's pointer is then set to null, so later
    // calls on it pass the null check and do nothing.
    delete record;
    record = nullptr;
}

} // namespace ns_zarn
