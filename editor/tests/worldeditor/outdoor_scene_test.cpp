// The world editor's outdoor scene: a new terrain, loading a stored one, brush strokes with undo, sky and water,
// storing the terrain (with the debug lines off, and where its file cannot be written or read).
#include "HarbourFixture.h"

#include "GraphicsTerrain.h"
#include "IObject.h"
#include "LookSettings.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "SimpleWater.h"
#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"
#include "worldeditor/abstractimpliment.h"
#include "worldeditor/outdoorsceneimpliment.h"
#include "DesignRecordIds.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

namespace ns_zarn::test {
namespace {

using namespace design;

// Each test starts from the Harbour fixture with a folder of one-colour textures added to the
// graphics resource paths, then builds an outdoor terrain for SCENE through the bus with
// CreateScene.
class OutdoorScene : public HarbourFixture {
protected:
    // These are the sizes CreateScene passes to createOutdoorSceneComplete, PRECISION before SIDE.
    // No test checks them directly.
    static constexpr unsigned int SIDE = 64;
    static constexpr unsigned short PRECISION = 33;

    void SetUp() override
    {
        HarbourFixture::SetUp();
        // The layer textures of a new terrain, each a plain colour.
        const std::pair<const char*, QColor> textures[] = {{"outdoorterrain_1.png", QColor(230, 200, 60)},
                                                           {"outdoorterrain_3.png", QColor(40, 150, 40)},
                                                           {"outdoorterrain_4.png", QColor(140, 100, 60)},
                                                           {"outdoorterrain_7.png", QColor(200, 200, 200)},
                                                           {"outdoorterrain_10.png", QColor(60, 60, 160)},
                                                           {"shiqiang.png", QColor(120, 20, 20)},
                                                           {"sand.png", QColor(110, 80, 40)},
                                                           {"water.jpg", QColor(40, 80, 200)}};
        // Each texture is a 16 by 16 image of one colour, written under the name the terrain
        // layers, sand and water ask for. A failed save stops SetUp.
        for (const auto& [name, colour] : textures) {
            QImage texture(16, 16, QImage::Format_RGB32);
            texture.fill(colour);
            ASSERT_TRUE(texture.save(QString::fromStdString(m_Textures / name)));
        }
        // The folder is added as a resource path only after every file is in it.
        ASSERT_TRUE(graphics().AddResourcePath(m_Textures.Path()));
    }

    OutdoorSceneImpliment& outdoor() const { return *m_View->outdoorImpliment(); }
    IObject& scene() const { return object(SCENE); }

    // The base texture defaults to outdoorterrain_3.png, which is also one of the default layers,
    // and the sky defaults to an empty string. The Vector3(1, 1, 1) is sent wrapped in a QVariant.
    void CreateScene(const QString& sky = QString(), const QString& base = QStringLiteral("outdoorterrain_3.png"))
    {
        Q_EMIT MessageHandler::getInstance()->createOutdoorSceneComplete(SCENE, PRECISION, SIDE, sky,
                                                                         QVariant::fromValue(Vector3(1, 1, 1)), base);
    }

    // Stores the scene as an outdoor one and loads it again, as opening it later does.
    void SaveAndReload()
    {
        // Recording is off while the editor type is set, so that change is not kept as an undo
        // step.
        engine().DisableDataRecording();
        scene().SetProperty(SCENE_EDITOR_TYPE, std::string("OutdoorEditor"));
        engine().EnableDataRecording();
        m_View->save();
        m_View->clearScene();
        // After clearScene the material index must again be the value that creating a terrain
        // changes. That way, whatever loadScene then shows comes from what save stored.
        ASSERT_EQ(graphics().GetTerrainMaterialIndex(), 0xFFFFFFFFu);
        m_View->loadScene(SCENE);
    }

    // A pixel of the view that shows the terrain, near the middle.
    QPoint TerrainPixel() const
    {
        // Points are tried at growing distance from the centre in steps of 4 pixels, below and
        // then above the middle: the centre twice, then +4, -4, +8, -8 and so on, up to half the
        // view's height. The first pixel where the brush lands on the terrain is returned.
        for (int radius = 0; radius < VIEW_HEIGHT / 2; radius += 4)
            for (const QPoint pixel :
                 {QPoint(VIEW_WIDTH / 2, VIEW_HEIGHT / 2 + radius), QPoint(VIEW_WIDTH / 2, VIEW_HEIGHT / 2 - radius)})
                if (graphics().SetTerrainBushPosition(pixel.x(), pixel.y()))
                    return pixel;
        // (-1, -1) means no tried pixel in the middle column hit the terrain. RaiseAHill checks
        // for it.
        return QPoint(-1, -1);
    }

