// Importing FBX models: the conversion job's calls, progress and threads, and the
// whole road of a generated model from the resource panel into the scene and out
// again by undo.
#include "FbxFixture.h"
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "TestFolder.h"
#include "TestMemoryRoom.h"
#include "app/veltanesandboxwidget.h"
#include "utilsmodule/resourceconvertthread.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/resourceeditview.h"
#include "resourcemanager/resourceitem.h"
#include "resourcemanager/resourceitemdraggingdialog.h"
#include "resourcemanager/resourcemodel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QToolButton>

namespace ns_zarn::test {

// Takes the job's calls and notes where and in what order they came.
class JobReceiver : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void fbxResourceConvertComplete(const QList<quint32>& resIDList)
    {
        m_Calls << QStringLiteral("file %1").arg(resIDList.size());
        m_OnGuiThread = m_OnGuiThread && QThread::currentThread() == qApp->thread();
    }
    Q_INVOKABLE void allFbxResourceConvertComplete()
    {
        m_Calls << QStringLiteral("done");
        m_OnGuiThread = m_OnGuiThread && QThread::currentThread() == qApp->thread();
    }

    QStringList m_Calls;
    bool m_OnGuiThread = true;
};

namespace {

using namespace design;

class ModelImport : public HarbourFixture {
protected:
    // Runs the job to its end and delivers what it posted.
    static void finishJobs()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    QString fbx(const char* name, bool valid = true)
    {
        const QString path = QString::fromStdString(m_Files.Path()) + "/" + name;
        if (valid) {
            EXPECT_TRUE(WriteBoxFbx(path.toStdString()));
        } else {
            QFile garbage(path);
            EXPECT_TRUE(garbage.open(QIODevice::WriteOnly));
            garbage.write("not a model at all");
        }
        return path;
    }
    static void start(QObject* receiver, const QStringList& files)
    {
        auto* job = new FbxResourceConvertThread(receiver);
        job->setFileList(files);
        QThreadPool::globalInstance()->start(job, 0);
    }

