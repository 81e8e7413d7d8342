// Indoor scenes in the world editor: walls and floor from the designed outline, their materials and tiling, undo and
// loading.
#include "GraphicsEntity.h"
#include "HarbourFixture.h"
#include "IObject.h"
#include "LookSettings.h"
#include "Material.h"
#include "MaterialManager.h"
#include "Pass.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "TextureUnit.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "worldeditor/createwalldialog.h"
#include "worldeditor/createwallwidget.h"
#include "worldeditor/indoorsceneimpliment.h"
#include "DesignRecordIds.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace ns_zarn::test {
namespace {

using namespace design;

// Side length of each indoor scene in units. It is used for both scene lengths and for the
// dialog's parameters.
constexpr int SCENE_SIZE = 50;

// A canvas outline in pixels of the dialog's canvas: an L-shaped room.
QPolygon LShape(int width, int height)
{
    // Corners are fractions of the canvas with integer division. On an 800 by 600 canvas they are
    // (160,120), (640,120), (640,300), (400,300), (400,480) and (160,480): six corners of an L.
    return QPolygon(QVector<QPoint>{{width / 5, height / 5},
                                    {width * 4 / 5, height / 5},
                                    {width * 4 / 5, height / 2},
                                    {width / 2, height / 2},
                                    {width / 2, height * 4 / 5},
                                    {width / 5, height * 4 / 5}});
}

// Shows the view but loads no harbour; tests that switch scenes call loadHarbour themselves.
class IndoorScene : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
    }

    // What the scene tree does when it makes an indoor scene, not undoable.
    unsigned int makeIndoorScene()
    {
        // Recording is off while the scene record is made, so making it opens no undo package.
        engine().DisableDataRecording();
        IObject& scene = engine().CreateIObject(CLASS(10002), true, OBJECT_PARTY_GAME);
        scene.SetProperty(SCENE_NODE_NAME, std::string("Hall"));
        scene.SetProperty(SCENE_EDITOR_TYPE, std::string("IndoorEditor"));
        scene.SetProperty(SCENE_LENGTH_Y, SCENE_SIZE);
        scene.SetProperty(SCENE_LENGTH_X, SCENE_SIZE);
        // The scene gets its own history sphere, stored on it under SCENE_SPHERE. Indoor edits are
        // counted there by indoorPackages.
        m_IndoorSphere = history().ResigsterSphere("Hall");
        scene.SetProperty(SCENE_SPHERE, m_IndoorSphere);
        engine().EnableDataRecording();
        // The sphere is registered with the sphere manager as a content sphere after recording
        // resumes.
        DataSphereManager::getInstance()->registerSphere(m_IndoorSphere, CONTENT_SPHERE);
        return scene.GetId();
    }
    // The designer's answer to the next wall design dialog: the canvas laid out, a
    // design handed to it as drawn, then Apply.
    void answerDesign(std::function<void(CreateWallDialog&, int width, int height)> draw)
    {
        m_Dialogs.answerDialog([draw](QDialog& shown) {
            auto& dialog = static_cast<CreateWallDialog&>(shown);
            // The dialog gets a fixed size and is shown, and events are processed, so the canvas
            // is laid out before its width and height are handed to draw.
            dialog.resize(802, 643);
            dialog.show();
            QApplication::processEvents();
            const QWidget* canvas = dialog.findChild<CreateWallWidget*>("pCreatWallWidget");
            draw(dialog, canvas->width(), canvas->height());
            // Apply closes the dialog, and its result code is the answer returned.
            dialog.findChild<QPushButton*>("pApplyBtn")->click();
            return dialog.result();
        });
    }
    void answerLShape()
    {
        answerDesign([](CreateWallDialog& dialog, int width, int height) {
            dialog.initWallParamters(SCENE_SIZE, SCENE_SIZE, LShape(width, height), CreateWallDialog::ANY);
        });
    }
    // Creates the indoor scene as the scene tree announces it.
    unsigned int createScene()
    {
        const unsigned int id = makeIndoorScene();
        // The scene tree's announcement carries the scene id, its two sizes, the floor and wall
        // textures in that order, and an empty variant.
        Q_EMIT MessageHandler::getInstance()->createIndoorSceneComplete(
            id, SCENE_SIZE, SCENE_SIZE, QStringList{"floor_small1.png", "wall_small1.png"}, QVariant());
        // Lets queued work from the announcement finish before the test reads the walls.
        processEvents();
        return id;
    }

    IndoorSceneImpliment& indoor() const { return *m_View->indoorSceneImpliment(); }
    IObject& scene() const { return *AbstractImpliment::currentSceneObject(); }
    size_t indoorPackages() const { return history().GetUndoPackageNames(m_IndoorSphere).size(); }
    // Reads an array property of ids. A missing property gives an empty vector.
    std::vector<unsigned int> stored(ENUM_OBJECT_PROPERTY property) const
    {
        std::vector<unsigned int> values;
        for (unsigned int i = 0; scene().HaveProperty(property) && i < scene()[property].Size(); ++i)
            values.push_back(scene()[property][i].AsUint32());
        return values;
    }
    // The top of the first wall's world bounds, which the tests compare with the wall height.
    float wallTop() const
    {
        Vector3 low, high;
        EXPECT_TRUE(graphics().GetGraphicsObject(indoor().wallIds().front())->GetWorldBounds(low, high));
        return high.y;
    }
    // The lookup is dereferenced unchecked, so the material must exist.
    static Pass& passOf(unsigned int material)
    {
        return *MaterialManager::GetSingleton().GetMaterial(material)->GetDefaultPass();
    }

    // The view's frame read back: the rectangle of its pixels that show something
    // other than the window's black background.
    QRect shownRect(const QString& name) const
    {
        // The bounding rectangle of all non-black pixels. An all-black frame gives an empty
        // rectangle.
        const QImage frame = screenshot(name);
        QRect shown;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixelColor(x, y) != QColor(Qt::black))
                    shown |= QRect(x, y, 1, 1);
        return shown;
    }
    // The room whole in the view (no edge of the view cuts it) and no speck in it.
    static ::testing::AssertionResult showsTheWholeRoom(const QRect& shown)
    {
        // Every edge of the room must stay strictly inside the view, and the room must span more
        // than a third of the view's width.
        if (shown.left() > 0 && shown.top() > 0 && shown.right() < VIEW_WIDTH - 1 && shown.bottom() < VIEW_HEIGHT - 1 &&
            shown.width() > VIEW_WIDTH / 3)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the room shows in (" << shown.left() << ", " << shown.top() << ") - ("
                                             << shown.right() << ", " << shown.bottom() << ")";
    }
    // Whether the middle of the view shows the room: its floor or one of its walls.
    bool roomInTheMiddle() const
    {
        // Picks the object under the view's centre pixel.
        const unsigned int picked = graphics().PickObject(VIEW_WIDTH / 2, VIEW_HEIGHT / 2, m_View->renderWindowId());
        const std::vector<unsigned int>& walls = indoor().wallIds();
        return picked == indoor().floorId() || std::find(walls.begin(), walls.end(), picked) != walls.end();
    }

    // Zero until makeIndoorScene registers the scene's sphere.
    unsigned int m_IndoorSphere = 0;
};

