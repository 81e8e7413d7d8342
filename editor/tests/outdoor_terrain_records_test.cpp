// Undo records of terrain strokes and layer textures: what undo and redo announce, and how records merge.
#include "UndoEngineFixture.h"
#include "redoundomanager/outdoorterrainrecords.h"

#include <QSignalSpy>

namespace ns_zarn {
namespace {

// Each test registers one terrain record command with the history and works through the id it
// returns, and TearDown unregisters it.
class OutdoorTerrainRecords : public test::UndoEngineFixture {
protected:
    void SetUp() override
    {
        UndoEngineFixture::SetUp();
        // Records must carry this id so the history hands their undo and redo to m_Command.
        m_CommandId = m_History.ResigsterCommand(&m_Command);
    }

    void TearDown() override
    {
        // Records are cleared before the command is unregistered, so none is left holding an id
        // with no command.
        m_History.ClearAll();
        m_History.UnregisterCommand(m_CommandId);
        UndoEngineFixture::TearDown();
    }

    // A stroke with equal before and after snapshots is disused, as the second test relies on;
    // kind defaults to 2.
    OutdoorTerrainDataRecord* Stroke(unsigned int object, uint32_t before, uint32_t after, uint32_t kind = 2)
    {
        auto* record = new OutdoorTerrainDataRecord(object);
        record->SetCommandId(m_CommandId);
        record->setOldestData({before, kind});
        record->setNewestData({after, kind});
        return record;
    }

    // Built like Stroke, with layer defaulting to 1; equal texture names make a disused record.
    OutdoorTextureDataRecord* Texture(unsigned int object, const QString& before, const QString& after,
                                      unsigned int layer = 1)
    {
        auto* record = new OutdoorTextureDataRecord(object);
        record->SetCommandId(m_CommandId);
        record->setOldestData({before, layer});
        record->setNewestData({after, layer});
        return record;
    }

    MessageHandler* bus() { return MessageHandler::getInstance(); }

    OutdoorTerrainRecordCommand m_Command;
    uint32_t m_CommandId = 0;
};

TEST_F(OutdoorTerrainRecords, UndoAnnouncesTheOldestDataAndRedoTheNewest)
{
    Record([&] { m_History.AddRecord(Stroke(7, 11, 12)); });
    Record([&] { m_History.AddRecord(Texture(7, "sand.png", "rock.png", 3)); });
    // The spies are attached after recording, so they count only what undo and redo announce.
    QSignalSpy terrain(bus(), &MessageHandler::outdoorTerrainUndoRedoSnapShot);
    QSignalSpy texture(bus(), &MessageHandler::outdoorTextureUndoRedoSnapShot);

    m_History.Undo(m_Sphere, 2);
    m_History.Redo(m_Sphere, 2);

    ASSERT_EQ(terrain.count(), 2);
    // Undo announces the oldest data, snapshot 11 with kind 2, and redo the newest, snapshot 12.
    EXPECT_EQ(terrain.at(0), (QList<QVariant>{11u, 2u}));
    EXPECT_EQ(terrain.at(1), (QList<QVariant>{12u, 2u}));
    ASSERT_EQ(texture.count(), 2);
    // The layer arrives as an int, 3.
    EXPECT_EQ(texture.at(0), (QList<QVariant>{QString("sand.png"), 3}));
    EXPECT_EQ(texture.at(1), (QList<QVariant>{QString("rock.png"), 3}));
    // The object engine is not left marked as undoing or redoing.
    EXPECT_FALSE(m_Engine.IsUndoing());
    EXPECT_FALSE(m_Engine.IsRedoing());
}

TEST_F(OutdoorTerrainRecords, ADisusedRecordOrOneOfAnotherCommandAnnouncesNothing)
{
    QSignalSpy terrain(bus(), &MessageHandler::outdoorTerrainUndoRedoSnapShot);
    QSignalSpy texture(bus(), &MessageHandler::outdoorTextureUndoRedoSnapShot);
    OutdoorTerrainDataRecord* unchanged = Stroke(7, 5, 5);
    OutdoorTextureDataRecord* sameTexture = Texture(7, "sand.png", "sand.png");
    EXPECT_TRUE(unchanged->IsDisused());
    EXPECT_TRUE(sameTexture->IsDisused());
    // Disused records are passed straight to the command, and they emit nothing.
    m_Command.Undo(unchanged);
    m_Command.Redo(sameTexture);

    OutdoorTerrainDataRecord* foreign = Stroke(7, 1, 2);
    // Any other id marks the record as belonging to another command, which m_Command leaves
    // untouched.
    foreign->SetCommandId(m_CommandId + 1);
    m_Command.Undo(foreign);
    DataRecord* held = foreign;
    // DestroyData takes the pointer by reference, and for a foreign record it leaves both the
    // pointer and the object as they are, so the test deletes it itself.
    m_Command.DestroyData(held);
    EXPECT_EQ(held, foreign) << "a record of another command is left to its own command";

    EXPECT_EQ(terrain.count(), 0);
    EXPECT_EQ(texture.count(), 0);
    for (DataRecord* record : {static_cast<DataRecord*>(unchanged), static_cast<DataRecord*>(sameTexture)})
        m_Command.DestroyData(record);
    delete foreign;
}

TEST_F(OutdoorTerrainRecords, RecordsOfOneKindAndObjectCollideAndMergeToOneStep)
{
    struct Case {
        const char* what;
        DataRecord* first;
        DataRecord* second;
        bool collide;
    };
    const Case cases[] = {
        {"two strokes of one object", Stroke(7, 1, 2), Stroke(7, 2, 3), true},
        {"two textures of one object", Texture(7, "a.png", "b.png"), Texture(7, "b.png", "c.png"), true},
        {"strokes of two objects", Stroke(7, 1, 2), Stroke(8, 2, 3), false},
        {"a stroke and a texture of one object", Stroke(7, 1, 2), Texture(7, "a.png", "b.png"), false},
    };
    for (const Case& c : cases) {
        // Records collide only when they are of one type and belong to one object; a different
        // object or record type gives false.
        EXPECT_EQ(c.first->CompareRecord(c.second), c.collide) << c.what;
        // CompareRecord keeps neither record, so each pair is freed here.
        delete c.first;
        delete c.second;
    }

    // Collected in one package, two strokes become one record from the first
    // snapshot to the last.
    Record([&] {
        // Both strokes go into one recorded step, 1 to 2 and then 2 to 3.
        m_History.AddRecord(Stroke(7, 1, 2));
        m_History.AddRecord(Stroke(7, 2, 3));
    });
    const std::vector<DataRecord*> package = m_History.GetPackageData(m_Sphere);
    ASSERT_EQ(package.size(), 1u);
    const auto* merged = dynamic_cast<const OutdoorTerrainDataRecord*>(package.front());
    ASSERT_NE(merged, nullptr);
    // The merge keeps the first record's oldest snapshot, 1, and the second's newest, 3, so the
    // middle snapshot 2 disappears.
    EXPECT_EQ(merged->getOldestData().snapshot, 1u);
    EXPECT_EQ(merged->getNewestData().snapshot, 3u);
    EXPECT_EQ(merged->GetVeltaneClassName(), "OutdoorTerrainDataRecord");
}

} // namespace
} // namespace ns_zarn
