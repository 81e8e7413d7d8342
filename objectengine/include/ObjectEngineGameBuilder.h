// ObjectEngineGameBuilder: builds the game objects from "json" resources, for players.
#pragma once

#include "ObjectDocumentKeys.h"
#include "ObjectEngineBuilder.h"
#include "ObjectEngineTypes.h"

#include <json/value.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace ns_zarn {

class IObject;
class ObjectMetaData;
class ResourceManager;
class VeltaneJsoncppEntity;

// Builds the game objects of a project for a player that only reads them: the
// root, metadata and game-object documents come as "json" resources of the
// resource manager; world-editor objects are ignored; nothing mirrors changes,
// nothing listens and nothing is saved. A game document whose records would make
// an object own itself or one of its owners builds no objects; the refusal stays
// in GetLoadProblems for the builder's life.
class ObjectEngineGameBuilder : public ObjectEngineBuilder, public ObjectDocumentKeys {
public:
    ObjectEngineGameBuilder();
    ~ObjectEngineGameBuilder() override;

    void Initialize(unsigned int rootResourceId) override;
    using ObjectEngineBuilder::Initialize;
    void BuildWorld() override;
    ObjectPropertyInfo* CreateObjectPropertyInfo() override;
    void DestoryPropertyInfo(ObjectPropertyInfo* info) override;
    void Uninitialize() override;
    std::vector<ObjectDocumentProblem> GetLoadProblems() const override { return m_LoadProblems; }

    Json::Value* GetGameObjectData() const;
    Json::Value* GetPropertyMetaData() const;
    Json::Value* GetObjectMetaData() const;
    Json::Value* GetPropertySetMetaData() const;

private:
    // Loads the metadata and game object documents the root document names by
    // resource id. Reads the root from m_RootEntity, which its one caller has just
    // loaded; the parameter is always that entity and is not read.
    void ParseRoot(VeltaneJsoncppEntity* root);
    void ParseObjectData(Json::Value* document);
    void FillObject(Json::Value* document);
    static void FillPropertyInfo(ObjectPropertyInfo* info, unsigned int type, unsigned int propertyId,
                                 const Json::Value& entry);
    const Json::Value& MetaDataMember(const std::string& key) const;
    Json::Value* MetaDataPointer(const std::string& key) const;

    VeltaneJsoncppEntity* m_GameDocumentEntity = nullptr;
    VeltaneJsoncppEntity* m_MetaDataEntity = nullptr;
    VeltaneJsoncppEntity* m_RootEntity = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    uint32_t m_RootResourceId = 0xFFFFFFFFu;
    uint32_t m_MetaDataResourceId = 0xFFFFFFFFu;
    uint32_t m_GameDocumentResourceId = 0xFFFFFFFFu;
    std::unique_ptr<ObjectMetaData> m_MetaData;
    std::vector<ObjectDocumentProblem> m_LoadProblems;
    bool m_Initialized = false;
};

} // namespace ns_zarn
