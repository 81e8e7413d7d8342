// The entity property frame and its pages on the Harbour sample, and the edit tool dock that shows them.
#include "HarbourFixture.h"
#include "PropertyFrameInput.h"

#include "CameraObject.h"
#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "IObject.h"
#include "app/edittoolresource.h"
#include "propertyframe/entitycamerapropertyeditor.h"
#include "propertyframe/entitylightpropertyeditor.h"
#include "propertyframe/entitypropertyeditor.h"
#include "propertyframe/entitystaticpropertyeditor.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "redoundomanager/dataspheremanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

namespace ns_zarn::test {
namespace {

// Fixture for every test below. SetUp builds and shows the dock before the Harbour sample is
// loaded, then makes the fixture's sphere the current edit sphere. Each test starts with the dock
// on screen and the sample's entities ready to select. The undo counts and the undo below work on
// that sphere.
class PropertyFrame : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        // If the base fixture failed fatally, the sample is not usable, so no dock is built.
        // TearDown still runs; resetting an empty m_Dock does nothing.
        if (HasFatalFailure())
            return;
        m_Dock = std::make_unique<EditToolResource>();
        // The fixed size gives each test the same starting layout. The width test resizes the dock
        // again from here.
        m_Dock->resize(341, 520);
        m_Dock->show();
        showView();
        loadHarbour();
        DataSphereManager::getInstance()->setCurrentEditSphere(m_Sphere);
    }
    void TearDown() override
    {
        // The dock is destroyed before the base fixture tears down, the reverse of the order SetUp
        // built them in.
        m_Dock.reset();
        HarbourFixture::TearDown();
    }
    // Dereferences the dock's frame unchecked, so it may only be called between SetUp and TearDown
    // on a fixture whose SetUp finished.
    EntityPropertyEditor& frame() const { return *m_Dock->propertyFrame(); }
    template <typename T>
    T* control(const char* name) const
    {
        // Searches only the page the frame currently shows, by object name. A widget on another
        // page gives nullptr, so after a selection changes the page, a control must be fetched
        // again.
        return frame().currentWidget()->findChild<T*>(name);
    }
    // Selects the entity in the view, as a click there does.
    void selectInView(unsigned int objectId)
    {
        // Sends the one-entity list together with the object id, the same pair the frame receives
        // for a selection in the view.
        Q_EMIT MessageHandler::getInstance()->entitySelectedInSceneEditor({entityOf(objectId)}, objectId);
    }
    // The crate's properties in the saved document.
    QJsonObject savedCrate() const
    {
        // If the file is missing, the EXPECT fails, readAll gives an empty array and fromJson a
        // null document. The chain then yields an empty object, so callers' comparisons fail
        // instead of crashing.
        QFile file(projectFolder() + "/json/3.json");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll())
            .object()
            .value(QString::number(CRATE))
            .toObject()
            .value("propertyData")
            .toObject();
    }
    void enter(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        // Selecting everything first makes the typed text replace the current value instead of
        // being inserted into it.
        box->selectAll();
        QTest::keyClicks(box, text);
        // Return is what commits a spin box edit. The static edits test relies on this for the
        // position field.
        QTest::keyClick(box, Qt::Key_Return);
    }

    std::unique_ptr<EditToolResource> m_Dock;
};

