// The outdoor scene's life: building a new scene, loading and resetting one, its size and look.
#include "outdoorsceneimpliment.h"

#include "Compositor.h"
#include "GraphicsRoot.h"
#include "GraphicsTerrain.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "SimpleWater.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "projectmanager/projectmanager.h"
#include "redoundomanager/outdoorterrainrecords.h"
#include "sceneenvironment.h"
#include "utilsmodule/resourcefiles.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "DesignRecordIds.h"

#include <QSettings>
#include <QTimer>

namespace ns_zarn {

namespace {
// Layer 0 is the scene's base texture; these follow it on every new terrain.
const char* const DEFAULT_LAYERS[] = {"outdoorterrain_7.png", "outdoorterrain_3.png", "outdoorterrain_4.png",
                                      "outdoorterrain_10.png"};
// The texture of the tunnel layer, set apart from the painted layers.
const char* const TUNNEL_TEXTURE = "shiqiang.png";
// The texture the paint brush starts with after a reset.
const QString FIRST_PAINT_TEXTURE = QStringLiteral("outdoorterrain_1.png");
// The blend map size handed to InitTerrain for every new terrain.
constexpr uint32_t BLEND_MAP_SIZE = 1024;
// The sky height for a new scene, and the fallback for a stored sky without a height.
constexpr float NEW_SKY_HEIGHT = 500.0f;
// The post effect that the scene's post-effect property turns on or off.
constexpr int HDR_EFFECT = 5;
// Kept in the application's settings. The project keys below are read by loadParameters and must
// stay exactly as written to find stored values.
const QString MATERIAL_ID_SETTING = QStringLiteral("OutDoor_Material_ID");
const QString PAINT_SIZE_KEY = QStringLiteral("Project/Outdoor/Terrain/Material/Brush/Size");
const QString PAINT_SPEED_KEY = QStringLiteral("Project/Outdoor/Terrain/Material/Brush/Speed");
const QString SCULPT_SIZE_KEY = QStringLiteral("Project/Outdoor/Moutain/Brush/Size");
const QString SCULPT_SPEED_KEY = QStringLiteral("Project/Outdoor/Moutain/Brush/Speed");

// A missing property counts as off.
bool isOn(const IObject& scene, ENUM_OBJECT_PROPERTY property)
{
    return scene.HaveProperty(property) && scene[property].AsBool();
}

float realOr(const IObject& scene, ENUM_OBJECT_PROPERTY property, float fallback)
{
    return scene.HaveProperty(property) ? scene[property].AsReal() : fallback;
}
} // namespace

// The sky presets map a panel name to its texture. The command is registered only when a history
// exists; its id tags every terrain and texture record this instance makes.
OutdoorSceneImpliment::OutdoorSceneImpliment(WorldEditor* view)
    : m_pView(view), m_pCommand(std::make_unique<OutdoorTerrainRecordCommand>())
{
    m_mapSkyPresets.insert(QStringLiteral("Morning"), QStringLiteral("Sky_day.png"));
    m_mapSkyPresets.insert(QStringLiteral("Afternoon"), QStringLiteral("Sky_dusk.png"));
    m_mapSkyPresets.insert(QStringLiteral("Night"), QStringLiteral("Sky_night.png"));
    resetOutdoorParameters();
    if (VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr())
        m_nCommandId = history->ResigsterCommand(m_pCommand.get());
    registerBusMetaTypes();
}

// Deleted here because the timer was made without a parent.
OutdoorSceneImpliment::~OutdoorSceneImpliment()
{
    // The history holds records of the command: they go before it.
    if (VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr()) {
        history->ClearAll();
        history->UnregisterCommand(m_nCommandId);
    }
    delete m_pRepeatTimer;
}

QUuid OutdoorSceneImpliment::implimentUuid() const
{
    return QUuid(QStringLiteral("outdoorsceneimpliment"));
}

GraphicsRoot* OutdoorSceneImpliment::root() const
{
    return m_pView->graphicsRoot();
}

void OutdoorSceneImpliment::repaint() const
{
    m_pView->update();
}

// Runs the edit with the engine's recording off, so the write enters no undo package. Without a
// scene or an engine, the edit is not run at all.
void OutdoorSceneImpliment::writeScene(const std::function<void(IObject&)>& edit) const
{
    IObject* scene = currentSceneObject();
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    if (scene == nullptr || engine == nullptr)
        return;
    engine->DisableDataRecording();
    edit(*scene);
    engine->EnableDataRecording();
}

// The terrain is named by the scene id. The layers are the base texture at 0, then the four
// defaults at 1 to 4, and m_mapLayers mirrors that order. The tunnel layer is set apart from them.
// The sky is set only when a name is given.
void OutdoorSceneImpliment::createOutdoorSceneComplete(unsigned int sideLength, unsigned short precision,
                                                       const QString& skyBoxName, const QString& baseTexture)
{
    GraphicsRoot* graphics = root();
    m_bBrushActive = false;
    graphics->InitTerrain(std::to_string(currentSceneID()), precision, float(sideLength),
                          Vector4(0.0f, -0.5f, -0.5f, 0.0f), BLEND_MAP_SIZE);
    graphics->AddTerrainLayer(LAYER_WORLD_SIZE, baseTexture.toStdString());
    for (const char* layer : DEFAULT_LAYERS)
        graphics->AddTerrainLayer(LAYER_WORLD_SIZE, layer);
    graphics->SetTunnelLayer(LAYER_WORLD_SIZE, TUNNEL_TEXTURE);
    // The material index is saved only when the terrain was created.
    if (graphics->CreateTerrain(0, 0))
        QSettings().setValue(MATERIAL_ID_SETTING, graphics->GetTerrainMaterialIndex());
    // Stored at once so the new scene has its terrain resource; a failure is told in a message.
    storeTerrain(UnwrittenSaid::IN_MESSAGE);
    m_mapLayers.clear();
    m_mapLayers.insert(0, baseTexture);
    unsigned int layer = 1;
    for (const char* texture : DEFAULT_LAYERS)
        m_mapLayers.insert(layer++, QString::fromLatin1(texture));
    if (!skyBoxName.isEmpty())
        setSkyBoxSetting(skyBoxName, NEW_SKY_HEIGHT);
    graphics->SetSceneFog(false, 0.0f, 0.0f, Vector4(1.0f, 1.0f, 1.0f, 1.0f));
}

// Does nothing without a scene or without a terrain at (0, 0). A failed write is reported: during
// a project save as a file not saved, otherwise in a dialog to the designer.
void OutdoorSceneImpliment::storeTerrain(UnwrittenSaid said)
{
    GraphicsRoot* graphics = root();
    const IObject* scene = currentSceneObject();
    if (scene == nullptr || graphics->GetTerrainManager()->GetTerrain(0, 0) == nullptr)
        return;
    const uint32_t stored =
        scene->HaveProperty(design::OUTDOOR_TERRAIN) ? (*scene)[design::OUTDOOR_TERRAIN].AsUint32() : GRAPHICS_NONE_ID;
    const uint32_t terrain = graphics->SaveTerrain();
    if (terrain == GRAPHICS_NONE_ID) {
        const QString file = ResourceFiles::fileOf(stored);
        if (said == UnwrittenSaid::TO_PROJECT_SAVE)
            Q_EMIT MessageHandler::getInstance()->projectFileNotSaved(
                file, tr("the terrain of the scene %1 could not be written").arg(sceneName(*scene)));
        else
            ResourceFiles::reportUnwritten(m_pView, tr("The terrain of the scene %1").arg(sceneName(*scene)), {file});
        return;
    }
    // A scene whose first write failed gets its resource at the first write that works.
    if (terrain != stored)
        writeScene([terrain](IObject& record) { record.SetProperty(design::OUTDOOR_TERRAIN, terrain); });
}

// The layer map is rebuilt from what the graphics reports, not from the record. A layer it cannot
// read is skipped, so keys may have gaps.
void OutdoorSceneImpliment::loadOutdoorScene()
{
    GraphicsRoot* graphics = root();
    const IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    using namespace design;
    if (scene->HaveProperty(OUTDOOR_TERRAIN)) {
        const uint32_t terrain = (*scene)[OUTDOOR_TERRAIN].AsUint32();
        // The file is left as it is: a save writes no terrain while none is shown.
        if (!graphics->LoadTerrain(terrain)) {
            const QString file = ResourceFiles::fileOf(terrain);
            qCWarning(lcWorldEditor) << "the terrain" << terrain << "of the scene" << currentSceneID() << "from" << file
                                     << "did not load";
            UserDialogs::current().warning(
                m_pView, tr("Error"),
                tr("The terrain of the scene %1 could not be loaded from %2: the scene shows no ground.\n\nThe file "
                   "is left as it is.")
                    .arg(sceneName(*scene), file));
        }
    }
    MessageHandler* bus = MessageHandler::getInstance();
    const uint32_t layers = graphics->GetTerrainLayerNumber();
    m_mapLayers.clear();
    // The panel is told first that loading starts, then gets each texture with its layer.
    Q_EMIT bus->outdoorLoadedMaterialTexture(true);
    for (uint32_t index = 0; index < layers; ++index) {
        float worldSize = 0.0f;
        std::string texture;
        if (!graphics->GetTerrainLayer(index, worldSize, texture))
            continue;
        m_mapLayers.insert(index, QString::fromStdString(texture));
        Q_EMIT bus->outdoorLoadedMaterialTextureList(QString::fromStdString(texture), int(index));
    }
    // The terrain is null when none was loaded; that case counts as zero waters.
    GraphicsTerrain* terrain = graphics->GetTerrainManager()->GetTerrain(0, 0);
    const std::vector<SimpleWater*> waters = terrain ? terrain->GetSimpleWaters() : std::vector<SimpleWater*>();
    // Only exactly one water fills m_LoadedWater and disables the default button. Zero or several
    // waters leave the button enabled and send no parameters.
    if (waters.size() == 1) {
        const SimpleWater& water = *waters.front();
        Q_EMIT bus->outdoorWaterDefaultBtnDisabled(true);
        m_LoadedWater.height = water.GetHeight();
        m_LoadedWater.flowSpeed = water.GetFlowSpeed();
        m_LoadedWater.uvRotation = water.GetUVRotation();
        m_LoadedWater.transparency = water.GetTransparency();
        m_LoadedWater.flowDirectionU = water.GetDirection().x;
        m_LoadedWater.flowDirectionV = water.GetDirection().y;
        m_LoadedWater.red = water.GetColor().x;
        m_LoadedWater.green = water.GetColor().y;
        m_LoadedWater.blue = water.GetColor().z;
        m_LoadedWater.reflect = water.GetReflect();
        m_LoadedWater.texture = QString::fromStdString(water.GetTexture());
        Q_EMIT bus->outdoorLoadedWaterParam(QVariant::fromValue(m_LoadedWater));
    } else {
        Q_EMIT bus->outdoorWaterDefaultBtnDisabled(false);
    }
    loadSkyBox(*scene);
    QSettings().setValue(MATERIAL_ID_SETTING, graphics->GetTerrainMaterialIndex());
    graphics->EnablePostRenderingEffect(HDR_EFFECT, isOn(*scene, SCENE_POST_EFFECT));
    if (CompositorManager* compositor = CompositorManager::GetSingletonPtr()) {
        compositor->SetCompositorEffect("SSAO", isOn(*scene, SCENE_SSAO));
        compositor->SetCompositorEffect("BLOOM", isOn(*scene, SCENE_BLOOM));
    }
    showSceneFogAndDepthOfField(*graphics, *scene);
}

// A scene without a sky tells the panel "NONE". When the graphics refuses the sky, it returns
// before the inner box, the rotation or the panel message.
void OutdoorSceneImpliment::loadSkyBox(const IObject& scene)
{
    using namespace design;
    GraphicsRoot* graphics = root();
    MessageHandler* bus = MessageHandler::getInstance();
    if (!scene.HaveProperty(OUTDOOR_SKY_BOX)) {
        Q_EMIT bus->outdoorLoadSkyBoxComplete(QStringLiteral("NONE"), 0.0f, false, 0.0f, 0.0f, QStringLiteral("NONE"));
        return;
    }
    const uint32_t material = scene[OUTDOOR_SKY_BOX].AsUint32();
    // A record without the sky's height shows it at the height a new scene gets.
    const float height = realOr(scene, OUTDOOR_SKY_HEIGHT, NEW_SKY_HEIGHT);
    const bool shown = graphics->SetSkyBox(material, height);
    qCDebug(lcWorldEditor) << "the skybox material id:" << material;
    if (!shown)
        return;
    QString skyName;
    // The name stays empty when no resource manager or resource exists for the material.
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr())
        if (Resource* resource = resources->GetResource(material))
            skyName = QString::fromStdString(resource->GetName());
    const QString innerName = scene.HaveProperty(OUTDOOR_INNER_SKY_NAME)
                                  ? QString::fromStdString(scene[OUTDOOR_INNER_SKY_NAME].AsString())
                                  : QString();
    // The inner box has six faces: texts past the sixth have no place and are left out.
    std::string faces[6];
    if (scene.HaveProperty(OUTDOOR_INNER_SKY_MATERIALS)) {
        const VeltaneObjectProperty& names = scene[OUTDOOR_INNER_SKY_MATERIALS];
        // With fewer than six names, the remaining faces stay empty strings.
        for (unsigned int face = 0; face < 6 && face < names.Size(); ++face)
            faces[face] = names[face].AsString();
        graphics->SetSecondSkyBox(true, faces);
    } else {
        graphics->SetSecondSkyBox(false, faces);
    }
    const bool rotating = isOn(scene, OUTDOOR_SKY_ROTATES);
    // Both speeds are zero unless the scene's sky rotates; a rotating sky without stored speeds
    // also gets zero.
    const float outer = rotating ? realOr(scene, OUTDOOR_SKY_OUTER_SPEED, 0.0f) : 0.0f;
    const float inner = rotating ? realOr(scene, OUTDOOR_SKY_INNER_SPEED, 0.0f) : 0.0f;
    graphics->SetSkyBoxRotate(rotating, outer, inner);
    Q_EMIT bus->outdoorLoadSkyBoxComplete(skyName, height, rotating, outer, inner, innerName);
}