TEST_F(IndoorScene, CreatingASceneBuildsFloorAndWallsWithTiledMaterialsAndNoUndoPackage)
{
    answerLShape();
    const unsigned int id = createScene();
    ASSERT_EQ(indoor().wallIds().size(), 6u) << "one wall per corner of the L";
    ASSERT_NE(indoor().floorId(), NONE);
    EXPECT_EQ(indoorPackages(), 0u) << "nothing of the creation is undone";
    EXPECT_EQ(scene()[INDOOR_DESIGN_MODE].AsUint32(), unsigned(CreateWallDialog::ANY));
    EXPECT_EQ(scene()[INDOOR_OUTLINE].Size(), 6u) << "the closing point is not stored";
    EXPECT_EQ(scene()[INDOOR_DESIGN_OUTLINE].Size(), 6u);
    EXPECT_EQ(stored(INDOOR_WALL_MESHES).size(), 2u) << "the floor's and the walls' meshes for the game";
    // The stored floor position equals where the floor is shown.
    EXPECT_EQ(scene()[INDOOR_FLOOR_POSITION].AsVector3(), graphics().GetObjectPosition(indoor().floorId()));

    // Materials named by the scene and the texture, made with the creation colours,
    // their files named by resource id, repeating the texture by the tile size.
    const Material& wall = *MaterialManager::GetSingleton().GetMaterial(indoor().wallMaterialId());
    const Material& floor = *MaterialManager::GetSingleton().GetMaterial(indoor().floorMaterialId());
    // The name is the scene id in decimal followed by the texture file: scene 12 gives
    // "12wall_small1.png".
    EXPECT_EQ(wall.GetName(), std::to_string(id) + "wall_small1.png");
    EXPECT_EQ(floor.GetName(), std::to_string(id) + "floor_small1.png");
    EXPECT_EQ(scene()[INDOOR_WALL_MATERIAL].AsUint32(), wall.GetIndex());
    EXPECT_EQ(scene()[INDOOR_FLOOR_MATERIAL].AsUint32(), floor.GetIndex());
    Resource& file = *ResourceManager::GetSingleton().GetResource(wall.GetIndex());
    // The material's file path is built from its index: index 7 gives "material/7.material".
    EXPECT_EQ(file.GetFileRelativePath(), "material/" + std::to_string(wall.GetIndex()) + ".material");
    Color ambient;
    ASSERT_TRUE(passOf(wall.GetIndex()).GetAmbient(ambient));
    // Walls are made with a 0.7 grey ambient and take no shadows.
    EXPECT_EQ(ambient, Color(0.7f, 0.7f, 0.7f, 1.0f));
    EXPECT_FALSE(passOf(wall.GetIndex()).GetShadow());
    EXPECT_TRUE(passOf(floor.GetIndex()).GetShadow()) << "the floor takes shadows";
    // The wall repeat is the wall height over the tile size: 3 / 1.5 = 2 on both axes.
    EXPECT_EQ(passOf(wall.GetIndex()).GetTextureUnit(0)->GetTexturecoordScale(), Vector2(2.0f, 2.0f)) << "3 / 1.5";
    // The floor repeat is the 50-unit scene over the 1.5 tile, about 33.3.
    EXPECT_FLOAT_EQ(passOf(floor.GetIndex()).GetTextureUnit(0)->GetTexturecoordScale().x, 50.0f / 1.5f);
    auto* shownWall = dynamic_cast<GraphicsEntity*>(graphics().GetGraphicsObject(indoor().wallIds().back()));
    ASSERT_NE(shownWall, nullptr);
    // The shown wall uses the material through its name.
    EXPECT_EQ(shownWall->GetMaterialName(), wall.GetName());

    // A room lit from inside, seen from above its open corner.
    graphics().AddLight(20, 2.5f, 20, VISIABLE_MASK_ALL, 0, Color::WHITE, Color::WHITE);
    // The camera at (42, 16, 46) looks along (-20, -16, -24), toward (22, 0, 22).
    graphics().SetCameraTranform(m_View->renderWindowId(), Vector3(42, 16, 46), Vector3(-20, -16, -24));
    m_View->update();
    screenshot("indoor-scene");
}