// Every signal a page may send.
class EditSignals {
public:
    // Names are appended in emission order, so a test can check both which signals a page sent and
    // their sequence.
    EditSignals()
    {
        MessageHandler* bus = MessageHandler::getInstance();
        // Builds one recording lambda per signal. The captured name is a string literal, so the
        // pointer stays valid for the whole run.
        const auto note = [this](const char* name) { return [this, name] { m_Names << name; }; };
        m_Connections << QObject::connect(bus, &MessageHandler::entityNameChanged, note("name"))
                      << QObject::connect(bus, &MessageHandler::sceneEntityPositionChanged, note("position"))
                      << QObject::connect(bus, &MessageHandler::sceneEntityRotationChanged, note("rotation"))
                      << QObject::connect(bus, &MessageHandler::sceneEntityScaleValueChange, note("scale"))
                      << QObject::connect(bus, &MessageHandler::entityShadowStateChanged, note("shadow"))
                      << QObject::connect(bus, &MessageHandler::entitySurroundStateChanged, note("surround"))
                      << QObject::connect(bus, &MessageHandler::setCameraFovParameter, note("fov"))
                      << QObject::connect(bus, &MessageHandler::setCameraMaxFarClip, note("far"))
                      << QObject::connect(bus, &MessageHandler::setCameraMaxNearClip, note("near"))
                      << QObject::connect(bus, &MessageHandler::setCameraMode, note("mode"))
                      << QObject::connect(bus, &MessageHandler::setCameraPerspective, note("perspective"))
                      << QObject::connect(bus, &MessageHandler::sceneEntityDiffuseChanged, note("diffuse"))
                      << QObject::connect(bus, &MessageHandler::sceneEntitySpecularChanged, note("specular"))
                      << QObject::connect(bus, &MessageHandler::sceneEntityAttenuationChanged, note("attenuation"))
                      << QObject::connect(bus, &MessageHandler::sceneEntitySpotParaChanged, note("spot"));
    }
    // Disconnecting is required: the lambdas capture this. Without it, a signal sent after an
    // instance is gone would write into freed memory. An instance made inside a loop iteration
    // would also keep recording into later iterations.
    ~EditSignals()
    {
        for (const QMetaObject::Connection& connection : qAsConst(m_Connections))
            QObject::disconnect(connection);
    }
    // Public so tests can clear it between edits and read it directly.
    QStringList m_Names;

private:
    QList<QMetaObject::Connection> m_Connections;
};

TEST_F(PropertyFrame, EachKindGetsItsPageAndLoadingSendsNothing)
{
    // Created before the loop, so it covers all four loads. It must still be empty at the end.
    EditSignals sent;
    const struct {
        unsigned int object;
        int page;
        const char* name;
    } cases[] = {
        {CRATE, EntityPropertyEditor::STATIC_PAGE, "Crate"},
        {LAMP, EntityPropertyEditor::LIGHT_PAGE, "Lamp"},
        {CAMERA, EntityPropertyEditor::CAMERA_PAGE, "Harbour Camera"},
        {TRIGGER, EntityPropertyEditor::STATIC_PAGE, "Gate Trigger"},
    };
    // A trigger, like a mesh, is expected on the static page; only lights and the camera get their
    // own pages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selectInView(c.object);
        EXPECT_EQ(frame().currentIndex(), c.page);
        EXPECT_TRUE(frame().currentWidget()->isEnabled());
        // The lookup has no name: it takes the first QLineEdit found on the page, which must be
        // that page's name field.
        const auto* name = frame().currentWidget()->findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), c.name);
    }
    EXPECT_TRUE(sent.m_Names.isEmpty()) << sent.m_Names.join(", ").toStdString();
    // Loading a selection must also leave the undo history untouched.
    EXPECT_EQ(undoPackages(), 0u);
}

