// Copy and paste, the panels' light and name edits, the environment light and the status-bar information line.
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"

#include <QColor>
#include <QSignalSpy>

#include <functional>

namespace ns_zarn::test {
namespace {

class EntityEdits : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
    }
    // The text of the last updateStatusBar emission the spy caught, or an empty string when it
    // caught none.
    QString lastStatus(const QSignalSpy& spy) const { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); }
};

TEST_F(EntityEdits, PastesNumberTheCopiesAndSelectThemOnlyMeshesAreCopied)
{
    // The crate is renamed with recording off, so the pastes' names build on "Tree" and no undo
    // package exists before the pastes.
    engine().DisableDataRecording();
    object(CRATE).SetProperty(design::ENTITY_NAME, std::string("Tree"));
    engine().EnableDataRecording();
    // Each placed copy is announced with its name, its entity id and its record object's id, in
    // that order of arguments.
    QSignalSpy placed(MessageHandler::getInstance(), &MessageHandler::dragEntityIntoEditor);
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->pasteEntity();
    EXPECT_EQ(placed.count(), 0) << "nothing copied yet";

    const unsigned int lamp = entityOf(LAMP);
    // The selection holds a mesh and a light, and only the mesh is copied.
    select({entityOf(CRATE), lamp});
    Q_EMIT bus->copyEntity();
    const size_t shownBefore = general().entityResources().size();
    Q_EMIT bus->pasteEntity();
    Q_EMIT bus->pasteEntity();
    ASSERT_EQ(placed.count(), 2) << "one copy per paste: the light is no mesh";
    // Copies are named from the source's name with a suffix counting the pastes: _1, then _2.
    EXPECT_EQ(placed.at(0).at(0).toString(), "Tree_1");
    EXPECT_EQ(placed.at(1).at(0).toString(), "Tree_2");
    const unsigned int second = placed.at(1).at(1).toUInt();
    // The selection moves to the newest copy alone.
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{second});
    EXPECT_EQ(object(placed.at(1).at(2).toUInt())[design::ENTITY_MODEL_GROUP].AsUint32(), CRATE_MODEL_GROUP);
    EXPECT_EQ(general().entityResources().size(), shownBefore + 2);
    // Each paste is one undo package. The copy records none, since the count was zero before it.
    EXPECT_EQ(undoPackages(), 2u);

    select({lamp});
    Q_EMIT bus->copyEntity();
    const size_t objects = general().entityObjects().size();
    Q_EMIT bus->pasteEntity();
    EXPECT_EQ(general().entityObjects().size(), objects) << "a light makes no copy at all";
    EXPECT_EQ(general().selectedEntities(), QList<quint32>{lamp}) << "and leaves the selection";
}

TEST_F(EntityEdits, ALightsDiffuseEditStoresColourAndIntensityInOnePackage)
{
    const unsigned int lamp = entityOf(LAMP);
    // The arguments are red, green, blue, alpha and intensity. With nothing selected the edit is
    // dropped.
    Q_EMIT MessageHandler::getInstance()->sceneEntityDiffuseChanged(1.0, 0.5, 0.25, 0.5, 2.0);
    EXPECT_EQ(undoPackages(), 0u) << "nothing selected";
    select({lamp});
    Q_EMIT MessageHandler::getInstance()->sceneEntityDiffuseChanged(1.0, 0.5, 0.25, 0.5, 2.0);
    auto* light = dynamic_cast<GraphicsLightObject*>(graphics().GetGraphicsObject(lamp));
    ASSERT_NE(light, nullptr);
    // The alpha reaches only the shown light. The record keeps the colour as a three-part vector
    // and stores the intensity apart.
    EXPECT_FLOAT_EQ(light->GetDiffuseColor().a, 0.5f);
    EXPECT_TRUE(NearlyEqual(object(LAMP)[design::LIGHT_DIFFUSE].AsVector3(), Vector3(1.0f, 0.5f, 0.25f)));
    EXPECT_FLOAT_EQ(object(LAMP)[design::LIGHT_INTENSITY].AsReal(), 2.0f);
    // The specular edit writes the same intensity property, here 3.0, as a package of its own.
    Q_EMIT MessageHandler::getInstance()->sceneEntitySpecularChanged(0.2, 0.2, 0.2, 1.0, 3.0);
    EXPECT_FLOAT_EQ(object(LAMP)[design::LIGHT_INTENSITY].AsReal(), 3.0f);
    EXPECT_EQ(undoPackages(), 2u);
    // Undoing both packages returns the diffuse colour to the harbour lamp's (1, 0.9, 0.7).
    history().Undo(m_Sphere, 2);
    EXPECT_TRUE(NearlyEqual(object(LAMP)[design::LIGHT_DIFFUSE].AsVector3(), Vector3(1.0f, 0.9f, 0.7f)));

    select({entityOf(CRATE)});
    Q_EMIT MessageHandler::getInstance()->sceneEntityDiffuseChanged(1.0, 0.0, 0.0, 1.0, 1.0);
    EXPECT_FALSE(object(CRATE).HaveProperty(design::LIGHT_DIFFUSE)) << "a mesh is no light";
}

