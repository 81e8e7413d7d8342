// Selecting entities of the Harbour scene with real picking: clicks, Ctrl clicks, bands, modifier presses, lists, all.
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"

#include <QSignalSpy>
#include <QTest>

namespace ns_zarn::test {
namespace {

// The bus's selection signals in the order they arrive, as "name:argument".
class SelectionLog : public QObject {
public:
    // The bus connections use the log as context, so they end when the log is destroyed. Tests
    // create the log after setup steps so those steps' signals are left out.
    SelectionLog()
    {
        MessageHandler* bus = MessageHandler::getInstance();
        connect(bus, &MessageHandler::entitySelectedInSceneEditor, this,
                [this](const QList<unsigned int>& ids, unsigned int objectId) {
                    // The object argument is logged as a number; with two or more selected the
                    // tests expect NONE there.
                    m_Lines << QStringLiteral("selected:%1:%2").arg(ids.size()).arg(objectId);
                });
        connect(bus, &MessageHandler::clearEntitySeletion, this, [this] { m_Lines << QStringLiteral("cleared"); });
        connect(bus, &MessageHandler::updateStatusBar, this,
                [this](const QString& text) { m_Lines << QStringLiteral("status:") + text; });
    }
    // Returns the lines since the last take and empties the list, so each check sees only what the
    // latest gesture caused.
    QStringList take()
    {
        QStringList lines = m_Lines;
        m_Lines.clear();
        return lines;
    }

private:
    QStringList m_Lines;
};

class Selection : public HarbourFixture {
protected:
    // The view is shown and the scene loaded before any pixel is located, since picking samples
    // the rendered view. The pixels are found once per test.
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
        m_Crate = entityOf(CRATE);
        m_Trigger = entityOf(TRIGGER);
        m_CratePixel = pixelOf(m_Crate);
        m_TriggerPixel = pixelOf(m_Trigger);
        m_Empty = emptyPixel();
        // An assertion failing in SetUp stops the test before its body runs.
        ASSERT_NE(m_CratePixel.x(), -1) << "the crate shows in the view";
        ASSERT_NE(m_TriggerPixel.x(), -1) << "the trigger shows in the view";
        ASSERT_NE(m_Empty.x(), -1) << "the view shows empty space";
    }

    // The graphics root's own selection, compared with the editor's list to check that both agree.
    std::vector<uint32_t> viewSelection() const { return graphics().GetSelection(); }

    unsigned int m_Crate = 0;
    unsigned int m_Trigger = 0;
    QPoint m_CratePixel;
    QPoint m_TriggerPixel;
    QPoint m_Empty;
};

TEST_F(Selection, AClickSelectsAndAClickOnEmptySpaceClearsOnce)
{
    SelectionLog log;
    leftClick(m_CratePixel);
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{m_Crate});
    EXPECT_EQ(general().axisEntityId(), m_Crate);
    EXPECT_TRUE(graphics().IsObjectAxisShown());
    const QString info = QStringLiteral("status:Mesh  Crate");
    const QStringList afterCrate = log.take();
    // A click on the crate gives two lines: the selection, then a status text that starts with the
    // crate's kind and name.
    ASSERT_EQ(afterCrate.size(), 2) << afterCrate.join(" | ").toStdString();
    EXPECT_EQ(afterCrate.at(0), QStringLiteral("selected:1:%1").arg(CRATE));
    EXPECT_TRUE(afterCrate.at(1).startsWith(info)) << afterCrate.at(1).toStdString();
    EXPECT_TRUE(object(CRATE).HaveProperty(design::ENTITY_RUNTIME_PHYSICS));

    leftClick(m_Empty);
    EXPECT_TRUE(general().selectedEntities().isEmpty());
    EXPECT_TRUE(viewSelection().empty());
    // The first empty click clears once and then sets the status to empty twice.
    EXPECT_EQ(log.take(), (QStringList{"cleared", "status:", "status:"}));
    leftClick(m_Empty);
    // With nothing selected, a second empty click only resets the status.
    EXPECT_EQ(log.take(), QStringList{"status:"}) << "nothing left to clear";
    EXPECT_EQ(undoPackages(), 0u) << "selecting records nothing";
}

TEST_F(Selection, CtrlClickAddsAndNeverListsAnEntityTwice)
{
    leftClick(m_CratePixel);
    holdKey(Qt::Key_Control);
    // The log is made after the first click and the Ctrl press, so its first line belongs to the
    // Ctrl click.
    SelectionLog log;
    leftClick(m_TriggerPixel);
    EXPECT_EQ(general().selectedEntities(), (QList<quint32>{m_Crate, m_Trigger}));
    EXPECT_EQ(log.take().front(), QStringLiteral("selected:2:%1").arg(design::NONE)) << "no object for two";
    // A Ctrl click on an entity already selected leaves the list as it is; it does not toggle it
    // off.
    leftClick(m_TriggerPixel);
    EXPECT_EQ(general().selectedEntities(), (QList<quint32>{m_Crate, m_Trigger}));
    EXPECT_EQ(viewSelection().size(), 2u) << "the view's selection agrees with the list";
    letGoKey(Qt::Key_Control);
    leftClick(m_TriggerPixel);
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{m_Trigger}) << "a plain click replaces";
}