TEST_F(PropertyFrame, SelectionsThePageCannotShowEmptyAndDisableIt)
{
    MessageHandler* bus = MessageHandler::getInstance();
    const struct {
        const char* what;
        QList<unsigned int> ids;
        unsigned int object;
    } cases[] = {
        {"two entities", {entityOf(CRATE), entityOf(GROUND)}, CRATE},
        {"no record", {entityOf(CRATE)}, design::NONE},
        {"a record that is gone", {entityOf(GROUND)}, 987654},
        {"an id naming no object", {987654}, CRATE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The crate is loaded first so the page is filled. The later empty, disabled state then
        // shows that the page was cleared, not that it was never filled.
        selectInView(CRATE);
        ASSERT_EQ(control<QLineEdit>("pNameLineEdit")->text(), "Crate");
        // Emitted directly, because these id and object pairs cannot come from a single-entity
        // selectInView.
        Q_EMIT bus->entitySelectedInSceneEditor(c.ids, c.object);
        EXPECT_EQ(frame().currentIndex(), int(EntityPropertyEditor::STATIC_PAGE));
        EXPECT_FALSE(frame().currentWidget()->isEnabled());
        EXPECT_TRUE(control<QLineEdit>("pNameLineEdit")->text().isEmpty());
    }
    // A position edit now reaches nobody's record: the page is empty and disabled,
    // so no value of the crate can be sent for another entity.
    EXPECT_TRUE(control<QDoubleSpinBox>("pPos_XSpinBox")->text().isEmpty());
}

TEST_F(PropertyFrame, TheStaticPageShowsWhatAKindHas)
{
    // A free-standing page that is never shown. isVisibleTo(&page) still reports the visibility
    // setEntityType chose relative to the page.
    EntityStaticPropertyEditor page;
    const struct {
        int type;
        bool transform;
        bool rest;
    } kinds[] = {
        {OBJECT_TYPE_TRIGGER, true, false},    {OBJECT_TYPE_START_POINT, true, false},
        {OBJECT_TYPE_WAY_POINT, true, false},  {OBJECT_TYPE_AIR_WALL, false, false},
        {OBJECT_TYPE_MESH, true, true},        {OBJECT_TYPE_BATTLE_POSITION, true, true},
        {OBJECT_TYPE_GAME_CAMERA, true, true},
    };
    // Table traced: an air wall hides even position and rotation. Triggers, start points and way
    // points show the transform only. Meshes, battle positions and game cameras also show scale,
    // surround and shadow.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        page.setEntityType(kind.type);
        EXPECT_TRUE(page.findChild<QLineEdit*>("pNameLineEdit")->isVisibleTo(&page));
        EXPECT_EQ(page.findChild<QGroupBox*>("pPositionGroupBox")->isVisibleTo(&page), kind.transform);
        EXPECT_EQ(page.findChild<QGroupBox*>("pRotationGroupBox")->isVisibleTo(&page), kind.transform);
        for (const char* name : {"pScale_XSpinBox", "pSurroundCheckBox", "pShadowCheckBox", "pShadowLabel"})
            EXPECT_EQ(page.findChild<QWidget*>(name)->isVisibleTo(&page), kind.rest) << name;
    }
}

TEST_F(PropertyFrame, StaticEditsReachTheWorldEditor)
{
    MessageHandler* bus = MessageHandler::getInstance();
    // The crate is selected through the fixture as well as in the view, so the edits below apply
    // to a selected entity.
    select({entityOf(CRATE)});
    selectInView(CRATE);
    QSignalSpy scale(bus, &MessageHandler::sceneEntityScaleValueChange);
    QSignalSpy position(bus, &MessageHandler::sceneEntityPositionChanged);

    enter(control<QDoubleSpinBox>("pPos_XSpinBox"), "12.5");
    ASSERT_EQ(position.count(), 1);
    EXPECT_DOUBLE_EQ(position.at(0).at(0).toDouble(), 12.5);
    // The edit must reach the graphics object too, not just the bus.
    EXPECT_FLOAT_EQ(graphics().GetObjectPosition(entityOf(CRATE)).x, 12.5f);

    // Scale is sent on setValue alone, with no Return needed.
    control<QDoubleSpinBox>("pScale_XSpinBox")->setValue(0.1);
    ASSERT_EQ(scale.count(), 1);
    // 0.1 held as a float widens to about 0.10000000149, so the check compares with double(0.1f),
    // not 0.1.
    EXPECT_EQ(scale.at(0).at(0).toDouble(), double(0.1f)) << "the scale travels at float precision";

    const size_t before = undoPackages();
    control<QCheckBox>("pShadowCheckBox")->click();
    EXPECT_TRUE(graphics().GetBakeLightMap(entityOf(CRATE)));
    EXPECT_TRUE(object(CRATE)[design::ENTITY_BAKE_LIGHT_MAP].AsBool());
    control<QCheckBox>("pSurroundCheckBox")->click();
    EXPECT_TRUE(object(CRATE)[design::ENTITY_RUNTIME_PHYSICS].AsBool());
    // Each checkbox click must record exactly one undo package.
    EXPECT_EQ(undoPackages(), before + 2) << "one package per switch";

    QLineEdit* name = control<QLineEdit>("pNameLineEdit");
    name->setText("Box");
    // setText alone must not rename; the record changes only on Return.
    EXPECT_EQ(object(CRATE)[design::ENTITY_NAME].AsString(), "Crate") << "nothing before Return";
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(object(CRATE)[design::ENTITY_NAME].AsString(), "Box");
}

