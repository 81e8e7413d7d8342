// The resource browser as a user works it: what a press selects and announces, the
// item menus, filing new resources, and dragging a resource towards the scene.
#include "HarbourProject.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "TestFolder.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/resourceeditview.h"
#include "resourcemanager/resourceitem.h"
#include "resourcemanager/resourceitemdelegate.h"
#include "resourcemanager/resourceitemdraggingdialog.h"
#include "resourcemanager/resourcemodel.h"

#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace ns_zarn::test {
namespace {

using namespace design;

// Fixture for clicking through the browser like a user: every test gets a fresh ResourceEditView
// over the Harbour project, sized and shown, because clicks and visualRect need rows that are laid
// out on screen.
class ResourceBrowsing : public HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        // The view has no parent, so m_View is its only owner.
        m_View = std::make_unique<ResourceEditView>(nullptr);
        m_View->resize(320, 240);
        m_View->show();
        // Clicks land by row geometry, so the window must be exposed before any test presses a
        // row.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_View.get()));
    }
    void TearDown() override
    {
        // The view is destroyed first, while the project it reads is still set up.
        m_View.reset();
        HarbourProject::TearDown();
    }

    ResourceModel& model() const { return *m_View->resourceModel(); }
    QModelIndex indexOf(unsigned int record) const { return model().indexOf(model().getItem(record)); }
    // Clicks are sent to the viewport, so this is the row's centre in viewport coordinates.
    QPoint centre(unsigned int record) const { return m_View->visualRect(indexOf(record)).center(); }
    QWidget* viewport() const { return m_View->viewport(); }
    // A mouse move with the left button held, as the event filter sees it.
    void moveWithLeftHeld(const QPoint& at) const
    {
        // The event's own button is none while the held buttons include the left one, as in a real
        // drag move; it goes straight to the viewport so the event filter sees exactly that.
        QMouseEvent move(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(viewport(), &move);
    }
    // Files a static model of the sample's crate into the placeable tab; its record id.
    unsigned int fileCrate()
    {
        // The kind passed here is not the one that ends up in the record; the static-model test
        // below shows the kind that is stored.
        m_View->importNewResource(QList<unsigned int>{CRATE_PHOTO_GROUP}, CHARACTER_RESOURCE);
        const ResourceItem* item = nullptr;
        // Searches two levels, the tab's groups and their children. If several children carry the
        // crate's photo group the last one wins, and if none does the result is NONE.
        for (const ResourceItem* group : model().rootItem()->childrenList())
            for (const ResourceItem* child : group->childrenList())
                if (child->resourceGroupID() == CRATE_PHOTO_GROUP)
                    item = child;
        return item == nullptr ? NONE : item->selfID();
    }

    std::unique_ptr<ResourceEditView> m_View;
};

using Selection = QList<QVariantList>;

// The crate is filed, then the tab is cleared and read again, so its row is built from the stored
// record.
TEST_F(ResourceBrowsing, APressAnnouncesTheChosenResourceByKind)
{
    m_View->readResource(PLACEABLE_TAB);
    const unsigned int crate = fileCrate();
    m_View->clearModel();
    m_View->readResource(PLACEABLE_TAB);
    QSignalSpy chosen(MessageHandler::getInstance(), &MessageHandler::resourceItemSelectChanged);

    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(KEEPER_NODE));
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(crate));
    // (300, 230) lies inside the 320x240 view but below every row, so this press hits no row.
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 230));
    ASSERT_EQ(chosen.count(), 3);
    // The signal carries three values: an id, the row's kind value and the record id. For the
    // character, the record stands in both id places.
    EXPECT_EQ(chosen.at(0), (QVariantList{KEEPER_NODE, 11u, KEEPER_NODE})) << "a character is named by its record";
    EXPECT_EQ(chosen.at(1), (QVariantList{CRATE_PHOTO_GROUP, 12u, crate})) << "a model by its photo group";
    EXPECT_EQ(chosen.at(2), (QVariantList{NONE, NONE, NONE})) << "a press on no row clears the choice";
    // The press on empty space announces NONE everywhere, yet the view's current item stays the
    // crate.
    EXPECT_EQ(m_View->currentItem(), model().getItem(crate)) << "clearing keeps the current item";
}

// With the "Base" filter, picking a row goes through onResourceSelectChanged directly. Only the
// bell produces a signal, and it is the material one; the other record produces nothing.
TEST_F(ResourceBrowsing, TheBaseTabAnnouncesOnlyMaterialLeaves)
{
    m_View->setResourceFilterName("Base");
    m_View->readResource(SOUND_TAB);
    QSignalSpy chosen(MessageHandler::getInstance(), &MessageHandler::resourceItemSelectChanged);
    QSignalSpy material(MessageHandler::getInstance(), &MessageHandler::resourceMaterialIDChanged);
    m_View->onResourceSelectChanged(indexOf(BELL));
    m_View->onResourceSelectChanged(indexOf(200020));
    EXPECT_EQ(chosen.count(), 0);
    ASSERT_EQ(material.count(), 1);
    EXPECT_EQ(material.at(0).at(0).toUInt(), BELL);
}

