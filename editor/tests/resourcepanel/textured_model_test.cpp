// A textured FBX model imported through the resource panel: its material in the property
// editor beside the preview, the model placed in the world editor view with its texture,
// and a saved material edit changing the frame.
#include "FbxFixture.h"
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "TestFolder.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "resourcepanel/selectvaluewidget.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/resourceeditview.h"
#include "resourcemanager/resourceitem.h"
#include "resourcemanager/resourcemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

namespace ns_zarn::test {
namespace {

using namespace design;

bool isRed(const QColor& c)
{
    return c.red() > 120 && c.green() < c.red() / 2 && c.blue() < c.red() / 2;
}

bool isWhite(const QColor& c)
{
    return c.red() > 150 && c.green() > 150 && c.blue() > 150;
}

class TexturedModel : public HarbourFixture {
protected:
    // Whether a pixel of the frame near the view's pixel has the colour.
    bool showsAround(const QImage& frame, const QPoint& pixel, bool (*has)(const QColor&)) const
    {
        for (int y = pixel.y() - 20; y <= pixel.y() + 20; ++y)
            for (int x = pixel.x() - 20; x <= pixel.x() + 20; ++x)
                if (has(frame.pixelColor(m_View->mapTo(m_View->window(), QPoint(x, y)))))
                    return true;
        return false;
    }

    // Imports the file through the panel's model import and answers its row.
    const ResourceItem* importModel(ResourceMaterialWidget& panel, const QString& file)
    {
        auto* tabs = panel.findChild<QTabWidget*>("pResourceTabWidget");
        tabs->setCurrentIndex(2);
        m_Dialogs.answerFileDialogs({file});
        for (QAction* entry : panel.findChild<QToolButton*>("pImportBtn")->menu()->actions())
            if (entry->text() == "Import Resource")
                entry->trigger();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        auto* browser = qobject_cast<ResourceEditView*>(tabs->currentWidget());
        for (const ResourceItem* group : browser->resourceModel()->rootItem()->childrenList())
            for (const ResourceItem* child : group->childrenList())
                if (object(child->selfID())[RESOURCE_NODE_KIND].AsUint32() == MESH_RESOURCE)
                    return child;
        return nullptr;
    }

    TestFolder m_Files;
};

TEST_F(TexturedModel, TheTextureShowsInTheViewsAndASavedDiffuseColourChangesTheFrame)
{
    const QString workingBefore = QDir::currentPath();
    QDir::setCurrent(programFolder()); // icons and pictures are read relative to it
    showView();
    loadHarbour();
    const std::string fbx = m_Files / "Chest.fbx";
    ASSERT_TRUE(FbxFixture().AddBox("Chest", 2.0f, {1, 1, 1}).WithEmbeddedTexture(CheckerPng(128, 128)).Write(fbx));

    ResourceMaterialWidget panel;
    panel.resize(760, 420);
    panel.show();
    Q_EMIT MessageHandler::getInstance()->openProjectComplete();
    const ResourceItem* row = importModel(panel, QString::fromStdString(fbx));
    ASSERT_NE(row, nullptr);
    const unsigned int photoGroup = row->resourceGroupID();

    Q_EMIT MessageHandler::getInstance()->resourceItemSelectChanged(photoGroup, MESH_RESOURCE, row->selfID());
    panel.findChild<QPushButton*>("pPropertyBtn")->click();
    auto* table = panel.findChild<QTableWidget*>("pMaterialInfoTabWidget");
    auto* diffuse = qobject_cast<SelectValueWidget*>(table->cellWidget(1, 1));
    EXPECT_TRUE(diffuse->isChecked()) << "the model's diffuse colour is read";
    processEvents();
    screenshot(panel, "material-editor");

    // Placed in the world editor view as a drag from the browser places it.
    const QPoint dropPixel(160, 130);
    const QPoint global = m_View->mapToGlobal(dropPixel);
    Q_EMIT MessageHandler::getInstance()->dropResourceIntoEditor(photoGroup, MESH_RESOURCE, global.x(), global.y());
    ASSERT_TRUE(general().isDraggingEntity());
    QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, dropPixel);
    const unsigned int chest = sceneEntities().back();
    processEvents();
    const QPoint shown = pixelOf(entityOf(chest));
    ASSERT_NE(shown, QPoint(-1, -1));
    const QImage textured = screenshot("fbx-textured-model");
    // The checker's red and white squares both show on the box.
    EXPECT_TRUE(showsAround(textured, shown, isRed) && showsAround(textured, shown, isWhite))
        << "the checker texture is drawn";

    // Blue diffuse light: the red squares go dark, the white ones blue.
    diffuse->setValue(true, QColor(0, 0, 255));
    panel.findChild<QPushButton*>("pSaveBtn")->click();
    m_View->update();
    processEvents();
    const QImage edited = screenshot("fbx-textured-model-edited");
    EXPECT_FALSE(showsAround(edited, shown, isRed)) << "the saved material shows at once";
    EXPECT_FALSE(showsAround(edited, shown, isWhite));
    QDir::setCurrent(workingBefore);
}

} // namespace
} // namespace ns_zarn::test