// An emptied name (or one of blanks) is refused on each page with a name: nothing is
// sent, so the record and the lists keep the name, a tooltip at the field says why, and
// the field shows the name again. The camera's field, which sends as it is typed, puts
// the name back when it is left; a name typed after the emptying is taken.
TEST_F(PropertyFrame, AnEmptiedNameIsRefusedWithTheNameShownAgain)
{
    const struct {
        unsigned int entity;
        const char* field;
    } pages[] = {{CRATE, "pNameLineEdit"}, {LAMP, "pEntityNameEdit"}, {CAMERA, "pEntityNameEdit"}};
    for (const auto& page : pages) {
        // Both an empty name and one made only of blanks must be refused.
        for (const char* typed : {"", "   "}) {
            SCOPED_TRACE(std::string(page.field) + " \"" + typed + "\"");
            select({entityOf(page.entity)});
            selectInView(page.entity);
            QLineEdit* name = control<QLineEdit>(page.field);
            ASSERT_NE(name, nullptr);
            const std::string stored = object(page.entity)[design::ENTITY_NAME].AsString();
            ASSERT_EQ(name->text().toStdString(), stored);
            // A fresh recorder per iteration. It disconnects at the end of the block, so each
            // attempt is judged alone.
            EditSignals sent;
            // Cleared so last() below can only come from this attempt.
            m_Dialogs.m_ToolTips.clear();
            name->setFocus();
            name->selectAll();
            // With everything selected, Backspace empties the field before the case's text is
            // typed.
            QTest::keyClick(name, Qt::Key_Backspace);
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);
            EXPECT_TRUE(sent.m_Names.isEmpty()) << sent.m_Names.join(", ").toStdString();
            EXPECT_EQ(object(page.entity)[design::ENTITY_NAME].AsString(), stored);
            EXPECT_EQ(name->text().toStdString(), stored) << "the field shows the name again";
            ASSERT_FALSE(m_Dialogs.m_ToolTips.isEmpty());
            EXPECT_EQ(m_Dialogs.m_ToolTips.last(), "A name cannot be empty.");

            // A rename typed after the refusal must be taken. It also shows that the refusal left
            // the field usable.
            name->selectAll();
            QTest::keyClick(name, Qt::Key_Backspace);
            QTest::keyClicks(name, "Renamed");
            QTest::keyClick(name, Qt::Key_Return);
            EXPECT_EQ(object(page.entity)[design::ENTITY_NAME].AsString(), "Renamed");
            name->selectAll();
            QTest::keyClicks(name, QString::fromStdString(stored));
            QTest::keyClick(name, Qt::Key_Return);
            // The name is restored under ASSERT because the next iteration compares against the
            // stored name.
            ASSERT_EQ(object(page.entity)[design::ENTITY_NAME].AsString(), stored);
        }
    }
}

