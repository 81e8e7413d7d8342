// Tests of the value snapshots of the undo records.
#include "EngineFixture.h"
#include "IObject.h"
#include "VeltaneDataSnapshotFactory.h"
#include "VeltaneObjectManager.h"

#include <memory>

namespace ns_zarn::test {

class SnapshotTest : public EngineFixture {
protected:
    // Properties 1 to 5 each get one type. The object, id 100001 of class 10001, starts with no
    // properties, and each test adds its own.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Define(1, PROPERTY_TYPE_INT);
        Define(2, PROPERTY_TYPE_OBJECT);
        Define(3, PROPERTY_TYPE_STRING_ARRAY);
        Define(4, PROPERTY_TYPE_VECTOR3_ARRAY);
        Define(5, PROPERTY_TYPE_BOOL);
        m_Object = m_Engine.GetObjectManager()->CreateEmptyObject(100001, 10001);
    }

    // The unique_ptr deletes the snapshot when it goes out of scope; for a property the object
    // lacks, the factory returns nullptr, as property 9 shows.
    std::unique_ptr<VeltaneDataSnapshot> Snap(unsigned int prop)
    {
        return std::unique_ptr<VeltaneDataSnapshot>(
            m_Factory.CreateSnapshot((*m_Object)[static_cast<ENUM_OBJECT_PROPERTY>(prop)]));
    }

    VeltaneDataSnapshotFactory m_Factory;
    IObject* m_Object = nullptr;
};

TEST_F(SnapshotTest, ClassAndDataTypeFollowThePropertyType)
{
    const auto p = [](unsigned int id) { return static_cast<ENUM_OBJECT_PROPERTY>(id); };
    m_Object->AddProperty(p(1), -5);
    m_Object->AddProperty(p(2), 100007u);
    m_Object->AddEmptyProperty(p(3));
    m_Object->AddProperty(p(4), std::vector<Vector3>{Vector3(1.0f, 2.0f, 3.0f)});
    m_Object->AddProperty(p(5), true);
    // Scalar types share DataSnapshotAtomic and differ only in their recorder data type, while
    // each array type gets its own snapshot class.
    const struct {
        unsigned int prop;
        const char* name;
        ENUM_RECORDER_DATA_TYPE type;
    } cases[] = {{1, "DataSnapshotAtomic", RECORDER_DATA_INT32},
                 {2, "DataSnapshotAtomic", RECORDER_DATA_UINT32},
                 {3, "DataSnapshotStringArray", RECORDER_DATA_STRING_ARRAY},
                 {4, "DataSnapshotVector3Array", RECORDER_DATA_VECTOR3_ARRAY},
                 {5, "DataSnapshotAtomic", RECORDER_DATA_BOOL}};
    for (const auto& c : cases) {
        auto snapshot = Snap(c.prop);
        ASSERT_NE(snapshot, nullptr) << c.prop;
        EXPECT_EQ(snapshot->GetClassName(), c.name);
        EXPECT_EQ(snapshot->GetDataType(), c.type);
    }
    EXPECT_EQ(Snap(9), nullptr); // no such property: no snapshot
}

TEST_F(SnapshotTest, WritingBackRestoresTheValue)
{
    const auto p = [](unsigned int id) { return static_cast<ENUM_OBJECT_PROPERTY>(id); };
    m_Object->AddProperty(p(1), -5);
    m_Object->AddProperty(p(2), 100007u);
    m_Object->AddEmptyProperty(p(3));
    m_Object->AddProperty(p(4), std::vector<Vector3>{Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, 5.0f, 6.0f)});
    // These snapshots are taken before any change, so they hold -5, 100007, an empty string array
    // and two vectors.
    auto number = Snap(1);
    auto reference = Snap(2);
    auto texts = Snap(3);
    auto vectors = Snap(4);
    EXPECT_EQ(static_cast<DataSnapshotVector3Array&>(*vectors).GetValues().size(), 2u);
    EXPECT_TRUE(static_cast<DataSnapshotStringArray&>(*texts).GetValues().empty());

    m_Object->SetProperty(p(1), 9);
    m_Object->SetProperty(p(2), 5u);
    m_Object->PushBack(p(3), "x");
    m_Object->DeleteProperty(p(4));
    // Each snapshot writes its value back. The vectors use RECORD_TYPE_ADD because property 4 was
    // deleted and must come back; the others replace values that still exist.
    number->InjectProperty(*m_Object, p(1), RECORD_TYPE_MODIFY);
    reference->InjectProperty(*m_Object, p(2), RECORD_TYPE_MODIFY);
    texts->InjectProperty(*m_Object, p(3), RECORD_TYPE_MODIFY);
    vectors->InjectProperty(*m_Object, p(4), RECORD_TYPE_ADD);
    EXPECT_EQ((*m_Object)[p(1)].AsInt32(), -5);
    EXPECT_EQ((*m_Object)[p(2)].AsUint32(), 100007u);
    EXPECT_EQ((*m_Object)[p(3)].Size(), 0u);
    ASSERT_EQ((*m_Object)[p(4)].Size(), 2u);
    EXPECT_EQ((*m_Object)[p(4)][1].AsVector3(), Vector3(4.0f, 5.0f, 6.0f));

    number->InjectProperty(*m_Object, p(2), RECORD_TYPE_DELETE); // delete ignores the value
    EXPECT_FALSE(m_Object->HaveProperty(p(2)));
}

} // namespace ns_zarn::test