TEST_F(Selection, ABandSelectsWhatItHoldsAndACtrlBandAdds)
{
    QSignalSpy selected(MessageHandler::getInstance(), &MessageHandler::entitySelectedInSceneEditor);
    // The band is a 24-pixel square around the crate. The checks use contains, because the band
    // may also catch other entities.
    const QPoint corner(m_CratePixel.x() - 12, m_CratePixel.y() - 12);
    const QPoint opposite(m_CratePixel.x() + 12, m_CratePixel.y() + 12);
    leftDrag(corner, opposite);
    EXPECT_TRUE(general().selectedEntities().contains(m_Crate));
    EXPECT_EQ(selected.count(), 1);
    const int afterBand = general().selectedEntities().size();

    holdKey(Qt::Key_Control);
    leftDrag(QPoint(m_TriggerPixel.x() - 10, m_TriggerPixel.y() - 10),
             QPoint(m_TriggerPixel.x() + 10, m_TriggerPixel.y() + 10));
    letGoKey(Qt::Key_Control);
    EXPECT_TRUE(general().selectedEntities().contains(m_Crate)) << "Ctrl keeps";
    EXPECT_TRUE(general().selectedEntities().contains(m_Trigger));
    // afterBand shows that the Ctrl band added to the selection rather than replacing it.
    EXPECT_GT(general().selectedEntities().size(), afterBand);
}

TEST_F(Selection, AModifierPressPicksOnlyIntoAnEmptySelection)
{
    // The same steps run for Shift and then Alt, each starting from a cleared selection.
    for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Alt}) {
        SCOPED_TRACE(key);
        Q_EMIT MessageHandler::getInstance()->clearSelectedInScene();
        holdKey(key);
        SelectionLog log;
        // With the selection empty, the press alone picks the crate, before any release.
        QTest::mousePress(m_View, Qt::LeftButton, Qt::NoModifier, m_CratePixel);
        EXPECT_EQ(general().selectedEntities(), QList<quint32>{m_Crate});
        EXPECT_TRUE(log.take().contains("status:sTest"));
        QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, m_CratePixel);
        // With a selection the modifier press and release change nothing.
        leftClick(m_TriggerPixel);
        EXPECT_EQ(general().selectedEntities(), QList<quint32>{m_Crate});
        letGoKey(key);
    }
}

// Two entities are selected in move mode, and the Y handle is found by its info text.
TEST_F(Selection, APressOnAGizmoHandleRemembersItsAxisOnly)
{
    leftClick(m_CratePixel);
    m_View->switchToMoveMode();
    processEvents();
    holdKey(Qt::Key_Control);
    leftClick(m_TriggerPixel);
    letGoKey(Qt::Key_Control);
    m_View->update();
    screenshot("selection_with_gizmo");
    const QPoint handle = pixelWithInfo("AXIS_Y");
    ASSERT_NE(handle.x(), -1) << "the move gizmo shows its Y handle";
    QTest::mousePress(m_View, Qt::LeftButton, Qt::NoModifier, handle);
    // The press remembers the handle's axis; the release clears it.
    EXPECT_EQ(general().pickedAxis(), QStringLiteral("AXIS_Y"));
    QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, handle);
    EXPECT_TRUE(general().pickedAxis().isEmpty()) << "cleared after the drag";

    // Called directly: a pixel whose info is not an axis clears the remembered axis.
    general().pickAxis(handle);
    general().pickAxis(m_CratePixel);
    EXPECT_TRUE(general().pickedAxis().isEmpty()) << "any other info text clears it";
}

TEST_F(Selection, ListSelectionAndSelectAll)
{
    QSignalSpy selected(MessageHandler::getInstance(), &MessageHandler::entitySelectedInSceneEditor);
    // A selection coming from the entity list sets the editor's list in the given order without
    // echoing a selection signal.
    Q_EMIT MessageHandler::getInstance()->selectedInEntityList({m_Trigger, m_Crate}, 0);
    EXPECT_EQ(general().selectedEntities(), (QList<quint32>{m_Trigger, m_Crate}));
    EXPECT_EQ(selected.count(), 0) << "the list knows what it chose";

    Q_EMIT MessageHandler::getInstance()->selectAllEntity();
    QList<quint32> expected;
    // Select all gives the scene's listed entities in list order, followed by the three way
    // points.
    for (unsigned int id : sceneEntities())
        expected.append(entityOf(id));
    for (unsigned int wayPoint : {100011u, 100012u, 100013u})
        expected.append(entityOf(wayPoint));
    EXPECT_EQ(general().selectedEntities(), expected);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(1).toUInt(), design::NONE);
}

// Focus leaving the view while keys and a button are held must reset the editor's Shift and Ctrl
// flags.
TEST_F(Selection, LosingFocusForgetsKeysAndButtons)
{
    holdKey(Qt::Key_Shift);
    holdKey(Qt::Key_Control);
    QTest::mousePress(m_View, Qt::LeftButton, Qt::NoModifier, m_Empty);
    // The event is sent directly rather than by changing the real focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(m_View, &out);
    EXPECT_FALSE(general().isShiftKeyPressed());
    EXPECT_FALSE(general().isCtrlKeyPressed());
}

} // namespace
} // namespace ns_zarn::test
