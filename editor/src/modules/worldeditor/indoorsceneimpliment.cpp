// Indoor scenes: the stored design, the built walls and floor, and their materials.
#include "indoorsceneimpliment.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Pass.h"
#include "ResourceManager.h"
#include "StringHelper.h"
#include "TextureUnit.h"
#include "Vector2.h"
#include "Vector3.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "createwalldialog.h"
#include "projectmanager/projectsaving.h"
#include "objectaccess.h"
#include "roomframing.h"
#include "sceneenvironment.h"
#include "utilsmodule/materialsaving.h"
#include "utilsmodule/resourcefiles.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "DesignRecordIds.h"

#include <cmath>

namespace ns_zarn {

using namespace design;

namespace {
// The textures given to a wall or floor material that is still missing when the room is built.
const QString DEFAULT_WALL_TEXTURE = QStringLiteral("wall_small1.png");
const QString DEFAULT_FLOOR_TEXTURE = QStringLiteral("floor_small1.png");
// The colours a material gets when it is made.
const Color CREATION_AMBIENT(0.7f, 0.7f, 0.7f, 1.0f);
const Color CREATION_DIFFUSE(0.58f, 0.58f, 0.58f, 1.0f);

// Writes of the scene object: one undo package of the scene when recorded, written
// with recording off otherwise. While undo or redo runs a package, what is written
// follows what the package restores and is recorded by no one: the bracket then
// leaves the history and the recording alone (switching recording off would drop
// the object engine's record command while it runs the package).
class SceneWrites {
public:
    // The undo/redo check comes first, so a bracket opened while a package runs is UNTOUCHED even
    // when recording was asked for. When recording was not asked for, it is PAUSED only if the
    // engine was recording and UNTOUCHED otherwise.
    explicit SceneWrites(bool recorded)
    {
        VeltaneObjectEngine* engine = objectEngine();
        if (VeltaneDataLogSystem::GetSingletonPtr()->IsUnodingOrRedoing()) {
            m_Kind = UNTOUCHED;
        } else if (recorded) {
            VeltaneDataLogSystem::GetSingletonPtr()->BeginRecord();
            m_Kind = RECORDED;
        } else if (engine->IsDataRecording()) {
            engine->DisableDataRecording();
            m_Kind = PAUSED;
        } else {
            m_Kind = UNTOUCHED;
        }
    }
    // Undoes only what the constructor did. A recorded bracket is closed under the current
    // sphere's id with a blank name.
    ~SceneWrites()
    {
        if (m_Kind == RECORDED)
            VeltaneDataLogSystem::GetSingletonPtr()->EndRecord(AbstractImpliment::currentSphereID(),
                                                               StringHelper::BLANK);
        else if (m_Kind == PAUSED)
            objectEngine()->EnableDataRecording();
    }
    // Copying is removed so each EndRecord or EnableDataRecording runs once per bracket.
    SceneWrites(const SceneWrites&) = delete;
    SceneWrites& operator=(const SceneWrites&) = delete;

private:
    enum { RECORDED, PAUSED, UNTOUCHED } m_Kind;
};

// Writes the value unless the scene holds it already: a write of the same value
// during undo would report a change again.
template <typename T>
void writeIfChanged(IObject& scene, ENUM_OBJECT_PROPERTY property, const T& value,
                    T (VeltaneObjectProperty::*read)() const)
{
    // The stored value is read through the given member, e.g. AsUint32 for material ids. A missing
    // property is always written.
    if (!scene.HaveProperty(property) || (scene[property].*read)() != value)
        scene.SetProperty(property, value);
}

// An array property emptied (made empty when missing), ready for PushBack.
void emptyArray(IObject& scene, ENUM_OBJECT_PROPERTY property)
{
    if (scene.HaveProperty(property))
        scene.ClearArray(property);
    else
        scene.AddEmptyProperty(property);
}

// The current scene id followed by the texture file. Scene 12 with "wall_small1.png" gives
// "12wall_small1.png".
QString materialName(const QString& texture)
{
    return QStringLiteral("%1%2").arg(AbstractImpliment::currentSceneID()).arg(texture);
}
} // namespace

// Held through a pointer owned by the class. wallIds holds the graphics ids of the wall pieces;
// the floor id is kept apart in m_nFloorId.
struct IndoorSceneImpliment::WallRecord {
    std::vector<unsigned int> wallIds;
    int xExtent = DEFAULT_EXTENT;
    int yExtent = DEFAULT_EXTENT;
};

IndoorSceneImpliment::IndoorSceneImpliment(WorldEditor* view) : m_pView(view), m_pWalls(new WallRecord())
{
    // Starts from the defaults, with no current scene and no floor or materials.
    resetIndoorParameters();
}

IndoorSceneImpliment::~IndoorSceneImpliment() = default;

QUuid IndoorSceneImpliment::implimentUuid() const
{
    return QUuid(QStringLiteral("indoorsceneimpliment"));
}

const std::vector<unsigned int>& IndoorSceneImpliment::wallIds() const
{
    return m_pWalls->wallIds;
}

int IndoorSceneImpliment::xExtent() const
{
    return m_pWalls->xExtent;
}

int IndoorSceneImpliment::yExtent() const
{
    return m_pWalls->yExtent;
}

// Rejects NaN, infinity, zero and negatives, e.g. 0.0 or -2. It only logs, so it suits stored
// values read without a user present.
bool IndoorSceneImpliment::isBuildableSize(float size, const char* what)
{
    if (std::isfinite(size) && size > 0.0f)
        return true;
    qCWarning(lcWorldEditor) << what << size << "is no positive number: the walls keep their size";
    return false;
}

// Same check as isBuildableSize, but also shows the user a warning naming the refused value.
bool IndoorSceneImpliment::takesGivenSize(float size, const char* what) const
{
    if (isBuildableSize(size, what))
        return true;
    UserDialogs::current().warning(m_pView, tr("Warning"),
                                   tr("The %1 %2 is refused: it must be a number larger than 0. The walls keep "
                                      "their size.")
                                       .arg(tr(what))
                                       .arg(double(size)));
    return false;
}

void IndoorSceneImpliment::resetIndoorParameters()
{
    qCDebug(lcWorldEditor) << "reset indoor parameters begin";
    // Everything returns to the defaults, including the current scene id, which becomes NONE.
    m_pWalls->wallIds.clear();
    m_pWalls->xExtent = DEFAULT_EXTENT;
    m_pWalls->yExtent = DEFAULT_EXTENT;
    setCurrentSceneID(NONE);
    m_nFloorId = NONE;
    m_nFloorMaterialId = NONE;
    m_nWallMaterialId = NONE;
    wallHeight = DEFAULT_WALL_HEIGHT;
    floorTileSize = DEFAULT_TILE_SIZE;
    wallTileSize = DEFAULT_TILE_SIZE;
    qCDebug(lcWorldEditor) << "reset indoor parameters end";
}

void IndoorSceneImpliment::setIndoorSceneSize(unsigned int size)
{
    // One size serves both extents, so the room is square.
    m_pWalls->xExtent = static_cast<int>(size);
    m_pWalls->yExtent = static_cast<int>(size);
}

// Reads material ids and sizes from the scene. Each property the scene lacks leaves the current
// value as it is.
void IndoorSceneImpliment::getWallConfigFromObjectSystem()
{
    const IObject* scene = currentSceneObject();
    if (currentSceneID() == NONE || scene == nullptr) {
        qCDebug(lcWorldEditor) << "current scene id is invalid!";
        return;
    }
    if (scene->HaveProperty(INDOOR_WALL_MATERIAL)) {
        m_nWallMaterialId = (*scene)[INDOOR_WALL_MATERIAL].AsUint32();
        qCDebug(lcWorldEditor) << "the last used wallmaterialid is" << m_nWallMaterialId;
    }
    if (scene->HaveProperty(INDOOR_FLOOR_MATERIAL)) {
        m_nFloorMaterialId = (*scene)[INDOOR_FLOOR_MATERIAL].AsUint32();
        qCDebug(lcWorldEditor) << "the last used floormaterialid is" << m_nFloorMaterialId;
    }
    // A stored size the walls cannot be built with is not taken.
    const struct {
        ENUM_OBJECT_PROPERTY property;
        float& size;
        const char* what;
    } sizes[] = {{INDOOR_WALL_HEIGHT, wallHeight, "stored wall height"},
                 {INDOOR_FLOOR_TILE, floorTileSize, "stored floor tile size"},
                 {INDOOR_WALL_TILE, wallTileSize, "stored wall tile size"}};
    for (const auto& stored : sizes)
        if (scene->HaveProperty(stored.property) && isBuildableSize((*scene)[stored.property].AsReal(), stored.what))
            stored.size = (*scene)[stored.property].AsReal();
    // The extents are taken as stored, with no check.
    if (scene->HaveProperty(SCENE_LENGTH_Y))
        m_pWalls->yExtent = (*scene)[SCENE_LENGTH_Y].AsInt32();
    if (scene->HaveProperty(SCENE_LENGTH_X))
        m_pWalls->xExtent = (*scene)[SCENE_LENGTH_X].AsInt32();
    qCDebug(lcWorldEditor) << "get scene getWallPointsFromObjectSystem end";
}

void IndoorSceneImpliment::applyMaterialTexture(unsigned int& materialId, const QString& name, const QString& texture,
                                                bool wall)
{
    MaterialManager* materials = MaterialManager::GetSingletonPtr();
    // materialId is read and written back. When creating a scene, when the id is NONE, or when the
    // manager has no material for the id, a material is recreated under `name` and its index
    // stored in the caller's variable.
    Material* material = creatingScene || materialId == NONE ? nullptr : materials->GetMaterial(materialId);
    // A scene stored without its materials gets them as a new scene does.
    const bool making = material == nullptr;
    if (making) {
        material = materials->Recreate(name.toStdString());
        materialId = material->GetIndex();
    }
    Pass* pass = material->GetDefaultPass();
    // Only a newly made material gets the creation colours and lighting. The floor also gets
    // shadows; walls do not.
    if (making) {
        pass->SetAmbient(true, CREATION_AMBIENT);
        pass->SetDiffuse(true, CREATION_DIFFUSE);
        pass->SetLightAttenuation(true);
        pass->SetSpotLight(true);
        if (!wall)
            pass->SetShadow(true);
    }
    // The texture takes the place of the one shown before.
    const std::string file = texture.toStdString();
    // The first call replaces the texture list with this one file. The second sets the coordinate
    // scale on that file's unit.
    pass->SetTexture(true, std::vector<std::string>{file});
    // Walls repeat wallHeight / wallTileSize, e.g. 3 / 1.5 gives 2. The floor repeats xExtent /
    // floorTileSize, e.g. 20 / 4 gives 5; yExtent is not used.
    const float repeat = wall ? wallHeight / wallTileSize : float(m_pWalls->xExtent) / floorTileSize;
    pass->SetTexture(true, file)->SetTexturecoordScale(Vector2(repeat, repeat));
    pass->SetTexturecoordScale(true);
    // Reloaded and rebound so objects already using the material show the new texture.
    material->Reload();
    m_pView->graphicsRoot()->RebindMaterial(materialId);
    // A material that could not be written is said, and stays in the editor as unsaved
    // work; the designer is told too when the script could not be written.
    if (!MaterialSaving::write(materialId)) {
        const IObject* scene = currentSceneObject();
        const QString shown = scene != nullptr ? sceneName(*scene) : QString();
        ResourceFiles::reportUnwritten(m_pView,
                                       wall ? tr("The wall material of the scene %1").arg(shown)
                                            : tr("The floor material of the scene %1").arg(shown),
                                       {ResourceFiles::fileOf(materialId)});
    }
    // The resource script is saved only when a resource manager exists, and a failure is only
    // logged.
    if (ResourceManager::GetSingletonPtr() != nullptr && !ProjectSaving::saveResourceScript())
        qCWarning(lcWorldEditor) << "the indoor material" << materialId << "is listed at a later save";
}

void IndoorSceneImpliment::createWallAndFloorMaterialByTemplate(const QString& wallTexture, const QString& floorTexture,
                                                                bool bSceneCreate)
{
    // The materials are made or updated even when there is no scene object. Their ids are stored
    // only if there is one.
    qCDebug(lcWorldEditor) << "createwall and floor material" << currentSceneID();
    applyMaterialTexture(m_nWallMaterialId, materialName(wallTexture), wallTexture, true);
    applyMaterialTexture(m_nFloorMaterialId, materialName(floorTexture), floorTexture, false);
    IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    // The ids are written in a recorded bracket, except while a scene is being created.
    SceneWrites writes(!bSceneCreate);
    writeIfChanged(*scene, INDOOR_FLOOR_MATERIAL, m_nFloorMaterialId, &VeltaneObjectProperty::AsUint32);
    writeIfChanged(*scene, INDOOR_WALL_MATERIAL, m_nWallMaterialId, &VeltaneObjectProperty::AsUint32);
}

void IndoorSceneImpliment::removeWallAndFloor()
{
    GraphicsRoot* root = m_pView->graphicsRoot();
    // The ids are cleared after removal, so a second call removes nothing twice.
    for (unsigned int wall : m_pWalls->wallIds)
        root->RemoveObject(wall);
    m_pWalls->wallIds.clear();
    if (m_nFloorId != NONE)
        root->RemoveObject(m_nFloorId);
    m_nFloorId = NONE;
}

// Returns a reference, so applyMaterialTexture writes a new id straight into the member.
unsigned int& IndoorSceneImpliment::materialIdOf(bool wall)
{
    return wall ? m_nWallMaterialId : m_nFloorMaterialId;
}

// The floor is one object; every wall piece is bound separately.
void IndoorSceneImpliment::bindMaterial(bool wall)
{
    GraphicsRoot* root = m_pView->graphicsRoot();
    if (!wall) {
        root->BindMaterial(m_nFloorId, m_nFloorMaterialId);
        return;
    }
    for (unsigned int piece : m_pWalls->wallIds)
        root->BindMaterial(piece, m_nWallMaterialId);
}

void IndoorSceneImpliment::makeMissingMaterialAndBind(bool wall, IObject& scene)
{
    unsigned int& material = materialIdOf(wall);
    // A default-texture material is made only when there is none yet. Its id is written with
    // SetProperty, not writeIfChanged. Binding happens in both cases.
    if (material == NONE) {
        const QString& texture = wall ? DEFAULT_WALL_TEXTURE : DEFAULT_FLOOR_TEXTURE;
        applyMaterialTexture(material, materialName(texture), texture, wall);
        scene.SetProperty(wall ? INDOOR_WALL_MATERIAL : INDOOR_FLOOR_MATERIAL, material);
    }
    bindMaterial(wall);
}

void IndoorSceneImpliment::buildWallAndFloor(bool bSceneCreate, bool bRebuildOnly)
{
    // Recorded only when neither creating a scene nor only rebuilding.
    SceneWrites writes(!bSceneCreate && !bRebuildOnly);
    // The old pieces go first, so a missing scene or an empty build leaves no room in the view.
    removeWallAndFloor();
    IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    GraphicsRoot* root = m_pView->graphicsRoot();
    const std::string name = scene->HaveProperty(SCENE_NODE_NAME) ? (*scene)[SCENE_NODE_NAME].AsString() : "";
    std::vector<unsigned int> meshes;
    std::vector<unsigned int> pieces;
    // Rounded mode builds from the radius, which is 0 if none is stored. Otherwise the stored
    // outline is used. With neither, nothing is built.
    if (scene->HaveProperty(INDOOR_DESIGN_MODE) &&
        (*scene)[INDOOR_DESIGN_MODE].AsUint32() == CreateWallDialog::ROUNDED) {
        const float radius = scene->HaveProperty(INDOOR_CIRCLE_RADIUS) ? (*scene)[INDOOR_CIRCLE_RADIUS].AsReal() : 0.0f;
        pieces = root->CreateWall(name, radius, wallHeight, wallTileSize, floorTileSize, meshes);
    } else if (scene->HaveProperty(INDOOR_OUTLINE)) {
        const VeltaneObjectProperty& stored = (*scene)[INDOOR_OUTLINE];
        std::vector<Vector2> outline;
        for (unsigned int i = 0; i < stored.Size(); ++i)
            outline.push_back(stored[i].AsVector2());
        pieces = root->CreateWall(name, outline, wallHeight, wallTileSize, floorTileSize, meshes);
        qCDebug(lcWorldEditor) << "get scene " << scene->GetId();
    }
    // Nothing built: the floor id stays NONE and no material is made or bound.
    if (pieces.empty())
        return;
    // The first piece is the floor and the rest are walls. Pieces {40, 41, 42, 43} give floor 40
    // and walls 41 to 43.
    m_nFloorId = pieces.front();
    m_pWalls->wallIds.assign(pieces.begin() + 1, pieces.end());
    makeMissingMaterialAndBind(true, *scene);
    makeMissingMaterialAndBind(false, *scene);
    // A rebuild writes nothing to the scene; the stored meshes and floor position stay.
    if (bRebuildOnly)
        return;
    // The mesh list is replaced, not appended to.
    emptyArray(*scene, INDOOR_WALL_MESHES);
    for (unsigned int mesh : meshes)
        scene->PushBack(INDOOR_WALL_MESHES, mesh);
    scene->SetProperty(INDOOR_FLOOR_POSITION, root->GetObjectPosition(m_nFloorId));
}

void IndoorSceneImpliment::changeMapping(bool wall, const QString& texture, bool bSceneCreate)
{
    // Texture, binding and redraw come before the scene write. The id is stored only if it
    // changed.
    applyMaterialTexture(materialIdOf(wall), materialName(texture), texture, wall);
    bindMaterial(wall);
    m_pView->update();
    if (IObject* scene = currentSceneObject()) {
        SceneWrites writes(!bSceneCreate);
        writeIfChanged(*scene, wall ? INDOOR_WALL_MATERIAL : INDOOR_FLOOR_MATERIAL, materialIdOf(wall),
                       &VeltaneObjectProperty::AsUint32);
    }
}

void IndoorSceneImpliment::changeFloorMapping(const QString& floorTexture, bool bSceneCreate)
{
    changeMapping(false, floorTexture, bSceneCreate);
}

void IndoorSceneImpliment::changeWallMapping(const QString& wallTexture, bool bSceneCreate)
{
    changeMapping(true, wallTexture, bSceneCreate);
}

void IndoorSceneImpliment::resetTileSize(bool wall, float size, bool bSceneCreate)
{
    // A refused size returns before anything changes.
    if (!takesGivenSize(size, wall ? QT_TR_NOOP("wall tile size") : QT_TR_NOOP("floor tile size")))
        return;
    (wall ? wallTileSize : floorTileSize) = size;
    // The texture shown is shown again with the new repeat.
    const Material* material = MaterialManager::GetSingleton().GetMaterial(materialIdOf(wall));
    const std::vector<std::string> textures =
        material != nullptr ? material->GetDefaultPass()->GetTexture() : std::vector<std::string>();
    if (!textures.empty())
        changeMapping(wall, QString::fromStdString(textures.front()), bSceneCreate);
    m_pView->update();
    // Written only if it differs from the stored size.
    saveTileSize(wall, bSceneCreate);
}

void IndoorSceneImpliment::saveTileSize(bool wall, bool bSceneCreate)
{
    if (IObject* scene = currentSceneObject()) {
        SceneWrites writes(!bSceneCreate);
        writeIfChanged(*scene, wall ? INDOOR_WALL_TILE : INDOOR_FLOOR_TILE, wall ? wallTileSize : floorTileSize,
                       &VeltaneObjectProperty::AsReal);
    }
}

void IndoorSceneImpliment::saveWallHeight(bool bSceneCreate)
{
    if (IObject* scene = currentSceneObject()) {
        SceneWrites writes(!bSceneCreate);
        writeIfChanged(*scene, INDOOR_WALL_HEIGHT, wallHeight, &VeltaneObjectProperty::AsReal);
    }
}

void IndoorSceneImpliment::initDialogWithStoredDesign(float& baselineRadius, QPolygon& baselineOutline)
{
    // The scene object must exist; showCreateIndoorEditorWall checks this first. The baseline
    // outputs let storeAcceptedDesign tell whether the user changed the design.
    const IObject& scene = *currentSceneObject();
    const unsigned int width = static_cast<unsigned int>(m_pWalls->xExtent);
    const unsigned int height = static_cast<unsigned int>(m_pWalls->yExtent);
    const unsigned int mode = scene.HaveProperty(INDOOR_DESIGN_MODE) ? scene[INDOOR_DESIGN_MODE].AsUint32()
                                                                     : unsigned(CreateWallDialog::RECTANGLE);
    if (mode == CreateWallDialog::ROUNDED) {
        if (scene.HaveProperty(INDOOR_CIRCLE_RADIUS))
            baselineRadius = scene[INDOOR_CIRCLE_RADIUS].AsReal();
        // Without a stored circle the dialog opens in the circle mode with none drawn.
        const Vector3 circle =
            scene.HaveProperty(INDOOR_DESIGN_CIRCLE) ? scene[INDOOR_DESIGN_CIRCLE].AsVector3() : Vector3::ZERO;
        // The circle's x and y are passed as whole numbers and z as its radius.
        m_pCreateWallDialog->initWallParamters(width, height, int(circle.x), int(circle.y), circle.z);
        qCDebug(lcWorldEditor) << "the paraVec is" << circle.x << circle.y << circle.z;
        return;
    }
    QPolygon outline;
    if (scene.HaveProperty(INDOOR_DESIGN_OUTLINE)) {
        const VeltaneObjectProperty& stored = scene[INDOOR_DESIGN_OUTLINE];
        for (unsigned int i = 0; i < stored.Size(); ++i)
            outline.append(QPoint(int(stored[i].AsVector2().x), int(stored[i].AsVector2().y)));
    }
    // Without a stored mode, or with one that names no design, the dialog opens as a
    // rectangle and any design counts as new.
    const bool storedOutline = scene.HaveProperty(INDOOR_DESIGN_MODE) &&
                               (mode == CreateWallDialog::RECTANGLE || mode == CreateWallDialog::ANY);
    if (storedOutline)
        baselineOutline = outline;
    m_pCreateWallDialog->initWallParamters(width, height, outline,
                                           storedOutline ? static_cast<CreateWallDialog::CreateWallMode>(mode)
                                                         : CreateWallDialog::RECTANGLE);
}

bool IndoorSceneImpliment::storeAcceptedDesign(float baselineRadius, const QPolygon& baselineOutline)
{
    IObject& scene = *currentSceneObject();
    const CreateWallDialog& dialog = *m_pCreateWallDialog;
    // The mode is always written, even when nothing else changes.
    scene.SetProperty(INDOOR_DESIGN_MODE, static_cast<unsigned int>(dialog.buildWallMode()));
    if (dialog.buildWallMode() == CreateWallDialog::ROUNDED) {
        // An exactly equal radius counts as unchanged: the circle is not written and nothing is
        // built.
        if (dialog.roundRadius() == baselineRadius)
            return false;
        scene.SetProperty(INDOOR_CIRCLE_RADIUS, dialog.roundRadius());
        int x = 0, y = 0;
        float radius = 0.0f;
        dialog.roundDesignParameters(x, y, radius);
        scene.SetProperty(INDOOR_DESIGN_CIRCLE, Vector3(float(x), float(y), radius));
        qCDebug(lcWorldEditor) << "the round create wall parameters is:" << x << y << radius;
        return true;
    }
    // The outline fitted to the scene size is always rewritten. The design outline is written only
    // when it differs from the baseline.
    emptyArray(scene, INDOOR_OUTLINE);
    for (const QPointF& corner : dialog.fitForSceneSizeWallPoints())
        scene.PushBack(INDOOR_OUTLINE, Vector2(float(corner.x()), float(corner.y())));
    const QPolygon design = dialog.designPolygon();
    qCDebug(lcWorldEditor) << "the design polygon is" << design;
    if (design == baselineOutline)
        return false;
    emptyArray(scene, INDOOR_DESIGN_OUTLINE);
    for (const QPoint& corner : design)
        scene.PushBack(INDOOR_DESIGN_OUTLINE, Vector2(float(corner.x()), float(corner.y())));
    return true;
}

void IndoorSceneImpliment::showCreateIndoorEditorWall(bool bSceneCreate)
{
    qCDebug(lcWorldEditor) << "show create wall dialog";
    if (currentSceneID() == NONE || currentSceneObject() == nullptr) {
        qCDebug(lcWorldEditor) << "current scene id is invalid!";
        return;
    }
    // The order matters: the stored sizes and materials are read before the dialog is filled. A
    // dialog that is not accepted writes nothing.
    getWallConfigFromObjectSystem();
    if (!m_pCreateWallDialog)
        m_pCreateWallDialog.reset(new CreateWallDialog());
    float baselineRadius = 0.0f;
    QPolygon baselineOutline;
    initDialogWithStoredDesign(baselineRadius, baselineOutline);
    if (UserDialogs::current().execDialog(*m_pCreateWallDialog) != QDialog::Accepted)
        return;
    bool built = false;
    {
        // One bracket covers storing the design and building. buildWallAndFloor opens its own
        // bracket inside this one.
        SceneWrites writes(!bSceneCreate);
        built = storeAcceptedDesign(baselineRadius, baselineOutline);
        if (built)
            buildWallAndFloor(bSceneCreate, false);
    }
    m_pCreateWallDialog->hide();
    // The camera frames the room only after a build, and does so even if the room is already in
    // view.
    if (built)
        frameRoom(false);
    m_pView->update();
}

void IndoorSceneImpliment::frameRoom(bool onlyWhenUnseen)
{
    // Without a floor, nothing is framed.
    if (m_nFloorId != NONE)
        frameObject(*m_pView->graphicsRoot(), m_pView->renderWindowId(), m_nFloorId, onlyWhenUnseen);
}

void IndoorSceneImpliment::loadFogAndDepthOfField()
{
    // With no scene object, nothing is shown.
    if (const IObject* scene = currentSceneObject())
        showSceneFogAndDepthOfField(*m_pView->graphicsRoot(), *scene);
}

} // namespace ns_zarn
