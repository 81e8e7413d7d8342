// The status bar's line about the selection or the entity being placed.
#include "entityinfoline.h"

#include "DesignRecordIds.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "entityobjectmap.h"
#include "generalimpliment.h"
#include "objectaccess.h"
#include "worldeditorlog.h"

namespace ns_zarn {

namespace {
// Fills a field that has no value. It ends with two spaces, as the labels do, so that the fields
// after it stay apart.
const QString NOT_AVAILABLE = QStringLiteral("N/A  ");
// Ends the name and the texture size as the labels end, so that neither runs into
// the field after it ("Crate256 x 25612" would read as one word and one number).
const QString FIELD_END = QStringLiteral("  ");

// Turns a graphics object type into its translated label, each ending with two spaces. The three
// effect types share one label. Any other type gives an empty string, so the line then starts with
// the name.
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

QString entityInfoLine(const GraphicsRoot& root, const EntityObjectMap& common, const QList<quint32>& selection,
                       quint32 entityId)
{
    QString text;
    const int selected = selection.size();
    // One entity is described only when fewer than two are selected. Examples: entityId NONE with
    // selection {7} describes 7; entityId 9 with an empty selection describes 9; entityId 9 with
    // selection {3, 4} falls to the several-selected branch, which ignores 9.
    if (selected < 2 && (entityId != EntityObjectMap::NONE || selected == 1)) {
        // A given entity wins over a single selected one: entityId 9 with selection {7} describes
        // 9.
        const quint32 described = entityId != EntityObjectMap::NONE ? entityId : selection.front();
        if (const GraphicsObject* shown = root.GetGraphicsObject(described))
            text += kindLabel(shown->GetType());
        // The name comes from the object the common map pairs with the entity. An unmapped entity,
        // or an object without a name, adds no name field.
        const quint32 objectId = common.objectOf(described);
        const IObject* object = objectId == EntityObjectMap::NONE ? nullptr : objectById(objectId);
        if (object != nullptr && object->HaveProperty(design::ENTITY_NAME)) {
            const QString name = QString::fromStdString((*object)[design::ENTITY_NAME].AsString());
            text += name + FIELD_END;
            qCDebug(lcWorldEditor) << "the entity name is:" << name;
        }
        uint32_t width = 0;
        uint32_t height = 0;
        if (root.GetObjectTextureSize(described, width, height))
            text += QString::number(width) + QStringLiteral(" x ") + QString::number(height) + FIELD_END;
        else
            text += NOT_AVAILABLE;
    } else if (selected >= 2) {
        // With three selected the line so far reads "N/A  3  N/A  N/A  ", and the face count
        // follows.
        text += NOT_AVAILABLE + QStringLiteral("%1  ").arg(selected) + NOT_AVAILABLE + NOT_AVAILABLE;
    }
    // Either branch above always writes text, so the faces are appended whenever an entity was
    // described or anything is selected. With neither, the result stays empty.
    if (!text.isEmpty() || selected > 0) {
        // The faces are summed over the selection only, so an entity being placed with nothing
        // selected shows 0. Objects whose count cannot be read add nothing. The 64-bit sum keeps
        // many 32-bit counts from wrapping.
        quint64 faces = 0;
        for (quint32 id : selection) {
            uint32_t count = 0;
            if (root.GetObjectFaceNumber(id, count))
                faces += count;
        }
        text += QString::number(faces);
    }
    return text;
}

} // namespace ns_zarn