    float GroundUnderBrush() const
    {
        const Vector3 point = graphics().GetTerrainBushPosition();
        // Only the terrain tile at (0, 0) is asked for a height, at the brush point's x and z.
        return graphics().GetTerrainManager()->GetTerrain(0, 0)->GetHeightAtWorldPosition(point.x, point.z);
    }

    float GroundAt(const Vector3& point) const
    {
        return graphics().GetTerrainManager()->GetTerrain(0, 0)->GetHeightAtWorldPosition(point.x, point.z);
    }

    // A hill raised with one stroke of the brush in the middle of the view: its top,
    // and the ground's height there before.
    struct Hill {
        Vector3 top;
        float groundBefore = 0.0f;
    };
    Hill RaiseAHill()
    {
        // Operate type 1 with action 0 is the raising sculpt. The sculpt-action test shows that
        // action 0 gives operation 0, not lowering, with a positive speed.
        m_View->setOutdoorCurrentOperateType(1);
        outdoor().setPullMountainOperationType(0);
        outdoor().setPullMountainPenSize(20);
        outdoor().setPullMountainPenSpeed(10);
        const QPoint pixel = TerrainPixel();
        EXPECT_NE(pixel, QPoint(-1, -1));
        Hill hill;
        // The height is read before the drag, at the pixel where TerrainPixel left the brush.
        hill.groundBefore = GroundUnderBrush();
        // The drag moves 2 pixels to the right in 6 steps, so the brush works around one spot.
        leftDrag(pixel, pixel + QPoint(2, 0), 6);
        // The brush is placed again on the start pixel after the ground rose. Top is therefore the
        // raised point under that pixel, not the brush point from before the stroke.
        graphics().SetTerrainBushPosition(pixel.x(), pixel.y());
        hill.top = graphics().GetTerrainBushPosition();
        // A rise of 0.01 or less counts as no hill.
        EXPECT_GT(GroundAt(hill.top), hill.groundBefore + 0.01f);
        return hill;
    }

    QString TerrainFile() const
    {
        // The scene record holds the terrain resource id under OUTDOOR_TERRAIN. This resolves that
        // id to the resource's absolute file path, which the failure tests replace or corrupt.
        return QString::fromStdString(
            ResourceManager::GetSingleton().GetResource(scene()[OUTDOOR_TERRAIN].AsUint32())->GetFileAbsolutePath());
    }

