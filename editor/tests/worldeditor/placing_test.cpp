// Placing entities dragged in from the resource browser: models, characters, 2D effects and particle systems.
#include "HarbourFixture.h"

#include "BillboardEffect.h"
#include "DesignRecordIds.h"
#include "IObject.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"

#include <QSignalSpy>
#include <QTest>

#include <string>

namespace ns_zarn::test {
namespace {

class Placing : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
        // The spy is created only after the harbour is loaded, so it records only the drags these
        // tests make. Each recorded call holds the definition name at 0, the entity at 1 and the
        // written object at 2, as the helpers below read them.
        m_Placed = std::make_unique<QSignalSpy>(MessageHandler::getInstance(), &MessageHandler::dragEntityIntoEditor);
    }

    void Drop(unsigned int resource, unsigned int type, const QPoint& pixel)
    {
        // The drop signal carries screen coordinates, so the view pixel is mapped to global before
        // it is sent, just as a drag from another window would deliver it.
        const QPoint global = m_View->mapToGlobal(pixel);
        Q_EMIT MessageHandler::getInstance()->dropResourceIntoEditor(resource, type, global.x(), global.y());
    }
    void Release(const QPoint& pixel) { QTest::mouseRelease(m_View, Qt::LeftButton, Qt::NoModifier, pixel); }

    // A definition object of the resource browser: class 10001 with the resource id in
    // 5205, its name in 5202 and further texts.
    unsigned int Definition(unsigned int resource, const std::string& name,
                            const std::vector<std::pair<unsigned int, std::string>>& texts = {})
    {
        // Recording is switched off around the definition so that making it adds no undo package.
        // The later checks count only the packages that placing writes, for example exactly 1
        // after one billboard is placed.
        engine().DisableDataRecording();
        IObject& definition = engine().CreateIObject(design::RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR);
        definition.SetProperty(design::RESOURCE_ID, resource);
        definition.SetProperty(design::RESOURCE_NODE_NAME, name);
        for (const auto& text : texts)
            definition.SetProperty(design::PROPERTY(text.first), text.second);
        engine().EnableDataRecording();
        return definition.GetId();
    }

    // Read from the latest spy entries; callers must check the count first, because at() on a
    // missing index is not guarded here.
    unsigned int PlacedObject(int index = 0) const { return m_Placed->at(index).at(2).toUInt(); }
    unsigned int PlacedEntity(int index = 0) const { return m_Placed->at(index).at(1).toUInt(); }

    std::unique_ptr<QSignalSpy> m_Placed;
};

// Dropping only starts the drag. The object and its undo package are written on mouse release, one
// package per placed model, so two drops give two distinct objects, entities and packages.
TEST_F(Placing, AModelIsWrittenOnReleaseAsOneUndoPackage)
{
    Drop(CRATE_PHOTO_GROUP, 12, QPoint(100, 190));
    EXPECT_EQ(undoPackages(), 0u) << "no object while the model follows the mouse";
    QTest::mouseMove(m_View, QPoint(120, 180));
    Release(QPoint(120, 180));
    Drop(CRATE_PHOTO_GROUP, 12, QPoint(200, 200));
    Release(QPoint(200, 200));

    ASSERT_EQ(m_Placed->count(), 2);
    EXPECT_NE(PlacedObject(0), PlacedObject(1));
    EXPECT_NE(PlacedEntity(0), PlacedEntity(1));
    // The drop names the photo group, but the shown entity's resource is the crate's model group,
    // so the photo group is resolved to its model group before the entity is made.
    EXPECT_EQ(general().entityResources().value(PlacedEntity(0)), CRATE_MODEL_GROUP);
    EXPECT_EQ(general().entityResources().value(PlacedEntity(1)), CRATE_MODEL_GROUP);
    EXPECT_EQ(undoPackages(), 2u);
    // The sphere lists the newest object first: the second placement comes before the first.
    EXPECT_EQ(DataSphereManager::getInstance()->sphereObjects(m_Sphere),
              (QList<unsigned int>{PlacedObject(1), PlacedObject(0)}));

    const IObject& crate = object(PlacedObject(0));
    EXPECT_EQ(crate[design::ENTITY_SCENE].AsUint32(), SCENE);
    EXPECT_EQ(crate[design::ENTITY_KIND].AsUint32(), static_cast<unsigned int>(OBJECT_TYPE_MESH));
    EXPECT_EQ(crate[design::ENTITY_MODEL_GROUP].AsUint32(), CRATE_MODEL_GROUP);
    EXPECT_EQ(crate[design::ENTITY_NAME].AsString(), "Crate");
    // The written position is read back from the graphics object at release, after the mouse move,
    // not from the drop point.
    EXPECT_TRUE(NearlyEqual(crate[design::POSITION].AsVector3(), graphics().GetObjectPosition(PlacedEntity(0))));
    EXPECT_FLOAT_EQ(crate[design::ENTITY_SCALE].AsReal(), 1.0f);
    EXPECT_FALSE(crate[design::ENTITY_BAKE_LIGHT_MAP].AsBool());
    // Release ends the drag and resets the drag id to NONE, so a following drop can start a new
    // one.
    EXPECT_FALSE(general().isDraggingEntity());
    EXPECT_EQ(general().dragEntityId(), design::NONE);
}