TEST_F(PropertyFrame, ASaveTakesWhatAFieldShowsAsItsReturnWouldAsOneUndoStepEach)
{
    select({entityOf(CRATE)});
    selectInView(CRATE);
    // Precondition: the saved crate starts with -2 as its first position value. A later 8 can then
    // only come from the save below.
    ASSERT_EQ(savedCrate().value("2012").toArray().at(0).toDouble(), -2.0);
    const struct {
        const char* field;
        const char* typed;
        // Each case's check reads the freshly saved file through savedCrate.
        std::function<bool()> saved;
    } fields[] = {
        {"pPos_XSpinBox", "8", [this] { return savedCrate().value("2012").toArray().at(0).toDouble() == 8.0; }},
        {"pNameLineEdit", "Box", [this] { return savedCrate().value("4002").toString() == "Box"; }},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        auto* field = control<QWidget>(f.field);
        // The dock's window must be active so the keys typed by the helper reach the field.
        QApplication::setActiveWindow(m_Dock.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_Dock.get()));
        // Stops the case if the typing helper itself failed fatally.
        ASSERT_NO_FATAL_FAILURE(TypeIntoFrameField(*m_Dock, *field, f.typed));
        const size_t before = undoPackages();
        // The save must commit the text still pending in the field, exactly as its Return would.
        ASSERT_TRUE(ProjectManager::getInstance(nullptr)->saveProject());
        EXPECT_TRUE(f.saved());
        EXPECT_EQ(undoPackages(), before + 1) << "as its Return: one undo step";
        // Taking the value must not move focus away from the field.
        EXPECT_TRUE(field->hasFocus()) << "the designer types on";
        ASSERT_TRUE(ProjectManager::getInstance(nullptr)->saveProject());
        // A second save finds nothing pending and adds no package.
        EXPECT_EQ(undoPackages(), before + 1) << "taken once";
    }
    // Both committed edits reach the graphics object and the record after the loop.
    EXPECT_FLOAT_EQ(graphics().GetObjectPosition(entityOf(CRATE)).x, 8.0f);
    EXPECT_EQ(object(CRATE)[design::ENTITY_NAME].AsString(), "Box");
}

TEST_F(PropertyFrame, LoadingAWayPointRedrawsItsGroupsLines)
{
    QSignalSpy moved(MessageHandler::getInstance(), &MessageHandler::waypointPosChanged);
    selectInView(CRATE);
    // Loading a non-way-point sends no waypointPosChanged.
    EXPECT_EQ(moved.count(), 0);
    selectInView(100013);
    // Loading the second object sends exactly one, carrying that object's entity.
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toUInt(), entityOf(100013));
}