    TestFolder m_Textures;
};

// The editor's debug lines switched off while it lives, as QT_LOGGING_RULES or a release
// build switches them off.
class DebugLinesOff {
public:
    // The rule switches off the debug level of every category under lumora, and the destructor
    // sets empty rules again. Copying is deleted so each object resets the rules once.
    DebugLinesOff() { QLoggingCategory::setFilterRules(QStringLiteral("lumora.*.debug=false")); }
    ~DebugLinesOff() { QLoggingCategory::setFilterRules(QString()); }
    DebugLinesOff(const DebugLinesOff&) = delete;
    DebugLinesOff& operator=(const DebugLinesOff&) = delete;
};

TEST_F(OutdoorScene, ANewSceneGetsAStoredTerrainWithItsLayersAndTheSkysDisplayName)
{
    showView();
    CreateScene(QStringLiteral("Sky_dusk.png"));

    // Creating a terrain moves the material index away from the value a cleared scene has.
    EXPECT_NE(graphics().GetTerrainMaterialIndex(), 0xFFFFFFFFu);
    ASSERT_TRUE(scene().HaveProperty(OUTDOOR_TERRAIN));
    EXPECT_NE(scene()[OUTDOOR_TERRAIN].AsUint32(), GRAPHICS_NONE_ID);
    EXPECT_EQ(graphics().GetTerrainLayerNumber(), 5u);
    // The base texture is one of the default layers: each layer keeps its own entry.
    const QMap<unsigned int, QString> expected{{0, "outdoorterrain_3.png"},
                                               {1, "outdoorterrain_7.png"},
                                               {2, "outdoorterrain_3.png"},
                                               {3, "outdoorterrain_4.png"},
                                               {4, "outdoorterrain_10.png"}};
    EXPECT_EQ(outdoor().layerTable(), expected);
    // A preset's picture is stored under the preset's name.
    EXPECT_EQ(scene()[SCENE_TEMPLATE_NAME].AsString(), "Afternoon");
    // The sky height is 500 without the test setting it, and fog stays off on a new scene.
    EXPECT_FLOAT_EQ(scene()[OUTDOOR_SKY_HEIGHT].AsReal(), 500.0f);
    EXPECT_FALSE(graphics().GetSceneFog().on);
    // None of this is an undo step of the object engine.
    EXPECT_EQ(undoPackages(), 0u);
    screenshot("worldeditor_outdoor_new_scene");
}

TEST_F(OutdoorScene, LoadingAnnouncesTheLayersTheWaterTheSkyAndShowsTheStoredLook)
{
    showView();
    CreateScene();
    // The water starts from its defaults, and then only transparency, flow direction and speed are
    // changed. The red, height and texture checked after loading are not set by the test, so they
    // come from the default call.
    outdoor().setWaterSettingDefaultProperty();
    outdoor().setWaterSettingTransparency(50);
    outdoor().setWaterSettingFlowDirection(128, 0);
    outdoor().setWaterSettingSpeed(3);
    // Fog and the entity list are written with recording off, so they change the record without
    // becoming undo steps.
    engine().DisableDataRecording();
    scene().SetProperty(SCENE_FOG, true);
    scene().SetProperty(SCENE_FOG_START, 10.0f);
    scene().SetProperty(SCENE_FOG_RANGE, 40.0f);
    // The terrain is this scene's ground: Harbour's ground plane would cut through it.
    std::vector<unsigned int> entities = sceneEntities();
    // The erase-remove drops every GROUND id from the list before the list is written back.
    entities.erase(std::remove(entities.begin(), entities.end(), GROUND), entities.end());
    scene().SetProperty(SCENE_ENTITIES, entities);
    engine().EnableDataRecording();
    MessageHandler* bus = MessageHandler::getInstance();
    // The spies attach before SaveAndReload, so they catch only what the reload announces.
    QSignalSpy layers(bus, &MessageHandler::outdoorLoadedMaterialTextureList);
    QSignalSpy water(bus, &MessageHandler::outdoorLoadedWaterParam);
    QSignalSpy waterButton(bus, &MessageHandler::outdoorWaterDefaultBtnDisabled);
    QSignalSpy sky(bus, &MessageHandler::outdoorLoadSkyBoxComplete);

    SaveAndReload();

    // There is one announcement per layer, and the first is the base texture at index 0.
    EXPECT_EQ(layers.count(), 5);
    EXPECT_EQ(layers.at(0), (QList<QVariant>{QString("outdoorterrain_3.png"), 0}));
    ASSERT_EQ(waterButton.count(), 1);
    EXPECT_TRUE(waterButton.at(0).at(0).toBool());
    ASSERT_EQ(water.count(), 1);
    const auto loaded = water.at(0).at(0).value<LoadedWaterParam>();
    // The values set map as follows: transparency 50 gives 0.5, flow direction (128, 0) gives
    // (1.0, 0.0), and speed 3 gives 0.003.
    EXPECT_FLOAT_EQ(loaded.transparency, 0.5f);
    EXPECT_FLOAT_EQ(loaded.flowDirectionU, 1.0f);
    EXPECT_FLOAT_EQ(loaded.flowDirectionV, 0.0f);
    EXPECT_FLOAT_EQ(loaded.flowSpeed, 0.003f);
    EXPECT_FLOAT_EQ(loaded.red, 150.0f / 255.0f);
    EXPECT_FLOAT_EQ(loaded.height, -5.0f);
    EXPECT_EQ(loaded.texture, "water.jpg");
    // A scene without a sky box announces none.
    ASSERT_EQ(sky.count(), 1);
    // The sky announcement carries all six values even with no sky: NONE, 0, false, 0, 0, NONE.
    EXPECT_EQ(sky.at(0), (QList<QVariant>{QString("NONE"), 0.0f, false, 0.0f, 0.0f, QString("NONE")}));
    // The fog written with recording off comes back into the graphics through save and load.
    const FogSettings fog = graphics().GetSceneFog();
    EXPECT_TRUE(fog.on);
    EXPECT_FLOAT_EQ(fog.start, 10.0f);
    EXPECT_FLOAT_EQ(fog.range, 40.0f);
    screenshot("worldeditor_outdoor_loaded_with_water");
}

TEST_F(OutdoorScene, AStrokeRaisesTheGroundAndUndoAndRedoPutItBack)
{
    showView();
    CreateScene();

    const Hill raisedHill = RaiseAHill();

    const Vector3 top = raisedHill.top;
    const float raised = GroundAt(top);
    // The whole drag is one undo package.
    ASSERT_EQ(undoPackages(), 1u);
    // The hill from its side, the brush hidden. The ground's texture is one plain
    // colour: the shades across the hill are the light's alone.
    graphics().HideTerrainBush();
    // The camera sits 12 above and 30 further along z than the hill's top, and looks along (0,
    // -12, -30), straight back at the top.
    graphics().SetCameraTranform(m_View->renderWindowId(), top + Vector3(0, 12, 30), Vector3(0, -12, -30));
    m_View->update();
    const QImage hill = screenshot("worldeditor_outdoor_raised");
    // Up the middle of the view, from the flat ground in front over the hill: the
    // slope facing away from the light from above is darker than the flat ground, in
    // many shades.
    const int flat = qGreen(hill.pixel(VIEW_WIDTH / 2, VIEW_HEIGHT - 2));
    QSet<int> shades;
    int darkest = flat;
    // The column is walked up from the bottom until a pixel with no green at all. Each distinct
    // green value is gathered, along with the lowest one.
    for (int y = VIEW_HEIGHT - 2; y > 0 && qGreen(hill.pixel(VIEW_WIDTH / 2, y)) > 0; --y) {
        shades.insert(qGreen(hill.pixel(VIEW_WIDTH / 2, y)));
        darkest = std::min(darkest, qGreen(hill.pixel(VIEW_WIDTH / 2, y)));
    }
    // This uses integer maths. With flat at 150, 150 * 19 / 20 is 142, so some pixel must be 141
    // or darker.
    EXPECT_LT(darkest, flat * 19 / 20) << "the slope is shaded";
    EXPECT_GE(shades.size(), 10) << "in many shades";
    EXPECT_GT(DistinctColours(hill), 20);
    // One undo must give back the exact height from before the stroke, and one redo the exact
    // raised height, so FLOAT_EQ is used with no wider tolerance.
    history().Undo(m_Sphere, 1);
    EXPECT_FLOAT_EQ(GroundAt(top), raisedHill.groundBefore);
    history().Redo(m_Sphere, 1);
    EXPECT_FLOAT_EQ(GroundAt(top), raised);
}

TEST_F(OutdoorScene, SculptActionsSetTheOperationAndTheSpeedsSign)
{
    showView();
    CreateScene();
    m_View->setOutdoorCurrentOperateType(1);
    struct Case {
        int action;
        int operation;
        bool lowering;
        float speedSign;
    };
    // Rise, reduce, smooth, align, wave; 4 and 5 select nothing and keep what was.
    const Case cases[] = {{0, 0, false, 1}, {1, 0, true, -1}, {2, 1, false, 1}, {1, 0, true, -1},
                          {4, 0, true, -1}, {5, 0, true, -1}, {6, 6, false, 1}, {3, 5, false, 1}};
    // The cases run in order on one impliment, so each row also checks what the previous action
    // left. After action 1 lowers, actions 4 and 5 keep operation 0 and lowering. Action 2 shows
    // that smoothing clears lowering, and action 1 after it sets lowering again.
    for (const Case& c : cases) {
        outdoor().setPullMountainOperationType(c.action);
        EXPECT_EQ(outdoor().sculptOperation(), c.operation) << "action " << c.action;
        EXPECT_EQ(outdoor().isLowering(), c.lowering) << "action " << c.action;
        // Multiplying by the expected sign tests the sign alone: lowering rows need a negative
        // speed, and every other row a positive one.
        EXPECT_GT(outdoor().sculptSpeed() * c.speedSign, 0.0f) << "action " << c.action;
        // The graphics brush must carry the same operation number as the impliment.
        EXPECT_EQ(graphics().GetTerrainBushOperation(), c.operation) << "action " << c.action;
    }
}

TEST_F(OutdoorScene, ReplacingALayersTextureIsOneUndoStepThatLeavesTheBaseTextureRecorded)
{
    showView();
    CreateScene(QString(), QStringLiteral("outdoorterrain_1.png"));
    QSignalSpy listed(MessageHandler::getInstance(), &MessageHandler::outdoorUpdateMaterialTextureList);
    // Reads layer 0's texture straight from the graphics, and fails the check if the layer cannot
    // be read.
    const auto baseLayer = [this] {
        float worldSize = 0.0f;
        std::string texture;
        EXPECT_TRUE(graphics().GetTerrainLayer(0, worldSize, texture));
        return texture;
    };

    // A texture another layer uses is refused.
    outdoor().setMaterialBrushTexture("outdoorterrain_1.png", "outdoorterrain_7.png");
    EXPECT_EQ(undoPackages(), 0u);

    // sand.png is in no layer, so the base layer takes it, and the record's base texture follows,
    // in one undo step.
    outdoor().setMaterialBrushTexture("outdoorterrain_1.png", "sand.png");
    EXPECT_EQ(baseLayer(), "sand.png");
    EXPECT_EQ(scene()[OUTDOOR_BASE_TEXTURE].AsString(), "sand.png");
    ASSERT_EQ(undoPackages(), 1u);
    screenshot("worldeditor_outdoor_sand_base");

    history().Undo(m_Sphere, 1);
    EXPECT_EQ(baseLayer(), "outdoorterrain_1.png");
    EXPECT_EQ(outdoor().layerTable().value(0), "outdoorterrain_1.png");
    EXPECT_FALSE(outdoor().layerTable().values().contains("sand.png"));
    // The spy has run since before the refused attempt. Across the refusal, the change and the
    // undo, exactly one list update is sent, carrying the restored base texture at index 0.
    ASSERT_EQ(listed.count(), 1);
    EXPECT_EQ(listed.at(0), (QList<QVariant>{QString("outdoorterrain_1.png"), 0}));
    // The record keeps the newer base texture.
    EXPECT_EQ(scene()[OUTDOOR_BASE_TEXTURE].AsString(), "sand.png");
    history().Redo(m_Sphere, 1);
    EXPECT_EQ(baseLayer(), "sand.png");
}

TEST_F(OutdoorScene, EscapeTogglesTheBrushAndTheToolPanel)
{
    showView();
    CreateScene();
    m_View->setOutdoorCurrentOperateType(0);
    QSignalSpy tools(MessageHandler::getInstance(), &MessageHandler::editorToolStatusDisabled);
    // Operate type 0 starts with the brush active.
    ASSERT_TRUE(outdoor().isBrushActive());

    // Each Escape flips the brush and the brush shown in the graphics together. It also tells the
    // tool panel: disabled on the first press, enabled on the second.
    m_View->keyEscapeEventTriggered();
    EXPECT_FALSE(outdoor().isBrushActive());
    EXPECT_FALSE(graphics().IsTerrainBushShown());
    m_View->keyEscapeEventTriggered();
    EXPECT_TRUE(outdoor().isBrushActive());
    EXPECT_TRUE(graphics().IsTerrainBushShown());
    ASSERT_EQ(tools.count(), 2);
    EXPECT_TRUE(tools.at(0).at(0).toBool());
    EXPECT_FALSE(tools.at(1).at(0).toBool());
}

TEST_F(OutdoorScene, RemovingTheSkyKeepsTheInnerBoxsMaterialsButNotItsName)
{
    showView();
    CreateScene();
    const std::string faces[6] = {"outdoorterrain_1.png", "outdoorterrain_3.png",  "outdoorterrain_4.png",
                                  "outdoorterrain_7.png", "outdoorterrain_10.png", "shiqiang.png"};
    // Sky_day.png is recorded under the preset name Morning. The inner box then gets six face
    // materials and a name.
    outdoor().setSkyBoxSetting("Sky_day.png", 300.0f);
    EXPECT_EQ(scene()[SCENE_TEMPLATE_NAME].AsString(), "Morning");
    outdoor().setSecondSkyBox(true, faces, "Clouds");
    ASSERT_TRUE(graphics().IsSecondSkyBoxShown());
    ASSERT_EQ(scene()[OUTDOOR_INNER_SKY_MATERIALS].Size(), 6u);

    // Only the upper-case word removes the sky; "none" is a name like any other.
    outdoor().setSkyBoxSetting("none", 300.0f);
    EXPECT_TRUE(scene().HaveProperty(OUTDOOR_SKY_BOX));
    // NONE hides the sky and removes the outer sky box and the inner name from the record. It
    // keeps the six inner face materials, and none of this is an undo step.
    outdoor().setSkyBoxSetting("NONE", 300.0f);
    EXPECT_FALSE(graphics().IsSkyBoxShown());
    EXPECT_FALSE(scene().HaveProperty(OUTDOOR_SKY_BOX));
    EXPECT_FALSE(scene().HaveProperty(OUTDOOR_INNER_SKY_NAME));
    EXPECT_EQ(scene()[OUTDOOR_INNER_SKY_MATERIALS][5].AsString(), "shiqiang.png");
    EXPECT_EQ(undoPackages(), 0u);
}

TEST_F(OutdoorScene, LensPartsNeedAFlareFirst)
{
    showView();
    CreateScene();
    // Without a flare the part is dropped, and the flare id stays GRAPHICS_NONE_ID.
    outdoor().addLensPart("outdoorterrain_1.png", 0.5f, 0.2f, 0.2f);
    EXPECT_EQ(outdoor().lensFlareId(), GRAPHICS_NONE_ID);

    outdoor().createLensFlare();
    outdoor().addLensPart("outdoorterrain_1.png", 0.5f, 0.2f, 0.2f);
    outdoor().addLensPart("outdoorterrain_4.png", 1.0f, 0.1f, 0.1f);
    // Index 0 is the first part added after the flare, because the call before the flare took no
    // index. Only outdoorterrain_4.png is left.
    outdoor().removeLensPart(0);
    EXPECT_EQ(graphics().GetLensFlarePictures(outdoor().lensFlareId()),
              std::vector<std::string>{"outdoorterrain_4.png"});
    // Clearing the scene forgets the flare.
    m_View->clearScene();
    EXPECT_EQ(outdoor().lensFlareId(), GRAPHICS_NONE_ID);
}

TEST_F(OutdoorScene, ASaveWithTheDebugLinesOffStoresTheSculptedGround)
{
    // This is held for the whole test, so the create, the stroke, the save and the reload all run
    // with debug output filtered.
    const DebugLinesOff quiet;
    showView();
    CreateScene();
    const Vector3 top = RaiseAHill().top;
    const float raised = GroundAt(top);

    SaveAndReload();

    // FLOAT_EQ against the height before the save: the exact value must come back from the file.
    EXPECT_FLOAT_EQ(GroundAt(top), raised) << "the hill came back from the terrain's file";
}

// The terrain's file taken away and a folder put in its place: nothing can be written
// there, whoever runs the test.
TEST_F(OutdoorScene, ATerrainThatCannotBeWrittenIsSaidAndWrittenAtTheNextSave)
{
    showView();
    CreateScene();
    const QString file = TerrainFile();
    // This is the file's content before the stroke, used later to tell whether a save wrote the
    // hill.
    const std::string flat = ReadWholeFile(file.toStdString());
    const Vector3 top = RaiseAHill().top;
    ASSERT_TRUE(QFile::remove(file));
    // A directory at the file's path makes the write fail whatever the file permissions are.
    ASSERT_TRUE(QDir().mkpath(file));
    // The messages are emptied so the count below holds only what this save says.
    m_Dialogs.m_Messages.clear();

    m_View->save();

    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    const QString said = m_Dialogs.m_Messages.first();
    EXPECT_TRUE(said.startsWith("Error: The terrain of the scene ")) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(file))) << said.toStdString();
    // Read after the failed save, this shows the editor still holds the hill.
    const float raised = GroundAt(top);