// The design's corners lie 10 to 40 units from the origin, where the view's camera
// looks from its starting pose: the new room is framed, not left out of sight.
TEST_F(IndoorScene, ANewRoomIsFramedInTheView)
{
    // Each design starts from the camera's starting pose, so framing is tested from the same
    // place.
    graphics().ResetCamera(m_View->renderWindowId());
    answerLShape();
    createScene();
    ASSERT_NE(indoor().floorId(), NONE);
    EXPECT_TRUE(roomInTheMiddle());
    EXPECT_TRUE(showsTheWholeRoom(shownRect("indoor-new-room-framed")));

    // A design redrawn elsewhere is framed again.
    graphics().ResetCamera(m_View->renderWindowId());
    answerDesign([](CreateWallDialog& dialog, int width, int height) {
        // A rectangle in the canvas's upper right: it starts at 3/5 of the width and 1/10 of the
        // height and is a quarter of each in size.
        dialog.initWallParamters(SCENE_SIZE, SCENE_SIZE,
                                 QPolygon(QRect(width * 3 / 5, height / 10, width / 4, height / 4)),
                                 CreateWallDialog::RECTANGLE);
    });
    // Reopens the design dialog, which the rectangle answers.
    Q_EMIT MessageHandler::getInstance()->showBlueprintEditor();
    processEvents();
    EXPECT_TRUE(roomInTheMiddle());
    EXPECT_TRUE(showsTheWholeRoom(shownRect("indoor-redrawn-room-framed")));
}

