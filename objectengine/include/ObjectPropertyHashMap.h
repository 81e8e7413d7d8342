// The search indexes of the property columns: value to the ids of the objects that hold it.
#pragma once

#include "ObjectEngineTypes.h"
#include "ObjectIdBitSet.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <cmath>
#include <map>
#include <type_traits>
#include <utility>
#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

// A search index of one property column: value -> the ids of the objects that
// hold it. The base answers every value type with nothing; each index serves
// its own types.
class ObjectPropertyHashMap {
public:
    virtual unsigned short GetHashMapType() const = 0;
    virtual ~ObjectPropertyHashMap() = default;

    // Expands for each value type of VELTANE_FOR_EACH_VALUE_TYPE to, for int:
    //   virtual void AddProperty(int, unsigned int);
    //   virtual void DeleteProperty(int, unsigned int);
    //   virtual void SetProperty(int, int, unsigned int);
    //   virtual void SearchProperty(int, std::vector<unsigned int>&) const;
#define VELTANE_DECLARE_INDEX_MEMBERS(Type, Param)                                                                     \
    virtual void AddProperty(Param, unsigned int) {}                                                                   \
    virtual void DeleteProperty(Param, unsigned int) {}                                                                \
    virtual void SetProperty(Param, Param, unsigned int) {}                                                            \
    virtual void SearchProperty(Param, std::vector<unsigned int>&) const {}
    VELTANE_FOR_EACH_VALUE_TYPE(VELTANE_DECLARE_INDEX_MEMBERS)
#undef VELTANE_DECLARE_INDEX_MEMBERS

    virtual void Clear() {}
};

// The objects holding one value, ascending, each with the number of times it
// holds the value. Small sets are a sorted run (cheap to walk); a set that grows
// past a page of holders moves into a bit set (with the rare repeats counted
// aside) so that changes stay cheap.
class ObjectIdHolderSet {
public:
    void Add(unsigned int objectId);
    // False when objectId was not held.
    bool Remove(unsigned int objectId);
    bool Empty() const { return m_Run.empty() && m_Large.empty(); }
    void AppendTo(std::vector<unsigned int>& ids) const;

private:
    static constexpr size_t RUN_LIMIT = 1024;

    std::vector<std::pair<unsigned int, unsigned int>> m_Run; // sorted by object id
    // Used instead of the run once it is large: the holders, and for those
    // holding the value more than once the count beyond the first.
    ObjectIdBitSet m_Large;
    std::map<unsigned int, unsigned int> m_Repeats;
};

// Keeps, per value, the objects holding it, counting repeats: an array holding
// a value twice keeps its object found until both elements are gone.
template <typename KEY>
class ObjectKeyedPropertyHashMap : public ObjectPropertyHashMap {
public:
    void Clear() override { m_Entries.clear(); }

protected:
    void AddKey(const KEY& key, unsigned int objectId)
    {
        if constexpr (std::is_floating_point_v<KEY>) {
            if (std::isnan(key)) // NaN equals nothing, so it is never found
                return;
        }
        m_Entries[key].Add(objectId);
    }

    void DeleteKey(const KEY& key, unsigned int objectId)
    {
        auto entry = m_Entries.find(key);
        if (entry != m_Entries.end() && entry->second.Remove(objectId) && entry->second.Empty())
            m_Entries.erase(entry);
    }

    void SetKey(const KEY& oldKey, const KEY& newKey, unsigned int objectId)
    {
        if (oldKey == newKey)
            return;
        DeleteKey(oldKey, objectId);
        AddKey(newKey, objectId);
    }

    void SearchKey(const KEY& key, std::vector<unsigned int>& ids) const
    {
        auto entry = m_Entries.find(key);
        if (entry != m_Entries.end())
            entry->second.AppendTo(ids);
    }

private:
    std::unordered_map<KEY, ObjectIdHolderSet> m_Entries;
};

