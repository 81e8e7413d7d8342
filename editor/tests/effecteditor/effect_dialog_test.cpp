// The 2D effect dialog on the Harbour sample: its form, create, the range rules, play, save, load and closing.
#include "HarbourProject.h"

#include "BoardEffect.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "TextureLibraryAnswers.h"
#include "TestFolder.h"
#include "effecteditor/effectsystemdialog.h"
#include "messagehandler/messagehandler.h"
#include "resourcemanager/materialmanagerdialog.h"
#include "worldeditor/effectsystempreviewwidget.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>

#include <functional>

namespace ns_zarn::test {
namespace {

using namespace design;

// Each test gets a fresh parentless dialog on the Harbour sample project, in new-effect mode, and
// the fixture answers the dialog's filing signal the way a resource panel would.
class EffectDialog : public HarbourProject {
protected:
    void SetUp() override
    {
        HarbourProject::SetUp();
        m_Dialog = std::make_unique<EffectSystemDialog>(nullptr);
        // Stands in for the resource panel: files the node of a first save.
        m_Filing =
            QObject::connect(MessageHandler::getInstance(), &MessageHandler::add2DEffectResourceComplete,
                             m_Dialog.get(), [this](const QString& name, unsigned int resource, unsigned int type) {
                                 // Files a resource node of kind 8 + type and hands its id back to
                                 // the dialog; type 1 therefore gives kind 9, the kind that
                                 // EffectDialogEditing files its board under. The dialog is the
                                 // connection's context, so resetting it also ends the connection.
                                 m_Dialog->setEffectObjectID(addNode(name, resource, 8 + type));
                             });
        // Every test starts in new-effect mode; the editing fixture switches it off in open().
        m_Dialog->setCreateNewEffect(true);
    }
    void TearDown() override
    {
        // The dialog and its preview are destroyed before the project they were built on is torn
        // down.
        m_Dialog.reset();
        HarbourProject::TearDown();
    }

