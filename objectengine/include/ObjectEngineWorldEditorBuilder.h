// ObjectEngineWorldEditorBuilder: builds the world from the project's documents and saves it back.
#pragma once

#include "IObject.h"
#include "ObjectDocumentKeys.h"
#include "ObjectEngineBuilder.h"

#include <json/value.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

class FileSystem;
class ObjectMetaData;
class ResourceManager;
class VeltaneJsoncppEntity;
class VeltaneObjectJsonFormat;

// Reads the root document, the metadata document and the two object-data
// documents it names, builds the world, mirrors every later change of a party's
// objects into that party's document and writes the documents back on Save.
// Path mode reads files below the project's "json" folder; resource mode reads
// "json" resources of the resource manager.
//
// Documents are only ever replaced whole and only by a complete new text: Save
// writes a backup beside the document and copies it over the document only when
// the backup was written completely. A document that exists but could not be
// read or taken whole (see DocumentFiles::Load), or whose records would make an
// object own itself or one of its owners (see DocumentOwnership), builds no
// objects and is never saved in the session, so that a damaged file is not
// replaced by the little that was read from it. Opening a project also removes
// the temporary files that a killed save of its documents left beside them.
//
// A save writes nothing while a document it would write holds an infinity or NaN
// (JSON's text has none, and the documents' writer makes no text of such a document):
// the save fails, naming the object and the property, and the documents and their
// backups keep what they held.
//
// The runtime build saves only the game objects whose setting is 2, under the
// game document's name with the character before its last "." replaced by "5".
class ObjectEngineWorldEditorBuilder : public ObjectEngineBuilder,
                                       public EngineDataListener,
                                       public ObjectDocumentKeys {
public:
    ObjectEngineWorldEditorBuilder();
    ~ObjectEngineWorldEditorBuilder() override;

    void Initialize(unsigned int rootResourceId) override;
    void Initialize(const std::string& projectFolder) override;
    void UninitializePath() override;
    void BuildWorld() override;
    ObjectPropertyInfo* CreateObjectPropertyInfo() override;
    void DestoryPropertyInfo(ObjectPropertyInfo* info) override;
    void Uninitialize() override;
    [[nodiscard]] bool Save() override;
    std::vector<ObjectDocumentProblem> GetLoadProblems() const override { return m_LoadProblems; }
    std::vector<ObjectDocumentProblem> GetSaveProblems() const override { return m_SaveProblems; }

    void CreateObjectComplete(IObject* object, ENUM_OBJECT_PARTY party) override;
    void DestoryObjectComplete(unsigned int id, ENUM_OBJECT_PARTY party) override;

    // The documents held by the two mirrors; null for a document the root does not name.
    Json::Value* GetWorldEditorObjectData() const;
    Json::Value* GetGameObjectData() const;
    Json::Value* GetPropertyMetaData() const;
    Json::Value* GetPropertySetMetaData() const;
    Json::Value* GetObjectMetaData() const;

private:
    // One object-data document: its entity, its mirror and how it is saved.
    struct OBJECT_DOCUMENT {
        VeltaneJsoncppEntity* entity = nullptr;
        VeltaneObjectJsonFormat* format = nullptr;
        std::string name;                  // path mode: the name the root gives
        uint32_t resourceId = 0xFFFFFFFFu; // resource mode
        bool saveable = true;              // false once it failed to load
    };

    // Path mode: reads the named file into entity; false, with the problem noted,
    // when the file exists but cannot be taken whole. A missing file is an empty
    // document, and missing says so.
    bool LoadResource(const std::string& name, VeltaneJsoncppEntity* entity, bool& missing);
    // Path mode: LoadResource for the document the root's member names. The editor
    // starts a missing one empty and writes it at the next save; a player has nothing
    // to make it from, so it says the document is missing whatever the game's log
    // configuration.
    bool LoadNamedDocument(const std::string& member, const std::string& name, VeltaneJsoncppEntity* entity);
    // Path mode: a document's file as the engine reaches it, for messages.
    std::string DocumentPath(const std::string& name) const;
    // An object document as messages name it: its file, or its resource.
    std::string ShownName(const OBJECT_DOCUMENT& document) const;
    // Path mode: removes what killed saves of the documents left beside them.
    void RemoveStaleSaves();
    // Resource mode: loads the documents the root document names by resource id
    // (metadata, world-editor and game object data) and mirrors the two object
    // documents. Path mode: ParseRoot02 does the same with the document files the
    // root names. Both read the root from m_RootEntity, which their one caller has
    // just loaded; the parameter is always that entity and is not read.
    void ParseRoot(VeltaneJsoncppEntity* root);
    void ParseRoot02(VeltaneJsoncppEntity* root);
    // Path mode: the name of a root member when it is a usable document name.
    bool DocumentName(const std::string& member, std::string& name) const;
    void LoadDocument(const std::string& member, OBJECT_DOCUMENT& document);
    void ParseObjectData(Json::Value* document, ENUM_OBJECT_PARTY party);
    void FillObject(Json::Value* document, ENUM_OBJECT_PARTY party);
    void ParseMetaData();
    // Whether the document was loaded whole, so that a save may write it; false, with the
    // problem noted, for one that failed to load in this session.
    bool WasLoaded(OBJECT_DOCUMENT& document);
    // Path mode: the text a save writes of the document (MakeText); empty, and true, for
    // a document without a mirror or one that failed to load, which is not written.
    bool MakeDocumentText(const OBJECT_DOCUMENT& document, std::string& text);
    // Path mode: writes the document's text (MakeDocumentText) through a backup file.
    bool WritePathDocument(OBJECT_DOCUMENT& document, const std::string& text);
    // Resource mode: writes the document through the resource manager.
    bool DumpResourceDocument(OBJECT_DOCUMENT& document);
    // The text of a document to save (JsonStreamIO::StyledText); false, with the problem
    // noted, when it has none.
    bool MakeText(const Json::Value& document, const std::string& shownName, std::string& text);
    // Whether the document holds a number no text can hold (an infinity or NaN), which
    // its writer refuses; the first is then named, with its object and property, in a
    // save problem of the document.
    bool NotedUnwritableNumber(const Json::Value& document, const std::string& shownName);
    // Path mode: writes a document's text to name, when it has at most maxBytes;
    // false with the problem noted.
    bool WriteDocument(const std::string& name, const std::string& text, size_t maxBytes);
    bool SaveGameDocumentRuntime();
    void ReleaseDocument(OBJECT_DOCUMENT& document);
    OBJECT_DOCUMENT* DocumentOf(ENUM_OBJECT_PARTY party);
    const Json::Value& MetaDataMember(const std::string& key) const;
    Json::Value* MetaDataPointer(const std::string& key) const;

    VeltaneJsoncppEntity* m_MetaDataEntity = nullptr;
    VeltaneJsoncppEntity* m_RootEntity = nullptr;
    OBJECT_DOCUMENT m_WorldEditDocument;
    OBJECT_DOCUMENT m_GameDocument;
    ResourceManager* m_ResourceManager = nullptr;
    uint32_t m_RootResourceId = 0xFFFFFFFFu;
    uint32_t m_MetaDataResourceId = 0xFFFFFFFFu;
    std::unique_ptr<ObjectMetaData> m_MetaData;
    bool m_Initialized = false;
    FileSystem* m_FileSystem = nullptr;
    std::string m_JsonFolder;
    std::string m_MetaDataName;
    bool m_PathMode = false;
    std::vector<ObjectDocumentProblem> m_LoadProblems;
    std::vector<ObjectDocumentProblem> m_SaveProblems;
};

} // namespace ns_zarn
