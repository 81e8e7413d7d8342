// Tests that random values of every type survive a save and a load.
#include "ProjectFixture.h"

#include <random>

namespace ns_zarn::test {

#ifndef VELTANE_RUNTIME_BUILD

namespace {

// Random values of every document type, the awkward ones included: empty
// arrays, null ids, negative numbers, texts with quotes and non-ASCII bytes.
class RandomValues {
public:
    // Seeding the generator with the test parameter makes every draw, and so every run for a given
    // seed, repeatable.
    explicit RandomValues(unsigned int seed) : m_Random(seed) {}

    unsigned int Below(unsigned int bound)
    {
        // The draw is uniform over 0 to bound - 1; for example, Below(4) gives 0, 1, 2 or 3, so
        // "Below(4) == 0" is a one-in-four chance.
        return std::uniform_int_distribution<unsigned int>(0, bound - 1)(m_Random);
    }
    bool Chance() { return Below(2) == 0; }
    int Int() { return static_cast<int>(m_Random()); }
    // One draw in four gives the null id; the rest take a full 32-bit draw from the generator.
    unsigned int Uint() { return Below(4) == 0 ? NULL_OBJECT_ID : static_cast<unsigned int>(m_Random()); }
    // Values stay within ±1e6, so they are always finite; an infinity or NaN would make the save
    // fail instead of round-tripping.
    float Real() { return std::uniform_real_distribution<float>(-1e6f, 1e6f)(m_Random); }
    std::string Text()
    {
        static const char* const TEXTS[] = {
            "", "plain", "quote \" and \\ back", "line\nbreak", "\xc3\xa9t\xc3\xa9", "\xe6\xb5\xb7"};
        // The bound of 6 matches the six entries of TEXTS, so each text is equally likely.
        return TEXTS[Below(6)];
    }
    unsigned int Id(const std::vector<unsigned int>& ids)
    {
        // One draw in three gives the null id; otherwise an id is picked from ids, which must not
        // be empty.
        return Below(3) == 0 ? NULL_OBJECT_ID : ids[Below(static_cast<unsigned int>(ids.size()))];
    }
    Vector4 Vector() { return Vector4(Real(), Real(), Real(), Real()); }
    // Zero comes up with odds 1/3 + 2/3 × 1/5 = 7/15, so empty arrays are common; other counts run
    // from 1 to 4.
    unsigned int Count() { return Below(3) == 0 ? 0 : Below(5); }

private:
    std::mt19937 m_Random;
};

// One property of the sample metadata with a random value of its declared type.
void AddRandomProperty(IObject& object, uint32_t propertyId, RandomValues& random, const std::vector<unsigned int>& ids)
{
    const ENUM_OBJECT_PROPERTY prop = Prop(propertyId);
    // The property is deleted first, so the add that follows always starts from nothing.
    object.DeleteProperty(prop);
    // The count is drawn for every property, even though only the array branch uses it.
    const unsigned int count = random.Count();
    switch (propertyId) {
    case P_NAME:
        object.AddProperty(prop, random.Text());
        break;
    case P_HEALTH:
        object.AddProperty(prop, random.Int());
        break;
    case P_SPEED:
        object.AddProperty(prop, random.Real());
        break;
    case P_VISIBLE:
        object.AddProperty(prop, random.Chance());
        break;
    case P_POSITION:
        object.AddProperty(prop, Vector3(random.Real(), random.Real(), random.Real()));
        break;
    case P_LEVEL:
        object.AddProperty(prop, random.Uint());
        break;
    case P_COLOR:
        object.AddProperty(prop, random.Vector());
        break;
    case P_SCALE:
        object.AddProperty(prop, Vector2(random.Real(), random.Real()));
        break;
    case P_TARGET:
    case P_WEAPON:
    case P_ANYTHING:
        object.AddProperty(prop, random.Id(ids));
        break;
    // Each property not named above is treated as an array: it is added empty and then filled with
    // count elements.
    default: {
        object.AddEmptyProperty(prop);
        for (unsigned int i = 0; i < count; ++i) {
            switch (propertyId) {
            case P_TAGS:
                object.PushBack(prop, random.Text());
                break;
            case P_INVENTORY:
            case P_ANYTHINGS:
                object.PushBack(prop, random.Id(ids));
                break;
            case P_WAYPOINTS:
                object.PushBack(prop, Vector2(random.Real(), random.Real()));
                break;
            case P_SCORES:
                object.PushBack(prop, random.Uint());
                break;
            case P_OFFSETS:
                object.PushBack(prop, random.Int());
                break;
            case P_WEIGHTS:
                object.PushBack(prop, random.Real());
                break;
            case P_FLAGS:
                object.PushBack(prop, random.Chance());
                break;
            case P_PATH:
                object.PushBack(prop, Vector3(random.Real(), random.Real(), random.Real()));
                break;
            case P_TINTS:
                object.PushBack(prop, random.Vector());
                break;
            }
        }
    }
    }
}

} // namespace

// Each test parameter is the seed for one random run.
class RoundTripPropertyTest : public ProjectFixture, public ::testing::WithParamInterface<unsigned int> {};

// Load, change at random, save, load: the same state; saving that state again
// writes the same documents.
TEST_P(RoundTripPropertyTest, LoadSaveLoadKeepsTheEngineState)
{
    RandomValues random(GetParam());
    Open();
    std::vector<unsigned int> ids;
    for (unsigned int i = 0; i < 12; ++i) {
        const ENUM_OBJECT_PARTY party = random.Chance() ? OBJECT_PARTY_GAME : OBJECT_PARTY_WORLD_EDITOR;
        const unsigned int cls = random.Chance() ? CLASS_ITEM : CLASS_MARKER;
        // Each of the twelve new objects gets a random party, class and flag.
        ids.push_back(m_Engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(cls), random.Chance(), party).GetId());
    }
    // References may now point at objects from the sample as well as at the new ones.
    m_Engine.GetAllObjects(ids);
    for (unsigned int id : ids) {
        IObject& object = Object(id);
        if (random.Chance())
            object.SetSetting(random.Below(4) == 0 ? NULL_OBJECT_ID : random.Below(5));
        // Each property from P_NAME through P_ANYTHINGS gets a random value with a one-in-three
        // chance.
        for (uint32_t prop = P_NAME; prop <= P_ANYTHINGS; ++prop)
            if (random.Below(3) == 0)
                AddRandomProperty(object, prop, random, ids);
    }
    // Destroying objects exercises the cascades and the record removal too.
    m_Engine.DestoryIObject(ids[random.Below(static_cast<unsigned int>(ids.size()))]);

    // The state is captured after the destroy, so the reload must match the post-cascade world.
    const EngineState saved = State();
    ASSERT_TRUE(m_Engine.Save());
    const std::string game = ReadJsonFile("3.json");
    const std::string world = ReadJsonFile("1.json");
    Reopen();
    EXPECT_EQ(State(), saved);
    // Saving the reloaded state again must reproduce the same text byte for byte, not just equal
    // JSON.
    ASSERT_TRUE(m_Engine.Save());
    EXPECT_EQ(ReadJsonFile("3.json"), game);
    EXPECT_EQ(ReadJsonFile("1.json"), world);
}

// Seeds run from 1 to 20, since the end of the range is excluded.
INSTANTIATE_TEST_SUITE_P(Seeds, RoundTripPropertyTest, ::testing::Range(1u, 21u));

#endif

} // namespace ns_zarn::test