    template <typename Widget>
    Widget* child(const char* name) const
    {
        // A missing child is reported by name as a failed expectation, and null is still returned
        // to the caller.
        auto* widget = m_Dialog->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QSpinBox* box(const char* name) const { return child<QSpinBox>(name); }
    // Type index 0 is the default and opens the first page; the tests use index 1 for board
    // effects and index 2 for the billboard type.
    void create(const QString& name, int typeIndex = 0)
    {
        child<QLineEdit>("pNameLineEdit")->setText(name);
        child<QComboBox>("pTypeComboBox")->setCurrentIndex(typeIndex);
        child<QPushButton>("pCreateBtn")->click();
    }
    // The texture step with the library cancelled: it opens the parameter frame all the same.
    void skipTexture() { child<QPushButton>("pAddTextureBtn")->click(); }
    // Creates a resource node for the world editor with the given name, resource id and kind, and
    // returns the node's id for later lookup through object().
    unsigned int addNode(const QString& name, unsigned int resource, unsigned int kind)
    {
        IObject& node = engine().CreateIObject(RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
        node.SetProperty(RESOURCE_NODE_NAME, name.toStdString());
        node.SetProperty(RESOURCE_ID, resource);
        node.SetProperty(RESOURCE_NODE_KIND, int(kind));
        return node.GetId();
    }
    // Maps 0 to 5 onto six consecutive properties starting at EFFECT_OFFSET_U; in these tests 0
    // and 1 hold the offsets, and 4 and 5 hold the size fields of the current type.
    static ENUM_OBJECT_PROPERTY number(int index) { return PROPERTY(EFFECT_OFFSET_U + index); }
    bool resourceExists(unsigned int id) const { return ResourceManager::GetSingletonPtr()->HaveResource(id); }
    GraphicsEffect* shownEffect() const
    {
        // Looks up the object the dialog's preview shows; the result is null when that id has no
        // object or when the object is not a GraphicsEffect.
        return dynamic_cast<GraphicsEffect*>(graphics().GetGraphicsObject(m_Dialog->effectSystemId()));
    }
    // The button's object name is used exactly as the dialog defines it; its text switches between
    // "Start Play" and "Stop Play".
    QString playText() const { return child<QPushButton>("pPalyBtn")->text(); }
    // The project's texture library, with the picture imported for 2D effects.
    MaterialManagerDialog* importEffectTexture(const QString& picture)
    {
        Q_EMIT MessageHandler::getInstance()->createNewProjectComplete();
        MaterialManagerDialog* library = MaterialManagerDialog::getInstance();
        // The library is switched to 2D effects so the imported picture is filed as an effect
        // texture.
        library->changeMaterialType(MaterialManagerDialog::TwoDimensionalEffect);
        // The path is queued as the answer to the file dialog that Add opens, so the click imports
        // the picture without a real dialog.
        m_Dialogs.answerFileDialogs({picture});
        library->findChild<QPushButton*>("pAddMaterialBtn")->click();
        return library;
    }

    std::unique_ptr<EffectSystemDialog> m_Dialog;
    QMetaObject::Connection m_Filing;
};

TEST_F(EffectDialog, TheFormShowsTheCylinderPageTheThreeKeyedTypesAndThePreviewBesideTheFields)
{
    EXPECT_EQ(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    auto* types = child<QComboBox>("pTypeComboBox");
    ASSERT_EQ(types->count(), 3);
    // The item data of each type equals its text, so the key a type sends is the label shown to
    // the user.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(types->itemData(index).toString(), types->itemText(index));
    EXPECT_EQ(types->itemData(2).toString(), "BILLBOARD");
    EXPECT_EQ(child<QSplitter>("splitter")->widget(1), child<EffectSystemPreviewWidget>("pPreview"));

    struct Box {
        const char* name;
        double maximum;
        double step;
        double value;
        int decimals; // -1: an integer box
    };
    // Every number field with its expected maximum, step, start value and decimals; integer boxes
    // are checked only for their minimum, maximum and value.
    const Box boxes[] = {
        {"pRadiusDSpinBox", 1000, 1, 0.5, 2},
        {"pHeightCyliderDSpinBox", 1000, 1, 1, 2},
        {"pWidthDSpinBox", 1000, 1, 1, 2},
        {"pHeightBoardDSpinBox", 1000, 1, 1, 2},
        {"pWidthBillBoardDSpinBox", 1000, 1, 1, 2},
        {"pHeightBillBoardDSpinBox", 1000, 1, 1, 2},
        {"pTimeDSpinBox", 99.99, 1, 0, 2},
        {"pExtentUSpinBox", 99, 1, 1, -1},
        {"pExtentVSpinBox", 99, 1, 1, -1},
        {"pOffsetUSpinBox", 99, 1, 0, -1},
        {"pOffsetVSpinBox", 99, 1, 0, -1},
        {"pPixXSpinBox", 99, 1, 0, -1},
        {"pPixYSpinBox", 99, 1, 0, -1},
        {"pDivideXSpinBox", 99, 1, 0, -1},
        {"pDivideYSpinBox", 99, 1, 0, -1},
        {"pNumPicsSpinBox", 99, 1, 0, -1},
    };
    for (const Box& expected : boxes) {
        SCOPED_TRACE(expected.name);
        if (expected.decimals < 0) {
            const QSpinBox* shown = box(expected.name);
            EXPECT_EQ(shown->minimum(), 0);
            EXPECT_EQ(shown->maximum(), int(expected.maximum));
            EXPECT_EQ(shown->value(), int(expected.value));
        } else {
            const auto* shown = child<QDoubleSpinBox>(expected.name);
            EXPECT_EQ(shown->minimum(), 0.0);
            EXPECT_DOUBLE_EQ(shown->maximum(), expected.maximum);
            EXPECT_DOUBLE_EQ(shown->singleStep(), expected.step);
            EXPECT_DOUBLE_EQ(shown->value(), expected.value);
            EXPECT_EQ(shown->decimals(), expected.decimals);
        }
    }
    EXPECT_EQ(m_Dialog->size(), QSize(580, 400));
}

TEST_F(EffectDialog, CreateRefusesABlankOrTakenNameAndCreatesNothing)
{
    struct Case {
        const char* name;
        const char* message;
    };
    // A name made only of spaces counts as blank, and the name of the sample's texture resource
    // counts as taken.
    for (const Case& c : {Case{"   ", "You don't input name of 2D_Effect."},
                          Case{"wall_small1.png", "This name is redefined, please rename."}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so each case sees only its own message.
        m_Dialogs.m_ToolTips.clear();
        QSignalSpy added(MessageHandler::getInstance(), &MessageHandler::add2DEffectByType);
        create(c.name);
        EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{c.message});
        EXPECT_EQ(added.count(), 0);
        // The name field stays editable after a refusal so the user can type another name.
        EXPECT_TRUE(child<QLineEdit>("pNameLineEdit")->isEnabled());
        EXPECT_EQ(m_Dialog->effectResourceId(), NONE);
    }
    // Still exactly one resource has this name, so the refused create added nothing even though
    // the name clash was with a resource of a different type.
    EXPECT_EQ(ResourceManager::GetSingletonPtr()->GetResourceByName("wall_small1.png").size(), 1u)
        << "the check covers resources of every type";
}

TEST_F(EffectDialog, TheTrimmedNameNamesTheResourceTheSignalsAndTheAnimation)
{
    QSignalSpy added(MessageHandler::getInstance(), &MessageHandler::add2DEffectByType);
    QSignalSpy filed(MessageHandler::getInstance(), &MessageHandler::add2DEffectResourceComplete);
    // The padded name " fire " is trimmed to "fire" before it names the resource; type index 1 is
    // the board type.
    create(" fire ", 1);
    const std::vector<uint32_t> named = ResourceManager::GetSingletonPtr()->GetResourceByName("fire");
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(m_Dialog->effectResourceId(), named.front());
    ASSERT_EQ(added.count(), 1);
    // Argument 1 of add2DEffectByType is the object type and argument 2 is the trimmed name.
    EXPECT_EQ(added[0][1].toUInt(), unsigned(OBJECT_TYPE_BOARD_EFFECT));
    EXPECT_EQ(added[0][2].toString(), "fire");
    // The preview has already built the effect when create returns, so the preview answers the
    // signal synchronously.
    ASSERT_NE(shownEffect(), nullptr) << "the preview answered before the emission returned";
    EXPECT_FALSE(child<QPushButton>("pCreateBtn")->isEnabled());
    EXPECT_TRUE(child<QWidget>("pMainParameter")->isEnabled());
    EXPECT_FALSE(child<QWidget>("pParameterFrame")->isEnabled()) << "until the texture step";
    skipTexture();
    EXPECT_TRUE(child<QWidget>("pParameterFrame")->isEnabled()) << "a cancelled library opens it as well";

    child<QPushButton>("pPalyBtn")->click();
    EXPECT_TRUE(shownEffect()->GetAnimationController().IsPlaying("fire"));
    EXPECT_EQ(playText(), "Stop Play");
    child<QPushButton>("pSaveBtn")->click();
    // The first save emits the filing signal once, with the name and type 1, which the fixture
    // files as a node of kind 9.
    ASSERT_EQ(filed.count(), 1);
    EXPECT_EQ(filed[0][0].toString(), "fire");
    EXPECT_EQ(filed[0][2].toUInt(), 1u);
    child<QPushButton>("pPalyBtn")->click();
    EXPECT_FALSE(shownEffect()->GetAnimationController().IsPlaying("fire"));
    EXPECT_EQ(playText(), "Start Play");
}

TEST_F(EffectDialog, AnEffectNameNeverBecomesAFilePath)
{
    create("a/../b");
    // A name holding ".." and "/" is still accepted as a name, and the path check below runs on
    // the resource that results.
    ASSERT_NE(m_Dialog->effectResourceId(), NONE);
    Resource* resource = ResourceManager::GetSingletonPtr()->GetResource(m_Dialog->effectResourceId());
    ASSERT_NE(resource, nullptr);
    const std::string file = resource->GetFileAbsolutePath();
    // The path must sit inside the program folder: an empty result fails the test, and the
    // remainder may contain neither a parent step nor the directory taken from the name.
    const QString inside = belowProgramFolder(file);
    ASSERT_FALSE(inside.isEmpty()) << file;
    EXPECT_FALSE(inside.contains("..")) << file;
    EXPECT_FALSE(inside.contains("a/")) << file;
}

TEST_F(EffectDialog, ValuesBeyondTheTextureAreRefusedWithTheRangeThatFits)
{
    struct Case {
        const char* what;
        std::function<void()> enter;
        const char* message;
        const char* signal;
        int sent; // by the first, accepted value
    };
    // With the texture at 256 x 128, an offset U of 200 leaves 256 - 200 = 56 for extent U, and an
    // offset V of 100 leaves 128 - 100 = 28 for extent V. A sub-image 64 wide fits 256 / 64 = 4
    // divisions across, and one 50 high fits 128 / 50 = 2 divisions down, rounded down.
    const Case cases[] = {
        {"extent U past the width",
         [&] {
             box("pOffsetUSpinBox")->setValue(200);
             box("pExtentUSpinBox")->setValue(100);
         },
         "Extent_U Value Over the Range, Please Input It At Range (0 - 56 ).",
         SIGNAL(setEffectExtentValue(float, float)), 0},
        {"extent V past the height",
         [&] {
             box("pOffsetVSpinBox")->setValue(100);
             box("pExtentVSpinBox")->setValue(50);
         },
         "Extent_V Value Over the Range, Please Input It At Range (0 - 28 ).",
         SIGNAL(setEffectExtentValue(float, float)), 0},
        {"offset U pushing the extent out",
         [&] {
             box("pExtentUSpinBox")->setValue(100);
             // Here the extent comes first, so it is the offset that would push the extent past
             // the width; the offset is refused, and the message gives the range the extent would
             // need.
             box("pOffsetUSpinBox")->setValue(200);
         },
         "Data Over the Range, Please Change Extent_U Value Based on Offset_U Value.\nExtent_U Value At Range (0 - 56)",
         SIGNAL(setEffectOffsetValue(float, float)), 0},
        {"divisions X past the width",
         [&] {
             box("pPixXSpinBox")->setValue(64);
             box("pDivideXSpinBox")->setValue(5);
         },
         "Data Over the Range, Please Input Div_X Again at Range (0 - 4)",
         SIGNAL(setEffectSubImageValue(unsigned int, unsigned int, unsigned int, unsigned int, unsigned int)), 1},
        {"divisions Y past the height",
         [&] {
             box("pPixYSpinBox")->setValue(50);
             box("pDivideYSpinBox")->setValue(3);
         },
         "Data Over the Range, Please Input Div_Y Again at Range (0 - 2)",
         SIGNAL(setEffectSubImageValue(unsigned int, unsigned int, unsigned int, unsigned int, unsigned int)), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case resets the mode and the 256 x 128 resolution, so the ranges in the messages
        // follow from the same sizes.
        m_Dialog->setCreateNewEffect(true);
        m_Dialog->setTextureResolution(256, 128);
        m_Dialogs.m_ToolTips.clear();
        // The SIGNAL form lets one spy take signals of different argument lists; `sent` counts
        // only the first, accepted value of a case.
        QSignalSpy sent(MessageHandler::getInstance(), c.signal);
        c.enter();
        EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{c.message});
        EXPECT_EQ(sent.count(), c.sent) << "the refused value is not sent";
    }
}

TEST_F(EffectDialog, AnOffsetAtTheEdgeClosesTheExtentAndAWholePictureNeedsNoCount)
{
    create("Edge");
    skipTexture();
    m_Dialog->setTextureResolution(256, 128);
    // The extent is set to 0 first, so an offset of 256 does not push a nonzero extent out and get
    // refused.
    box("pExtentUSpinBox")->setValue(0);
    box("pOffsetUSpinBox")->setValue(256);
    // An offset at the very edge leaves 256 - 256 = 0 for the extent, so the extent is forced to 0
    // and disabled; moving the offset back to 100 enables it again.
    EXPECT_EQ(box("pExtentUSpinBox")->value(), 0);
    EXPECT_FALSE(box("pExtentUSpinBox")->isEnabled());
    box("pOffsetUSpinBox")->setValue(100);
    EXPECT_TRUE(box("pExtentUSpinBox")->isEnabled());

    // The maximum is set again so that setValue(3) is not clamped.
    box("pNumPicsSpinBox")->setMaximum(99);
    box("pNumPicsSpinBox")->setValue(3);
    box("pPixXSpinBox")->setValue(256);
    box("pPixYSpinBox")->setValue(128);
    // A sub-image of 256 x 128 covers the whole texture, so the picture count is reset to 0 and
    // its box disabled.
    EXPECT_EQ(box("pNumPicsSpinBox")->value(), 0);
    EXPECT_FALSE(box("pNumPicsSpinBox")->isEnabled());
}

TEST_F(EffectDialog, EveryAcceptedChangeWhilePlayingTurnsTheButtonBack)
{
    create("Glow");
    skipTexture();
    m_Dialog->setTextureResolution(256, 128);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"offset", [&] { box("pOffsetUSpinBox")->setValue(10); }},
        {"extent", [&] { box("pExtentUSpinBox")->setValue(20); }},
        {"sub-image", [&] { box("pPixXSpinBox")->setValue(32); }},
        {"size", [&] { child<QDoubleSpinBox>("pRadiusDSpinBox")->setValue(2.0); }},
        {"time", [&] { child<QDoubleSpinBox>("pTimeDSpinBox")->setValue(1.5); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        // Play is started again on every pass, because each accepted change is expected to stop
        // it.
        child<QPushButton>("pPalyBtn")->click();
        ASSERT_EQ(playText(), "Stop Play");
        change.second();
        EXPECT_EQ(playText(), "Start Play");
        EXPECT_FALSE(shownEffect()->GetAnimationController().IsPlaying("Glow"));
    }
}

TEST_F(EffectDialog, TheFirstSaveFilesTheNodeOnceAndOnlyAfterTheEffectSaved)
{
    create("Flare", 2);
    skipTexture();
    QSignalSpy filed(MessageHandler::getInstance(), &MessageHandler::add2DEffectResourceComplete);
    const unsigned int resource = m_Dialog->effectResourceId();

    // A save the graphics library refuses files nothing.
    ResourceManager::GetSingletonPtr()->DestoryResource(resource);
    ASSERT_FALSE(resourceExists(resource));
    child<QPushButton>("pSaveBtn")->click();
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList{"Save 2DEffect Failed!"});
    EXPECT_EQ(filed.count(), 0);
    EXPECT_FALSE(m_Dialog->isSaved());
    // No node id was handed back, because the fixture files a node only when the filing signal
    // arrives.
    EXPECT_EQ(m_Dialog->effectObjectId(), NONE);
}

TEST_F(EffectDialog, TheFirstSaveAddsTheSixNumbersAndLaterSavesFileNothingMore)
{
    create("Flare", 2);
    skipTexture();
    child<QDoubleSpinBox>("pWidthBillBoardDSpinBox")->setValue(2.5);
    QSignalSpy filed(MessageHandler::getInstance(), &MessageHandler::add2DEffectResourceComplete);
    child<QPushButton>("pSaveBtn")->click();
    ASSERT_EQ(filed.count(), 1);
    ASSERT_TRUE(m_Dialog->isSaved());
    const IObject& node = object(m_Dialog->effectObjectId());
    // Integer fields are written as plain numbers and size fields with two decimals, so the width
    // 2.5 is stored as "2.50" and the untouched height 1 as "1.00".
    const std::vector<std::string> expected = {"0", "0", "1", "1", "2.50", "1.00"};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(node[number(index)].AsString(), expected[index]) << index;

    // A second save of the same effect must not emit the filing signal again or show any message.
    child<QPushButton>("pSaveBtn")->click();
    EXPECT_EQ(filed.count(), 1);
    EXPECT_TRUE(m_Dialogs.m_ToolTips.isEmpty());
}

TEST_F(EffectDialog, ClosingDeletesOnlyANewEffectCreatedButNeverSaved)
{
    struct Case {
        const char* what;
        bool created;
        bool saved;
        bool byEscape;
        bool deleted;
    };
    int made = 0;
    // Only an effect that was created but never saved is deleted, whether the dialog is closed or
    // escaped; aboutTobeClosed is expected whenever no save happened, even before Create.
    for (const Case& c :
         {Case{"before Create", false, false, false, false}, Case{"created, closed", true, false, false, true},
          Case{"created, Escape", true, false, true, true}, Case{"saved, closed", true, true, false, false},
          Case{"saved, Escape", true, true, true, false}}) {
        SCOPED_TRACE(c.what);
        // The previous case closed the dialog, so each case returns to new-effect mode and shows
        // it again.
        m_Dialog->setCreateNewEffect(true);
        m_Dialog->show();
        if (c.created) {
            // The counter gives every case a new name, Puff1, Puff2 and so on, so no create is
            // refused as a taken name.
            create(QStringLiteral("Puff%1").arg(++made));
            skipTexture();
        }
        if (c.saved)
            child<QPushButton>("pSaveBtn")->click();
        const unsigned int resource = m_Dialog->effectResourceId();
        QSignalSpy cleared(MessageHandler::getInstance(), &MessageHandler::clear2DEffectPreviewWidget);
        QSignalSpy closing(m_Dialog.get(), &EffectSystemDialog::aboutTobeClosed);
        if (c.byEscape)
            m_Dialog->reject();
        else
            m_Dialog->close();
        EXPECT_FALSE(m_Dialog->isVisible());
        EXPECT_EQ(closing.count(), c.saved ? 0 : 1);
        EXPECT_EQ(cleared.count(), c.deleted ? 1 : 0);
        if (c.created) {
            EXPECT_EQ(resourceExists(resource), !c.deleted);
        }
        // Deleting an unsaved resource must never report a failure.
        EXPECT_FALSE(m_Dialogs.m_ToolTips.contains("Delete Unsaved Resource Failed."));
    }
}

// An effect resource saved as a board of 3 x 2, filed under a node that holds only some
// of its numbers.
class EffectDialogEditing : public EffectDialog {
protected:
    void SetUp() override
    {
        EffectDialog::SetUp();
        // Builds and saves a board effect resource in SetUp, then removes its preview object, so
        // only the stored resource remains for the dialog to load.
        m_Resource = graphics().Create2DEffect("Banner");
        const unsigned int shown = graphics().AddBoardShapeEffect(
            m_Resource, 3, 2, 0, 0, 1, 1, 0x81, child<EffectSystemPreviewWidget>("pPreview")->renderWindowId());
        auto* board = dynamic_cast<BoardEffect*>(graphics().GetGraphicsObject(shown));
        ASSERT_NE(board, nullptr);
        board->SetTexture("wall_small1.png");
        board->SetSubImageSpecification(16, 16, 2, 2, 3);
        board->SetEffectTime(0.75f);
        ASSERT_TRUE(board->SaveResource());
        graphics().RemoveObject(shown);
        // The node is filed as kind 9 and holds only numbers 1 and 5; the missing numbers must
        // leave their boxes as they are.
        m_Node = addNode("Banner", m_Resource, 9);
        object(m_Node).SetProperty(number(1), std::string("12"));
        object(m_Node).SetProperty(number(5), std::string("4.00"));
    }
    void open()
    {
        // Editing mode loads the name, resource, node and kind into the dialog instead of creating
        // a new effect.
        m_Dialog->setCreateNewEffect(false);
        m_Dialog->setCurrentEffectSystem("Banner", m_Resource, m_Node, 9);
    }

    unsigned int m_Resource = NONE;
    unsigned int m_Node = NONE;
};

TEST_F(EffectDialogEditing, LoadingShowsTheStoredEffectAndAppliesOnlyTheNumbersTheNodeHolds)
{
    open();
    EXPECT_FALSE(child<QLineEdit>("pNameLineEdit")->isEnabled());
    EXPECT_TRUE(child<QWidget>("pParameterFrame")->isEnabled());
    EXPECT_EQ(child<QComboBox>("pTypeComboBox")->currentIndex(), 1);
    EXPECT_EQ(box("pPixXSpinBox")->value(), 16);
    EXPECT_EQ(box("pDivideYSpinBox")->value(), 2);
    EXPECT_EQ(box("pNumPicsSpinBox")->value(), 3);
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>("pTimeDSpinBox")->value(), 0.75);
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>("pHeightBoardDSpinBox")->value(), 4.0);
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>("pWidthDSpinBox")->value(), 1.0) << "a missing number leaves its box";
    // The stored values fit the 64 x 64 texture: for example, 2 divisions of 16 pixels need only
    // 32 pixels.
    EXPECT_EQ(m_Dialogs.m_ToolTips, QStringList()) << "values that fit the 64 x 64 texture";
    EXPECT_EQ(child<QLabel>("pResolutionWidthLabel")->text(), "64");
    EXPECT_EQ(child<QLabel>("pTextureLabel")->pixmap(Qt::ReturnByValue).size(), QSize(44, 44))
        << "the thumbnail of the texture resource's file";

