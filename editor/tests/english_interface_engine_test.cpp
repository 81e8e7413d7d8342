// The built translations: the English one gives the editor's misspelt and unidiomatic
// source texts their English, and in either language every window of the editor says
// what it is, never the name of the form it was drawn in.
#include "BootstrapFixture.h"
#include "app/veltanesandboxwidget.h"
#include "scenedock/createbattlescenedialog.h"
#include "particleeditor/createparticlesystemwizarddialg.h"
#include "app/edittoolresource.h"
#include "effecteditor/effectsystemdialog.h"
#include "resourcepanel/inputparamdatadialog.h"
#include "resourcepanel/mediaplayer.h"
#include "scenedock/newsceneeditordialog.h"
#include "particleeditor/particlesystemeditdialog.h"
#include "entitypanel/resourcemanagewidget.h"
#include "roleimport/roleimporteditor.h"
#include "scenedock/sceneparametereditordialog.h"
#include "toolpanels/skyboxsettingsdialog.h"
#include "databaseeditor/databaseeditor.h"
#include "resourcemanager/materialmanagerdialog.h"
#include "worldeditor/createwalldialog.h"
#include "worldeditor/triggerrelatedobjectselectwidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

namespace ns_zarn {
namespace {

// Both tests share one QTranslator. TearDown removes it from the application before the base
// fixture tears down, so no installed translator is left pointing at m_Translator once the fixture
// is destroyed.
class Translations : public test::BootstrapFixture {
protected:
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_Translator);
        BootstrapFixture::TearDown();
    }
    // Loads LUMORA_TRANSLATION_FOLDER "/VeltaneSandBox_" + language + ".qm", so "en" gives
    // VeltaneSandBox_en.qm, then installs it. A failed load is a fatal failure, but ASSERT_TRUE
    // only returns from install, so the calling test goes on running without that translation.
    void install(const char* language)
    {
        ASSERT_TRUE(m_Translator.load(QStringLiteral(LUMORA_TRANSLATION_FOLDER "/VeltaneSandBox_") + language + ".qm"));
        QCoreApplication::installTranslator(&m_Translator);
    }

    // The same translator is reloaded for each language, so it must be removed before each new
    // load.
    QTranslator m_Translator;
};

TEST_F(Translations, TheEnglishInterfaceReadsAsEnglish)
{
    install("en");
    // One row of the lookup table. The context is the translation context, often the class name
    // with its namespace. The comment is the disambiguation text, and nullptr means none.
    struct Text {
        const char* context;
        const char* source;
        const char* comment;
        const char* english;
    };
    // Each row is looked up by context, source and comment together. The two "New Game Project"
    // rows share a context and differ only in their comment: nullptr gives "New Game Project", and
    // the comment gives "Open Game Project".
    for (const Text& text : {
             Text{"IndoorSceneEditorDialog", "Lenght of Side:", nullptr, "Length of Side:"},
             Text{"IndoorSceneEditorDialog", "Terrian Settings", nullptr, "Terrain Settings"},
             Text{"ns_zarn::MaterialManagerDialog", "OutdoorTerrian Material Texture Edit", nullptr,
                  "Terrain Textures"},
             Text{"ns_zarn::OutdoorEditorWidget", "Outdoor Eidtor", nullptr, "Outdoor Tools"},
             Text{"ns_zarn::CreateParticleSystemWizardDialg", "The parctilce system name can not empty.", nullptr,
                  "The particle system needs a name."},
             Text{"ns_zarn::IndoorEditorAction", "Set Wall Title Size: %1", nullptr, "Set Wall Tile Size: %1"},
             Text{"ns_zarn::ProjectManager", "New Game Project", nullptr, "New Game Project"},
             Text{"ns_zarn::ProjectManager", "New Game Project", "the caption of the dialog that opens a project",
                  "Open Game Project"},
             Text{"ns_zarn::MaterialPropertyTable", "   法线贴图", nullptr, "   Normal Map"},
         }) {
        // Naming the source text in the trace shows which row failed.
        SCOPED_TRACE(text.source);
        // Both sides are compared as std::string, so gtest prints the expected and actual texts
        // readably.
        EXPECT_EQ(QCoreApplication::translate(text.context, text.source, text.comment).toStdString(), text.english);
    }

    // The forms and panels as they are built.
    VeltaneSandBoxWidget window(nullptr);
    // Finds an action in the built window by its object name and returns the text it was given
    // when the window was built under the installed translator.
    const auto actionText = [&window](const char* name) {
        return window.findChild<QAction*>(name)->text().toStdString();
    };
    // The object names stand as they are. Only the translated texts are checked.
    EXPECT_EQ(actionText("actionCancel"), "Undo");
    EXPECT_EQ(actionText("actionRetracement"), "Redo");
    EXPECT_EQ(actionText("actionNewIndoorScene"), "New Indoor Scene");
    // The "label" child of the ResourceManageWidget inside the main window.
    EXPECT_EQ(window.findChild<ResourceManageWidget*>()->findChild<QLabel*>("label")->text().toStdString(),
              "Scene Entities");
}