TEST_F(EntityEdits, RenamingNeedsExactlyOneSelectedEntity)
{
    // Nothing is selected, so the rename is ignored even though the entity id is given.
    Q_EMIT MessageHandler::getInstance()->entityNameChanged("Box", entityOf(CRATE));
    EXPECT_EQ(object(CRATE)[design::ENTITY_NAME].AsString(), "Crate");
    select({entityOf(CRATE)});
    Q_EMIT MessageHandler::getInstance()->entityNameChanged("Box", entityOf(CRATE));
    EXPECT_EQ(object(CRATE)[design::ENTITY_NAME].AsString(), "Box");
    // The rename was exactly one undo package.
    history().Undo(m_Sphere, 1);
    EXPECT_EQ(object(CRATE)[design::ENTITY_NAME].AsString(), "Crate");
}

TEST_F(EntityEdits, TheShadowAndSurroundSwitchesWriteViewAndRecordInOnePackageEach)
{
    MessageHandler* bus = MessageHandler::getInstance();
    DataSphereManager::getInstance()->setCurrentEditSphere(m_Sphere);
    const unsigned int crate = entityOf(CRATE);
    // Both switches run the same checks. Each row names the signal to emit, the record property it
    // writes and the graphics getter that shows the view's state.
    const struct {
        const char* what;
        std::function<void(bool)> emitSwitch;
        ENUM_OBJECT_PROPERTY property;
        std::function<bool()> shown;
    } switches[] = {
        {"shadow", [bus](bool on) { Q_EMIT bus->entityShadowStateChanged(on); }, design::ENTITY_BAKE_LIGHT_MAP,
         [&] { return graphics().GetBakeLightMap(crate); }},
        {"surround", [bus](bool on) { Q_EMIT bus->entitySurroundStateChanged(on); }, design::ENTITY_RUNTIME_PHYSICS,
         [&] { return graphics().GetRuntimePhysics(crate); }},
    };
    for (const auto& edit : switches) {
        SCOPED_TRACE(edit.what);
        select({});
        const size_t before = undoPackages();
        edit.emitSwitch(true);
        EXPECT_EQ(undoPackages(), before) << "nothing selected: nothing changes";
        // Two selected entities give no single target either.
        select({crate, entityOf(LAMP)});
        edit.emitSwitch(true);
        EXPECT_EQ(undoPackages(), before) << "two selected: nothing changes";

        select({crate});
        // The switch toggles from what the view shows now, so the check holds whichever value the
        // harbour starts with.
        const bool was = edit.shown();
        edit.emitSwitch(!was);
        EXPECT_EQ(edit.shown(), !was);
        EXPECT_EQ(object(CRATE)[edit.property].AsBool(), !was);
        EXPECT_EQ(undoPackages(), before + 1);
        history().Undo(m_Sphere, 1);
        // A missing property reads as false here. After the undo, the record no longer holds the
        // toggled value.
        EXPECT_NE(object(CRATE).HaveProperty(edit.property) && object(CRATE)[edit.property].AsBool(), !was);
    }
}