    TestFolder m_Files;
};

TEST_F(ModelImport, TheJobReportsEachConvertedFileAndItsEndOnTheGuiThreadInOrder)
{
    QSignalSpy progress(MessageHandler::getInstance(), &MessageHandler::showProgress);
    JobReceiver receiver;
    start(&receiver, {fbx("one.fbx"), fbx("two.fbx", false), fbx("three.fbx")});
    finishJobs();
    EXPECT_EQ(receiver.m_Calls, (QStringList{"file 1", "file 1", "done"}));
    EXPECT_TRUE(receiver.m_OnGuiThread);
    QList<float> rates;
    for (const QList<QVariant>& report : progress)
        rates << report.at(0).toFloat();
    EXPECT_EQ(rates, (QList<float>{-1.0f, 1.0f / 3.0f, 1.0f, 1.0f}));

    receiver.m_Calls.clear();
    start(&receiver, {});
    finishJobs();
    EXPECT_TRUE(receiver.m_Calls.isEmpty()) << "an empty list reports nothing";
}

TEST_F(ModelImport, FilesThatFailAndWhatModelsAreLeftWithoutAreSaidOnceAtTheEnd)
{
    // A picture named as a model, an empty file, and a model whose embedded texture
    // is too large to take, among models that convert whole.
    const QString picture = QString::fromStdString(m_Files / "x.fbx");
    const std::vector<uint8_t> png = CheckerPng(8, 8);
    ASSERT_TRUE(WriteWholeFile(picture.toStdString(), std::string(png.begin(), png.end())));
    const QString empty = QString::fromStdString(m_Files / "empty.fbx");
    ASSERT_TRUE(WriteWholeFile(empty.toStdString(), ""));
    const QString textured = QString::fromStdString(m_Files / "textured.fbx");
    ASSERT_TRUE(FbxFixture()
                    .AddBox("Crate", 1.0f, {1, 0, 0})
                    .WithEmbeddedTexture(CheckerPng(2, 8193))
                    .Write(textured.toStdString()));
    JobReceiver receiver;
    start(&receiver, {fbx("one.fbx"), picture, empty, textured});
    finishJobs();
    EXPECT_EQ(receiver.m_Calls, (QStringList{"file 1", "file 1", "done"}));
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    const QString said = m_Dialogs.m_Messages.at(0);
    EXPECT_TRUE(said.startsWith("Model Import: These files were not imported:\n")) << said.toStdString();
    EXPECT_TRUE(said.contains(picture + ": assimp reads no FBX scene from it")) << said.toStdString();
    EXPECT_TRUE(said.contains(empty + ": the file is empty")) << said.toStdString();
    EXPECT_TRUE(said.contains("These files were imported without something they hold:\n" + textured +
                              ": the texture of model Crate is left out: the texture is larger than 8192 texels a "
                              "side"))
        << said.toStdString();
    EXPECT_FALSE(said.contains("one.fbx"));

    m_Dialogs.m_Messages.clear();
    start(&receiver, {fbx("two.fbx")});
    finishJobs();
    EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << "an import that went well says nothing";
}

// Under a limit the kernel ends the editor at (a control group's memory limit), a model
// whose import would take more memory than the editor may still take is refused before
// assimp reads it, the message naming both figures, and the designer's work stays as
// it was: the camera just added with its undo step, the resources and their script.
TEST_F(ModelImport, AModelPastTheRoomInMemoryIsRefusedNamingBothFiguresAndTheWorkStays)
{
    showView();
    loadHarbour();
    Q_EMIT MessageHandler::getInstance()->addCameraToEditor();
    const unsigned int camera = general().currentCameraId();
    ASSERT_EQ(undoPackages(), 1u);
    const std::string script = ReadWholeFile(programFolder().toStdString() + "/ResourceScript.script");
    const QString model = fbx("Barrel.fbx");
    JobReceiver receiver;
    {
        const TestMemoryRoom room(uint64_t{20} << 20);
        start(&receiver, {model});
        finishJobs();
    }
    EXPECT_EQ(receiver.m_Calls, QStringList{"done"});
    ASSERT_EQ(m_Dialogs.m_Messages.size(), 1);
    EXPECT_EQ(m_Dialogs.m_Messages.at(0),
              "Model Import: These files were not imported:\n" + QDir::toNativeSeparators(model) +
                  ": it would take about 33 MiB of memory to import, and the program may take only 20 MiB more (the "
                  "memory limit of its control group)");
    EXPECT_EQ(general().currentCameraId(), camera);
    EXPECT_EQ(undoPackages(), 1u);
    EXPECT_EQ(ReadWholeFile(programFolder().toStdString() + "/ResourceScript.script"), script);
    EXPECT_TRUE(ResourceManager::GetSingleton().GetResourceByName("Barrel").empty());
}

TEST_F(ModelImport, ResultsForAReceiverThatIsGoneAreDropped)
{
    auto receiver = std::make_unique<JobReceiver>();
    start(receiver.get(), {fbx("one.fbx")});
    QThreadPool::globalInstance()->waitForDone();
    receiver.reset();
    QCoreApplication::processEvents(); // delivers to no one, and does not crash
    SUCCEED();
}

TEST_F(ModelImport, AGeneratedModelGoesFromThePanelIntoTheSceneAndUndoTakesItOut)
{
    // Icons and thumbnails are read relative to the program folder, the editor's working folder.
    const QString workingBefore = QDir::currentPath();
    QDir::setCurrent(programFolder());
    VeltaneSandBoxWidget mainWindow(nullptr);
    mainWindow.show();
    showView();
    loadHarbour();
    ResourceMaterialWidget panel;
    panel.resize(420, 420);
    panel.move(800, 500); // away from the view: the drag starts outside it
    panel.show();
    Q_EMIT MessageHandler::getInstance()->openProjectComplete();
    auto* tabs = panel.findChild<QTabWidget*>("pResourceTabWidget");
    tabs->setCurrentIndex(2);
    auto* browser = qobject_cast<ResourceEditView*>(tabs->currentWidget());

    m_Dialogs.answerFileDialogs({fbx("Barrel.fbx")});
    QAction* importModel = nullptr;
    for (QAction* entry : panel.findChild<QToolButton*>("pImportBtn")->menu()->actions())
        if (entry->text() == "Import Resource")
            importModel = entry;
    ASSERT_NE(importModel, nullptr);
    importModel->trigger();
    EXPECT_FALSE(graphics().GetRenderingFlag()) << "rendering pauses while models convert";
    finishJobs();
    EXPECT_TRUE(graphics().GetRenderingFlag());

    const ResourceItem* row = nullptr;
    for (const ResourceItem* group : browser->resourceModel()->rootItem()->childrenList())
        for (const ResourceItem* child : group->childrenList())
            if (object(child->selfID())[RESOURCE_NODE_KIND].AsUint32() == MESH_RESOURCE)
                row = child;
    ASSERT_NE(row, nullptr);
    const unsigned int photoGroup = row->resourceGroupID();
    processEvents();
    screenshot(panel, "resource-browser");

    // Press on the model's row and move: the square follows the mouse and reports.
    QSignalSpy drops(MessageHandler::getInstance(), &MessageHandler::dropResourceIntoEditor);
    const QPoint rowCentre =
        browser->visualRect(browser->resourceModel()->indexOf(const_cast<ResourceItem*>(row))).center();
    QTest::mousePress(browser->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre);
    QMouseEvent firstMove(QEvent::MouseMove, rowCentre + QPoint(2, 0), browser->viewport()->mapToGlobal(rowCentre),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(browser->viewport(), &firstMove);
    ResourceItemDraggingDialog* square = browser->draggingDialog();
    ASSERT_NE(square, nullptr);
    const QPoint outside = browser->viewport()->mapToGlobal(rowCentre + QPoint(10, 0));
    QMouseEvent moveAside(QEvent::MouseMove, QPointF(5, 5), outside, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(square, &moveAside);
    ASSERT_EQ(drops.count(), 1);
    EXPECT_EQ(drops.at(0).at(0).toUInt(), photoGroup);
    EXPECT_EQ(drops.at(0).at(1).toUInt(), 12u);
    EXPECT_TRUE(square->isVisible()) << "outside the view the drag goes on";
    processEvents();
    screenshot(*square, "resource-drag");

    // Over the view the world editor takes the drag over; the release places the model.
    const QPoint dropPixel(160, 150);
    const QPoint overView = m_View->mapToGlobal(dropPixel);
    QMouseEvent moveIn(QEvent::MouseMove, QPointF(5, 5), overView, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(square, &moveIn);
    EXPECT_FALSE(square->isVisible());
    ASSERT_TRUE(general().isDraggingEntity());
    QSignalSpy placed(MessageHandler::getInstance(), &MessageHandler::dragEntityIntoEditor);
    const size_t entitiesBefore = sceneEntities().size();
    QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, dropPixel);
    ASSERT_EQ(placed.count(), 1);
    EXPECT_EQ(sceneEntities().size(), entitiesBefore + 1);
    EXPECT_EQ(undoPackages(), 1u);
    processEvents();
    screenshot("resource-dropped");

    QTest::keyClick(&mainWindow, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sceneEntities().size(), entitiesBefore);
    QDir::setCurrent(workingBefore);
}

} // namespace
} // namespace ns_zarn::test

#include "model_import_test.moc"
