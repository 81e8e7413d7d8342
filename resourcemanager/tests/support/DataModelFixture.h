// Test helper: a data manager with a resource collection over it.
#pragma once

#include "Resource.h"
#include "ResourceCollection.h"
#include "ResourceDataManager.h"
#include "ResourceGroupManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::test {

// A data manager with a resource collection over it, as the facade makes them.
class DataModelFixture : public ::testing::Test {
protected:
    DataModelFixture()
        : m_Data(std::make_unique<ResourceDataManager>()),
          m_Collection(std::make_unique<VeltaneResourceCollection>(m_Data.get()))
    {
    }
    ~DataModelFixture() override
    {
        m_Collection.reset();
        m_Data.reset();
    }

    ResourceGroupManager& Groups() { return *m_Data->GetResourceGroupManager(); }

    Resource* NewResource()
    {
        const uint32_t handle = m_Collection->CreateResource(ResourceCollection::RESOURCE_CLASS_RESOURCE);
        return m_Collection->GetResource(handle);
    }

    std::unique_ptr<ResourceDataManager> m_Data;
    std::unique_ptr<VeltaneResourceCollection> m_Collection;
};

// An entity whose only job is to be told apart from others.
class TestEntity : public ResourceEntity {
public:
    std::string GetEntityType() override { return "TestEntity"; }
};

} // namespace ns_zarn::test
