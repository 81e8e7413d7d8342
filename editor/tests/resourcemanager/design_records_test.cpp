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

} // namespace
} // namespace ns_zarn::test