TEST_F(PropertyFrame, TheCameraPageReconcilesRecordAndCameraUnrecorded)
{
    auto* camera = dynamic_cast<CameraObject*>(graphics().GetGraphicsObject(entityOf(CAMERA)));
    ASSERT_NE(camera, nullptr);
    const struct {
        const char* what;
        std::function<void(IObject&)> prepare;
        int index;
        unsigned int cameraMode;
    } modes[] = {
        {"stored mode 1", [](IObject& r) { r.SetProperty(design::CAMERA_MODE, 1u); }, 0, 1},
        {"stored mode 2", [](IObject& r) { r.SetProperty(design::CAMERA_MODE, 2u); }, 1, 2},
        {"stored mode 0", [](IObject& r) { r.SetProperty(design::CAMERA_MODE, 0u); }, 1, 0},
        {"stored mode 7 leaves the box", [](IObject& r) { r.SetProperty(design::CAMERA_MODE, 7u); }, 1, 7},
        {"no mode: the camera's is written", [](IObject& r) { r.DeleteProperty(design::CAMERA_MODE); }, 0, 1},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.what);
        // Reset each case so the camera's own mode is 1 before every load.
        camera->m_CameraMode = 1;
        // Recording is off while the record is changed, so the setup adds no undo package.
        engine().DisableDataRecording();
        m.prepare(object(CAMERA));
        engine().EnableDataRecording();
        selectInView(CAMERA);
        // Traced from the table: stored 1 shows index 0; stored 2 shows index 1. Stored 0 and 7
        // also show index 1 but stay in camera and record as they are. With no stored mode, index
        // 0 is shown and the camera's 1 is written into the record.
        EXPECT_EQ(control<QComboBox>("pModeComboBox")->currentIndex(), m.index);
        EXPECT_EQ(camera->m_CameraMode, m.cameraMode);
        EXPECT_EQ(object(CAMERA)[design::CAMERA_MODE].AsUint32(), m.cameraMode);
    }

    engine().DisableDataRecording();
    // With these four properties deleted, the load must fill them from the camera itself.
    for (ENUM_OBJECT_PROPERTY p :
         {design::CAMERA_FOV, design::CAMERA_NEAR_CLIP, design::CAMERA_FAR_CLIP, design::CAMERA_PERSPECTIVE})
        object(CAMERA).DeleteProperty(p);
    engine().EnableDataRecording();
    camera->SetFov(40.0f);
    selectInView(CAMERA);
    // The load copies the camera's values into the record without recording; the undo count
    // checked below stays zero.
    EXPECT_FLOAT_EQ(object(CAMERA)[design::CAMERA_FOV].AsReal(), 40.0f);
    EXPECT_FLOAT_EQ(object(CAMERA)[design::CAMERA_NEAR_CLIP].AsReal(), camera->GetNearClipDistance());
    EXPECT_TRUE(object(CAMERA)[design::CAMERA_PERSPECTIVE].AsBool());
    EXPECT_EQ(undoPackages(), 0u) << "a load records nothing";

    engine().DisableDataRecording();
    // 200 is stored in the record only, so the load must cope with a value the spin box and the
    // camera reject.
    object(CAMERA).SetProperty(design::CAMERA_FOV, 200.0f);
    engine().EnableDataRecording();
    selectInView(CAMERA);
    // The box clamps 200 to its maximum of 180, while the camera keeps its earlier 40.
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>("pFovEdit")->value(), 180.0) << "the box clamps";
    EXPECT_FLOAT_EQ(camera->GetFov(), 40.0f) << "the library refuses a field of view of 200";
}

TEST_F(PropertyFrame, CameraEditsGuardTheEndsAndTheGameRotateFlagIsItsOwnPackage)
{
    select({entityOf(CAMERA)});
    selectInView(CAMERA);
    EditSignals sent;
    const struct {
        const char* box;
        double value;
        // Traced from the table: a field of view of 0 or 180 sends nothing while 60 does. A far or
        // near clip of 0 sends nothing while 300 and 1 do.
        bool sends;
    } edits[] = {
        {"pFovEdit", 0.0, false},    {"pFovEdit", 180.0, false},   {"pFovEdit", 60.0, true},
        {"pMaxFarEdit", 0.0, false}, {"pMaxFarEdit", 300.0, true}, {"pMaxNearEdit", 0.0, false},
        {"pMaxNearEdit", 1.0, true},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.box);
        // Cleared per edit, so each row is judged only by the signals its own setValue caused.
        sent.m_Names.clear();
        control<QDoubleSpinBox>(edit.box)->setValue(edit.value);
        EXPECT_EQ(!sent.m_Names.isEmpty(), edit.sends) << edit.value;
    }
    control<QComboBox>("pModeComboBox")->setCurrentIndex(1);
    // Combo index 1 stores camera mode 2 in the record.
    EXPECT_EQ(object(CAMERA)[design::CAMERA_MODE].AsUint32(), 2u);

    const size_t before = undoPackages();
    control<QCheckBox>("pGameRotateCheckBox")->click();
    EXPECT_TRUE(object(CAMERA)[design::CAMERA_GAME_ROTATE].AsBool());
    EXPECT_EQ(undoPackages(), before + 1);
    // Undoing the one package must remove the flag. The check accepts the property being absent or
    // false.
    history().Undo(m_Sphere, 1);
    EXPECT_FALSE(object(CAMERA).HaveProperty(design::CAMERA_GAME_ROTATE) &&
                 object(CAMERA)[design::CAMERA_GAME_ROTATE].AsBool());
}

