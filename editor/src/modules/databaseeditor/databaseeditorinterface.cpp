// The object access behind the database editor's bridge.
#include "databaseeditorinterface.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "VeltaneObjectRuleController.h"
#include "databaseeditoradapter.h"
#include "databaseeditorlog.h"
#include "databaseeditorobjectinterface.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/propertyvaluecheck.h"
#include "utilsmodule/userdialogs.h"

#include <QSettings>

namespace ns_zarn {

using Adapter = DataBaseEditorAdapter;
using Writers = DataBaseEditorObjectInterface;

namespace {

VeltaneObjectEngine& engine()
{
    return VeltaneObjectEngine::GetSingleton();
}

ENUM_OBJECT_PROPERTY propertyOf(unsigned int id)
{
    return static_cast<ENUM_OBJECT_PROPERTY>(id);
}

// The object when it has the property, else null.
IObject* objectWithProperty(unsigned int objectId, unsigned int propertyId)
{
    // A null result covers both an unknown object id and an object that lacks the property.
    IObject* object = engine().GetIObjectPtr(objectId);
    return object != nullptr && object->HaveProperty(propertyId) ? object : nullptr;
}

// The element at the index of the object's array property, null when there is none.
const VeltaneObjectProperty* arrayElement(unsigned int objectId, unsigned int propertyId, unsigned int index)
{
    IObject* object = objectWithProperty(objectId, propertyId);
    if (object == nullptr)
        return nullptr;
    const VeltaneObjectProperty& array = (*object)[propertyId];
    // An index at or past the size gives null, so every caller can rely on a non-null result being
    // in range.
    return index < array.Size() ? &array[index] : nullptr;
}

QVariant idOrNull(unsigned int id)
{
    // design::NONE becomes a null QVariant, so the page sees no id instead of that number.
    return id == design::NONE ? QVariant() : QVariant(id);
}

// What a write answers: null when it was made, else the refusal's words.
QVariant answer(const QString& refusal)
{
    // An empty refusal means the write was allowed. A non-empty one goes back as text, and the
    // caller has not written the value.
    return refusal.isEmpty() ? QVariant() : QVariant(refusal);
}

} // namespace

IObject* DataBaseEditorInterface::projectRootRecord()
{
    // The root id is read from the project settings under design::PROJECT_ROOT_KEY. A missing key
    // gives design::NONE, which is then looked up like any other id.
    QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    VeltaneObjectEngine* objects = VeltaneObjectEngine::GetSingletonPtr();
    if (settings == nullptr || objects == nullptr)
        return nullptr;
    return objects->GetIObjectPtr(settings->value(design::PROJECT_ROOT_KEY, design::NONE).toUInt());
}

void DataBaseEditorInterface::prepareSearchIndexes()
{
    VeltaneObjectEngine* objects = VeltaneObjectEngine::GetSingletonPtr();
    if (objects == nullptr)
        return;
    // One search index is built for each of the three link properties, in this order, and only
    // when the engine exists.
    for (ENUM_OBJECT_PROPERTY link :
         {design::SCENE_NODE_PARENT, design::RESOURCE_NODE_PARENT, design::RESOURCE_NODE_KIND})
        objects->BuildSearchIndex(link);
}

QVariant DataBaseEditorInterface::createDefaultObject(unsigned int classId)
{
    // The second argument is false here but true in createObject. An id of design::NONE comes back
    // as null through idOrNull.
    return idOrNull(
        engine().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(classId), false, OBJECT_PARTY_WORLD_EDITOR).GetId());
}

QVariant DataBaseEditorInterface::createObject(const QVariantMap& value)
{
    IObject& object = engine().CreateIObject(static_cast<ENUM_OBJECT_CLASS>(value.value("2").toUInt()), true,
                                             OBJECT_PARTY_WORLD_EDITOR);
    // An object whose id is design::NONE gets no setting or properties, and the answer is null.
    if (object.GetId() == design::NONE)
        return QVariant();
    object.SetSetting(value.value("1").toUInt());
    const QVariantMap properties = value.value("3").toMap();
    // The map's keys are texts, so "10" comes before "9".
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        const unsigned int propertyId = it.key().toUInt();
        // Property ids the engine does not know are skipped with no warning.
        if (!engine().HaveProperty(propertyId))
            continue;
        // Each value is checked on its own. A refused one is logged and the rest are still
        // written, so the new object may hold only some of the given values.
        const QString refusal = PropertyValueCheck::refusal(propertyOf(propertyId), it.value());
        if (refusal.isEmpty())
            Writers::ObjectSetProperty(&object, propertyOf(propertyId), it.value());
        else
            qCWarning(lcDatabaseEditor) << "New object" << object.GetId() << "keeps its default of property"
                                        << propertyId << ":" << refusal;
    }
    return object.GetId();
}

QVariant DataBaseEditorInterface::destroyObject(unsigned int objectId)
{
    // An unknown id is ignored, and the answer is null either way.
    if (engine().HaveObject(objectId))
        engine().DestoryIObject(objectId);
    return QVariant();
}