    // With the directory gone, the next save must write without another message. The file's
    // content must differ from the flat terrain's, and the reloaded ground must show the hill.
    ASSERT_TRUE(QDir().rmdir(file));
    SaveAndReload();
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 1) << m_Dialogs.m_Messages.join('\n').toStdString();
    EXPECT_TRUE(ReadWholeFile(file.toStdString()) != flat);
    EXPECT_FLOAT_EQ(GroundAt(top), raised) << "the hill stayed in the editor and was written";
}

TEST_F(OutdoorScene, AStoredTerrainThatDoesNotLoadIsSaidAndLeftAsItIs)
{
    showView();
    CreateScene();
    SaveAndReload();
    const QString file = TerrainFile();
    // After a good save and reload, the file is overwritten with text that is no terrain.
    ASSERT_TRUE(WriteWholeFile(file.toStdString(), "no terrain"));
    m_View->clearScene();
    m_Dialogs.m_Messages.clear();

    m_View->loadScene(SCENE);

    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    const QString said = m_Dialogs.m_Messages.first();
    EXPECT_TRUE(said.startsWith("Error: The terrain of the scene ")) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(file))) << said.toStdString();
    // The save after a failed load leaves the broken file as it is and says nothing more.
    m_View->save();
    EXPECT_EQ(ReadWholeFile(file.toStdString()), "no terrain") << "a save writes no terrain over it";
    EXPECT_EQ(m_Dialogs.m_Messages.size(), 1) << m_Dialogs.m_Messages.join('\n').toStdString();
}

} // namespace
} // namespace ns_zarn::test