// Each right click follows a left click on the same row, so the menu opens for the current row.
// The scripted answer then picks an entry by its text.
TEST_F(ResourceBrowsing, TheItemMenuOffersWhatTheKindAllowsAndItsEntriesReachTheBus)
{
    m_View->readResource(PLACEABLE_TAB);
    const unsigned int crate = fileCrate();
    QSignalSpy edits(MessageHandler::getInstance(), &MessageHandler::editResource);
    QSignalSpy plays(MessageHandler::getInstance(), &MessageHandler::playAudio);

    m_Dialogs.answerMenu({"Edit Character"});
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(KEEPER_NODE));
    QTest::mouseClick(viewport(), Qt::RightButton, Qt::NoModifier, centre(KEEPER_NODE));
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(crate));
    QTest::mouseClick(viewport(), Qt::RightButton, Qt::NoModifier, centre(crate));
    m_View->clearModel();
    m_View->readResource(SOUND_TAB);
    m_Dialogs.answerMenu({"Play Audio File"});
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre(BELL));
    QTest::mouseClick(viewport(), Qt::RightButton, Qt::NoModifier, centre(BELL));

    ASSERT_EQ(m_Dialogs.m_MenusShown.size(), 3);
    EXPECT_EQ(m_Dialogs.m_MenusShown[0], (QStringList{"Delete", "Edit Character"}));
    EXPECT_EQ(m_Dialogs.m_MenusShown[1], QStringList{"Delete"});
    EXPECT_EQ(m_Dialogs.m_MenusShown[2], (QStringList{"Delete", "Play Audio File"}));
    ASSERT_EQ(edits.count(), 1);
    // Editing names the character by its record id.
    EXPECT_EQ(edits.at(0).at(0).toUInt(), KEEPER_NODE);
    ASSERT_EQ(plays.count(), 1);
    // Playing names the sound by its resource id, BELL_SOUND, not by its record BELL.
    EXPECT_EQ(plays.at(0).at(0).toUInt(), BELL_SOUND);
}

// Each filing is checked against its stored record: the name is kept verbatim even with "../" or
// "/", the resource id is the one passed, and the icon follows the kind. A character with photo 77
// gets "photo/77.photo".
TEST_F(ResourceBrowsing, FilingMakesTheKindsGroupOnceAndWritesEveryValueOfTheRecord)
{
    m_View->readResource(EFFECT_TAB);
    struct Filing {
        QString name;
        unsigned int resource;
        ENUM_RESOURCE_TYPE kind;
        unsigned int photo;
        std::string icon;
    };
    const Filing filings[] = {
        {"smoke", 5001, PARTICLE_SYSTEM_RESOURCE, NONE, "Model/particlesystemres.png"},
        {"../x", 5002, PARTICLE_SYSTEM_RESOURCE, NONE, "Model/particlesystemres.png"},
        {"a/b", 5003, BOARD_EFFECT_RESOURCE, NONE, "Model/twodimeffect.png"},
        {"hero", 5004, CHARACTER_RESOURCE, 77, "photo/77.photo"},
    };
    QList<unsigned int> groups;
    for (const Filing& filing : filings) {
        SCOPED_TRACE(filing.name.toStdString());
        const int id = m_View->importNewResource(filing.name, filing.resource, filing.kind, filing.photo);
        ASSERT_TRUE(engine().HaveObject(static_cast<unsigned int>(id)));
        const IObject& record = object(static_cast<unsigned int>(id));
        EXPECT_EQ(record[RESOURCE_NODE_NAME].AsString(), filing.name.toStdString()) << "names stay names";
        EXPECT_EQ(record[RESOURCE_ID].AsUint32(), filing.resource) << "not the class default";
        EXPECT_EQ(record[RESOURCE_NODE_KIND].AsUint32(), static_cast<unsigned int>(filing.kind));
        EXPECT_EQ(record[RESOURCE_NODE_ICON].AsString(), filing.icon);
        const unsigned int group = record[RESOURCE_NODE_PARENT].AsUint32();
        // A new record goes into a kind group, and that group hangs directly under the effect tab.
        EXPECT_EQ(object(group)[RESOURCE_NODE_PARENT].AsUint32(), EFFECT_TAB);
        groups << group;
        // The model's tree mirrors the record's parent link, so the row sits under its group's
        // row.
        EXPECT_EQ(model().getItem(static_cast<unsigned int>(id))->parentItem(), model().getItem(group));
    }
    // Both particle systems share one group: the second filing finds the group the first one made.
    EXPECT_EQ(groups[0], groups[1]) << "the particle group is made once";
    EXPECT_EQ(object(groups[0])[RESOURCE_NODE_NAME].AsString(), "Particle System");
    EXPECT_EQ(object(groups[0])[RESOURCE_NODE_KIND].AsUint32(), 2u);
    EXPECT_EQ(object(groups[2])[RESOURCE_NODE_NAME].AsString(), "2DEffect");
    EXPECT_EQ(object(groups[3])[RESOURCE_NODE_NAME].AsString(), "Dynamic Resource");
    // Filing turns data recording off and then back on; this checks that it ends up on again.
    EXPECT_TRUE(engine().IsDataRecording()) << "recording is back on after filing";
}

