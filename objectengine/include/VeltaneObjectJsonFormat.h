// VeltaneObjectJsonFormat: keeps an object-data document equal to the objects of one party.
#pragma once

#include "DirectIdTable.h"
#include "IObject.h"
#include "ObjectDocumentKeys.h"

#include <json/value.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace ns_zarn {

class FormerValueForms;
class VeltaneJsoncppEntity;

// Keeps one object-data document equal to the objects of one party: every
// change report of an object it listens to becomes the same change of the
// object's record, during undo and redo too. Creations and destructions come
// through AddObject and RemoveObject. Parts of the document that do not have
// the shape the change needs (a record that is no JSON object, an array
// property held as a number) are left alone and logged. A real-valued property
// written back with the value it had (by undo, or a record made again) takes the
// text the document had for it, not the mirror's own ("60", not "60.0").
class VeltaneObjectJsonFormat : public EngineDataListener, public ObjectDocumentKeys {
public:
    explicit VeltaneObjectJsonFormat(VeltaneJsoncppEntity* entity);
    VeltaneObjectJsonFormat(const VeltaneObjectJsonFormat&) = delete;
    VeltaneObjectJsonFormat& operator=(const VeltaneObjectJsonFormat&) = delete;
    virtual ~VeltaneObjectJsonFormat();

    VeltaneJsoncppEntity* GetEntity() const { return m_Entity; }
    // The document, to change it: counts as a change (see VeltaneJsoncppEntity).
    Json::Value* GetJsonValuePtr() const;

    // Writes the record of an object that has none yet; an existing record stays.
    virtual void AddObject(IObject* object);
    virtual void RemoveObject(unsigned int id);

    void SettingChangedComplete(IObject* object, unsigned int oldSetting, unsigned int newSetting) override;
    void AddPropertyComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                             const VeltaneObjectProperty* property) override;
    void DeletePropertyComplete(IObject* object, ENUM_OBJECT_PROPERTY prop,
                                const VeltaneObjectProperty* property) override;
    void ClearArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const VeltaneObjectProperty* property) override;
    void InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                        const Vector4& element) override;
    void InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                        const Vector3& element) override;
    void InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                        const Vector2& element) override;
    void InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, bool element) override;
    void InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                        const std::string& element) override;
    void InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, unsigned int element) override;
    void InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, int element) override;
    void InsertComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, float element) override;
    void InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector4* elements,
                             unsigned int count) override;
    void InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector3* elements,
                             unsigned int count) override;
    void InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector2* elements,
                             unsigned int count) override;
    void InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const bool* elements,
                             unsigned int count) override;
    void InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                             const std::string* elements, unsigned int count) override;
    void InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                             const unsigned int* elements, unsigned int count) override;
    void InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const int* elements,
                             unsigned int count) override;
    void InsertArrayComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const float* elements,
                             unsigned int count) override;
    void EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector4& erased) override;
    void EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector3& erased) override;
    void EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const Vector2& erased) override;
    void EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, bool erased) override;
    void EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                       const std::string& erased) override;
    void EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, unsigned int erased) override;
    void EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, int erased) override;
    void EraseComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, float erased) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const Vector4& oldValue,
                              const Vector4& newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const Vector3& oldValue,
                              const Vector3& newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const Vector2& oldValue,
                              const Vector2& newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, bool oldValue, bool newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, const std::string& oldValue,
                              const std::string& newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int oldValue,
                              unsigned int newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, int oldValue, int newValue) override;
    void ValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, float oldValue, float newValue) override;
    void ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                   const Vector4& oldValue, const Vector4& newValue) override;
    void ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                   const Vector3& oldValue, const Vector3& newValue) override;
    void ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                   const Vector2& oldValue, const Vector2& newValue) override;
    void ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, bool oldValue,
                                   bool newValue) override;
    void ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                   const std::string& oldValue, const std::string& newValue) override;
    void ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index,
                                   unsigned int oldValue, unsigned int newValue) override;
    void ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, int oldValue,
                                   int newValue) override;
    void ArrayValueChangedComplete(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, float oldValue,
                                   float newValue) override;

    // The whole value of a property as the documents store it; value is null on entry.
    static void ParseVeltaneObjectProperty(const VeltaneObjectProperty* property, Json::Value& value);

private:
    // The record's member of prop, created as null when missing; null when the
    // record or its "propertyData" is not a JSON object.
    Json::Value* PropertyValue(IObject* object, ENUM_OBJECT_PROPERTY prop);
    // The same as PropertyValue, but only when it holds an array or null.
    Json::Value* ArrayValue(IObject* object, ENUM_OBJECT_PROPERTY prop);
    Json::Value* Record(unsigned int id);
    // Where the mirror found the record's properties, and the member it wrote last.
    struct KnownRecord {
        Json::Value* data = nullptr;
        ENUM_OBJECT_PROPERTY lastProperty{};
        Json::Value* lastMember = nullptr;
    };
    // What the mirror found last for the object, unless the document may have
    // changed since; null when there is none.
    KnownRecord* KnownRecordOf(unsigned int id);
    void Remember(unsigned int id, Json::Value* data, ENUM_OBJECT_PROPERTY prop, Json::Value* member);
    void Forget(unsigned int id);
    void ForgetAll();

    // Inserts one element when the array has the index.
    template <typename T>
    void InsertElement(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const T& element);
    template <typename T>
    void InsertElements(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const T* elements,
                        unsigned int count, bool nullIds);
    template <typename T>
    void ChangeValue(IObject* object, ENUM_OBJECT_PROPERTY prop, const T& value);
    // Runs change on a property's member; a real-valued member's form before the
    // change is kept, and the form kept for it is given back when it reads the same.
    template <typename CHANGE>
    void Rewrite(IObject* object, ENUM_OBJECT_PROPERTY prop, Json::Value& member, CHANGE&& change);
    template <typename T>
    void ChangeElement(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index, const T& value);
    void PropertyEraseElement(IObject* object, ENUM_OBJECT_PROPERTY prop, unsigned int index);
    static void RemoveValueFromJsonArray(Json::Value& array, unsigned int index);

    VeltaneJsoncppEntity* m_Entity;
    Json::Value* m_Document;
    // The "propertyData" object of each record written to, by object id: a write
    // finds its property without looking up the record among all the others and
    // its data among the record's members; writing the member written last (a
    // scene's undo scope at every build of the scene tree, a position while it is
    // dragged) needs no lookup among the record's members either, whose many
    // small nodes are rarely in the cache. Found under the entity's change count
    // m_KnownChangeCount; the mirror's own removals drop their entries.
    DirectIdTable<KnownRecord, OBJECT_ID_CAPACITY> m_Known;
    // The entries of m_Known (a deque keeps them in place as it grows) and those free.
    std::deque<KnownRecord> m_KnownStore;
    std::vector<KnownRecord*> m_FreeKnown;
    uint64_t m_KnownChangeCount = 0;
    // The forms of real-valued properties the mirror has replaced or removed.
    std::unique_ptr<FormerValueForms> m_FormerForms;
};

} // namespace ns_zarn
