// The undo records of terrain strokes and layer textures, and the command that replays them.
#pragma once

#include "DataRecord.h"
#include "enginemarkingrecordcommand.h"

#include <QString>

#include <cstdint>

namespace ns_zarn {

// What a terrain record or a texture record holds.
enum ENUM_TERRAIN_RECORD_TYPE : int { TERRAIN_RECORD = 0, TEXTURE_RECORD = 1 };

// The undo records of the outdoor scene: the terrain lives in the graphics library,
// so these records carry snapshot ids and layer textures that the outdoor scene puts
// back when the command announces them. Two records of one kind and one scene
// object collide; the earlier keeps its oldest data and takes the newer's newest.
class OutdoorDataRecord : public DataRecord {
public:
    explicit OutdoorDataRecord(uint32_t objectId) : m_ObjectId(objectId) {}
    virtual ENUM_TERRAIN_RECORD_TYPE GetTerrainRecordType() const = 0;
    uint32_t getObjectID() const { return m_ObjectId; }

    bool CompareRecord(const DataRecord* other) const override;

private:
    uint32_t m_ObjectId;
};

// The record of one stroke: the snapshots before and after it.
class OutdoorTerrainDataRecord : public OutdoorDataRecord {
public:
    // A terrain snapshot: its id in the graphics library and its kind (the graphics
    // library's ENUM_TERRAIN_SNAPSHOT_KIND: 1 blend, 2 height, 3 tunnel).
    struct TerrainData {
        uint32_t snapshot = 0xFFFFFFFFu;
        uint32_t kind = 0;
        bool operator==(const TerrainData& other) const { return snapshot == other.snapshot && kind == other.kind; }
    };
    static const std::string CLASS_NAME;
    explicit OutdoorTerrainDataRecord(uint32_t objectId) : OutdoorDataRecord(objectId) {}

    TerrainData getOldestData() const { return m_Oldest; }
    TerrainData getNewestData() const { return m_Newest; }
    void setOldestData(const TerrainData& data) { m_Oldest = data; }
    void setNewestData(const TerrainData& data) { m_Newest = data; }

    void CombineRecord(DataRecord*& newer) override;
    const std::string& GetVeltaneClassName() const override { return CLASS_NAME; }
    bool IsDisused() const override { return m_Oldest == m_Newest; }
    ENUM_TERRAIN_RECORD_TYPE GetTerrainRecordType() const override { return TERRAIN_RECORD; }

private:
    TerrainData m_Oldest;
    TerrainData m_Newest;
};

// The record of one layer's texture replaced.
class OutdoorTextureDataRecord : public OutdoorDataRecord {
public:
    // A layer's texture.
    struct TextureData {
        QString texture;
        unsigned int layer = 0;
        bool operator==(const TextureData& other) const { return texture == other.texture && layer == other.layer; }
    };
    static const std::string CLASS_NAME;
    explicit OutdoorTextureDataRecord(uint32_t objectId) : OutdoorDataRecord(objectId) {}

    TextureData getOldestData() const { return m_Oldest; }
    TextureData getNewestData() const { return m_Newest; }
    void setOldestData(const TextureData& data) { m_Oldest = data; }
    void setNewestData(const TextureData& data) { m_Newest = data; }

    void CombineRecord(DataRecord*& newer) override;
    const std::string& GetVeltaneClassName() const override { return CLASS_NAME; }
    bool IsDisused() const override { return m_Oldest == m_Newest; }
    ENUM_TERRAIN_RECORD_TYPE GetTerrainRecordType() const override { return TEXTURE_RECORD; }

private:
    TextureData m_Oldest;
    TextureData m_Newest;
};

// Replays the outdoor records of its own command id: undo announces the oldest data,
// redo the newest, as outdoorTerrainUndoRedoSnapShot or outdoorTextureUndoRedoSnapShot
// on the bus; a disused record announces nothing. While the history runs, the
// object engine is marked as undoing or redoing.
class OutdoorTerrainRecordCommand : public EngineMarkingRecordCommand {
public:
    void Undo(DataRecord* record) override;
    void Redo(DataRecord* record) override;
    void DestroyData(DataRecord*& record) override;

private:
    // Announces the oldest or the newest data of one of this command's records.
    void announce(DataRecord* record, bool oldest) const;
};

} // namespace ns_zarn