QVariant DataBaseEditorInterface::erase(unsigned int objectId, unsigned int propertyId, unsigned int index)
{
    if (arrayElement(objectId, propertyId, index) != nullptr)
        engine().GetIObject(objectId).Erase(propertyOf(propertyId), index);
    return QVariant();
}

QVariant DataBaseEditorInterface::getArrayProperty(unsigned int objectId, unsigned int propertyId, unsigned int index)
{
    const VeltaneObjectProperty* element = arrayElement(objectId, propertyId, index);
    if (element == nullptr)
        return QVariant();
    // ConvertArrayElement picks the conversion from the array's type through PageValueMakers. The
    // lambda supplies null for a type it has no conversion for.
    return ConvertArrayElement<PageValueMakers>(engine().GetIObject(objectId)[propertyId].GetPropertyType(), *element,
                                                [] { return QVariant(); });
}

QVariant DataBaseEditorInterface::getArrayPropertyString(unsigned int objectId, unsigned int propertyId,
                                                         unsigned int index)
{
    const VeltaneObjectProperty* element = arrayElement(objectId, propertyId, index);
    // Only elements of a String array answer here. Any other array type, or a missing element,
    // gives null.
    if (element == nullptr || engine().GetIObject(objectId)[propertyId].GetPropertyType() != PROPERTY_TYPE_STRING_ARRAY)
        return QVariant();
    return Adapter::ConvertString(element->AsString());
}

QVariant DataBaseEditorInterface::getClass(unsigned int objectId)
{
    IObject* object = engine().GetIObjectPtr(objectId);
    return object != nullptr ? QVariant(static_cast<unsigned int>(object->GetClass())) : QVariant();
}

QVariant DataBaseEditorInterface::getObject(unsigned int)
{
    // This answers null for every id; the argument is not read.
    return QVariant();
}

QVariant DataBaseEditorInterface::getProperty(unsigned int objectId, unsigned int propertyId)
{
    IObject* object = objectWithProperty(objectId, propertyId);
    return object != nullptr ? ObjectGetProperty(object, propertyOf(propertyId)) : QVariant();
}

QVariant DataBaseEditorInterface::getPropertyString(unsigned int objectId, unsigned int propertyId)
{
    IObject* object = objectWithProperty(objectId, propertyId);
    if (object == nullptr)
        return QVariant();
    const VeltaneObjectProperty& value = (*object)[propertyId];
    // Only String and String array properties give a value. Every other type answers null even
    // though the object has the property.
    switch (value.GetPropertyType()) {
    case PROPERTY_TYPE_STRING:
        return Adapter::ConvertString(value.AsString());
    case PROPERTY_TYPE_STRING_ARRAY:
        return Adapter::ConvertStringArray(value);
    default:
        return QVariant();
    }
}

QVariant DataBaseEditorInterface::getSetting(unsigned int objectId)
{
    IObject* object = engine().GetIObjectPtr(objectId);
    return object != nullptr ? idOrNull(object->GetSetting()) : QVariant();
}

QVariant DataBaseEditorInterface::getSize(unsigned int objectId, unsigned int propertyId)
{
    IObject* object = objectWithProperty(objectId, propertyId);
    if (object != nullptr && (*object)[propertyId].IsArray())
        return (*object)[propertyId].Size();
    // A property the object lacks, or one that is not an array, reads as 0 when the engine knows
    // the id and as null when it does not. For example, an object without a known array property
    // answers 0, so the page can still append to it.
    return engine().HaveProperty(propertyId) ? QVariant(0u) : QVariant();
}

bool DataBaseEditorInterface::haveObject(unsigned int objectId)
{
    return engine().HaveObject(objectId);
}

QVariantList DataBaseEditorInterface::referencesLost(unsigned int objectId, unsigned int ownerId,
                                                     unsigned int propertyId)
{
    QVariantList found;
    const VeltaneObjectRuleController* rules = engine().GetRuleController();
    if (rules == nullptr)
        return found;
    for (const VeltaneObjectRuleController::Reference& reference : rules->FindReferencesTo(objectId))
        if (reference.holder != ownerId || reference.prop != propertyId)
            found.append(QVariant(QVariantList{reference.holder, static_cast<unsigned int>(reference.prop)}));
    return found;
}

QVariant DataBaseEditorInterface::insert(const QVariantMap& value)
{
    // The value in p4 is checked as one or more elements before the target is looked at. When the
    // check passes, the answer is null even if ObjectInsertProperty then drops the value for a bad
    // object, property or index.
    const QString refusal =
        PropertyValueCheck::elementsRefusal(propertyOf(value.value("p2").toUInt()), value.value("p4"));
    if (refusal.isEmpty())
        Writers::ObjectInsertProperty(value.value("p1"), value.value("p2"), value.value("p3"), value.value("p4"));
    return answer(refusal);
}