TEST_F(PropertyFrame, TheLightPageShowsColoursByIntensity)
{
    // A component at half the intensity maps to 127: 1/2 of 255 is 127.5, kept as 127.
    EXPECT_EQ(EntityLightPropertyEditor::fieldOfComponent(1.0f, 2.0f), 127);
    auto* light = dynamic_cast<GraphicsLightObject*>(graphics().GetGraphicsObject(entityOf(LAMP)));
    ASSERT_NE(light, nullptr);
    const struct {
        const char* what;
        float intensity;
        Color diffuse;
        QList<int> fields;
    } cases[] = {
        {"intensity 2", 2.0f, Color(1.0f, 0.5f, 0.0f, 1.0f), {127, 63, 0, 127}},
        {"a component above the intensity", 1.0f, Color(2.0f, 1.0f, 0.0f, 1.0f), {255, 255, 0, 255}},
        {"intensity 0", 0.0f, Color(1.0f, 0.5f, 0.0f, 1.0f), {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine().DisableDataRecording();
        // The intensity comes from the record while the colour is set on the light object; both
        // are set before the load reads them.
        object(LAMP).SetProperty(design::LIGHT_INTENSITY, c.intensity);
        engine().EnableDataRecording();
        light->SetDiffuseColor(c.diffuse);
        selectInView(LAMP);
        QList<int> shown;
        for (const char* name : {"pDiffRed", "pDiffGreen", "pDiffBlue", "pDiffAlpha"})
            shown << control<QSpinBox>(name)->value();
        EXPECT_EQ(shown, c.fields);
    }
}

TEST_F(PropertyFrame, TheLightPageSendsIntensityChangesAndCorrectsTheSpotCone)
{
    select({entityOf(LAMP)});
    selectInView(LAMP);
    // Type 2 is set first, so the spot fields used below take part in the edits, as the table at
    // the end shows.
    frame().currentPage()->setEntityType(2);
    EditSignals sent;
    QSignalSpy spot(MessageHandler::getInstance(), &MessageHandler::sceneEntitySpotParaChanged);
    control<QDoubleSpinBox>("pIntensity")->setValue(3.0);
    // An intensity change sends exactly diffuse then specular, nothing more.
    EXPECT_EQ(sent.m_Names, (QStringList{"diffuse", "specular"}));

    control<QDoubleSpinBox>("pOutside")->setValue(1.5);
    // Cleared after setting the outer angle, so only the inner edit's signals are counted.
    spot.clear();
    control<QDoubleSpinBox>("pInside")->setValue(2.0);
    // An inner angle of 2.0 above the outer 1.5 is corrected to 1.4 in the box. It is sent once as
    // the pair (1.4, 1.5).
    EXPECT_NEAR(control<QDoubleSpinBox>("pInside")->value(), 1.4, 1e-9);
    ASSERT_EQ(spot.count(), 1);
    EXPECT_NEAR(spot.at(0).at(0).toDouble(), 1.4, 1e-9);
    EXPECT_DOUBLE_EQ(spot.at(0).at(1).toDouble(), 1.5);

    spot.clear();
    control<QDoubleSpinBox>("pOutside")->setValue(0.0);
    // Lowering the outer angle to 0 pulls the inner one to 0, and no spot signal is sent.
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>("pInside")->value(), 0.0);
    EXPECT_EQ(spot.count(), 0);

    const struct {
        int type;
        bool rotation;
        bool attenuation;
        bool spotGroup;
    } types[] = {{0, false, true, false}, {1, true, false, false}, {2, true, true, true}};
    for (const auto& t : types) {
        frame().currentPage()->setEntityType(t.type);
        QWidget* page = frame().currentWidget();
        EXPECT_EQ(page->findChild<QWidget*>("pRotationGroupBox")->isVisibleTo(page), t.rotation) << t.type;
        EXPECT_EQ(page->findChild<QWidget*>("pAttenuationGroupBox")->isVisibleTo(page), t.attenuation) << t.type;
        EXPECT_EQ(page->findChild<QWidget*>("pSpotParaGroupBox")->isVisibleTo(page), t.spotGroup) << t.type;
    }
}

TEST_F(PropertyFrame, TheDockFollowsTheSceneKindAndFloatsTheFrame)
{
    MessageHandler* bus = MessageHandler::getInstance();
    const struct {
        int type;
        int page;
    } kinds[] = {{6, 1}, {5, 0}, {6, 1}, {0, 0}};
    for (const auto& kind : kinds) {
        Q_EMIT bus->changeWorldEditorType(static_cast<WORLD_EDITOR_TYPE>(kind.type), SCENE);
        EXPECT_EQ(m_Dock->toolPage(), kind.page) << kind.type;
    }
    EXPECT_FALSE(m_Dock->floatingView()->isVisible());
    // Two calls in a row: the second moves the already shown view instead of making another.
    Q_EMIT bus->showEntityPropertyEditor(entityOf(CRATE), QPoint(40, 50));
    Q_EMIT bus->showEntityPropertyEditor(entityOf(CRATE), QPoint(60, 70));
    EXPECT_TRUE(m_Dock->floatingView()->isVisible());
    EXPECT_EQ(m_Dock->floatingView()->windowTitle(), "Entity Property Editor");
    EXPECT_EQ(m_Dock->floatingView()->pos(), QPoint(60, 70));
    // Both views show the same scene, so the floating one shows the same frame, not a copy.
    EXPECT_EQ(m_Dock->floatingView()->scene(), m_Dock->embeddedView()->scene());
    m_Dock->floatingView()->close();
    // Closing the floating view must leave the embedded view visible.
    EXPECT_TRUE(m_Dock->embeddedView()->isVisible());
}

TEST_F(PropertyFrame, TheFrameTakesTheWidthOfTheDocksViewButNotBelowWhatItsFieldsNeed)
{
    QGraphicsView* view = m_Dock->embeddedView();
    const int needed = m_Dock->propertyFrame()->minimumSizeHint().width();
    // Traced: at half the needed width the frame keeps the needed width. At needed + 40 and needed
    // + 300 it takes the viewport's width.
    for (const int dockWidth : {needed / 2, needed + 40, needed + 300}) {
        m_Dock->resize(dockWidth, m_Dock->height());
        // Lets the resize and the layout it triggers run before widths are read.
        processEvents();
        EXPECT_EQ(m_Dock->propertyFrame()->width(), qMax(view->viewport()->width(), needed)) << dockWidth;
    }
    // Wide enough, the fields show whole: nothing to scroll sideways.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
}

TEST_F(PropertyFrame, Screenshots)
{
    const struct {
        unsigned int object;
        const char* name;
    } shots[] = {
        {CRATE, "property-static-crate"},
        {LAMP, "property-light"},
        {CAMERA, "property-camera"},
    };
    for (const auto& shot : shots) {
        selectInView(shot.object);
        // Lets the new page lay out and paint before it is grabbed.
        processEvents();
        EXPECT_FALSE(screenshot(*m_Dock->embeddedView(), shot.name).isNull());
    }
    selectInView(CRATE);
    processEvents();
    EXPECT_FALSE(screenshot(*m_Dock, "edit-tool-dock-property").isNull());
    // Shows the floating view so it can be grabbed after the embedded one.
    Q_EMIT MessageHandler::getInstance()->showEntityPropertyEditor(entityOf(CRATE), QPoint(20, 20));
    processEvents();
    EXPECT_FALSE(screenshot(*m_Dock->floatingView(), "floating-property-editor").isNull());
}

} // namespace
} // namespace ns_zarn::test
