// Undo and redo in the whole editor as a designer meets them: one Ctrl+Z per edit of the property page, the page
// following undo and redo, and the shown scene's history whichever panel chose a history last.
#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "ShippedProjectFixture.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "app/edittoolresource.h"
#include "propertyframe/entitypropertyeditor.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "worldeditor/abstractimpliment.h"
#include "worldeditor/generalimpliment.h"
#include "worldeditor/worldeditor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace ns_zarn::test {
namespace {

// The Harbour sample's scene and the resource group of its crate model.
constexpr unsigned int HARBOUR_SCENE = 100001;
constexpr unsigned int CRATE_PHOTO_GROUP = 1200;
constexpr unsigned int MODEL_RESOURCE = 12;

// The main window on the Harbour sample, opened as a designer opens it (File, Open
// Project), on the sample's resource root with the meshes the sample mesh tool writes.
class UndoRoad : public ShippedProjectFixture {
protected:
    void SetUp() override
    {
        ShippedProjectFixture::SetUp();
        m_Window->resize(1280, 800);
        m_Window->show();
        QApplication::setActiveWindow(m_Window.get());
        const QString folder = OpenHarbourCopy();
        ASSERT_FALSE(folder.isEmpty());
        m_GameDocument = folder + "/json/3.json";
        processEvents();
        m_View = m_Window->findChild<WorldEditor*>();
        ASSERT_NE(m_View, nullptr);
        ASSERT_EQ(AbstractImpliment::currentSceneID(), HARBOUR_SCENE) << "the project opens on its scene";
    }

    VeltaneDataLogSystem& history() const { return *VeltaneDataLogSystem::GetSingletonPtr(); }
    IObject& object(unsigned int id) const { return VeltaneObjectEngine::GetSingleton().GetIObject(id); }
    GraphicsRoot& graphics() const { return *m_View->graphicsRoot(); }
    GeneralImpliment& general() const { return *m_View->generalImpliment(); }
    unsigned int currentSphere() const { return DataSphereManager::getInstance()->currentEditSphere(); }
    unsigned int sceneSphere() const { return object(HARBOUR_SCENE)[design::SCENE_SPHERE].AsUint32(); }
    size_t scenePackages() const { return history().GetUndoPackageNames(sceneSphere()).size(); }

    // Ctrl+Z and Ctrl+Y as the designer presses them in the main window.
    void pressUndo() { QTest::keyClick(m_Window.get(), Qt::Key_Z, Qt::ControlModifier); }
    void pressRedo() { QTest::keyClick(m_Window.get(), Qt::Key_Y, Qt::ControlModifier); }

    // A crate dragged from the resource panel and let go over the view at the pixel;
    // answers its object id.
    unsigned int dropCrate(const QPoint& pixel)
    {
        QSignalSpy placed(MessageHandler::getInstance(), &MessageHandler::dragEntityIntoEditor);
        const QPoint global = m_View->mapToGlobal(pixel);
        Q_EMIT MessageHandler::getInstance()->dropResourceIntoEditor(CRATE_PHOTO_GROUP, MODEL_RESOURCE, global.x(),
                                                                     global.y());
        QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, pixel);
        processEvents();
        return placed.count() == 1 ? placed.at(0).at(2).toUInt() : design::NONE;
    }

    // The entity chosen in the scene dock's entity list, as a click there chooses it.
    void chooseInEntityList(unsigned int objectId)
    {
        Q_EMIT MessageHandler::getInstance()->selectedInEntityList({general().entityObjects().entityOf(objectId)},
                                                                   objectId);
        processEvents();
    }

