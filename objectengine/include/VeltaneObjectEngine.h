// VeltaneObjectEngine: the single entry point of the object engine.
#pragma once

#include "IObject.h"
#include "ObjectDocumentProblem.h"
#include "Singleton.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

class ObjectPropertyHashMapFactory;
class VeltaneStringHashMap;
class ObjectPropertyCollectionManager;
class VeltaneObjectManager;
class ObjectPropertyFactory;
class ObjectPropertyInfo;
class ObjectEngineBuilder;
class VeltaneObjectRuleController;
#ifndef VELTANE_RUNTIME_BUILD
class VeltaneDataHistoryRecorder;
#endif

// The single entry point of the object engine. Initialize builds the engine's
// parts in a fixed order; every part reaches the others through this singleton.
// Where an operation hands out an object reference for an id that names no
// object, it is the shared null object (id all bits set, every operation a no-op).
class VeltaneObjectEngine : public Singleton<VeltaneObjectEngine> {
public:
    // The most bytes the runtime build's save document may have: the game player
    // gives it whole to the game's scripts, whose heap must hold it at the next
    // start. A save past it is not written (GetUnsavedDocuments says so), and the
    // save before it stays.
    static constexpr size_t MAX_SAVE_BYTES = size_t{64} << 20;

    VeltaneObjectEngine();
    ~VeltaneObjectEngine();

    void Initialize(unsigned int resourceId);
    void Initialize(const std::string& projectFolder);
    void Uninitialize();
    bool IsInitialized() const { return m_Initialized; }
    // Writes the documents back (the builder's Save); false when a document that
    // should have been written was not, or the engine is not initialised.
    // GetUnsavedDocuments then names what was not written.
    [[nodiscard]] bool Save();
    // The documents Initialize could not load (unreadable, not valid JSON, not UTF-8
    // text, a key twice in one object): none of their objects were built, and they
    // are left as they are on disk; a Save does not write them.
    std::vector<ObjectDocumentProblem> GetUnloadedDocuments() const;
    // The documents the last Save did not write, each with the reason; empty after a
    // complete Save.
    std::vector<ObjectDocumentProblem> GetUnsavedDocuments() const;

    IObject& GetIObject(unsigned int id);
    IObject* GetIObjectPtr(unsigned int id);
    bool HaveObject(unsigned int id) const;
    void GetAllObjects(std::vector<unsigned int>& ids) const;
    void GetAllObjects(ENUM_OBJECT_PARTY party, std::vector<unsigned int>& ids) const;
    IObject& CreateIObject(ENUM_OBJECT_CLASS cls, unsigned int id, bool withDefaults);
    IObject& CreateIObject(ENUM_OBJECT_CLASS cls, bool withDefaults, ENUM_OBJECT_PARTY party);
    ENUM_OBJECT_PARTY GetObjectParty(unsigned int id) const;
    void DestoryIObject(unsigned int id);
    unsigned int NullObjectId() const { return NULL_OBJECT_ID; }

    void AddEngineDataListener(EngineDataListener* listener);
    void RemoveEngineDataListener(EngineDataListener* listener);
    void AddObjectListener(unsigned int id, ObjectListener* listener);
    void RemoveObjectListener(unsigned int id, ObjectListener* listener);
    void SetUndoing();
    void UnsetUndoing();
    void SetRedoing();
    void UnsetRedoing();
    bool IsUndoing() const;
    bool IsRedoing() const;
    bool IsUnodingOrRedoing() const;

#ifndef VELTANE_RUNTIME_BUILD
    void EnableDataRecording();
    void DisableDataRecording();
    void DisalbeHistoryRecordClass(ENUM_OBJECT_CLASS cls);
    void EnableHistoryRecordClass(ENUM_OBJECT_CLASS cls);
    bool IsDataRecording() const
    {
        return m_Recording;
    }
#endif