// root() may answer null, and then no graphics is cleaned. The sculpt settings and the paint size
// and speed are not reset here; loadParameters sets them.
void OutdoorSceneImpliment::resetOutdoorParameters()
{
    qCDebug(lcWorldEditor) << "reset outdoor parameter begin.";
    if (GraphicsRoot* graphics = root()) {
        graphics->CleanTerrain();
        graphics->DisableSkyBox();
    }
    setCurrentSceneID(design::NONE);
    m_bBrushActive = false;
    m_nOperation = 0;
    m_nPaintBrushOperation = 2;
    m_nPaintShape = 0;
    m_nPaintStyle = 0;
    m_nPaintAction = 0;
    m_sPaintTexture = FIRST_PAINT_TEXTURE;
    m_mapLayers.clear();
    m_fOuterSkySpeed = 0.1f;
    m_fInnerSkySpeed = 0.0f;
    m_bAlignStartSet = false;
    m_bAlignReferenceSet = false;
    m_nLensFlare = GRAPHICS_NONE_ID;
    qCDebug(lcWorldEditor) << "reset outdoor parameter end.";
}

// Nothing changes without project settings. Missing keys give a paint speed and size of 100 and a
// sculpt speed and size of 10. These values reach the graphics only when
// setOutdoorCurrentOperateType sends them.
void OutdoorSceneImpliment::loadParameters()
{
    QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    if (settings == nullptr)
        return;
    m_fPaintSpeed = settings->value(PAINT_SPEED_KEY, 100.0f).toFloat();
    m_nPaintSize = settings->value(PAINT_SIZE_KEY, 100u).toUInt();
    m_fSculptSpeed = settings->value(SCULPT_SPEED_KEY, 10.0f).toFloat();
    m_nSculptSize = settings->value(SCULPT_SIZE_KEY, 10u).toUInt();
}