    auto* board = dynamic_cast<BoardEffect*>(shownEffect());
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->GetWidth(), 1.0f) << "as the preview made it: the node has no 5214 to give it 0";
    EXPECT_FLOAT_EQ(board->GetHeight(), 4.0f);
    float u = -1, v = -1;
    board->GetTextureOffset(u, v);
    EXPECT_FLOAT_EQ(u, 0.0f);
    // The node's number 1 is 12 pixels, which becomes 12 / 64 = 0.1875 of the texture height.
    EXPECT_FLOAT_EQ(v, 12.0f / 64.0f) << "the node's 12 pixels of the 64 x 64 texture";

    child<QPushButton>("pSaveBtn")->click();
    EXPECT_FALSE(object(m_Node).HaveProperty(number(4))) << "saving an edited effect writes no numbers";
}

TEST_F(EffectDialogEditing, AJpgTexturesThumbnailComesFromTheJpgFolder)
{
    // The jpg is written under texture/jpg in the program folder, and the reopened dialog is
    // expected to take its thumbnail from there.
    QDir(programFolder()).mkpath("texture/jpg");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(programFolder() + "/texture/jpg/spark.jpg"));
    open();
    // Sets the effect's texture through the message bus, as the texture library would; the save
    // and the second open then show whether the thumbnail is found.
    Q_EMIT MessageHandler::getInstance()->set2DEffectTexture("spark.jpg");
    child<QPushButton>("pSaveBtn")->click();
    open();
    const QImage thumbnail = child<QLabel>("pTextureLabel")->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_EQ(thumbnail.size(), QSize(44, 44));
    // The picture is plain yellow, so the centre pixel of the 44 x 44 thumbnail must be yellow
    // too.
    EXPECT_EQ(thumbnail.pixelColor(22, 22), QColor(Qt::yellow));
}

