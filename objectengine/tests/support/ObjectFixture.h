// Test helper: an engine with a fixed metadata and objects to work on.
#pragma once

#include "EngineFixture.h"
#include "ObjectPropertyCollection.h"
#include "ObjectPropertyCollectionManager.h"
#include "RecordingListener.h"
#include "VeltaneObjectManager.h"

namespace ns_zarn::test {

// Property ids of the fixture's metadata.
enum : uint32_t {
    P_INT = 1,
    P_REAL,
    P_STRING,
    P_INT_ARRAY,
    P_STRING_ARRAY,
    P_OWNED,
    P_OWNED_ARRAY,
    P_REF,
    P_VECTOR3,
    P_BOOL
};
constexpr unsigned int CLASS_A = 10001;

inline ENUM_OBJECT_PROPERTY Prop(uint32_t id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

class ObjectFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Define(P_INT, PROPERTY_TYPE_INT);
        Define(P_REAL, PROPERTY_TYPE_REAL);
        Define(P_STRING, PROPERTY_TYPE_STRING);
        Define(P_INT_ARRAY, PROPERTY_TYPE_INT_ARRAY);
        Define(P_STRING_ARRAY, PROPERTY_TYPE_STRING_ARRAY);
        Define(P_OWNED, PROPERTY_TYPE_OBJECT);
        Define(P_OWNED_ARRAY, PROPERTY_TYPE_OBJECT_ARRAY);
        Define(P_REF, PROPERTY_TYPE_OBJECT);
        Define(P_VECTOR3, PROPERTY_TYPE_VECTOR3);
        Define(P_BOOL, PROPERTY_TYPE_BOOL);
        // Owning object references, as the metadata's "own" flag would make them.
        for (uint32_t prop : {P_OWNED, P_OWNED_ARRAY})
            m_Engine.GetObjectPropertyCollectionManager()->CreatePropertyCollection(
                prop, Factory().GetPropertyType(prop), ObjectPropertyCollectionManager::COLLECTION_BY_VALUE_TYPE, true);
        Factory().CreateDefaultProperty(P_INT, PROPERTY_TYPE_INT)->SetProperty(3);
        IObject* defaults = Manager().CreateDefaultObject(CLASS_A);
        defaults->AddDefaultProperty(Prop(P_INT));
        defaults->AddProperty(Prop(P_STRING), "default text");
        // The first id of each party is taken, so that both builds hand out the
        // same ids next (the runtime build would start at the table's index 0).
        Manager().CreateEmptyObject(100000, CLASS_A);
        Manager().CreateEmptyObject(200000, CLASS_A);
    }

    VeltaneObjectManager& Manager() { return *m_Engine.GetObjectManager(); }

    IObject& NewGameObject()
    {
        return m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(CLASS_A), false, OBJECT_PARTY_GAME);
    }

    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> taken;
        taken.swap(m_Log);
        return taken;
    }

    std::vector<std::string> m_Log;
};

} // namespace ns_zarn::test
