// The writers that put the values of the database editor's pages into object properties.
#pragma once

#include "ObjectEngineTypes.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <QObject>
#include <QVariant>

#include <string>

namespace ns_zarn {

class IObject;

// Static writers only; no instance is made. Each writer changes the object through
// IObject, so the engine's listeners and history recorder see every change; none
// opens an undo record or checks that the object exists or that the engine knows
// the property (the bridge checks both). Values are page values converted by
// DataBaseEditorAdapter; into a String property a text is written as text and any
// other value as a string id. GUI thread only.
class DataBaseEditorObjectInterface : public QObject {
public:
    // The values that fill arrays of each single type up to an index; they start at
    // zero, false and the empty text at every start of the editor and change only
    // through SetAtomicTypeNull. Object arrays are always filled with the null id.
    static int JS_INT32_NULL_VALUE;
    static unsigned int JS_UINT32_NULL_VALUE;
    static float JS_REAL_NULL_VALUE;
    static std::string JS_STRING_NULL_VALUE;
    static bool JS_BOOL_NULL_VALUE;
    static Vector2 JS_VECTOR2_NULL_VALUE;
    static Vector3 JS_VECTOR3_NULL_VALUE;
    static Vector4 JS_VECTOR4_NULL_VALUE;

    // Arrays grow by at most this many null elements in one filling: an index further
    // past the end is refused.
    static constexpr unsigned int MAX_NULL_FILL = 4096;

    // Replaces the property's whole value, by the engine's type of the property (not
    // the type of the value the object holds); an array is replaced as a whole, and a
    // null value leaves it present and empty.
    static void ObjectSetProperty(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectSetPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectSetPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectSetPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectSetPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);

    // Add the property with the list's elements.
    static void ObjectAddPropertyBoolArray(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectAddPropertyInt32Array(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectAddPropertyUint32Array(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value,
                                             bool objectIds);
    static void ObjectAddPropertyRealArray(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    // Texts when the list's first entry is a text, string ids otherwise.
    static void ObjectAddPropertyStringArray(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectAddPropertyVector2Array(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectAddPropertyVector3Array(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectAddPropertyVector4Array(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectAddPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectAddPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectAddPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectAddPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);

    // Sets the element at the index of an array of the given type; nothing for a
    // single type.
    static void ObjectSetArrayProperty(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                       QVariant value, ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);
    static void ObjectSetArrayPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                             QVariant value);
    static void ObjectSetArrayPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                              QVariant value);
    static void ObjectSetArrayPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                              QVariant value);
    static void ObjectSetArrayPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                              QVariant value);

    // Whether an array of count elements may be filled up to the index.
    static bool IsFillableIndex(unsigned int count, unsigned int index)
    {
        return index < count || index - count < MAX_NULL_FILL;
    }
    // Appends null elements until the array has the index. False (with a debug line)
    // when the index lies more than MAX_NULL_FILL past the end; true otherwise, also
    // for a single type, which is left alone.
    static bool PushBackNullValue(IObject* object, ENUM_OBJECT_PROPERTY property,
                                  ENUM_VELTANE_OBJECT_PROPERTY_TYPE type, unsigned int index);
    // Changes the null value of one single type (13, 15, 17, 19, 21, 25, 27, 29; only
    // the low 8 bits of the type count); other types change nothing.
    static void SetAtomicTypeNull(QVariant type, QVariant value);

    // Inserting and appending (one element, or every element of a list).
    //
    // Inserts into the array property when the object exists, the engine knows the
    // property and the index is at most the element count. An array property the
    // object lacks is added empty first.
    static void ObjectInsertProperty(QVariant objectId, QVariant propertyId, QVariant index, QVariant value);
    // Inserts at the end.
    static void ObjectPushBackProperty(QVariant objectId, QVariant propertyId, QVariant value);
    // Dispatches by the array type; single types insert nothing.
    static void ObjectInsertProperty(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index, QVariant value,
                                     ENUM_VELTANE_OBJECT_PROPERTY_TYPE type);
    static void ObjectInsertPropertyBool(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                         QVariant value);
    static void ObjectInsertPropertyInt32(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                          QVariant value);
    // A null value inserts the null object id (with the flag set or clear).
    static void ObjectInsertPropertyUint32(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                           QVariant value, bool objectIds);
    static void ObjectInsertPropertyReal(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                         QVariant value);
    static void ObjectInsertPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                           QVariant value);
    // A list counts as several vectors only when its first entry is a list.
    static void ObjectInsertPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                            QVariant value);
    static void ObjectInsertPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                            QVariant value);
    static void ObjectInsertPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, unsigned int index,
                                            QVariant value);
    static void ObjectPushBackPropertyString(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectPushBackPropertyVector2(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectPushBackPropertyVector3(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);
    static void ObjectPushBackPropertyVector4(IObject* object, ENUM_OBJECT_PROPERTY property, QVariant value);

    DataBaseEditorObjectInterface() = delete;
};

} // namespace ns_zarn