TEST_F(ResourceBrowsing, ModelsOfOneFileAreFiledAsStaticModelsWhateverKindIsPassed)
{
    m_View->readResource(PLACEABLE_TAB);
    const unsigned int crate = fileCrate();
    ASSERT_NE(crate, NONE);
    // CHARACTER_RESOURCE was passed in fileCrate, yet the record holds the same kind value that
    // the press test announces for the crate.
    EXPECT_EQ(object(crate)[RESOURCE_NODE_KIND].AsUint32(), 12u);
    EXPECT_EQ(object(crate)[RESOURCE_NODE_NAME].AsString(), "Crate");
    EXPECT_EQ(object(crate)[RESOURCE_NODE_PARENT].AsUint32(), 200018u)
        << "filed into the tab's first group of its kind, \"Characters\"";
}

// Every row with children is open after each change of the tree, so every row shows.
TEST_F(ResourceBrowsing, TheWholeTreeShowsAfterReadingFilingAndMoving)
{
    // Walks the whole tree depth first with an explicit stack, starting from the invalid root
    // index. Every row must have a non-empty rect, and every row with children must be expanded.
    const auto expectAllShown = [this](const char* step) {
        SCOPED_TRACE(step);
        std::vector<QModelIndex> pending{QModelIndex()};
        while (!pending.empty()) {
            const QModelIndex parent = pending.back();
            pending.pop_back();
            for (int row = 0; row < model().rowCount(parent); ++row) {
                const QModelIndex child = model().index(row, 0, parent);
                const QString name = child.data(ResourceModel::NAME_ROLE).toString();
                EXPECT_FALSE(m_View->visualRect(child).isEmpty()) << name.toStdString();
                if (model().hasChildren(child)) {
                    EXPECT_TRUE(m_View->isExpanded(child)) << name.toStdString();
                    pending.push_back(child);
                }
            }
        }
    };
    m_View->readResource(PLACEABLE_TAB);
    expectAllShown("read");
    const unsigned int crate = fileCrate();
    const int horn = m_View->importNewResource("horn", BELL_SOUND, AUDIO_RESOURCE);
    ASSERT_NE(model().getItem(static_cast<unsigned int>(horn)), nullptr);
    expectAllShown("filed into an old and a new group");
    ResourceItem* moved = model().getItem(crate);
    // The crate moves under the horn leaf, so the horn gains a child and must now be expanded too.
    model().dragDropItem(moved, model().getItem(static_cast<unsigned int>(horn)), moved->parentItem());
    expectAllShown("moved below a leaf");
    EXPECT_TRUE(m_View->isExpanded(indexOf(static_cast<unsigned int>(horn))));
}

// The current row is chosen by the designer, then two filings follow: one makes a new group and
// one adds beside the crate. The current row and the selection must still be the crate.
TEST_F(ResourceBrowsing, FilingKeepsTheRowTheDesignerChose)
{
    m_View->readResource(PLACEABLE_TAB);
    const unsigned int crate = fileCrate();
    ASSERT_NE(crate, NONE);
    m_View->setCurrentIndex(indexOf(crate));
    // A sound into a new group, a model beside the chosen one.
    ASSERT_NE(m_View->importNewResource("horn", BELL_SOUND, AUDIO_RESOURCE), static_cast<int>(NONE));
    m_View->importNewResource(QList<unsigned int>{CRATE_PHOTO_GROUP}, MESH_RESOURCE);
    // The row is checked by its record id, not by its index, because inserted rows can shift
    // indices.
    EXPECT_EQ(m_View->currentIndex().data(ResourceModel::RECORD_ID_ROLE).toUInt(), crate);
    EXPECT_TRUE(m_View->selectionModel()->isSelected(indexOf(crate)));
}

