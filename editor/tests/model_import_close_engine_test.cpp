// The main window closed while a model import is under way, its conversion held either
// while it reads its file or at its store: the close asks the import to stop. One held
// in its read touches nothing the save writes: the close saves at once, while the read
// is still held, and the import then stores nothing. One held at its store is let finish
// it, and the close saves only once it has: the project and the resources are saved
// whole either way, and nothing is told. Both closes: the window's own, and the one a
// signal to end starts for nobody there (unattended).
#include "HeldConversion.h"
#include "ShippedProjectFixture.h"
#include "messagehandler/messagehandler.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "utilsmodule/editorengine.h"
#include "utilsmodule/modelimports.h"
#include "utilsmodule/resourceconvertthread.h"

#include <QDir>
#include <QEventLoop>
#include <QList>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <string>

namespace ns_zarn {
namespace {

// Takes an import's results as a panel does, running a look when a file's come.
class ResultsReceiver : public QObject {
    Q_OBJECT

public:
    explicit ResultsReceiver(std::function<void()> look) : m_Look(std::move(look)) {}

    Q_INVOKABLE void fbxResourceConvertComplete(const QList<quint32>& /*photoGroups*/) { m_Look(); }
    Q_INVOKABLE void allFbxResourceConvertComplete() {}

private:
    std::function<void()> m_Look;
};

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

    // Runs the close at once, before the event loop takes what the import posted, and
    // then the loop until the window is closed (or the bound passed). The conversion held
    // is let go once it was asked to stop, as the event loop runs next: in the close's
    // waits, or after the close.
    void Close(const std::function<void()>& close, test::HeldConversion& held)
    {
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            if (held.StopAsked())
                held.LetGo();
            if (!m_Window->isVisible())
                loop.quit();
        });
        look.start(10);
        QTimer::singleShot(test::HeldConversion::BOUND_MS, &loop, &QEventLoop::quit);
        close();
        loop.exec();
    }

    test::TestFolder m_Models;
};

TEST_F(ModelImportClose, TheCloseSavesWhileTheImportReadsAndAfterItStores)
{
    const struct {
        const char* what;
        std::function<void(VeltaneSandBoxWidget&)> close;
    } closes[] = {
        {"the window's close", [](VeltaneSandBoxWidget& window) { window.close(); }},
        {"the close of a signal to end", [](VeltaneSandBoxWidget& window) { window.quitUnattended(); }},
    };
    const struct {
        const char* what;
        test::HeldConversion::At at;
        bool savedWhileHeld;
        bool stored;
    } imports[] = {
        {"held in its read", test::HeldConversion::At::READING, true, false},
        {"held at its store", test::HeldConversion::At::STORING, false, true},
    };
    int project = 0;
    for (const auto& c : closes) {
        for (const auto& i : imports) {
            SCOPED_TRACE(std::string(c.what) + ", the import " + i.what);
            createWindow();
            const QString folder = OpenHarbourCopy("Harbour" + std::to_string(++project), nullptr);
            ASSERT_FALSE(folder.isEmpty());
            m_Window->show();
            ChangeTheScene();
            const std::map<QString, std::string> before = Documents(folder);
            std::map<QString, std::string> whenLetGo;
            test::HeldConversion held(i.at, [&] { whenLetGo = Documents(folder); });
            EditorEngine::current()->convertManager()->AddConvertor(held.Convertor(), "fbx");
            m_Dialogs.m_Messages.clear();
            ASSERT_NO_FATAL_FAILURE(ImportModel());
            ASSERT_TRUE(held.WaitUntilHeld());

            Close([&] { c.close(*m_Window); }, held);
            EXPECT_FALSE(m_Window->isVisible()) << "the window stayed";
            EXPECT_TRUE(held.SawStop()) << "the import was not asked to stop";
            EXPECT_EQ(whenLetGo != before, i.savedWhileHeld)
                << (i.savedWhileHeld ? "the close waited for the import's read before it saved"
                                     : "the close saved while the import stored");
            EXPECT_TRUE(Documents(folder) != before) << "the change was not saved";
            EXPECT_EQ(held.Made() != ConvertManager::INVALID_ID, i.stored)
                << (i.stored ? "the store under way was cut short" : "the stopped import stored something");
            EXPECT_FALSE(ModelImports::underWay());
            EXPECT_TRUE(m_Dialogs.m_Messages.isEmpty()) << m_Dialogs.m_Messages.join("\n").toStdString();
            delete qApp->findChild<QTimer*>("lumoraQuitTimer");
        }
    }
}

// A file of the import stored before the close, whose results the window has not taken
// yet, the next file held in its read: the store lasts until the window has them, so
// the close takes them before it saves (a panel files the models it is given, which the
// save writes), and does not wait for the read.
TEST_F(ModelImportClose, TheResultsOfAFileStoredBeforeTheCloseAreTakenBeforeItSaves)
{
    createWindow();
    const QString folder = OpenHarbourCopy();
    ASSERT_FALSE(folder.isEmpty());
    m_Window->show();
    ChangeTheScene();
    const std::map<QString, std::string> before = Documents(folder);
    test::HeldConversion stored(test::HeldConversion::At::STORING);
    stored.LetGo(); // before it comes there: it stores at once
    test::HeldConversion reading(test::HeldConversion::At::READING);
    ConvertManager& convert = *EditorEngine::current()->convertManager();
    convert.AddConvertor(stored.Convertor(), "fbx");
    convert.AddConvertor(reading.Convertor(), "held");
    std::map<QString, std::string> whenTaken;
    ResultsReceiver receiver([&] { whenTaken = Documents(folder); });
    auto* job = new FbxResourceConvertThread(&receiver);
    job->setFileList({"stored.fbx", "read.held"});
    ModelImports::start(job);
    // The window takes no event meanwhile: the first file's results wait for it.
    ASSERT_TRUE(reading.WaitUntilHeld());
    ASSERT_NE(stored.Made(), ConvertManager::INVALID_ID);

    Close([&] { m_Window->close(); }, reading);
    EXPECT_FALSE(m_Window->isVisible()) << "the window stayed";
    ASSERT_FALSE(whenTaken.empty()) << "the window never took the stored file's results";
    EXPECT_TRUE(whenTaken == before) << "the close saved before the window took the stored file's results";
    EXPECT_TRUE(Documents(folder) != before) << "the change was not saved";
    EXPECT_TRUE(reading.SawStop());
    EXPECT_EQ(reading.Made(), ConvertManager::INVALID_ID) << "the import stored the file it read after the stop";
    EXPECT_FALSE(ModelImports::underWay());
}

} // namespace
} // namespace ns_zarn

#include "model_import_close_engine_test.moc"