// A scene chosen with a stored view that misses its room (saved before the room was
// built) shows the room; a stored view that shows the room is kept as it was.
TEST_F(IndoorScene, ChoosingASceneShowsItsRoomUnlessItsStoredViewDoes)
{
    answerLShape();
    const unsigned int id = createScene();
    // Writes the stored camera pose with recording off, as a saved scene would hold it.
    const auto storeView = [&](const Vector3& position, const Vector3& direction) {
        engine().DisableDataRecording();
        scene().SetProperty(SCENE_CAMERA_POSITION, position);
        scene().SetProperty(SCENE_CAMERA_DIRECTION, direction);
        engine().EnableDataRecording();
    };
    // Loading the harbour leaves the indoor scene, so choosing it by id loads it and its stored
    // view again.
    const auto choose = [&] {
        loadHarbour();
        Q_EMIT MessageHandler::getInstance()->signalSceneManagerCurrentItemSceneID(id);
        processEvents();
    };

    storeView(Vector3(0, 8, 16), Vector3(0, -8, -16)); // at the origin, away from the room
    choose();
    EXPECT_TRUE(roomInTheMiddle());
    EXPECT_TRUE(showsTheWholeRoom(shownRect("indoor-chosen-room-framed")));

    // Looks from (25, 30, 60) toward (25, 0, 25), down over the room.
    const Vector3 overTheRoom(25, 30, 60);
    storeView(overTheRoom, Vector3(0, -30, -35));
    choose();
    EXPECT_TRUE(NearlyEqual(graphics().GetCameraPosition(m_View->renderWindowId()), overTheRoom))
        << "the stored view shows the room: it stays";
}

TEST_F(IndoorScene, ACancelledDesignWritesNothingAndOpensNoUndoPackage)
{
    // No answer is set, so the creation's design dialog is cancelled.
    createScene();
    EXPECT_TRUE(indoor().wallIds().empty());
    EXPECT_FALSE(scene().HaveProperty(INDOOR_DESIGN_MODE));
    EXPECT_FALSE(scene().HaveProperty(INDOOR_WALL_MESHES));
    EXPECT_NE(indoor().wallMaterialId(), NONE) << "the new scene has its materials";
    Q_EMIT MessageHandler::getInstance()->showBlueprintEditor();
    // One dialog comes from the creation and one from the blueprint editor; both are cancelled.
    EXPECT_EQ(m_Dialogs.m_DialogsRun, QStringList({"CreateWallDialog", "CreateWallDialog"}));
    EXPECT_EQ(indoorPackages(), 0u);
    EXPECT_FALSE(scene().HaveProperty(INDOOR_OUTLINE));
}