    bool HaveProperty(unsigned int id) const;
    ENUM_VELTANE_OBJECT_PROPERTY_TYPE GetPropertyType(ENUM_OBJECT_PROPERTY prop) const;
    void BuildSearchIndex(ENUM_OBJECT_PROPERTY prop);
    void BuildSearchIndex(unsigned int prop)
    {
        BuildSearchIndex(static_cast<ENUM_OBJECT_PROPERTY>(prop));
    }
    void DismissSearchIndex(ENUM_OBJECT_PROPERTY prop);
    void DismissSearchIndex(unsigned int prop)
    {
        DismissSearchIndex(static_cast<ENUM_OBJECT_PROPERTY>(prop));
    }
    // Adds the ids of the objects whose property prop holds value to ids. One
    // overload a value type, each forwarding to SearchValue.
    void Search(ENUM_OBJECT_PROPERTY prop, float value, std::vector<unsigned int>& ids) const
    {
        SearchValue(prop, value, ids);
    }
    void Search(ENUM_OBJECT_PROPERTY prop, unsigned int value, std::vector<unsigned int>& ids) const
    {
        SearchValue(prop, value, ids);
    }
    void Search(ENUM_OBJECT_PROPERTY prop, const std::string& value, std::vector<unsigned int>& ids) const
    {
        SearchValue(prop, value, ids);
    }
    void Search(ENUM_OBJECT_PROPERTY prop, int value, std::vector<unsigned int>& ids) const
    {
        SearchValue(prop, value, ids);
    }
    void Search(unsigned int prop, float value, std::vector<unsigned int>& ids) const
    {
        SearchValue(static_cast<ENUM_OBJECT_PROPERTY>(prop), value, ids);
    }
    void Search(unsigned int prop, unsigned int value, std::vector<unsigned int>& ids) const
    {
        SearchValue(static_cast<ENUM_OBJECT_PROPERTY>(prop), value, ids);
    }
    void Search(unsigned int prop, const std::string& value, std::vector<unsigned int>& ids) const
    {
        SearchValue(static_cast<ENUM_OBJECT_PROPERTY>(prop), value, ids);
    }
    void Search(unsigned int prop, int value, std::vector<unsigned int>& ids) const
    {
        SearchValue(static_cast<ENUM_OBJECT_PROPERTY>(prop), value, ids);
    }

    ObjectPropertyHashMapFactory* GetPropertyHashMapFactory() const
    {
        return m_HashMapFactory.get();
    }
    VeltaneStringHashMap* GetStringHashMap() const
    {
        return m_StringHashMap.get();
    }
    ObjectPropertyCollectionManager* GetObjectPropertyCollectionManager() const
    {
        return m_CollectionManager.get();
    }
    VeltaneObjectManager* GetObjectManager() const
    {
        return m_ObjectManager.get();
    }
    ObjectPropertyFactory* GetObjectPropertyFactory() const
    {
        return m_PropertyFactory.get();
    }
    ObjectPropertyInfo* GetObjectPropertyInfo() const
    {
        return m_PropertyInfo;
    }
    VeltaneObjectRuleController* GetRuleController() const
    {
        return m_RuleController.get();
    }

private:
    // Made for the four value types above only (VeltaneObjectEngine.cpp).
    template <typename VALUE>
    void SearchValue(ENUM_OBJECT_PROPERTY prop, const VALUE& value, std::vector<unsigned int>& ids) const;
    void BuildParts();
    void BuildWorld();
    void TearDownParts();

    std::unique_ptr<ObjectPropertyHashMapFactory> m_HashMapFactory;
    std::unique_ptr<VeltaneStringHashMap> m_StringHashMap;
    std::unique_ptr<ObjectPropertyCollectionManager> m_CollectionManager;
    std::unique_ptr<VeltaneObjectManager> m_ObjectManager;
    std::unique_ptr<ObjectPropertyFactory> m_PropertyFactory;
    // Borrowed: the builder makes it and takes it back (DestoryPropertyInfo).
    ObjectPropertyInfo* m_PropertyInfo = nullptr;
    std::unique_ptr<ObjectEngineBuilder> m_Builder;
#ifndef VELTANE_RUNTIME_BUILD
    std::unique_ptr<VeltaneDataHistoryRecorder> m_HistoryRecorder;
#endif
    unsigned int m_RootResourceId = NULL_OBJECT_ID;
    std::unique_ptr<VeltaneObjectRuleController> m_RuleController;
    bool m_Initialized = false;
#ifndef VELTANE_RUNTIME_BUILD
    bool m_Recording = false;
#endif
};

} // namespace ns_zarn
