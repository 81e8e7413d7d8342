// The batch of entities handled together: the scene's entity list is written when the outermost batch ends.
#include "HarbourFixture.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "worldeditor/entitybatch.h"

namespace ns_zarn::test {
namespace {

// Starts each test from the loaded harbour whose scene lists GROUND twice. The list is written
// with recording off, so the starting list is no recorded change.
class EntityBatchScope : public HarbourFixture {
protected:
    void SetUp() override
    {
        HarbourFixture::SetUp();
        showView();
        loadHarbour();
        engine().DisableDataRecording();
        // The repeated GROUND lets the test show that one erasure removes only one occurrence.
        object(SCENE).SetProperty(design::SCENE_ENTITIES, std::vector<unsigned int>{GROUND, CRATE, GROUND, LAMP});
        engine().EnableDataRecording();
    }
};

TEST_F(EntityBatchScope, ErasuresWaitForTheOutermostBatchAndTakeOneOccurrenceEach)
{
    EntityBatch& batch = general().batch();
    IObject& scene = object(SCENE);
    {
        EntityBatch::Scope outer(batch);
        {
            EntityBatch::Scope inner(batch);
            batch.eraseFromSceneEntities(scene, GROUND);
            // CAMERA is not in the list, so this erasure must be dropped when the batch is
            // written.
            batch.eraseFromSceneEntities(scene, CAMERA);
        }
        EXPECT_EQ(sceneEntities(), (std::vector<unsigned int>{GROUND, CRATE, GROUND, LAMP}))
            << "an inner batch's end writes nothing";
        batch.eraseFromSceneEntities(scene, LAMP);
    }
    // Traced: the GROUND erasure takes its first occurrence, giving {CRATE, GROUND, LAMP}, then
    // LAMP goes, giving {CRATE, GROUND}.
    EXPECT_EQ(sceneEntities(), (std::vector<unsigned int>{CRATE, GROUND}))
        << "the first occurrence of each, an unlisted id ignored";

    batch.eraseFromSceneEntities(scene, CRATE);
    EXPECT_EQ(sceneEntities(), std::vector<unsigned int>{GROUND}) << "outside a batch at once";
    {
        // An empty batch: the erasures held earlier were spent by the outermost end, so closing
        // this one must not apply them again.
        EntityBatch::Scope next(batch);
    }
    EXPECT_EQ(sceneEntities(), std::vector<unsigned int>{GROUND}) << "a later batch repeats nothing";
}

} // namespace
} // namespace ns_zarn::test
