// What every import of a designer's file does with a name that is no regular file (a pipe,
// a link to a device, a folder) and with a picture whose header claims too many pixels:
// it refuses it at once, in a message that names the file and what it is, and waits on
// nothing.
#include "HarbourFixture.h"
#include "LargePictures.h"
#include "WatchedPipe.h"

#include "TestFolder.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/materialmanagerdialog.h"
#include "resourcepanel/resourcematerialwidget.h"
#include "roleimport/partimportsettingswidget.h"
#include "roleimport/roleimporteditor.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace ns_zarn::test {
namespace {

// The longest an import may take to refuse a file here: waiting on a pipe or reading a
// device goes far beyond it.
constexpr int BOUND_MS = 5000;

class ImportFileKinds : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_Panel = std::make_unique<ResourceMaterialWidget>();
        Q_EMIT MessageHandler::getInstance()->openProjectComplete();
        // Harbour predates the texture library: it gets one as a new project would.
        Q_EMIT MessageHandler::getInstance()->createNewProjectComplete();
    }
    void TearDown() override
    {
        // A model import still reading is waited for a bounded time; the case failed then.
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(BOUND_MS)) << "an import is still running";
        m_CharacterDialog.reset();
        m_Panel.reset();
        HarbourFixture::TearDown();
    }

    QTabWidget& tabs() const { return *m_Panel->findChild<QTabWidget*>("pResourceTabWidget"); }
    QAction* importEntry(const QString& text) const
    {
        for (QAction* action : m_Panel->findChild<QToolButton*>("pImportBtn")->menu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    void importThroughPanel(int tab, const QString& entry, const QString& file)
    {
        tabs().setCurrentIndex(tab);
        m_Dialogs.answerFileDialogs({file});
        QAction* action = importEntry(entry);
        ASSERT_NE(action, nullptr) << entry.toStdString();
        action->trigger();
    }
    void importInterfacePicture(const QString& file)
    {
        tabs().setCurrentIndex(1); // "Game UI"
        for (QAction* entry : importEntry("Import Game UI Resource")->menu()->actions()) {
            if (entry->text() == "None") {
                m_Dialogs.answerFileDialogs({file});
                entry->trigger();
            }
        }
    }
    // Into the first component of a new character, the dialog made at the first part.
    void importCharacterPart(const QString& file)
    {
        if (m_CharacterDialog == nullptr) {
            m_CharacterDialog = std::make_unique<RoleImportEditor>(nullptr);
            m_CharacterDialog->showRoleImportEditor(design::NONE);
            auto* name = m_CharacterDialog->findChild<QLineEdit*>("pRoleNameEdit");
            name->setText("Sailor");
            QTest::keyClick(name, Qt::Key_Return);
        }
        auto* row = qobject_cast<PartImportSettingsWidget*>(m_CharacterDialog->partManager()->settingsWidgetAt(0));
        ASSERT_NE(row, nullptr);
        m_Dialogs.answerFileDialogs({file});
        row->findChild<QPushButton*>("pImportBtn")->click();
    }
    void importIntoTextureLibrary(MaterialManagerDialog::MaterialType type, const QString& file)
    {
        MaterialManagerDialog* library = MaterialManagerDialog::getInstance();
        library->changeMaterialType(type);
        m_Dialogs.answerFileDialogs({file});
        library->findChild<QPushButton*>("pAddMaterialBtn")->click();
    }

    // Every import that takes a designer's file: how it is run, and what its message
    // says of a refused file (given the file's path and the reason).
    struct Import {
        const char* what;
        const char* extension;
        std::function<void(const QString&)> run;
        std::function<QString(const QString&, const QString&)> refusal;
    };
    std::vector<Import> imports()
    {
        const auto listed = [](const char* title) {
            return [title](const QString& file, const QString& why) {
                return QString("%1: These files were not imported:\n%2: %3")
                    .arg(title, QDir::toNativeSeparators(file), why);
            };
        };
        const auto library = [](const QString& file, const QString& why) {
            return QString("Warning: The file %1 is not a picture the texture library can take: %2")
                .arg(QFileInfo(file).fileName(), why);
        };
        return {
            {"a model", "fbx", [this](const QString& file) { importThroughPanel(2, "Import Resource", file); },
             listed("Model Import")},
            {"a character part", "fbx", [this](const QString& file) { importCharacterPart(file); },
             listed("Model Import")},
            {"a sound", "wav", [this](const QString& file) { importThroughPanel(3, "Import Audio", file); },
             listed("Audio Import")},
            {"an interface picture", "png", [this](const QString& file) { importInterfacePicture(file); },
             listed("Game UI Resource Import")},
            {"a floor texture", "png",
             [this](const QString& file) { importIntoTextureLibrary(MaterialManagerDialog::Floor, file); }, library},
            {"a terrain layer", "jpg",
             [this](const QString& file) { importIntoTextureLibrary(MaterialManagerDialog::OutdoorTerrian, file); },
             library},
            {"a sky box face", "png",
             [this](const QString& file) { importIntoTextureLibrary(MaterialManagerDialog::SkyBox, file); }, library},
        };
    }

    // Runs the import and waits, a bounded time, for its one message; false when none came.
    bool runAndWaitForMessage(const Import& import, const QString& file)
    {
        const int before = m_Dialogs.m_Messages.size();
        import.run(file);
        return QTest::qWaitFor([&] { return m_Dialogs.m_Messages.size() > before; }, BOUND_MS);
    }

    TestFolder m_Files;
    std::unique_ptr<ResourceMaterialWidget> m_Panel;
    std::unique_ptr<RoleImportEditor> m_CharacterDialog;
};

TEST_F(ImportFileKinds, WhatIsNoRegularFileIsRefusedAtOnceNamedWithWhatItIs)
{
    for (const Import& import : imports()) {
        const QString folder = QString::fromStdString(m_Files / import.what);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString extension = QString::fromLatin1(import.extension);
        const QString pipeFile = folder + "/fifo." + extension;
        // A reader of the pipe is let go at once and noted: nothing waits on it for good.
        const WatchedPipe pipe(pipeFile.toStdString());
        ASSERT_TRUE(pipe.made());
        const QString deviceFile = folder + "/zero." + extension;
        std::filesystem::create_symlink("/dev/zero", deviceFile.toStdString());
        const QString folderFile = folder + "/folder." + extension;
        ASSERT_TRUE(QDir().mkpath(folderFile));
        const struct {
            QString file;
            const char* why;
        } kinds[] = {
            {pipeFile, "it is a pipe, not a regular file"},
            {deviceFile, "it is a device, not a regular file"},
            {folderFile, "it is a folder, not a file"},
        };
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(import.what) + ", " + kind.why);
            if (!runAndWaitForMessage(import, kind.file)) {
                ADD_FAILURE() << "no message within the bound";
                continue;
            }
            EXPECT_EQ(m_Dialogs.m_Messages.last().toStdString(), import.refusal(kind.file, kind.why).toStdString());
        }
        EXPECT_FALSE(pipe.wasOpened()) << import.what;
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(BOUND_MS)) << import.what;
    }
}

TEST_F(ImportFileKinds, APictureWhoseHeaderClaimsTooManyPixelsIsRefusedWithAMessage)
{
    for (const Import& import : imports()) {
        if (QLatin1String(import.extension) != QLatin1String("png"))
            continue;
        SCOPED_TRACE(import.what);
        const QString file = QString::fromStdString(m_Files / import.what) + "-huge.png";
        ASSERT_TRUE(WritePngClaimingSize(file, 60000, 60000));
        if (!runAndWaitForMessage(import, file)) {
            ADD_FAILURE() << "no message within the bound";
            continue;
        }
        EXPECT_EQ(
            m_Dialogs.m_Messages.last().toStdString(),
            import.refusal(file, "the picture is 60000 x 60000 pixels, more than the editor takes (16384 x 16384)")
                .toStdString());
    }
}

} // namespace
} // namespace ns_zarn::test