void DataBaseEditorInterface::popback(unsigned int objectId, unsigned int propertyId)
{
    IObject* object = objectWithProperty(objectId, propertyId);
    // Empty arrays and non-array properties are left untouched. Nothing is reported to the caller
    // either way.
    if (object != nullptr && (*object)[propertyId].IsArray() && (*object)[propertyId].Size() > 0)
        object->PopBack(propertyOf(propertyId));
}

QVariant DataBaseEditorInterface::pushback(const QVariantMap& value)
{
    // The value is p3 here, since an append has no index.
    const QString refusal =
        PropertyValueCheck::elementsRefusal(propertyOf(value.value("p2").toUInt()), value.value("p3"));
    if (refusal.isEmpty())
        Writers::ObjectPushBackProperty(value.value("p1"), value.value("p2"), value.value("p3"));
    return answer(refusal);
}

QVariant DataBaseEditorInterface::setArrayProperty(const QVariantMap& value)
{
    IObject* object = engine().GetIObjectPtr(value.value("p1").toUInt());
    const unsigned int propertyId = value.value("p2").toUInt();
    if (object == nullptr || !engine().HaveProperty(propertyId))
        return QVariant();
    const ENUM_OBJECT_PROPERTY property = propertyOf(propertyId);
    const ENUM_VELTANE_OBJECT_PROPERTY_TYPE type = engine().GetPropertyType(property);
    if (!IsArrayType(type))
        return QVariant();
    // Only one element is checked here; a list value is not treated as many elements, unlike
    // insert and pushback.
    const QString refusal = PropertyValueCheck::elementRefusal(property, value.value("p4"));
    if (!refusal.isEmpty())
        return refusal;
    const unsigned int index = value.value("p3").toUInt();
    // A property the object lacks counts as 0 elements, so the index check below still applies to
    // it.
    const unsigned int count = object->HaveProperty(property) ? (*object)[property].Size() : 0;
    // IsFillableIndex judges from the count and the index whether the index may be reached. When
    // it may not, the refusal is logged and shown in a dialog, and the answer is still null rather
    // than the refusal's words.
    if (!Writers::IsFillableIndex(count, index)) {
        qCWarning(lcDatabaseEditor) << "DataBaseEditorInterface::setArrayProperty refused: index" << index
                                    << "lies too far past the" << count << "elements of property" << propertyId;
        UserDialogs::current().warning(nullptr, tr("Warning"),
                                       tr("The value was not written into element %1 of property %2 of object %3: "
                                          "the list holds %4 elements, and an element that far past its end is "
                                          "refused.")
                                           .arg(index)
                                           .arg(propertyId)
                                           .arg(object->GetId())
                                           .arg(count));
        return QVariant();
    }
    // The empty array is added only after every check has passed, so a refused write leaves the
    // object without the property.
    if (!object->HaveProperty(property))
        object->AddEmptyProperty(property);
    // PushBackNullValue gets the index before the write, and the value is written only when it
    // returns true.
    if (Writers::PushBackNullValue(object, property, type, index))
        Writers::ObjectSetArrayProperty(object, property, index, value.value("p4"), type);
    return QVariant();
}

QVariant DataBaseEditorInterface::setProperty(const QVariantMap& value)
{
    IObject* object = engine().GetIObjectPtr(value.value("p1").toUInt());
    const unsigned int propertyId = value.value("p2").toUInt();
    if (object == nullptr || !engine().HaveProperty(propertyId))
        return QVariant();
    // The whole value is checked against the property. A refused value is answered with its
    // refusal and leaves the property as it was.
    const QString refusal = PropertyValueCheck::refusal(propertyOf(propertyId), value.value("p3"));
    if (refusal.isEmpty())
        Writers::ObjectSetProperty(object, propertyOf(propertyId), value.value("p3"));
    return answer(refusal);
}

QVariant DataBaseEditorInterface::setAtomicTypeNull(const QVariantMap& value)
{
    // Only the low 8 bits name the type.
    const auto type = static_cast<ENUM_VELTANE_OBJECT_PROPERTY_TYPE>(value.value("p1").toUInt() & 0xFFu);
    // The check uses only the masked type, but SetAtomicTypeNull is handed the full p1 value.
    const QString refusal = PropertyValueCheck::typeRefusal(type, value.value("p2"));
    if (refusal.isEmpty())
        Writers::SetAtomicTypeNull(value.value("p1"), value.value("p2"));
    return answer(refusal);
}

QVariant DataBaseEditorInterface::setSetting(unsigned int objectId, const QVariant& setting)
{
    IObject* object = engine().GetIObjectPtr(objectId);
    if (object == nullptr)
        return QVariant();
    // After its check, the setting is read by ConvertToUint32, which takes a text as the whole
    // number it reads as, or 0.
    const QString refusal = PropertyValueCheck::settingRefusal(setting);
    if (refusal.isEmpty())
        object->SetSetting(Adapter::ConvertToUint32(setting));
    return answer(refusal);
}

} // namespace ns_zarn
