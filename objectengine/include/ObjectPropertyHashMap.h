// The search indexes of the property columns: value to the ids of the objects that hold it.
#pragma once

#include "FlatKeyMap.h"
#include "ObjectEngineTypes.h"
#include "ObjectIdBitSet.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ns_zarn {

// A search index of one property column: value -> the ids of the objects that
// hold it. The base answers every value type with nothing; each index serves
// its own types.
class ObjectPropertyHashMap {
public:
    virtual unsigned short GetHashMapType() const = 0;
    virtual ~ObjectPropertyHashMap() = default;

    // The typed members: one overload per value type, object ids as unsigned int.
    virtual void AddProperty(bool, unsigned int) {}
    virtual void AddProperty(const Vector4&, unsigned int) {}
    virtual void AddProperty(const Vector3&, unsigned int) {}
    virtual void AddProperty(const Vector2&, unsigned int) {}
    virtual void AddProperty(float, unsigned int) {}
    virtual void AddProperty(const std::string&, unsigned int) {}
    virtual void AddProperty(int, unsigned int) {}
    virtual void AddProperty(unsigned int, unsigned int) {}
    virtual void DeleteProperty(bool, unsigned int) {}
    virtual void DeleteProperty(const Vector4&, unsigned int) {}
    virtual void DeleteProperty(const Vector3&, unsigned int) {}
    virtual void DeleteProperty(const Vector2&, unsigned int) {}
    virtual void DeleteProperty(float, unsigned int) {}
    virtual void DeleteProperty(const std::string&, unsigned int) {}
    virtual void DeleteProperty(int, unsigned int) {}
    virtual void DeleteProperty(unsigned int, unsigned int) {}
    virtual void SetProperty(bool, bool, unsigned int) {}
    virtual void SetProperty(const Vector4&, const Vector4&, unsigned int) {}
    virtual void SetProperty(const Vector3&, const Vector3&, unsigned int) {}
    virtual void SetProperty(const Vector2&, const Vector2&, unsigned int) {}
    virtual void SetProperty(float, float, unsigned int) {}
    virtual void SetProperty(const std::string&, const std::string&, unsigned int) {}
    virtual void SetProperty(int, int, unsigned int) {}
    virtual void SetProperty(unsigned int, unsigned int, unsigned int) {}
    virtual void SearchProperty(bool, std::vector<unsigned int>&) const {}
    virtual void SearchProperty(const Vector4&, std::vector<unsigned int>&) const {}
    virtual void SearchProperty(const Vector3&, std::vector<unsigned int>&) const {}
    virtual void SearchProperty(const Vector2&, std::vector<unsigned int>&) const {}
    virtual void SearchProperty(float, std::vector<unsigned int>&) const {}
    virtual void SearchProperty(const std::string&, std::vector<unsigned int>&) const {}
    virtual void SearchProperty(int, std::vector<unsigned int>&) const {}
    virtual void SearchProperty(unsigned int, std::vector<unsigned int>&) const {}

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

// The holders of one value of an index. Most values are held by one object,
// which is kept in place; a second holder moves them all into a holder set.
class ObjectIdHolders {
public:
    void Add(unsigned int objectId);
    // False when objectId was not held.
    bool Remove(unsigned int objectId);
    bool Empty() const { return m_Many ? m_Many->Empty() : m_SingleCount == 0; }
    void AppendTo(std::vector<unsigned int>& ids) const;

private:
    unsigned int m_Single = 0;
    unsigned int m_SingleCount = 0; // how often m_Single holds the value; 0 with m_Many
    std::unique_ptr<ObjectIdHolderSet> m_Many;
};

// Keeps, per value, the objects holding it, counting repeats: an array holding
// a value twice keeps its object found until both elements are gone. Numbers
// are kept in a flat map by their 32 bits, texts in a hash map.
template <typename KEY>
class ObjectKeyedPropertyHashMap : public ObjectPropertyHashMap {
    static constexpr bool IS_TEXT = std::is_same_v<KEY, std::string>;

public:
    void Clear() override
    {
        if constexpr (IS_TEXT)
            m_Entries.clear();
        else
            m_Entries.Clear();
    }

protected:
    void AddKey(const KEY& key, unsigned int objectId)
    {
        if constexpr (std::is_floating_point_v<KEY>) {
            if (std::isnan(key)) // NaN equals nothing, so it is never found
                return;
        }
        if constexpr (IS_TEXT)
            m_Entries[key].Add(objectId);
        else
            m_Entries.FindOrAdd(Bits(key)).Add(objectId);
    }

    void DeleteKey(const KEY& key, unsigned int objectId)
    {
        if constexpr (IS_TEXT) {
            auto entry = m_Entries.find(key);
            if (entry != m_Entries.end() && entry->second.Remove(objectId) && entry->second.Empty())
                m_Entries.erase(entry);
        } else {
            ObjectIdHolders* holders = m_Entries.Find(Bits(key));
            if (holders && holders->Remove(objectId) && holders->Empty())
                m_Entries.Erase(Bits(key));
        }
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
        if constexpr (IS_TEXT) {
            auto entry = m_Entries.find(key);
            if (entry != m_Entries.end())
                entry->second.AppendTo(ids);
        } else if (const ObjectIdHolders* holders = m_Entries.Find(Bits(key))) {
            holders->AppendTo(ids);
        }
    }

private:
    // The 32 bits a number is kept under; both zeros are one value (they are
    // equal), and NaN never gets here.
    static uint32_t Bits(const KEY& key)
    {
        if constexpr (std::is_floating_point_v<KEY>) {
            const float value = key == 0.0f ? 0.0f : key;
            uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof(bits));
            return bits;
        } else {
            return static_cast<uint32_t>(key);
        }
    }

    std::conditional_t<IS_TEXT, std::unordered_map<std::string, ObjectIdHolders>, FlatKeyMap<ObjectIdHolders>>
        m_Entries;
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