// Integer values; an int is the unsigned int with the same 32 bits.
class ObjectIntergerPropertyHashMap : public ObjectKeyedPropertyHashMap<unsigned int> {
public:
    explicit ObjectIntergerPropertyHashMap(unsigned short kind) : m_Kind(kind) {}
    unsigned short GetHashMapType() const override { return m_Kind; }

    using ObjectPropertyHashMap::AddProperty;
    using ObjectPropertyHashMap::DeleteProperty;
    using ObjectPropertyHashMap::SearchProperty;
    using ObjectPropertyHashMap::SetProperty;
    void AddProperty(unsigned int value, unsigned int objectId) override { AddKey(value, objectId); }
    void AddProperty(int value, unsigned int objectId) override { AddKey(static_cast<unsigned int>(value), objectId); }
    void DeleteProperty(unsigned int value, unsigned int objectId) override { DeleteKey(value, objectId); }
    void DeleteProperty(int value, unsigned int objectId) override
    {
        DeleteKey(static_cast<unsigned int>(value), objectId);
    }
    void SetProperty(unsigned int oldValue, unsigned int newValue, unsigned int objectId) override
    {
        SetKey(oldValue, newValue, objectId);
    }
    void SetProperty(int oldValue, int newValue, unsigned int objectId) override
    {
        SetKey(static_cast<unsigned int>(oldValue), static_cast<unsigned int>(newValue), objectId);
    }
    void SearchProperty(unsigned int value, std::vector<unsigned int>& ids) const override { SearchKey(value, ids); }
    void SearchProperty(int value, std::vector<unsigned int>& ids) const override
    {
        SearchKey(static_cast<unsigned int>(value), ids);
    }

private:
    unsigned short m_Kind;
};

class ObjectRealPropertyHashMap : public ObjectKeyedPropertyHashMap<float> {
public:
    unsigned short GetHashMapType() const override { return 2; }

    using ObjectPropertyHashMap::AddProperty;
    using ObjectPropertyHashMap::DeleteProperty;
    using ObjectPropertyHashMap::SearchProperty;
    using ObjectPropertyHashMap::SetProperty;
    void AddProperty(float value, unsigned int objectId) override { AddKey(value, objectId); }
    void DeleteProperty(float value, unsigned int objectId) override { DeleteKey(value, objectId); }
    void SetProperty(float oldValue, float newValue, unsigned int objectId) override
    {
        SetKey(oldValue, newValue, objectId);
    }
    void SearchProperty(float value, std::vector<unsigned int>& ids) const override { SearchKey(value, ids); }
};

class ObjectStringPropertyHashMap : public ObjectKeyedPropertyHashMap<std::string> {
public:
    unsigned short GetHashMapType() const override { return 3; }

    using ObjectPropertyHashMap::AddProperty;
    using ObjectPropertyHashMap::DeleteProperty;
    using ObjectPropertyHashMap::SearchProperty;
    using ObjectPropertyHashMap::SetProperty;
    void AddProperty(const std::string& value, unsigned int objectId) override { AddKey(value, objectId); }
    void DeleteProperty(const std::string& value, unsigned int objectId) override { DeleteKey(value, objectId); }
    void SetProperty(const std::string& oldValue, const std::string& newValue, unsigned int objectId) override
    {
        SetKey(oldValue, newValue, objectId);
    }
    void SearchProperty(const std::string& value, std::vector<unsigned int>& ids) const override
    {
        SearchKey(value, ids);
    }
};

class ObjectPropertyHashMapFactory {
public:
    enum ENUM_PROPERTY_HASH_MAP_TYPE : unsigned short {
        HASH_MAP_UINT = 0,
        HASH_MAP_INT = 1,
        HASH_MAP_REAL = 2,
        HASH_MAP_STRING = 3,
    };

    // Null for a kind that has no index.
    ObjectPropertyHashMap* CreatePropertyHashMap(ENUM_PROPERTY_HASH_MAP_TYPE kind);
    void DestoryPropertyHashMap(ObjectPropertyHashMap* map);
};

} // namespace ns_zarn
