// Test helper: an initialised engine whose metadata the test declares.
#pragma once

#include "ObjectPropertyFactory.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneStringHashMap.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {

// An initialised engine whose metadata the test declares through the factory.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { m_Engine.Initialize(std::string("unused-project")); }
    void TearDown() override { m_Engine.Uninitialize(); }

    void Define(unsigned int id, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type)
    {
        Factory().InsertProperyMetaData(id, ObjectPropertyFactory::PROPERTY_META_DATA{type});
    }

    ObjectPropertyFactory& Factory() { return *m_Engine.GetObjectPropertyFactory(); }
    VeltaneStringHashMap& Strings() { return *m_Engine.GetStringHashMap(); }
    int RefCount(const std::string& text)
    {
        for (unsigned int id = 0; id < 64; ++id)
            if (Strings().IsStringExisted(id) && Strings().GetString(id).text == text)
                return Strings().GetString(id).refCount;
        return 0;
    }

    VeltaneObjectEngine m_Engine;
};

} // namespace ns_zarn::test
