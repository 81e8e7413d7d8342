// Saves of the design records gathered into one write for a batch of filings.
#include "HarbourProject.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "resourcemanager/designrecords.h"

#include <QDir>
#include <QFile>

namespace ns_zarn::test {
namespace {

class DesignRecordSaves : public HarbourProject {
protected:
    // Whether any object document of the project holds the text.
    bool documentsHold(const QByteArray& text) const
    {
        const QDir documents(projectFolder() + "/json");
        for (const QString& name : documents.entryList({"*.json"}, QDir::Files)) {
            QFile file(documents.filePath(name));
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                return true;
        }
        return false;
    }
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
