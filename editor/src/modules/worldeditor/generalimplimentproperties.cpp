// Edits from the property panels (lights and names), the scene's environment light and the status-bar line.
#include "generalimpliment.h"

#include "GraphicsLightObject.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "recordedit.h"
#include "sceneambientcolour.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

#include <QColor>

namespace ns_zarn {

namespace {
// Stands in for a field whose value cannot be shown: the texture size when the view reports none,
// and in a multi-selection line the kind, the name and the size. It ends in two spaces, as the
// labels do.
const QString NOT_AVAILABLE = QStringLiteral("N/A  ");
// Ends the name and the texture size as the labels end, so that neither runs into
// the field after it ("Crate256 x 25612" would read as one word and one number).
const QString FIELD_END = QStringLiteral("  ");

// Gives the status-bar label for a view object's kind, each one ending in two spaces. The three
// effect kinds share one label. Any other kind gives an empty string, so that field simply does
// not appear in the line.
QString kindLabel(ENUM_OBJECT_TYPE kind)
{
    switch (kind) {
    case OBJECT_TYPE_MESH:
        return GeneralImpliment::tr("Mesh  ");
    case OBJECT_TYPE_BILLBOARD:
        return GeneralImpliment::tr("Billboard  ");
    case OBJECT_TYPE_PARTICLE_SYSTEM:
        return GeneralImpliment::tr("Particle System  ");
    case OBJECT_TYPE_LIGHT:
        return GeneralImpliment::tr("Light  ");
    case OBJECT_TYPE_CHARACTER:
        return GeneralImpliment::tr("Character  ");
    case OBJECT_TYPE_CAMERA:
        return GeneralImpliment::tr("Camera  ");
    case OBJECT_TYPE_TRIGGER:
        return GeneralImpliment::tr("Trigger  ");
    case OBJECT_TYPE_START_POINT:
        return GeneralImpliment::tr("Start Point  ");
    case OBJECT_TYPE_CYLINDER_EFFECT:
    case OBJECT_TYPE_BOARD_EFFECT:
    case OBJECT_TYPE_BILLBOARD_EFFECT:
        return GeneralImpliment::tr("2DEffect System  ");
    default:
        return QString();
    }
}
} // namespace

// Applies an edit to the view's light first, outside any record, and then to the entity's object
// inside one recordEdit on editSphere(). If the entity has no object, the view still changes and
// recordEdit still runs, but with nothing recorded in it. `id` is the view's entity id, not the
// object id.
void GeneralImpliment::editLight(unsigned int id, const std::function<void(GraphicsLightObject&)>& view,
                                 const std::function<void(IObject&)>& record)
{
    // NONE means no entity, so there is nothing to look up in the view.
    if (id == EntityObjectMap::NONE)
        return;
    // An edit addressed to anything but a light changes neither the view nor a record.
    auto* light = dynamic_cast<GraphicsLightObject*>(graphicsRoot()->GetGraphicsObject(id));
    if (light == nullptr)
        return;
    view(*light);
    // The object is found through entityMap(), so in battle editing the battle map is used.
    IObject* object = entityObject(id);
    recordEdit(editSphere(), [&] {
        if (object != nullptr)
            record(*object);
    });
}

void GeneralImpliment::setLightAttenuation(unsigned int id, double dRange, double dConstant, double dLinear,
                                           double dQuadric)
{
    // The order is range, constant, linear, quadric, in both the view and the record. The doubles
    // are narrowed to float once, so both sides get the same values.
    const Vector4 attenuation(static_cast<float>(dRange), static_cast<float>(dConstant), static_cast<float>(dLinear),
                              static_cast<float>(dQuadric));
    editLight(
        id, [&](GraphicsLightObject& light) { light.SetAttenuation(attenuation); },
        [&](IObject& object) { object.SetProperty(worldobject::LIGHT_ATTENUATION, attenuation); });
}

void GeneralImpliment::setLightDiffuse(unsigned int id, double red, double green, double blue, double alpha,
                                       double dIntensity)
{
    const Color colour(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                       static_cast<float>(alpha));
    editLight(
        id, [&](GraphicsLightObject& light) { light.SetDiffuseColor(colour); },
        [&](IObject& object) {
            // Only red, green and blue are recorded, so alpha reaches the view alone.
            // LIGHT_INTENSITY is also written by the specular setter, so the last of the two
            // setters called decides the stored intensity.
            object.SetProperty(worldobject::LIGHT_DIFFUSE, Vector3(colour.r, colour.g, colour.b));
            object.SetProperty(worldobject::LIGHT_INTENSITY, static_cast<float>(dIntensity));
        });
}

void GeneralImpliment::setLightSpecular(unsigned int id, double red, double green, double blue, double alpha,
                                        double dIntensity)
{
    const Color colour(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                       static_cast<float>(alpha));
    editLight(
        id, [&](GraphicsLightObject& light) { light.SetSpecularColor(colour); },
        [&](IObject& object) {
            // The record shares LIGHT_INTENSITY with the diffuse setter: setting specular
            // overwrites the intensity that the diffuse panel stored.
            object.SetProperty(worldobject::LIGHT_SPECULAR, Vector3(colour.r, colour.g, colour.b));
            object.SetProperty(worldobject::LIGHT_INTENSITY, static_cast<float>(dIntensity));
        });
}

void GeneralImpliment::setLightSpotParameters(unsigned int id, double dInside, double dOutside, double dAttenuation)
{
    // The order is inside, outside, attenuation; the view and the record get the same vector.
    const Vector3 spot(static_cast<float>(dInside), static_cast<float>(dOutside), static_cast<float>(dAttenuation));
    editLight(
        id, [&](GraphicsLightObject& light) { light.SetSpotlightParam(spot); },
        [&](IObject& object) { object.SetProperty(worldobject::LIGHT_SPOT, spot); });
}

// Renames only when exactly one entity is selected. In battle editing, the object comes from the
// selected entity through the battle map, and nEntityId is ignored. Otherwise nEntityId is looked
// up in the general map.
void GeneralImpliment::setEntityName(const QString& sName, unsigned int nEntityId)
{
    if (m_lstSelectedEntities.size() != 1)
        return;
    const quint32 objectId = m_bBattleEditing ? m_hashBattleEntityObject.objectOf(m_lstSelectedEntities.front())
                                              : m_hashEntityObject.objectOf(nEntityId);
    IObject* object =
        objectId == EntityObjectMap::NONE ? nullptr : VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(objectId);
    // Recorded under currentSphereID(). With no object, recordEdit still runs, but nothing is
    // written inside it.
    recordEdit(currentSphereID(), [&] {
        if (object != nullptr)
            object->SetProperty(worldobject::ENTITY_NAME, sName.toStdString());
    });
}

// Sets the scene's ambient colour from a QColor, turning each 0–255 channel into 0–1: for example,
// red 128 becomes 128 / 255 ≈ 0.502. Alpha is forced to 1 in the view and dropped from the record.
// The view is updated before any recording starts. Only the scene property is written inside the
// recording bracket.
void GeneralImpliment::changeEnvironmentLight(QVariant* color, bool record)
{
    // A null variant, a variant that is not a colour, and an invalid QColor all change nothing.
    if (color == nullptr || !color->canConvert<QColor>())
        return;
    const QColor colour = color->value<QColor>();
    if (!colour.isValid())
        return;
    qCDebug(lcWorldEditor) << "the environment color is" << colour << *color;
    const float red = static_cast<float>(colour.red() / 255.0);
    const float green = static_cast<float>(colour.green() / 255.0);
    const float blue = static_cast<float>(colour.blue() / 255.0);
    setSceneAmbientColour(*graphicsRoot(), Color(red, green, blue, 1.0f));
    m_pWorldEditor->update();
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    // With `record`, the change goes into history as one entry under the current sphere. Without
    // it, data recording is off while the property is written. Each Begin must meet its End and
    // each Disable its Enable, so any early return between them would leave history open or
    // recording off.
    if (record)
        history->BeginRecord();
    else
        engine->DisableDataRecording();
    // With no current scene object, the write is skipped, but the bracket is still closed below.
    if (IObject* scene = currentSceneObject())
        scene->SetProperty(worldobject::SCENE_AMBIENT, Vector3(red, green, blue));
    qCDebug(lcWorldEditor) << "setting amnient color" << red << green << blue;
    if (record)
        history->EndRecord(currentSphereID(), StringHelper::BLANK);
    else
        engine->EnableDataRecording();
}

// Builds the status-bar line: kind, name, texture size, then the total face count. It describes
// entityId when one is given, otherwise the single selected entity. For example, a mesh named
// Crate with a 256 by 256 texture and 12 faces gives "Mesh  Crate  256 x 256  12".
void GeneralImpliment::sendEntitiesInfoMessage(unsigned int entityId)
{
    QString text;
    GraphicsRoot* root = graphicsRoot();
    const int selected = m_lstSelectedEntities.size();
    // The single-entity case: at most one entity is selected, and either an id is given or exactly
    // one entity is selected. When both hold, the given id wins.
    if (selected < 2 && (entityId != EntityObjectMap::NONE || selected == 1)) {
        const quint32 described = entityId != EntityObjectMap::NONE ? entityId : m_lstSelectedEntities.front();
        if (const GraphicsObject* shown = root->GetGraphicsObject(described))
            text += kindLabel(shown->GetType());
        // The name is looked up in the general map even during battle editing.
        const quint32 objectId = m_hashEntityObject.objectOf(described);
        const IObject* object = objectId == EntityObjectMap::NONE
                                    ? nullptr
                                    : VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(objectId);
        if (object != nullptr && object->HaveProperty(worldobject::ENTITY_NAME)) {
            const QString name = QString::fromStdString((*object)[worldobject::ENTITY_NAME].AsString());
            text += name + FIELD_END;
            qCDebug(lcWorldEditor) << "the entity name is:" << name;
        }
        uint32_t width = 0;
        uint32_t height = 0;
        if (root->GetObjectTextureSize(described, width, height))
            text += QString::number(width) + QStringLiteral(" x ") + QString::number(height) + FIELD_END;
        else
            text += NOT_AVAILABLE;
    } else if (selected >= 2) {
        // With 3 selected, this gives "N/A  3  N/A  N/A  ", and the face total follows.
        text += NOT_AVAILABLE + QStringLiteral("%1  ").arg(selected) + NOT_AVAILABLE + NOT_AVAILABLE;
    }
    // The face total sums the selection, not entityId. A given id with nothing selected therefore
    // ends in 0. With neither an id nor a selection, the text stays empty and the status bar is
    // blanked.
    if (!text.isEmpty() || selected > 0) {
        quint64 faces = 0;
        // An entity whose face count the view cannot give adds nothing. A 64-bit total keeps large
        // sums of 32-bit counts from wrapping.
        for (quint32 id : qAsConst(m_lstSelectedEntities)) {
            uint32_t count = 0;
            if (root->GetObjectFaceNumber(id, count))
                faces += count;
        }
        text += QString::number(faces);
    }
    Q_EMIT MessageHandler::getInstance()->updateStatusBar(text);
}

} // namespace ns_zarn