TEST_F(IndoorScene, AWallHeightChangeIsTwoPackagesAndTwoUndosRestoreTheHeightAndTheWalls)
{
    answerLShape();
    createScene();
    const std::vector<unsigned int> meshes = stored(INDOOR_WALL_MESHES);
    // The created walls stand at the default height, 3.
    EXPECT_FLOAT_EQ(wallTop(), 3.0f);

    Q_EMIT MessageHandler::getInstance()->wallHeightReset(5.0f, false);
    EXPECT_EQ(indoorPackages(), 2u) << "the rebuild, then the height";
    EXPECT_FLOAT_EQ(wallTop(), 5.0f);
    EXPECT_FLOAT_EQ(scene()[INDOOR_WALL_HEIGHT].AsReal(), 5.0f);
    EXPECT_NE(stored(INDOOR_WALL_MESHES), meshes) << "higher walls are other meshes";

    // The first undo takes back the height. Processing events lets the walls rebuild at 3.
    history().Undo(m_IndoorSphere, 1);
    processEvents();
    EXPECT_FLOAT_EQ(scene()[INDOOR_WALL_HEIGHT].AsReal(), 3.0f);
    EXPECT_FLOAT_EQ(indoor().wallHeight, 3.0f);
    EXPECT_FLOAT_EQ(wallTop(), 3.0f) << "the walls are rebuilt at the height undone to";
    // The second undo takes back the rebuild: the stored meshes return and the history is empty.
    history().Undo(m_IndoorSphere, 1);
    processEvents();
    EXPECT_EQ(stored(INDOOR_WALL_MESHES), meshes);
    EXPECT_EQ(indoor().wallIds().size(), 6u);
    EXPECT_EQ(indoorPackages(), 0u);
}

TEST_F(IndoorScene, LoadingTheSceneRebuildsWithoutTouchingTheStoredMeshesOrFloorPosition)
{
    answerLShape();
    const unsigned int id = createScene();
    const std::vector<unsigned int> meshes = stored(INDOOR_WALL_MESHES);
    const Vector3 floorPosition = scene()[INDOOR_FLOOR_POSITION].AsVector3();
    const std::vector<unsigned int> before = indoor().wallIds();
    // Switching to the harbour drops the indoor walls.
    loadHarbour();
    EXPECT_TRUE(indoor().wallIds().empty()) << "another scene, no walls";
    Q_EMIT MessageHandler::getInstance()->signalSceneManagerCurrentItemSceneID(id);
    processEvents();
    EXPECT_EQ(indoor().wallIds().size(), 6u);
    EXPECT_NE(indoor().wallIds(), before) << "built anew";
    EXPECT_EQ(stored(INDOOR_WALL_MESHES), meshes);
    EXPECT_EQ(scene()[INDOOR_FLOOR_POSITION].AsVector3(), floorPosition);
    EXPECT_EQ(indoorPackages(), 0u);
}

