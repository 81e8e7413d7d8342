// A value typed into the property page without Return is taken by every way the main window writes or hands on the
// work.
#include "PropertyFrameInput.h"
#include "RecordingPrograms.h"
#include "ShippedProjectFixture.h"
#include "app/edittoolresource.h"
#include "messagehandler/messagehandler.h"
#include "propertyframe/entitypropertyeditor.h"
#include "worldeditor/generalimpliment.h"
#include "worldeditor/worldeditor.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace ns_zarn::test {
namespace {

// The crate's object id: the key of its record in json/3.json and the id the entity list is told
// about.
constexpr unsigned int CRATE = 100003;

// The main window on a copy of the Harbour sample, its crate chosen and its page in
// front, with recording stand-ins for the game player and the packer.
class TypedValue : public ShippedProjectFixture {
protected:
    void SetUp() override
    {
        ShippedProjectFixture::SetUp();
        // The Game Packer way below starts this recording program instead of a real packer, and
        // waits for it to end.
        InstallRecordingProgram(m_Stage.path(), GamePrograms::GAME_PACKER);
        m_Window->resize(1280, 800);
        m_Window->show();
        // Ctrl+S and Ctrl+R are shortcuts, which Qt delivers only to the active window, so the
        // window must be active before the keys are sent.
        QApplication::setActiveWindow(m_Window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_Window.get()));
        m_Folder = OpenHarbourCopy();
        ASSERT_FALSE(m_Folder.isEmpty());
        processEvents();
        chooseTheCrate();
    }
    void TearDown() override
    {
        // The Quit way leaves a timer of this name on the application; deleting it keeps the test
        // program running for the tests after this one.
        delete qApp->findChild<QTimer*>("lumoraQuitTimer"); // this test program goes on
        ShippedProjectFixture::TearDown();
    }

    // The crate chosen in the entity list, and the dock's "Edit Tool" tab in front.
    void chooseTheCrate()
    {
        auto* view = m_Window->findChild<WorldEditor*>();
        ASSERT_NE(view, nullptr);
        // Announced on the bus the way the entity list announces a choice, with the crate's entity
        // and its id.
        Q_EMIT MessageHandler::getInstance()->selectedInEntityList(
            {view->generalImpliment()->entityObjects().entityOf(CRATE)}, CRATE);
        EditToolResource& tool = dock();
        // Walks up from the dock and, in every tab widget on the way, brings forward the tab that
        // holds it, so the property page can take keys.
        for (QWidget* up = &tool; up != nullptr; up = up->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(up))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(&tool))
                        tabs->setCurrentIndex(i);
        processEvents();
    }
    EditToolResource& dock() const { return *m_Window->findChild<EditToolResource*>(); }
    QDoubleSpinBox& positionX() const
    {
        // Looked up on each call, since the page in front can be another one after Open Project
        // builds it again.
        return *dock().propertyFrame()->currentWidget()->findChild<QDoubleSpinBox*>("pPos_XSpinBox");
    }
    double savedX() const
    {
        // Reading fails as 0.0, which never equals a typed value below, so a missing save shows as
        // a failed comparison.
        QFile file(m_Folder + "/json/3.json");
        if (!file.open(QIODevice::ReadOnly))
            return 0.0;
        const QJsonObject crate =
            QJsonDocument::fromJson(file.readAll()).object().value(QString::number(CRATE)).toObject();
        // The first element of the array under "2012" in the crate's propertyData is compared with
        // the X field.
        return crate.value("propertyData").toObject().value("2012").toArray().at(0).toDouble();
    }

    QString m_Folder;
};

TEST_F(TypedValue, EveryWayTheWorkIsWrittenTakesTheValueThePageShows)
{
    // The sample starts at -2, so each typed value below differs from what is already saved.
    ASSERT_EQ(savedX(), -2.0);
    const auto keys = [this](Qt::Key key) {
        return [this, key] { QTest::keyClick(m_Window.get(), key, Qt::ControlModifier); };
    };
    // Each way has a trace label, the text typed without Return, and the action that must take the
    // value.
    const struct {
        const char* way;
        const char* typed;
        std::function<void()> take;
    } ways[] = {
        {"Save (Ctrl+S)", "8", keys(Qt::Key_S)},
        {"Test Play (Ctrl+R)", "9", keys(Qt::Key_R)},
        {"Game Packer, saved first", "10",
         [this] {
             // The packer asks for a folder and whether to save first; Yes saves, which is what
             // the comparison then reads.
             m_Dialogs.answerFileDialog(QString::fromStdString(m_Projects / "packages"));
             m_Dialogs.answerQuestion(QMessageBox::Yes);
             action("actionGame_Packer")->trigger();
             EXPECT_TRUE(WaitForTheProgramsEnd(GamePrograms::GAME_PACKER_PROCESS));
         }},
        {"Open Project, leaving it", "11",
         [this] {
             // The same project is opened again, so the crate is chosen once more for the next
             // way's typing.
             m_Dialogs.answerFileDialog(m_Folder + "/Harbour.qelproj");
             action("actionOpen")->trigger();
             processEvents();
             chooseTheCrate();
         }},
        {"Quit", "12", [this] { action("actionQuit")->trigger(); }},
    };
    // Order matters: Quit must come last because it hides the window, and each value differs from
    // the last (8 to 12), so a stale value fails.
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        ASSERT_NO_FATAL_FAILURE(TypeIntoFrameField(dock(), positionX(), w.typed));
        w.take();
        // For example, after Ctrl+S with "8" typed, json/3.json must hold 8.0 for the crate.
        EXPECT_EQ(savedX(), QString(w.typed).toDouble());
        EXPECT_EQ(positionX().value(), QString(w.typed).toDouble()) << "the page shows what was written";
    }
    EXPECT_FALSE(m_Window->isVisible()) << "quit";
    // Save, Test Play, Open Project and Quit ask nothing; the packer's question is the only one.
    EXPECT_TRUE(m_Dialogs.m_Questions.size() == 1) << "only the packer asked";
}

} // namespace
} // namespace ns_zarn::test