    // The page of the entity property frame, whose "Edit Tool" tab of the right dock is
    // brought to the front.
    QWidget& propertyPage() const
    {
        auto* tool = m_Window->findChild<EditToolResource*>();
        for (QWidget* up = tool; up != nullptr; up = up->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(up))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(tool))
                        tabs->setCurrentIndex(i);
        return *tool->propertyFrame()->currentWidget();
    }
    QDoubleSpinBox& positionX() const { return *propertyPage().findChild<QDoubleSpinBox*>("pPos_XSpinBox"); }
    // A number typed into a box of the page, then Return, as a designer enters it.
    static void type(QDoubleSpinBox& box, const QString& text)
    {
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
    }
    QImage screenshot(const char* name) const
    {
        processEvents();
        const QImage picture = m_Window->grab().toImage();
        QDir().mkpath(EDITOR_SCREENSHOT_DIR);
        EXPECT_TRUE(picture.save(QString(EDITOR_SCREENSHOT_DIR "/") + name + ".png", "PNG"));
        return picture;
    }

    // Save as the designer saves (Ctrl+S): the scene's game document as written.
    QByteArray save()
    {
        action("actionSave")->trigger();
        QFile document(m_GameDocument);
        return document.open(QIODevice::ReadOnly) ? document.readAll() : QByteArray();
    }

    WorldEditor* m_View = nullptr;
    QString m_GameDocument;
};

TEST_F(UndoRoad, APositionTypedIntoThePageIsOneUndoAndThePageFollowsUndoAndRedo)
{
    const QPoint dropPixel(m_View->width() / 2, m_View->height() * 2 / 3);
    const unsigned int crate = dropCrate(dropPixel);
    ASSERT_NE(crate, design::NONE) << "the crate is placed";
    const unsigned int entity = general().entityObjects().entityOf(crate);
    chooseInEntityList(crate);
    ASSERT_EQ(general().selectedEntities(), QList<quint32>{entity});
    ASSERT_FALSE(object(crate).HaveProperty(design::ENTITY_RUNTIME_PHYSICS)) << "a fresh crate has no switch yet";
    const Vector3 placedAt = object(crate)[design::POSITION].AsVector3();
    ASSERT_DOUBLE_EQ(positionX().value(), std::round(placedAt.x * 100.0) / 100.0) << "the page shows the crate";
    const size_t packagesBefore = scenePackages();

    type(positionX(), "25");
    EXPECT_EQ(scenePackages(), packagesBefore + 1) << "one edit, one undo package";
    EXPECT_FLOAT_EQ(object(crate)[design::POSITION].AsVector3().x, 25.0f);
    EXPECT_TRUE(object(crate).HaveProperty(design::ENTITY_RUNTIME_PHYSICS)) << "the switch joins the edit";
    EXPECT_FLOAT_EQ(graphics().GetObjectPosition(entity).x, 25.0f);

    pressUndo();
    EXPECT_FLOAT_EQ(object(crate)[design::POSITION].AsVector3().x, placedAt.x) << "the first Ctrl+Z undoes the move";
    EXPECT_FLOAT_EQ(graphics().GetObjectPosition(entity).x, placedAt.x) << "and the view shows it";
    EXPECT_FALSE(object(crate).HaveProperty(design::ENTITY_RUNTIME_PHYSICS));
    EXPECT_EQ(scenePackages(), packagesBefore);
    EXPECT_DOUBLE_EQ(positionX().value(), std::round(placedAt.x * 100.0) / 100.0) << "the page shows the undone X";
    screenshot("undo_road_crate_back_after_one_undo");

    pressRedo();
    EXPECT_FLOAT_EQ(graphics().GetObjectPosition(entity).x, 25.0f);
    EXPECT_DOUBLE_EQ(positionX().value(), 25.0) << "the page shows the redone X";
}

TEST_F(UndoRoad, ThePageFollowsUndoneSwitchesAndLightValues)
{
    const unsigned int crate = 100003;
    const unsigned int lamp = 100004;
    chooseInEntityList(crate);
    auto* surround = propertyPage().findChild<QCheckBox*>("pSurroundCheckBox");
    ASSERT_FALSE(surround->isChecked());
    surround->click();
    ASSERT_TRUE(graphics().GetRuntimePhysics(general().entityObjects().entityOf(crate)));
    pressUndo();
    EXPECT_FALSE(object(crate)[design::ENTITY_RUNTIME_PHYSICS].AsBool());
    EXPECT_FALSE(graphics().GetRuntimePhysics(general().entityObjects().entityOf(crate))) << "the view follows";
    EXPECT_FALSE(surround->isChecked()) << "the page follows";

    chooseInEntityList(lamp);
    auto* range = propertyPage().findChild<QDoubleSpinBox*>("pRange");
    ASSERT_NE(range, nullptr);
    const double rangeBefore = range->value();
    type(*range, "75");
    ASSERT_FLOAT_EQ(object(lamp)[design::LIGHT_ATTENUATION].AsVector4().x, 75.0f);
    pressUndo();
    EXPECT_FLOAT_EQ(object(lamp)[design::LIGHT_ATTENUATION].AsVector4().x, 60.0f);
    EXPECT_DOUBLE_EQ(range->value(), rangeBefore) << "the light and its page show the undone range";
    pressRedo();
    EXPECT_DOUBLE_EQ(range->value(), 75.0);
}