TEST_F(ResourceBrowsing, PressingAModelAndMovingDragsATranslucentSquareThatReportsEveryMove)
{
    m_View->readResource(PLACEABLE_TAB);
    const unsigned int crate = fileCrate();
    QSignalSpy drops(MessageHandler::getInstance(), &MessageHandler::dropResourceIntoEditor);

    // A bare press must start no drag. A move of one pixel with the left button held is enough to
    // start one.
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, centre(crate));
    ASSERT_EQ(m_View->draggingDialog(), nullptr) << "a press alone starts no drag";
    moveWithLeftHeld(centre(crate) + QPoint(1, 0));
    ResourceItemDraggingDialog* square = m_View->draggingDialog();
    ASSERT_NE(square, nullptr);
    EXPECT_TRUE(square->isVisible());
    EXPECT_EQ(square->size(), QSize(60, 60));
    EXPECT_NEAR(square->windowOpacity(), 0.5, 0.01);
    // The square grabs the mouse, so later moves reach it and not the view.
    EXPECT_EQ(QWidget::mouseGrabber(), square);

    QTest::mouseMove(square, QPoint(10, 10));
    // The last drop report carries this event's global position, (400, 300), after the photo group
    // and kind value.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(400, 300), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(square, &move);
    ASSERT_GE(drops.count(), 1);
    EXPECT_EQ(drops.last(), (QVariantList{CRATE_PHOTO_GROUP, 12u, 400, 300}));

    // Hiding goes through the bus signal. It hides the square, ends the drag and releases the
    // grab.
    Q_EMIT MessageHandler::getInstance()->hideDraggingDialog();
    EXPECT_FALSE(square->isVisible());
    EXPECT_FALSE(square->isDragging());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// Sound rows lack the drag flag (see the tree tests), so the same press and move that drags a
// model opens no square here. The release closes the press.
TEST_F(ResourceBrowsing, RowsThatCannotBeDraggedStartNoDrag)
{
    m_View->readResource(SOUND_TAB);
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, centre(BELL));
    moveWithLeftHeld(centre(BELL) + QPoint(3, 0));
    EXPECT_EQ(m_View->draggingDialog(), nullptr);
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, centre(BELL));
}

TEST_F(ResourceBrowsing, RowsAreFortyPixelsTallerAndAnInvalidRowIsPaintedRed)
{
    ResourceItemDelegate delegate(ResourceItemDelegate::ICON_AND_NAME);
    QStyledItemDelegate plain;
    QStyleOptionViewItem option;
    option.initFrom(m_View.get());
    m_View->readResource(SOUND_TAB);
    const QModelIndex bell = indexOf(BELL);
    // The delegate asks for exactly 40 pixels more height than a plain QStyledItemDelegate with
    // the same option.
    EXPECT_EQ(delegate.sizeHint(option, bell).height(), plain.sizeHint(option, bell).height() + 40);

    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    option.rect = QRect(0, 0, 20, 20);
    // Painting an invalid index fills the rect red; the pixel at (10, 10) is checked.
    delegate.paint(&painter, option, QModelIndex());
    painter.end();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
}

TEST_F(ResourceBrowsing, ASelectedRowStillShowsItsIconAndName)
{
    m_View->readResource(SOUND_TAB);
    const QModelIndex bell = indexOf(BELL);
    TestFolder pictures;
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::darkGreen);
    // The icon is written to a temporary folder as a real file, and its path is set as the row's
    // decoration.
    const QString iconPath = QString::fromStdString(pictures / "bell.png");
    ASSERT_TRUE(icon.save(iconPath));
    model().setData(bell, iconPath, Qt::DecorationRole);

    ResourceItemDelegate delegate(ResourceItemDelegate::ICON_AND_NAME);
    QStyleOptionViewItem option;
    option.initFrom(viewport());
    option.rect = QRect(0, 0, 200, 40);
    option.state |= QStyle::State_Selected;
    option.showDecorationSelected = true;
    QImage row(200, 40, QImage::Format_RGB32);
    row.fill(Qt::white);
    QPainter painter(&row);
    delegate.paint(&painter, option, bell);
    painter.end();
    // (20, 20) must show the icon's own colour, so a selection highlight does not cover the icon.
    EXPECT_EQ(row.pixelColor(20, 20), QColor(Qt::darkGreen)) << "the icon";
    bool nameDrawn = false;
    // The top-right corner is taken as the highlight colour. Any pixel in the text area that
    // differs from it counts as the drawn name.
    const QColor highlight = row.pixelColor(195, 2);
    for (int x = 42; x < 120 && !nameDrawn; ++x)
        for (int y = 10; y < 30 && !nameDrawn; ++y)
            nameDrawn = row.pixelColor(x, y) != highlight;
    EXPECT_TRUE(nameDrawn) << "the name";
}

} // namespace
} // namespace ns_zarn::test
