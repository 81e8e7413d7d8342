// The main window closed while a model import is under way, its conversion held where
// its file is read and nothing of it is stored: the close asks the import to stop at
// that safe point and saves only once it has ended. The import stores nothing and tells
// nothing, and the project is saved whole. Both closes: the window's own, and the one a
// signal to end starts for nobody there (unattended).
#include "HeldConversion.h"
#include "ShippedProjectFixture.h"
#include "messagehandler/messagehandler.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "utilsmodule/editorengine.h"
#include "utilsmodule/modelimports.h"

#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <string>

namespace ns_zarn {
namespace {

class ModelImportClose : public test::ShippedProjectFixture {
protected:
    void TearDown() override
    {
        delete qApp->findChild<QTimer*>("lumoraQuitTimer"); // this test program goes on
        ShippedProjectFixture::TearDown();
    }

    // The project's documents as they are on the disk.
    static std::map<QString, std::string> Documents(const QString& project)
    {
        std::map<QString, std::string> documents;
        const QDir folder(project + "/json");
        for (const QString& name : folder.entryList({"*.json"}, QDir::Files))
            documents[name] = test::ReadWholeFile(folder.filePath(name).toStdString());
        return documents;
    }

    // Every entity of the scene deleted, as Ctrl+A and Delete do: work the save writes.
    void ChangeTheScene()
    {
        Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
        action("actionSelect_All_Resource")->trigger();
        action("actionDelete")->trigger();
    }

    // The resource panel's Import Resource, the model chosen.
    void ImportModel()
    {
        auto* panel = m_Window->findChild<ResourceMaterialWidget*>();
        ASSERT_NE(panel, nullptr);
        panel->findChild<QTabWidget*>("pResourceTabWidget")->setCurrentIndex(2);
        m_Dialogs.answerFileDialogs({QString::fromStdString(m_Models / "Barrel.fbx")});
        for (QAction* entry : panel->findChild<QToolButton*>("pImportBtn")->menu()->actions())
            if (entry->text() == "Import Resource")
                entry->trigger();
    }

    // Runs the close from the event loop, as a click or a signal's arrival does, until
    // the window is closed (or the bound passed).
    void Close(const std::function<void()>& close)
    {
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            if (!m_Window->isVisible())
                loop.quit();
        });
        look.start(10);
        QTimer::singleShot(0, m_Window.get(), close);
        QTimer::singleShot(test::HeldConversion::BOUND_MS, &loop, &QEventLoop::quit);
        loop.exec();
    }

    test::TestFolder m_Models;
};

TEST_F(ModelImportClose, TheCloseStopsTheImportAtItsSafePointAndSavesOnceItHasEnded)
{
    const struct {
        const char* what;
        std::function<void(VeltaneSandBoxWidget&)> close;
    } closes[] = {
        {"the window's close", [](VeltaneSandBoxWidget& window) { window.close(); }},
        {"the close of a signal to end", [](VeltaneSandBoxWidget& window) { window.quitUnattended(); }},
    };
    int project = 0;
    for (const auto& c : closes) {
        SCOPED_TRACE(c.what);
        createWindow();
        const QString folder = OpenHarbourCopy("Harbour" + std::to_string(++project), nullptr);
        ASSERT_FALSE(folder.isEmpty());
        m_Window->show();
        ChangeTheScene();
        const std::map<QString, std::string> before = Documents(folder);
        std::map<QString, std::string> atTheStop;
        test::HeldConversion held([&] { atTheStop = Documents(folder); });
        EditorEngine::current()->convertManager()->AddConvertor(held.Convertor(), "fbx");
        m_Dialogs.m_Messages.clear();
        ASSERT_NO_FATAL_FAILURE(ImportModel());
        ASSERT_TRUE(held.WaitUntilHeld());

        Close([&] { c.close(*m_Window); });
        EXPECT_FALSE(m_Window->isVisible()) << "the window stayed";
        EXPECT_TRUE(held.SawStop()) << "the import was not asked to stop";
        EXPECT_TRUE(atTheStop == before) << "the project was saved while the import changed the resources";
        EXPECT_TRUE(Documents(folder) != before) << "the change was not saved";
        EXPECT_EQ(held.Made(), ConvertManager::INVALID_ID) << "the stopped import stored something";
        EXPECT_FALSE(ModelImports::underWay());
        EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join("\n").toStdString();
        delete qApp->findChild<QTimer*>("lumoraQuitTimer");
    }
}

} // namespace
} // namespace ns_zarn