TEST_F(IndoorScene, AStoredSceneWithoutMaterialsGetsThemAsANewSceneDoes)
{
    answerLShape();
    const unsigned int id = createScene();
    engine().DisableDataRecording();
    // The materials are deleted with recording off, as in a scene stored before it had any.
    scene().DeleteProperty(INDOOR_WALL_MATERIAL);
    scene().DeleteProperty(INDOOR_FLOOR_MATERIAL);
    engine().EnableDataRecording();
    loadHarbour();
    Q_EMIT MessageHandler::getInstance()->signalSceneManagerCurrentItemSceneID(id);
    processEvents();
    // Loading makes the materials anew and stores the wall material's index.
    ASSERT_NE(indoor().wallMaterialId(), NONE);
    EXPECT_EQ(scene()[INDOOR_WALL_MATERIAL].AsUint32(), indoor().wallMaterialId());

    // A texture change on a scene whose material is gone makes one too.
    engine().DisableDataRecording();
    // Only the floor material is removed this time.
    scene().DeleteProperty(INDOOR_FLOOR_MATERIAL);
    engine().EnableDataRecording();
    loadHarbour();
    Q_EMIT MessageHandler::getInstance()->signalSceneManagerCurrentItemSceneID(id);
    // The texture change finds no floor material and makes one, with an ambient and the one new
    // texture.
    Q_EMIT MessageHandler::getInstance()->floorTextureChanged("wall_small1.png");
    Color ambient;
    EXPECT_TRUE(passOf(indoor().floorMaterialId()).GetAmbient(ambient));
    EXPECT_EQ(passOf(indoor().floorMaterialId()).GetTexture(), std::vector<std::string>{"wall_small1.png"});
}

TEST_F(IndoorScene, ATextureOrTileChangeShowsOneTextureWithTheNewRepeatAsOnePackage)
{
    answerLShape();
    createScene();
    const unsigned int wall = indoor().wallMaterialId();
    // The new texture replaces the old one in the pass.
    Q_EMIT MessageHandler::getInstance()->wallTextureChanged("floor_small1.png");
    EXPECT_EQ(passOf(wall).GetTexture(), std::vector<std::string>{"floor_small1.png"}) << "in place of the old one";
    // A wall tile of 3 against a wall height of 3 gives a repeat of 1.
    Q_EMIT MessageHandler::getInstance()->wallTitleSizeReset(3.0f, false);
    EXPECT_EQ(passOf(wall).GetTextureUnit(0)->GetTexturecoordScale(), Vector2(1.0f, 1.0f)) << "3 / 3";
    EXPECT_FLOAT_EQ(scene()[INDOOR_WALL_TILE].AsReal(), 3.0f);
    // A floor tile of 5 over the 50-unit scene gives a repeat of 10.
    Q_EMIT MessageHandler::getInstance()->signalFloorMaterialAdjustSize(5.0f, false);
    EXPECT_FLOAT_EQ(passOf(indoor().floorMaterialId()).GetTextureUnit(0)->GetTexturecoordScale().x, 10.0f);
    EXPECT_EQ(indoorPackages(), 2u) << "one for each tile size";
    // Undoing the floor tile restores 1.5 and its repeat of 50 / 1.5.
    history().Undo(m_IndoorSphere, 1);
    processEvents();
    EXPECT_FLOAT_EQ(indoor().floorTileSize, 1.5f);
    EXPECT_FLOAT_EQ(passOf(indoor().floorMaterialId()).GetTextureUnit(0)->GetTexturecoordScale().x, 50.0f / 1.5f);
    EXPECT_EQ(indoorPackages(), 1u) << "undoing opens no package of its own";
}

TEST_F(IndoorScene, SizesThatAreNoPositiveNumberChangeNothingAndAreSaid)
{
    answerLShape();
    createScene();
    const std::vector<unsigned int> walls = indoor().wallIds();
    MessageHandler* bus = MessageHandler::getInstance();
    // Each row gives a refused size and the start of the warning it must raise, including a zero,
    // a negative and a NaN.
    const struct {
        std::function<void()> give;
        const char* said;
    } cases[] = {
        {[bus] { Q_EMIT bus->wallHeightReset(0.0f, false); }, "Warning: The wall height 0 is refused"},
        {[bus] { Q_EMIT bus->wallTitleSizeReset(-1.0f, false); }, "Warning: The wall tile size -1 is refused"},
        {[bus] { Q_EMIT bus->signalFloorMaterialAdjustSize(0.0f, false); },
         "Warning: The floor tile size 0 is refused"},
        {[bus] { Q_EMIT bus->wallHeightReset(std::nanf(""), false); }, "Warning: The wall height nan is refused"}};
    for (const auto& c : cases) {
        // Messages are cleared per case, so each case is checked alone.
        m_Dialogs.m_Messages.clear();
        c.give();
        ASSERT_EQ(m_Dialogs.m_Messages.size(), 1) << c.said;
        EXPECT_TRUE(m_Dialogs.m_Messages.first().startsWith(c.said)) << m_Dialogs.m_Messages.first().toStdString();
    }
    // No refused size was recorded or rebuilt, and the defaults 3, 1.5 and 1.5 remain.
    EXPECT_EQ(indoorPackages(), 0u);
    EXPECT_EQ(indoor().wallIds(), walls) << "not rebuilt";
    EXPECT_FLOAT_EQ(indoor().wallHeight, 3.0f);
    EXPECT_FLOAT_EQ(indoor().wallTileSize, 1.5f);
    EXPECT_FLOAT_EQ(indoor().floorTileSize, 1.5f);
    EXPECT_FLOAT_EQ(scene()[INDOOR_WALL_HEIGHT].AsReal(), 3.0f);
}