// Every window the editor opens, as the editor makes it.
std::vector<std::function<std::unique_ptr<QWidget>()>> EditorWindows()
{
    // Each window is returned as a factory, so it is built only after the translator for the
    // current language is installed. The unique_ptr destroys it after its title is read.
    return {
        [] { return std::make_unique<CreateBattleSceneDialog>(); },
        [] { return std::make_unique<IndoorSceneEditorDialog>(INDOOR_SCENE_MODE); },
        [] { return std::make_unique<SceneParameterEditorDialog>(INDOOR_SCENE_MODE, 0xFFFFFFFFu); },
        [] { return std::make_unique<SkyBoxSettingsDialog>(); },
        [] { return std::make_unique<CreateParticleSystemWizardDialg>(nullptr); },
        [] { return std::make_unique<ParticleSystemEditDialog>(nullptr); },
        [] { return std::make_unique<EffectSystemDialog>(nullptr); },
        [] { return std::make_unique<RoleImportEditor>(nullptr); },
        [] { return std::make_unique<InputParamDataDialog>(); },
        [] { return std::make_unique<MediaPlayer>(); },
        [] { return std::make_unique<CreateWallDialog>(); },
        [] { return std::make_unique<TriggerRelatedObjectSelectWidget>(nullptr); },
        [] { return std::make_unique<DataBaseEditor>(nullptr); },
    };
}

// Runs twice, first with the English translation and then with zh_CN. Every title collected in a
// pass is checked against the form names.
TEST_F(Translations, NoWindowIsTitledAfterItsForm)
{
    for (const char* language : {"en", "zh_CN"}) {
        SCOPED_TRACE(language);
        // Removes the translator left from the previous pass before reloading it. On the first
        // pass it is not yet installed.
        QCoreApplication::removeTranslator(&m_Translator);
        install(language);
        // An empty title, Qt Designer's default form captions and two Chinese captions all count
        // as untitled. Titles are trimmed before the lookup, so "  Dialog " also fails.
        const QStringList formNames = {
            "", "Dialog", "Form", "MainWindow", "DockWidget", QString::fromUtf8("对话框"), QString::fromUtf8("窗体")};
        QStringList titles;

        VeltaneSandBoxWidget window(nullptr);
        titles << window.windowTitle();
        const QList<QDockWidget*> docks = window.findChildren<QDockWidget*>();
        // The main window is expected to build exactly two dock widgets.
        EXPECT_EQ(docks.size(), 2);
        for (QDockWidget* dock : docks) {
            // Each dock is floated while its title is read and then docked again, so the main
            // window is left as it was built.
            dock->setFloating(true);
            titles << dock->windowTitle();
            dock->setFloating(false);
        }
        EditToolResource tools;
        // Opening the entity property editor for entity 0 creates the floating view whose title is
        // read. It is then hidden again.
        tools.showEntityPropertyEditor(0, QPoint(0, 0));
        titles << tools.floatingView()->windowTitle();
        tools.floatingView()->hide();
        MaterialManagerDialog* textures = MaterialManagerDialog::getInstance();
        // Switches the material dialog through types 0 to 9 and collects the title after each
        // switch, because the title can change with the type.
        for (int type = 0; type < 10; ++type) {
            textures->changeMaterialType(static_cast<MaterialManagerDialog::MaterialType>(type));
            titles << textures->windowTitle();
        }
        // Each window is built fresh and destroyed at the end of its iteration, before the next
        // one is made.
        for (const auto& make : EditorWindows()) {
            const std::unique_ptr<QWidget> shown = make();
            titles << shown->windowTitle();
        }

        // The failure message quotes the title, so an empty or whitespace-only title is visible in
        // the output.
        for (const QString& title : titles)
            EXPECT_FALSE(formNames.contains(title.trimmed())) << '"' << title.toStdString() << '"';
    }
}

} // namespace
} // namespace ns_zarn