TEST_F(EffectDialogEditing, EachEditWritesItsNumberAtOnce)
{
    open();
    m_Dialog->setTextureResolution(256, 128);
    box("pOffsetUSpinBox")->setValue(7);
    // In editing mode each accepted value is written to the node at once, without a save: offset U
    // 7 is stored as "7".
    EXPECT_EQ(object(m_Node)[number(0)].AsString(), "7");
    child<QDoubleSpinBox>("pWidthDSpinBox")->setValue(2.25);
    EXPECT_EQ(object(m_Node)[number(4)].AsString(), "2.25");
    EXPECT_FLOAT_EQ(dynamic_cast<BoardEffect*>(shownEffect())->GetWidth(), 2.25f);
}

TEST_F(EffectDialog, ATextureFromTheLibraryPlaysOnABoardInThePreview)
{
    TestFolder pictures;
    const QString bricks = QString::fromStdString(pictures.Path()) + "/bricks.png";
    // The sample wall texture is copied under a new name into a temporary folder, so the import
    // brings in a picture the project does not already hold.
    ASSERT_TRUE(QFile::copy(programFolder() + "/Model/wall_small1.png", bricks));
    MaterialManagerDialog* library = importEffectTexture(bricks);

    m_Dialog->show();
    create("Bricks", 1);
    // Queued before the texture step, so the click picks bricks.png instead of cancelling the
    // library.
    m_Dialogs.answerDialog(ChooseTexture("bricks.png"));
    skipTexture();
    EXPECT_EQ(library->materialType(), MaterialManagerDialog::TwoDimensionalEffect);
    EXPECT_EQ(child<QLabel>("pResolutionWidthLabel")->text(), "64") << "the preview reported the texture's size";
    EXPECT_EQ(box("pOffsetUSpinBox")->maximum(), 64);
    EXPECT_EQ(child<QLabel>("pTextureLabel")->pixmap(Qt::ReturnByValue).size(), QSize(44, 44));
    // Sub-images of 32 x 32 pixels in 2 x 2 divisions use exactly the 64 x 64 texture, which gives
    // 4 pictures.
    box("pPixXSpinBox")->setValue(32);
    box("pPixYSpinBox")->setValue(32);
    box("pDivideXSpinBox")->setValue(2);
    box("pDivideYSpinBox")->setValue(2);
    box("pNumPicsSpinBox")->setValue(4);
    child<QDoubleSpinBox>("pWidthDSpinBox")->setValue(2.0);
    child<QDoubleSpinBox>("pHeightBoardDSpinBox")->setValue(2.0);
    child<QPushButton>("pPalyBtn")->click();
    ASSERT_TRUE(shownEffect()->GetAnimationController().IsPlaying("Bricks"));
    auto* preview = child<EffectSystemPreviewWidget>("pPreview");
    preview->update();
    const QImage shot = screenshot(*m_Dialog, "effect-dialog");
    const QImage view = shot.copy(QRect(preview->mapTo(m_Dialog.get(), QPoint(0, 0)), preview->size()));
    int brick = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            const QColor colour = view.pixelColor(x, y);
            // A pixel counts as brick when its red channel exceeds its blue channel by more than
            // 40; more than 1/50 of the preview must count.
            brick += colour.red() > colour.blue() + 40 ? 1 : 0;
        }
    EXPECT_GT(brick, view.width() * view.height() / 50) << "the brick texture shows on the board";
}