TEST_F(EntityEdits, TheEnvironmentLightIsRecordedWhenAskedTo)
{
    // Channels are divided by 255: (255, 128, 0) becomes (1, 128/255, 0).
    QVariant orange = QColor(255, 128, 0);
    // The signal carries a pointer to the variant, not the colour itself.
    Q_EMIT MessageHandler::getInstance()->signalEnvironmentLightButtonGroupClicked(&orange);
    EXPECT_TRUE(NearlyEqual(object(SCENE)[design::SCENE_AMBIENT].AsVector3(), Vector3(1.0f, 128.0f / 255.0f, 0.0f)));
    EXPECT_EQ(undoPackages(), 1u);
    history().Undo(m_Sphere, 1);
    // The undo brings back the harbour's grey ambient of 0.8 on each channel.
    EXPECT_TRUE(NearlyEqual(object(SCENE)[design::SCENE_AMBIENT].AsVector3(), Vector3(0.8f, 0.8f, 0.8f)));

    QVariant text = QStringLiteral("no colour");
    // The second argument chooses whether the write is recorded. Both calls here must leave the
    // undo count at zero.
    general().changeEnvironmentLight(&text, true);
    general().changeEnvironmentLight(&orange, false);
    EXPECT_EQ(undoPackages(), 0u) << "a variant that is no colour changes nothing; unrecorded writes leave none";
}

TEST_F(EntityEdits, TheInformationLine)
{
    QSignalSpy status(MessageHandler::getInstance(), &MessageHandler::updateStatusBar);
    const unsigned int crate = entityOf(CRATE);
    uint32_t faces = 0;
    ASSERT_TRUE(graphics().GetObjectFaceNumber(crate, faces));
    uint32_t width = 0;
    uint32_t height = 0;
    // The texture part reads "W x H" when the size can be read, else N/A. Every part is followed
    // by two spaces.
    const QString size = graphics().GetObjectTextureSize(crate, width, height)
                             ? QStringLiteral("%1 x %2  ").arg(width).arg(height)
                             : QStringLiteral("N/A  ");
    select({crate});
    // One mesh selected: type, name, texture size and face count.
    EXPECT_EQ(lastStatus(status), QStringLiteral("Mesh  Crate  ") + size + QString::number(faces));

    select({entityOf(CAMERA)});
    uint32_t cameraFaces = 0;
    graphics().GetObjectFaceNumber(entityOf(CAMERA), cameraFaces);
    // The camera line shows N/A in place of a texture size.
    EXPECT_EQ(lastStatus(status), QStringLiteral("Camera  Harbour Camera  N/A  ") + QString::number(cameraFaces));

    select({crate, entityOf(GROUND), entityOf(LAMP)});
    uint32_t total = 0;
    // Entities whose face count cannot be read add nothing to the expected total.
    for (unsigned int id : {crate, entityOf(GROUND), entityOf(LAMP)}) {
        uint32_t count = 0;
        if (graphics().GetObjectFaceNumber(id, count))
            total += count;
    }
    // Three selected: the line starts with N/A, then the count 3, then two N/A parts, then the
    // summed faces.
    EXPECT_EQ(lastStatus(status), QStringLiteral("N/A  3  N/A  N/A  ") + QString::number(total));

    Q_EMIT MessageHandler::getInstance()->clearSelectedInScene();
    // After the selection is cleared, the information sent for NONE is an empty line.
    general().sendEntitiesInfoMessage(design::NONE);
    EXPECT_EQ(lastStatus(status), QString()) << "nothing selected: the line is emptied";
}

} // namespace
} // namespace ns_zarn::test