// Ctrl+A, Delete, Ctrl+Z and Save write the scene's records as a Save without the
// edit writes them, byte for byte: the lamp's attenuation stays [ 60, 1, 0.02, 0 ],
// not [ 60.0, 1.0, 0.019999999552965164, 0.0 ].
TEST_F(UndoRoad, DeletingEverythingUndoneAndSavedKeepsTheDocumentsText)
{
    const QByteArray unedited = save();
    ASSERT_TRUE(unedited.contains(R"("2553" : [ 60, 1, 0.02, 0 ])")) << unedited.constData();
    ASSERT_TRUE(unedited.contains(R"("2556" : [ 1, 0.9, 0.7 ])"));
    const size_t entities = object(HARBOUR_SCENE)[design::SCENE_ENTITIES].Size();

    action("actionSelect_All_Resource")->trigger();
    action("actionDelete")->trigger();
    ASSERT_FALSE(VeltaneObjectEngine::GetSingleton().HaveObject(100004)) << "the lamp is deleted";
    ASSERT_NE(save(), unedited);
    pressUndo();
    EXPECT_EQ(object(HARBOUR_SCENE)[design::SCENE_ENTITIES].Size(), entities);
    EXPECT_EQ(save(), unedited);
}

// Right after the project opens Ctrl+Z acts on the scene shown. A panel may then make
// its own history current; while the view has the focus, the view's history stays the
// one Ctrl+Z and Ctrl+Y use.
TEST_F(UndoRoad, CtrlZUsesTheShownScenesHistoryWhileTheViewHasTheFocus)
{
    EXPECT_EQ(currentSphere(), sceneSphere()) << "right after opening";

    const QPoint dropPixel(m_View->width() / 2, m_View->height() * 2 / 3);
    const unsigned int crate = dropCrate(dropPixel);
    ASSERT_NE(crate, design::NONE);
    // A panel with an undo history of its own makes it current, with an edit in it.
    const unsigned int panelSphere = history().ResigsterSphere("Panel");
    DataSphereManager::getInstance()->registerSphere(panelSphere, CONTENT_SPHERE);
    IObject& panelRecord = object(HARBOUR_SCENE);
    history().BeginRecord();
    panelRecord.SetProperty(design::SCENE_NODE_NAME, std::string("Harbour by the panel"));
    history().EndRecord(panelSphere, "");
    m_View->clearFocus();
    DataSphereManager::getInstance()->setCurrentEditSphere(panelSphere);
    EXPECT_EQ(currentSphere(), panelSphere) << "the panel has the focus: its history";

    m_View->setFocus(Qt::MouseFocusReason);
    processEvents();
    ASSERT_TRUE(m_View->hasFocus());
    EXPECT_EQ(currentSphere(), sceneSphere()) << "the view takes the focus: the scene's history";
    DataSphereManager::getInstance()->setCurrentEditSphere(panelSphere);
    EXPECT_EQ(currentSphere(), sceneSphere()) << "whichever panel set it last";

    pressUndo();
    EXPECT_FALSE(VeltaneObjectEngine::GetSingleton().HaveObject(crate)) << "Ctrl+Z undid the drop";
    EXPECT_EQ(object(HARBOUR_SCENE)[design::SCENE_NODE_NAME].AsString(), "Harbour by the panel");
    pressRedo();
    EXPECT_TRUE(VeltaneObjectEngine::GetSingleton().HaveObject(crate));
}

} // namespace
} // namespace ns_zarn::test