// While one drag is active, a further drop changes neither the drag id nor the number of shown
// entities. The single release then writes only the first entity.
TEST_F(Placing, ASecondDropWhilePlacingIsIgnored)
{
    Drop(CRATE_PHOTO_GROUP, 12, QPoint(100, 190));
    const unsigned int first = general().dragEntityId();
    const size_t objectsShown = general().entityResources().size();
    Drop(CRATE_PHOTO_GROUP, 12, QPoint(200, 100));
    EXPECT_EQ(general().dragEntityId(), first);
    EXPECT_EQ(general().entityResources().size(), objectsShown) << "no second graphics object";
    Release(QPoint(100, 190));
    ASSERT_EQ(m_Placed->count(), 1);
    EXPECT_EQ(PlacedEntity(), first);
    EXPECT_EQ(undoPackages(), 1u);
}

TEST_F(Placing, DropsThatPlaceNothing)
{
    QSignalSpy hidden(MessageHandler::getInstance(), &MessageHandler::hideDraggingDialog);
    // Both points lie outside the view: x = -5 is left of it and x = VIEW_WIDTH is one column past
    // its last pixel. Neither starts a drag, and neither hides the dragging dialog.
    Drop(CRATE_PHOTO_GROUP, 12, QPoint(-5, 10));
    Drop(CRATE_PHOTO_GROUP, 12, QPoint(VIEW_WIDTH, 10));
    EXPECT_FALSE(general().isDraggingEntity()) << "outside the view";
    EXPECT_EQ(hidden.count(), 0);

    const struct {
        const char* what;
        unsigned int resource;
        unsigned int type;
    } drops[] = {
        {"a photo group without model group", CRATE_MODEL_GROUP, 12},
        {"an unknown kind of item", CRATE_PHOTO_GROUP, 3},
        {"a 2D effect without definition", 4242, 10},
        {"a particle template whose resources are missing", 10013, 7},
        {"a character that does not load", 4343, 11},
    };
    // Each of these drops does enter the dragging state, but with no entity (id NONE). Releasing
    // it then writes no object and no undo package, and the spy and package counts stay at 0
    // across all five cases.
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        Drop(drop.resource, drop.type, QPoint(100, 100));
        EXPECT_TRUE(general().isDraggingEntity());
        EXPECT_EQ(general().dragEntityId(), design::NONE);
        Release(QPoint(100, 100));
        EXPECT_EQ(m_Placed->count(), 0);
        EXPECT_EQ(undoPackages(), 0u);
    }
}

