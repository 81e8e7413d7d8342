// Reads and writes of the texture library's records.
#include "materiallibraryrecords.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "designrecords.h"
#include "projectmanager/projectmanager.h"
#include "resourcemanagerlog.h"

#include <QSettings>

namespace ns_zarn::materiallibrary {
namespace {

// Finds the project's root record through the id stored under the project root key in the open
// project's settings. It returns null when there are no project settings or the stored value is
// not a number, so callers treat either case as "no project".
IObject* projectRoot()
{
    const QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    if (settings == nullptr)
        return nullptr;
    bool ok = false;
    const unsigned int rootId = settings->value(design::PROJECT_ROOT_KEY).toUInt(&ok);
    return ok ? designrecord::findRecord(rootId) : nullptr;
}

// Every library record is made here as a material node of the world-editor party: the library
// root, each type root and each image record. The caller fills in its values and reads its id.
IObject& createNode()
{
    return VeltaneObjectEngine::GetSingletonPtr()->CreateIObject(design::MATERIAL_NODE, true,
                                                                 OBJECT_PARTY_WORLD_EDITOR);
}

} // namespace

QHash<unsigned int, unsigned int> createLibrary()
{
    QHash<unsigned int, unsigned int> roots;
    IObject* project = projectRoot();
    if (project == nullptr) {
        qCDebug(lcResourceManager) << "no project root: the texture library is not made";
        return roots;
    }
    // The library root is made before the link is written so the project can point at its id; the
    // type roots then name it as their parent.
    const unsigned int libraryId = createNode().GetId();
    designrecord::writeNumber(*project, design::ROOT_MATERIAL_LIBRARY, libraryId);
    // Makes one type root for each type value from 0 to TYPE_COUNT-1, each with an empty icon, its
    // type as kind and no resource. The returned hash therefore maps, for example, 3 (Water) to
    // the id of the Water root.
    for (unsigned int type = 0; type < TYPE_COUNT; ++type) {
        IObject& typeRoot = createNode();
        designrecord::writeNumber(typeRoot, design::RESOURCE_NODE_PARENT, libraryId);
        designrecord::writeText(typeRoot, design::RESOURCE_NODE_ICON, QString());
        designrecord::writeNumber(typeRoot, design::RESOURCE_NODE_KIND, type);
        designrecord::writeNumber(typeRoot, design::RESOURCE_ID, design::NONE);
        roots.insert(type, typeRoot.GetId());
    }
    return roots;
}

QHash<unsigned int, unsigned int> readTypeRoots()
{
    QHash<unsigned int, unsigned int> roots;
    const IObject* project = projectRoot();
    if (project == nullptr)
        return roots;
    // A project made before the library existed has no link, or one to a record of another kind.
    const unsigned int libraryId = designrecord::readNumber(*project, design::ROOT_MATERIAL_LIBRARY);
    const IObject* library = designrecord::findRecord(libraryId);
    if (library == nullptr || library->GetClass() != design::MATERIAL_NODE)
        return roots;
    // Each child of the library is keyed by the kind it stores, so a later child with the same
    // kind replaces an earlier one in the hash; ids whose record cannot be found are skipped.
    for (unsigned int id : designrecord::childRecords(libraryId))
        if (const IObject* typeRoot = designrecord::findRecord(id))
            roots.insert(designrecord::readNumber(*typeRoot, design::RESOURCE_NODE_KIND), id);
    return roots;
}

QList<ImageRecord> readImages(unsigned int typeRootId)
{
    QList<ImageRecord> images;
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    // The records that name no resource go with one write at the end.
    designrecord::SaveBatch removals;
    for (unsigned int id : designrecord::childRecords(typeRootId)) {
        const IObject* record = designrecord::findRecord(id);
        if (record == nullptr)
            continue;
        const unsigned int resourceId = designrecord::readNumber(*record, design::RESOURCE_ID);
        // A record is kept only while the resource manager exists and still holds its resource;
        // with no resource manager every record falls through to destruction.
        if (resources != nullptr && resources->HaveResource(resourceId)) {
            images.append({id, designrecord::readText(*record, design::RESOURCE_NODE_ICON),
                           designrecord::readText(*record, design::RESOURCE_NODE_NAME), resourceId});
            continue;
        }
        qCWarning(lcResourceManager) << "texture record" << id << "names no resource; removed";
        {
            // The pause is scoped to the destruction alone, so only the removal is kept out of
            // recording while the save after it still runs.
            designrecord::RecordingPause pause;
            VeltaneObjectEngine::GetSingletonPtr()->DestoryIObject(id);
        }
        designrecord::saveChange("the removal of texture records without a resource");
    }
    return images;
}

// Writes its values onto a fresh record. The objectId in the given image is not read; the new
// record's id is returned instead.
unsigned int addImage(unsigned int typeRootId, unsigned int type, const ImageRecord& image)
{
    IObject& record = createNode();
    designrecord::writeText(record, design::RESOURCE_NODE_NAME, image.name);
    designrecord::writeText(record, design::RESOURCE_NODE_ICON, image.imagePath);
    designrecord::writeNumber(record, design::RESOURCE_ID, image.resourceId);
    designrecord::writeNumber(record, design::RESOURCE_NODE_PARENT, typeRootId);
    designrecord::writeNumber(record, design::RESOURCE_NODE_KIND, type);
    return record.GetId();
}

// An id with no record is passed over, so removing an unknown id, or the same id twice, does
// nothing.
void removeImage(unsigned int objectId)
{
    if (designrecord::findRecord(objectId) != nullptr)
        VeltaneObjectEngine::GetSingletonPtr()->DestoryIObject(objectId);
}

} // namespace ns_zarn::materiallibrary