void OutdoorSceneImpliment::updateSceneSize(int width, int, int precision)
{
    // The terrain stays square: the width sets its side, and the unnamed second argument is
    // ignored.
    root()->ResizeTerrain(static_cast<unsigned short>(precision), float(width));
    repaint();
    qCDebug(lcWorldEditor) << "resize terrain" << width << precision;
    // Written directly, not through writeScene, so it goes under whatever recording the engine has
    // on.
    if (IObject* scene = currentSceneObject())
        scene->SetProperty(design::OUTDOOR_TERRAIN_PRECISION, precision);
}

void OutdoorSceneImpliment::updateOutdoorSceneParamComplete(const QString& skyBoxName, const QString& texture)
{
    // The sky is always set, at the new-scene height. The base texture changes only when no layer
    // shows it yet and the graphics accepts it. It makes no undo record, unlike a brush texture
    // change.
    setSkyBoxSetting(skyBoxName, NEW_SKY_HEIGHT);
    if (showsTexture(texture) || !root()->EditTerrainLayer(0, LAYER_WORLD_SIZE, texture.toStdString()))
        return;
    m_mapLayers.insert(0, texture);
    writeScene([&texture](IObject& scene) { scene.SetProperty(design::OUTDOOR_BASE_TEXTURE, texture.toStdString()); });
}

} // namespace ns_zarn