TEST_F(IndoorScene, AnUnchangedDesignIsStoredWithoutRebuilding)
{
    answerLShape();
    createScene();
    const std::vector<unsigned int> walls = indoor().wallIds();
    // The dialog opens with the stored design, and Apply keeps it as it is.
    answerDesign([](CreateWallDialog&, int, int) {});
    Q_EMIT MessageHandler::getInstance()->showBlueprintEditor();
    // The same wall ids: nothing was rebuilt.
    EXPECT_EQ(indoor().wallIds(), walls);
    EXPECT_EQ(indoorPackages(), 1u) << "the mode and the outline, in one package";
}

TEST_F(IndoorScene, ACircleStoresItsRadiusAndItsDesignAndBuildsARing)
{
    Vector3 drawn;
    answerDesign([&drawn](CreateWallDialog& dialog, int width, int height) {
        // The round design button is pressed before the circle is handed over.
        dialog.findChild<QPushButton*>("pRoundDesignBtn")->click();
        // Keeps the circle's centre and radius in canvas pixels; the radius is a fifth of the
        // canvas width.
        drawn = Vector3(float(width / 2), float(height / 2), float(width) / 5);
        dialog.initWallParamters(SCENE_SIZE, SCENE_SIZE, width / 2, height / 2, drawn.z);
    });
    createScene();
    EXPECT_EQ(scene()[INDOOR_DESIGN_MODE].AsUint32(), unsigned(CreateWallDialog::ROUNDED));
    EXPECT_FLOAT_EQ(scene()[INDOOR_CIRCLE_RADIUS].AsReal(), 10.0f) << "a fifth of the 50 units";
    EXPECT_EQ(scene()[INDOOR_DESIGN_CIRCLE].AsVector3(), drawn) << "the circle in the canvas's pixels";
    // The circle is built as a ring of 32 walls.
    EXPECT_EQ(indoor().wallIds().size(), 32u);
    // The round floor sits at the origin.
    EXPECT_EQ(graphics().GetObjectPosition(indoor().floorId()), Vector3(0, 0, 0));
}

TEST_F(IndoorScene, AStoredOutlineThatEnclosesNoRoomBuildsNothing)
{
    answerLShape();
    const unsigned int id = createScene();
    engine().DisableDataRecording();
    // Replaces the outline, unrecorded, with a bow-tie: the edges (0,0)-(10,10) and (10,0)-(0,10)
    // cross.
    scene().ClearArray(INDOOR_OUTLINE);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(10, 10), Vector2(10, 0), Vector2(0, 10)})
        scene().PushBack(INDOOR_OUTLINE, corner);
    engine().EnableDataRecording();
    loadHarbour();
    Q_EMIT MessageHandler::getInstance()->signalSceneManagerCurrentItemSceneID(id);
    EXPECT_TRUE(indoor().wallIds().empty()) << "crossing edges";
    EXPECT_EQ(indoor().floorId(), NONE);
    EXPECT_TRUE(engine().IsDataRecording()) << "the load's bracket is closed";
}

