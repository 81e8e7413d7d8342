// Edits of an entity's properties from the panels: a light's colours, attenuation and spot cone, an entity's name.
#include "entitypropertyedits.h"

#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "abstractimpliment.h"
#include "battleediting.h"
#include "entityselection.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "sceneentities.h"
#include "worldeditorcontext.h"

namespace ns_zarn {

EntityPropertyEdits::EntityPropertyEdits(WorldEditorContext& context) : m_pContext(&context) {}

void EntityPropertyEdits::editLight(quint32 id, const std::function<void(GraphicsLightObject&)>& view,
                                    const std::function<void(IObject&)>& record)
{
    // The all-bits id addresses no entity, so nothing changes.
    if (id == EntityObjectMap::NONE)
        return;
    // A missing graphics object, or one that is not a light, stops the edit here, before anything
    // is recorded.
    auto* light = dynamic_cast<GraphicsLightObject*>(m_pContext->graphicsRoot()->GetGraphicsObject(id));
    if (light == nullptr)
        return;
    // The light changes even when no entity object is found below.
    view(*light);
    IObject* object = m_pContext->entities().entityObject(id);
    // With no object the record step still runs, with a body that changes nothing.
    recordEdit(m_pContext->entities().editSphere(), [&] {
        if (object != nullptr)
            record(*object);
    });
}

void EntityPropertyEdits::setLightAttenuation(quint32 id, double range, double constant, double linear, double quadric)
{
    // The doubles are narrowed to float in the order range, constant, linear, quadric.
    const Vector4 attenuation(static_cast<float>(range), static_cast<float>(constant), static_cast<float>(linear),
                              static_cast<float>(quadric));
    editLight(
        id, [&](GraphicsLightObject& light) { light.SetAttenuation(attenuation); },
        [&](IObject& object) { object.SetProperty(design::LIGHT_ATTENUATION, attenuation); });
}

void EntityPropertyEdits::setLightDiffuse(quint32 id, double red, double green, double blue, double alpha,
                                          double intensity)
{
    setLightColour(
        id,
        Color(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue), static_cast<float>(alpha)),
        intensity, &GraphicsLightObject::SetDiffuseColor, design::LIGHT_DIFFUSE);
}

void EntityPropertyEdits::setLightSpecular(quint32 id, double red, double green, double blue, double alpha,
                                           double intensity)
{
    setLightColour(
        id,
        Color(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue), static_cast<float>(alpha)),
        intensity, &GraphicsLightObject::SetSpecularColor, design::LIGHT_SPECULAR);
}

void EntityPropertyEdits::setLightColour(quint32 id, const Color& colour, double intensity, ColourSetter setter,
                                         ENUM_OBJECT_PROPERTY property)
{
    editLight(
        id, [&](GraphicsLightObject& light) { (light.*setter)(colour); },
        [&](IObject& object) {
            // The record keeps red, green and blue only, while the light gets alpha too; intensity
            // is recorded but not handed to the light. Diffuse (1, 0.5, 0, 0.8) with intensity 2
            // records (1, 0.5, 0) and 2. Diffuse and specular share LIGHT_INTENSITY, so each edit
            // overwrites the other's.
            object.SetProperty(property, Vector3(colour.r, colour.g, colour.b));
            object.SetProperty(design::LIGHT_INTENSITY, static_cast<float>(intensity));
        });
}

void EntityPropertyEdits::setLightSpotParameters(quint32 id, double inside, double outside, double attenuation)
{
    // Inside angle, outside angle and attenuation go in that order to both the light and
    // LIGHT_SPOT.
    const Vector3 spot(static_cast<float>(inside), static_cast<float>(outside), static_cast<float>(attenuation));
    editLight(
        id, [&](GraphicsLightObject& light) { light.SetSpotlightParam(spot); },
        [&](IObject& object) { object.SetProperty(design::LIGHT_SPOT, spot); });
}

void EntityPropertyEdits::setEntityName(const QString& name, quint32 entityId)
{
    const quint32 selected = m_pContext->selection().single();
    if (selected == EntityObjectMap::NONE)
        return;
    // In battle editing the object belongs to the selected entity in the battle map; otherwise the
    // entityId argument is looked up in the common map, and the selection only decides whether the
    // edit runs.
    const quint32 objectId = m_pContext->battle().isEditing()
                                 ? m_pContext->entities().battleEntityObjects().objectOf(selected)
                                 : m_pContext->entities().entityObjects().objectOf(entityId);
    IObject* object = objectId == EntityObjectMap::NONE ? nullptr : objectById(objectId);
    // The name is recorded in the current sphere, not the edit sphere the light edits use; an
    // unmapped entity still runs the record step with no change.
    recordEdit(AbstractImpliment::currentSphereID(), [&] {
        if (object != nullptr)
            object->SetProperty(design::ENTITY_NAME, name.toStdString());
    });
}

} // namespace ns_zarn