TEST_F(EffectDialog, TheTypedPixelsChooseThePartOfTheTextureThePreviewShows)
{
    // A texture of 64 x 64 pixels: red on the left half, blue on the right.
    TestFolder pictures;
    const QString halves = QString::fromStdString(pictures.Path()) + "/halves.png";
    // The left 32 columns are red and the right 32 are blue, so each half of the texture has a
    // colour that can be told apart on screen.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixelColor(x, y, Qt::red);
    ASSERT_TRUE(picture.save(halves));
    importEffectTexture(halves);

    m_Dialog->show();
    create("Halves", 1);
    m_Dialogs.answerDialog(ChooseTexture("halves.png"));
    skipTexture();
    ASSERT_EQ(child<QLabel>("pResolutionWidthLabel")->text(), "64");
    child<QDoubleSpinBox>("pWidthDSpinBox")->setValue(2.0);
    child<QDoubleSpinBox>("pHeightBoardDSpinBox")->setValue(2.0);
    // The left half: 32 of the 64 pixels across, all 64 down.
    box("pExtentUSpinBox")->setValue(32);
    box("pExtentVSpinBox")->setValue(64);
    float u = -1, v = -1;
    shownEffect()->GetTextureExtent(u, v);
    // The extent becomes a fraction of the texture: 32 / 64 = 0.5 across and 64 / 64 = 1.0 down.
    EXPECT_FLOAT_EQ(u, 0.5f);
    EXPECT_FLOAT_EQ(v, 1.0f);

    auto* preview = child<EffectSystemPreviewWidget>("pPreview");
    preview->update();
    const QImage shot = screenshot(*m_Dialog, "effect-dialog-left-half");
    const QImage view = shot.copy(QRect(preview->mapTo(m_Dialog.get(), QPoint(0, 0)), preview->size()));
    int red = 0, blue = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            const QColor colour = view.pixelColor(x, y);
            // Strict thresholds count only clear red or clear blue, so blended edge pixels count
            // toward neither; any clear blue means the right half showed.
            red += colour.red() > 200 && colour.blue() < 60 ? 1 : 0;
            blue += colour.blue() > 200 && colour.red() < 60 ? 1 : 0;
        }
    EXPECT_GT(red, view.width() * view.height() / 50) << "the left half shows on the board";
    EXPECT_EQ(blue, 0) << "nothing of the right half shows";
}

TEST_F(EffectDialog, SizeTextsKeepTheirPointUnderAGermanDisplay)
{
    const QLocale before;
    // The German default is active only while the dialog is built and is restored right away, so
    // only that dialog's widgets take its comma decimal separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto german = std::make_unique<EffectSystemDialog>(nullptr);
    QLocale::setDefault(before);
    german->setCreateNewEffect(false);
    const unsigned int resource = graphics().Create2DEffect("Sign");
    // Kind 8 is type 0, whose size field is the radius box, written to number 4.
    const unsigned int node = addNode("Sign", resource, 8);
    german->setCurrentEffectSystem("Sign", resource, node, 8);
    german->findChild<QDoubleSpinBox*>("pRadiusDSpinBox")->setValue(1.5);
    // The node must store the value with a point, "1.50", whatever separator the box shows.
    EXPECT_EQ(object(node)[number(4)].AsString(), "1.50");
}

} // namespace
} // namespace ns_zarn::test
