// The database editor's bridge slots that reach objects and queries: each reads its arguments and hands them on.
#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "databaseeditor.h"

namespace ns_zarn {

QVariantList DataBaseEditor::__getSceneList()
{
    return m_Interface.getSceneList();
}

// Each slot here turns its QVariant ids into unsigned numbers with toUInt, which gives 0 for a
// value that does not convert, and hands them to m_Interface unchecked. Any test for a missing
// object or property happens in the interface.
QVariantList DataBaseEditor::__getSceneObjects(const QVariant& obj_id, const QVariant& pro_type_id)
{
    return m_Interface.getSceneObjects(obj_id.toUInt(), pro_type_id.toUInt());
}

QVariantList DataBaseEditor::__getResourceListByGroup(const QVariant& obj_id)
{
    return m_Interface.getResourceListByGroup(obj_id.toUInt());
}

QVariantList DataBaseEditor::__getResourceGroupListByType(const QVariant& resGroupType_id)
{
    return m_Interface.getResourceGroupListByType(resGroupType_id.toUInt());
}

QVariantList DataBaseEditor::__getResourceItemListByType(const QVariant& resItemType_id)
{
    return m_Interface.getResourceItemListByType(resItemType_id.toUInt());
}

QVariant DataBaseEditor::__createDefaultObject(const QVariant& pClassID)
{
    return m_Interface.createDefaultObject(pClassID.toUInt());
}

// The map is passed on whole. The interface reads key "2" as the class, "1" as the setting and "3"
// as a map of property ids, held as texts, to values.
QVariant DataBaseEditor::__createObject(const QVariantMap& pValue)
{
    return m_Interface.createObject(pValue);
}

QVariant DataBaseEditor::__destroyObject(const QVariant& pValue)
{
    return m_Interface.destroyObject(pValue.toUInt());
}

// The interface erases only when the index names an existing element. An index at or past the
// array's size does nothing and still answers null.
QVariant DataBaseEditor::__erase(const QVariant& pObjId, const QVariant& pPropertyId, const QVariant& pIndex)
{
    return m_Interface.erase(pObjId.toUInt(), pPropertyId.toUInt(), pIndex.toUInt());
}

// The answer is null when the object, the property or the element at that index is missing, so the
// page cannot tell these cases apart.
QVariant DataBaseEditor::__getArrayProperty(const QVariant& pObjId, const QVariant& pPropertyId, const QVariant& pIndex)
{
    return m_Interface.getArrayProperty(pObjId.toUInt(), pPropertyId.toUInt(), pIndex.toUInt());
}

QVariant DataBaseEditor::__getArrayPropertyString(const QVariant& pObjId, const QVariant& pPropertyId,
                                                  const QVariant& pIndex)
{
    return m_Interface.getArrayPropertyString(pObjId.toUInt(), pPropertyId.toUInt(), pIndex.toUInt());
}

QVariant DataBaseEditor::__getClass(const QVariant& pObjId)
{
    return m_Interface.getClass(pObjId.toUInt());
}

QVariant DataBaseEditor::__getObject(const QVariant& pObjId)
{
    return m_Interface.getObject(pObjId.toUInt());
}

QVariant DataBaseEditor::__getProperty(const QVariant& pObjId, const QVariant& pPropertyId)
{
    return m_Interface.getProperty(pObjId.toUInt(), pPropertyId.toUInt());
}

QVariant DataBaseEditor::__getPropertyString(const QVariant& pObjId, const QVariant& pPropertyId)
{
    return m_Interface.getPropertyString(pObjId.toUInt(), pPropertyId.toUInt());
}

QVariant DataBaseEditor::__getSetting(const QVariant& pObjId)
{
    return m_Interface.getSetting(pObjId.toUInt());
}

QVariant DataBaseEditor::__getSize(const QVariant& pObjId, const QVariant& pPropertyId)
{
    return m_Interface.getSize(pObjId.toUInt(), pPropertyId.toUInt());
}

// Unlike the other object slots, this one answers a plain bool rather than a QVariant.
bool DataBaseEditor::__haveObject(const QVariant& pObjId)
{
    return m_Interface.haveObject(pObjId.toUInt());
}

// The answer lists, as [holder id, property id] pairs, every reference to objectId except the one
// that ownerId holds through propertyId.
QVariantList DataBaseEditor::__referencesLost(const QVariant& objectId, const QVariant& ownerId,
                                              const QVariant& propertyId)
{
    return m_Interface.referencesLost(objectId.toUInt(), ownerId.toUInt(), propertyId.toUInt());
}

// The map carries p1 object id, p2 property id, p3 index and p4 value. The answer is null when the
// value passed its check, else the refusal's words.
QVariant DataBaseEditor::__insert(const QVariantMap& pValue)
{
    return m_Interface.insert(pValue);
}

QVariant DataBaseEditor::__popback(const QVariant& pObjId, const QVariant& pPropertyId)
{
    m_Interface.popback(pObjId.toUInt(), pPropertyId.toUInt());
    // The interface's popback answers nothing, so the slot gives back the object id it was given,
    // whether or not an element was removed.
    return pObjId;
}

QVariant DataBaseEditor::__pushback(const QVariantMap& pValue)
{
    return m_Interface.pushback(pValue);
}

QVariant DataBaseEditor::__setArrayProperty(const QVariantMap& pValue)
{
    return m_Interface.setArrayProperty(pValue);
}

QVariant DataBaseEditor::__setProperty(const QVariantMap& pValue)
{
    return m_Interface.setProperty(pValue);
}

QVariant DataBaseEditor::__setAtomicTypeNull(const QVariantMap& pValue)
{
    return m_Interface.setAtomicTypeNull(pValue);
}

QVariant DataBaseEditor::__setSetting(const QVariant& pObjId, const QVariant& settingValue)
{
    return m_Interface.setSetting(pObjId.toUInt(), settingValue);
}

// Saving goes wholly through the interface; the slot reports no success or failure to the page.
void DataBaseEditor::__save()
{
    m_Interface.save();
}

QVariantList DataBaseEditor::__getAllCharacters()
{
    return m_Interface.getAllCharacters();
}

QVariantList DataBaseEditor::__getAllCharacterComponent(const QVariant& nCharacterResourceID)
{
    return m_Interface.getAllCharacterComponent(nCharacterResourceID.toUInt());
}

QVariantList DataBaseEditor::__getAllCharacterAnimation(const QVariant& nCharacterResID)
{
    return m_Interface.getAllCharacterAnimation(nCharacterResID.toUInt());
}

QVariantMap DataBaseEditor::__getResourceInformation(const QVariant& nResID)
{
    return m_Interface.getResourceInformation(nResID.toUInt());
}

// This slot reads the scene's way-point group array directly from the engine rather than through
// m_Interface.
QVariantList DataBaseEditor::__getWayPointsInScene(const QVariant& nSceneId)
{
    QVariantList ids;
    const IObject* scene = VeltaneObjectEngine::GetSingleton().GetIObjectPtr(nSceneId.toUInt());
    // A missing scene, or one without the property, gives an empty list rather than null.
    if (scene == nullptr || !scene->HaveProperty(design::SCENE_WAY_POINT_GROUPS))
        return ids;
    const VeltaneObjectProperty& groups = (*scene)[design::SCENE_WAY_POINT_GROUPS];
    // Each element is taken as an unsigned number, in array order, so the list matches the
    // property's own order.
    for (auto it = groups.Begin(); it != groups.End(); ++it)
        ids.append(it->AsUint32());
    return ids;
}

} // namespace ns_zarn