TEST_F(Placing, ADefinitionsOffsetAndExtentArePixelsOfTheEffectsTexture)
{
    // The effect gets a billboard with a saved texture, and the billboard's graphics object is
    // then removed. Only the saved resource is left for the drop to read its texture size from.
    const unsigned int effect = graphics().Create2DEffect("strip");
    ASSERT_NE(effect, design::NONE);
    const unsigned int made = graphics().AddBillboardEffect(effect, false, 1, 1, 0, 0, 1, 1, 0x81, 0);
    auto* saved = dynamic_cast<BillboardEffect*>(graphics().GetGraphicsObject(made));
    ASSERT_NE(saved, nullptr);
    saved->SetTexture("wall_small1.png");
    ASSERT_TRUE(saved->SaveResource());
    graphics().RemoveObject(made);
    // The definition's texts are in pixels and are divided by the texture size. Offset 16 and 0
    // give (0.25, 0). Extent 32 and 64 give (0.5, 1.0), which also means the texture is 64 pixels
    // high.
    Definition(effect, "Strip", {{5210, "16"}, {5211, "0"}, {5212, "32"}, {5213, "64"}, {5214, "2"}, {5215, "2"}});
    Drop(effect, 10, QPoint(150, 150));
    auto* billboard = dynamic_cast<BillboardEffect*>(graphics().GetGraphicsObject(general().dragEntityId()));
    ASSERT_NE(billboard, nullptr);
    float u = -1.0f, v = -1.0f;
    billboard->GetTextureOffset(u, v);
    EXPECT_FLOAT_EQ(u, 0.25f) << "16 of the texture's 64 pixels";
    EXPECT_FLOAT_EQ(v, 0.0f);
    billboard->GetTextureExtent(u, v);
    EXPECT_FLOAT_EQ(u, 0.5f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    // The release closes the drag so it does not carry over into the fixture's teardown.
    Release(QPoint(150, 150));
}

TEST_F(Placing, ABillboardIsMadeFromItsDefinitionsNumbers)
{
    const unsigned int effect = graphics().Create2DEffect("glow");
    ASSERT_NE(effect, design::NONE);
    // With texts 5214 and 5215 set to 4, the billboard is 4 by 4. Here no texture was saved, and
    // the expected horizontal extent for a 5212 of 1 is 1.0.
    Definition(effect, "Glow", {{5210, "0"}, {5211, "0"}, {5212, "1"}, {5213, "1"}, {5214, "4"}, {5215, "4"}});
    Drop(effect, 10, QPoint(150, 150));
    auto* billboard = dynamic_cast<BillboardEffect*>(graphics().GetGraphicsObject(general().dragEntityId()));
    ASSERT_NE(billboard, nullptr);
    EXPECT_FLOAT_EQ(billboard->GetWidth(), 4.0f);
    EXPECT_FLOAT_EQ(billboard->GetHeight(), 4.0f);
    float u = 0.0f;
    float v = 0.0f;
    billboard->GetTextureExtent(u, v);
    EXPECT_FLOAT_EQ(u, 1.0f);
    // While dragging, the entity is already registered under the effect's resource id.
    EXPECT_EQ(general().entityResources().value(general().dragEntityId()), effect);

    Release(QPoint(150, 150));
    ASSERT_EQ(m_Placed->count(), 1);
    EXPECT_EQ(m_Placed->at(0).at(0).toString(), "Glow");
    // The written object copies the definition's texts as strings (5214 stays "4") and stores its
    // own id as ENTITY_OBJECT_ID.
    const IObject& placed = object(PlacedObject());
    EXPECT_EQ(placed[design::ENTITY_KIND].AsUint32(), static_cast<unsigned int>(OBJECT_TYPE_BILLBOARD_EFFECT));
    EXPECT_EQ(placed[design::RESOURCE_ID].AsUint32(), effect);
    EXPECT_EQ(placed[design::ENTITY_OBJECT_ID].AsUint32(), PlacedObject());
    EXPECT_EQ(placed[design::PROPERTY(5214)].AsString(), "4");
    EXPECT_EQ(placed[design::PROPERTY(5212)].AsString(), "1");
    EXPECT_EQ(undoPackages(), 1u);
}

TEST_F(Placing, ACharacterIsNamedAfterItsDefinitionOrNotAtAll)
{
    // Each pass creates its own character resource. Only the defined one gets a definition, yet
    // both are placed.
    for (const bool defined : {true, false}) {
        SCOPED_TRACE(defined);
        const unsigned int character = graphics().CreateCharacterResource(defined ? "Sailor" : "Nobody");
        ASSERT_NE(character, design::NONE);
        if (defined)
            Definition(character, "Sailor");
        // The spy is cleared each pass, so the count and entry 0 refer to this pass only.
        m_Placed->clear();
        Drop(character, 11, QPoint(150, 150));
        ASSERT_NE(general().dragEntityId(), design::NONE);
        Release(QPoint(150, 150));
        ASSERT_EQ(m_Placed->count(), 1);
        // Without a definition the placed character still gets an object, but its name is empty.
        EXPECT_EQ(m_Placed->at(0).at(0).toString(), defined ? "Sailor" : "");
        EXPECT_EQ(object(PlacedObject())[design::ENTITY_KIND].AsUint32(),
                  static_cast<unsigned int>(OBJECT_TYPE_CHARACTER));
    }
}

TEST_F(Placing, AParticleSystemGetsAnObjectOnlyWithADefinition)
{
    const unsigned int sparks = graphics().CreateParticleSystemTemplateResource("Sparks");
    const unsigned int smoke = graphics().CreateParticleSystemTemplateResource("Puff");
    ASSERT_NE(sparks, design::NONE);
    Definition(sparks, "Sparks");
    // Both templates are shown while they follow the mouse. Only "Sparks" has a definition, so the
    // two releases write just one object.
    for (const unsigned int resource : {sparks, smoke}) {
        Drop(resource, 7, QPoint(150, 150));
        ASSERT_NE(general().dragEntityId(), design::NONE) << "shown while it follows the mouse";
        Release(QPoint(150, 150));
    }
    ASSERT_EQ(m_Placed->count(), 1);
    EXPECT_EQ(m_Placed->at(0).at(0).toString(), "Sparks");
    const IObject& placed = object(PlacedObject());
    EXPECT_EQ(placed[design::ENTITY_KIND].AsUint32(), static_cast<unsigned int>(OBJECT_TYPE_PARTICLE_SYSTEM));
    EXPECT_EQ(placed[design::RESOURCE_ID].AsUint32(), sparks);
    // Unlike a placed mesh, which is written with scale 1.0, a particle system's object has no
    // scale property at all.
    EXPECT_FALSE(placed.HaveProperty(design::ENTITY_SCALE));
}

TEST_F(Placing, EscapeDoesNotInterruptPlacing)
{
    Drop(CRATE_PHOTO_GROUP, 12, QPoint(100, 190));
    // Escape leaves the drag running, and the following release still places the model.
    Q_EMIT MessageHandler::getInstance()->keyEscapeEventTriggered();
    EXPECT_TRUE(general().isDraggingEntity());
    Release(QPoint(100, 190));
    EXPECT_EQ(m_Placed->count(), 1);
}

} // namespace
} // namespace ns_zarn::test