TEST_F(IndoorScene, TheDialogOpensWithTheStoredModeOrAsARectangle)
{
    answerLShape();
    createScene();
    // Each row stores a mode, then checks the mode the dialog opens in. A free outline shows seven
    // points: the six L corners plus the closing point. The unknown mode 7 opens as a rectangle
    // but still shows the stored outline.
    const struct {
        const char* name;
        unsigned int storedMode;
        CreateWallDialog::CreateWallMode opened;
        int corners; // of the outline it shows; a circle shows none
    } cases[] = {
        {"a free outline", CreateWallDialog::ANY, CreateWallDialog::ANY, 7},
        {"a circle without its design", CreateWallDialog::ROUNDED, CreateWallDialog::ROUNDED, 0},
        {"a mode that names no design", 7, CreateWallDialog::RECTANGLE, 7},
    };
    for (const auto& c : cases) {
        engine().DisableDataRecording();
        scene().SetProperty(INDOOR_DESIGN_MODE, c.storedMode);
        engine().EnableDataRecording();
        CreateWallDialog::CreateWallMode opened = CreateWallDialog::ANY;
        int corners = -1;
        float radius = -1.0f;
        // The answer reads the dialog's mode, outline and radius, then cancels it.
        m_Dialogs.answerDialog([&](QDialog& shown) {
            auto& dialog = static_cast<CreateWallDialog&>(shown);
            opened = dialog.buildWallMode();
            corners = dialog.designPolygon().size();
            radius = dialog.roundRadius();
            return int(QDialog::Rejected);
        });
        Q_EMIT MessageHandler::getInstance()->showBlueprintEditor();
        EXPECT_EQ(opened, c.opened) << c.name;
        // A circle shows no outline, so its points are not checked.
        if (c.opened != CreateWallDialog::ROUNDED) {
            EXPECT_EQ(corners, c.corners) << c.name << ": the stored outline, closed";
        }
        // No case opens with a stored radius.
        EXPECT_EQ(radius, 0.0f) << c.name;
    }
    // Every dialog was cancelled, so nothing was recorded.
    EXPECT_EQ(indoorPackages(), 0u);
}

TEST_F(IndoorScene, LoadingTheSceneShowsItsFogAndDepthOfField)
{
    answerLShape();
    const unsigned int id = createScene();
    // Fog and depth of field are stored unrecorded, with only some of their values given.
    engine().DisableDataRecording();
    scene().SetProperty(SCENE_FOG, true);
    scene().SetProperty(SCENE_FOG_START, 2.0f);
    scene().SetProperty(SCENE_DEPTH_OF_FIELD, true);
    scene().SetProperty(SCENE_DEPTH_OF_FIELD_FAR_DEPTH, 40.0f);
    engine().EnableDataRecording();
    loadHarbour();
    Q_EMIT MessageHandler::getInstance()->signalSceneManagerCurrentItemSceneID(id);
    // The fog shown carries the stored start. The range and colour, which were not stored, read as
    // 0 and white.
    const FogSettings fog = graphics().GetSceneFog();
    EXPECT_TRUE(fog.on);
    EXPECT_FLOAT_EQ(fog.start, 2.0f);
    EXPECT_FLOAT_EQ(fog.range, 0.0f);
    EXPECT_EQ(fog.colour, Color::WHITE);
    // Likewise the near depth, which was not stored, reads as 0.
    const DepthOfFieldSettings depth = graphics().GetSceneDOF();
    EXPECT_TRUE(depth.on);
    EXPECT_FLOAT_EQ(depth.farDepth, 40.0f);
    EXPECT_FLOAT_EQ(depth.nearDepth, 0.0f);
}

} // namespace
} // namespace ns_zarn::test
