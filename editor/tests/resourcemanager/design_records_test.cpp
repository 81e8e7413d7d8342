// Saves of the design records gathered into one write for a batch of filings.
#include "HarbourProject.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "resourcemanager/designrecords.h"

namespace ns_zarn::test {
namespace {

class DesignRecordSaves : public HarbourProject {
protected:
    void addNamedRecord(const std::string& name) const
    {
        engine()
            .CreateIObject(design::RESOURCE_NODE, true, OBJECT_PARTY_WORLD_EDITOR)
            .SetProperty(design::RESOURCE_NODE_NAME, name);
    }
};

TEST_F(DesignRecordSaves, ABatchWritesTheDocumentsOnceAtItsEnd)
{
    {
        designrecord::SaveBatch outer;
        {
            designrecord::SaveBatch inner;
            addNamedRecord("first of the batch");
            EXPECT_TRUE(designrecord::saveRecords());
        }
        addNamedRecord("second of the batch");
        EXPECT_TRUE(designrecord::saveRecords());
        EXPECT_FALSE(documentsHold("first of the batch"));
    }
    EXPECT_TRUE(documentsHold("first of the batch"));
    EXPECT_TRUE(documentsHold("second of the batch"));

    // Outside a batch every save writes at once.
    addNamedRecord("alone");
    EXPECT_TRUE(designrecord::saveRecords());
    EXPECT_TRUE(documentsHold("alone"));
}

// A pause inside another keeps the recording off until the outer one ends, and a
// pause while nothing records switches nothing on.
TEST_F(DesignRecordSaves, PausesRestoreTheRecordingTheyFound)
{
    const bool recordedBefore = engine().IsDataRecording();
    engine().EnableDataRecording();
    {
        designrecord::RecordingPause outer;
        {
            designrecord::RecordingPause inner;
            EXPECT_FALSE(engine().IsDataRecording());
        }
        EXPECT_FALSE(engine().IsDataRecording());
    }
    EXPECT_TRUE(engine().IsDataRecording());

    engine().DisableDataRecording();
    {
        designrecord::RecordingPause pause;
    }
    EXPECT_FALSE(engine().IsDataRecording());
    if (recordedBefore)
        engine().EnableDataRecording();
}

} // namespace
} // namespace ns_zarn::test
