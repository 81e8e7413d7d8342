// DocumentOwnership: finding the records of a document that would close a circle of owners.
#include "DocumentOwnership.h"

#include "DocumentRecords.h"
#include "DocumentValueTypes.h"
#include "GuardedJson.h"
#include "ObjectDocumentKeys.h"
#include "ObjectEngineLog.h"
#include "ObjectJsonValue.h"
#include "ObjectPropertyFactory.h"
#include "ObjectPropertyInfo.h"
#include "VeltaneObjectEngine.h"

#include <algorithm>
#include <cstdint>

namespace ns_zarn {

namespace {

// Whether the object ids held in the property own the objects they refer to.
bool IsOwningProperty(unsigned int propertyId)
{
    const VeltaneObjectEngine& engine = VeltaneObjectEngine::GetSingleton();
    const ObjectPropertyInfo* info = engine.GetObjectPropertyInfo();
    const ObjectPropertyFactory* factory = engine.GetObjectPropertyFactory();
    return info && factory && factory->HaveProperty(propertyId) && IsObjectType(factory->GetPropertyType(propertyId)) &&
           info->IsOwned(propertyId);
}

// The object ids a property's value holds, as the builders read them.
std::vector<unsigned int> HeldIds(const Json::Value& value)
{
    std::vector<unsigned int> ids;
    unsigned int id = 0;
    if (!value.isArray()) {
        if (!value.isNull() && ObjectJson::Read(value, id))
            ids.push_back(id);
        return ids;
    }
    for (Json::ArrayIndex i = 0; i < value.size(); ++i)
        if (!value[i].isNull() && ObjectJson::Read(value[i], id))
            ids.push_back(id);
    return ids;
}

} // namespace

bool DocumentOwnership::Take(Json::Value& document, const std::string& shownName,
                             std::vector<ObjectDocumentProblem>& problems)
{
    // Read appends this document's references as fresh ones, FindCircle looks for a circle closed
    // by one of them, and Settle then either keeps the fresh references as taken or drops them.
    const std::vector<unsigned int> owners = Read(document);
    const Reference* circle = FindCircle(owners);
    if (!circle) {
        Settle(owners, true);
        return true;
    }
    // For example, record "7" holding 7 in an owning property gives: record "7" would make object
    // 7 own itself through property "…".
    std::string problem = "record \"" + circle->record + "\" would make object " + std::to_string(circle->owner);
    problem += circle->owned == circle->owner ? " own itself"
                                              : " own object " + std::to_string(circle->owned) + ", one of its owners,";
    problem += " through property \"" + circle->property + "\"";
    // Dropping the fresh references first leaves m_Owned as it was before this document, so a
    // later document is judged only against the documents taken.
    Settle(owners, false);
    VELTANE_LOG_ERROR(OBJECT_ENGINE_LOGGER,
                      "Document [%s] is refused: %s; none of its objects are built and it will not be saved in this "
                      "session",
                      shownName.c_str(), problem.c_str());
    problems.push_back({shownName, problem});
    // Once emptied, the document holds none of its ids for the records chooser that still points
    // at it.
    document = Json::Value();
    return false;
}

std::vector<unsigned int> DocumentOwnership::Read(const Json::Value& document)
{
    std::vector<unsigned int> owners;
    if (!document.isObject())
        return owners;
    for (const std::string& record : document.getMemberNames()) {
        const Json::Value& entry = GuardedJson::Find(document, record);
        const Json::Value& data = GuardedJson::Find(entry, ObjectDocumentKeys::PROPERTY_DATA);
        unsigned int owner = 0;
        // Only records that TakenRecordId accepts count, the same records the builders take.
        if (!data.isObject() || !TakenRecordId(record, entry, owner))
            continue;
        for (const std::string& property : data.getMemberNames()) {
            unsigned int propertyId = 0;
            if (!ObjectJson::ParseIdName(property, propertyId) || !IsOwningProperty(propertyId))
                continue;
            for (unsigned int owned : HeldIds(GuardedJson::Find(data, property))) {
                std::vector<Reference>& references = m_Owned[owner];
                // An owner's fresh references always follow its taken ones, so the first fresh
                // reference of this document adds the owner to owners exactly once.
                if (references.empty() || !references.back().fresh)
                    owners.push_back(owner);
                references.push_back({owner, owned, record, property, true});
            }
        }
    }
    return owners;
}

const DocumentOwnership::Reference* DocumentOwnership::FindCircle(const std::vector<unsigned int>& owners) const
{
    // A depth-first walk down the owning references, without recursion: a document
    // may chain any number of objects.
    enum : uint8_t { ON_PATH = 1, DONE = 2 };
    struct Step {
        unsigned int owner;
        size_t next;
        const Reference* via; // the reference that led here
    };
    std::unordered_map<unsigned int, uint8_t> state;
    std::vector<Step> path;
    // Only this document's owners are roots: any circle it closes runs through a fresh reference,
    // and that reference starts at one of them.
    for (unsigned int root : owners) {
        if (state[root] != 0)
            continue;
        state[root] = ON_PATH;
        path.push_back({root, 0, nullptr});
        while (!path.empty()) {
            Step& step = path.back();
            const auto found = m_Owned.find(step.owner);
            // An owner with no references left to try is DONE: no circle passes below it, so later
            // walks skip it.
            if (found == m_Owned.end() || step.next >= found->second.size()) {
                state[step.owner] = DONE;
                path.pop_back();
                continue;
            }
            const Reference& reference = found->second[step.next++];
            uint8_t& owned = state[reference.owned];
            if (owned == DONE)
                continue;
            // An object not yet seen is walked next, remembering the reference that led to it.
            if (owned == 0) {
                owned = ON_PATH;
                path.push_back({reference.owned, 0, &reference});
                continue;
            }
            // The circle runs from reference.owned down the path and back through
            // reference; the documents taken before close none, so one of its
            // references is fresh.
            if (reference.fresh)
                return &reference;
            // Otherwise, the Steps after the one for reference.owned were each reached through a
            // reference of the circle. For example, with 1 owning 2 taken before and this document
            // making 2 own 1, the walk goes 2, then 1, then meets 2 again; the fresh 2 to 1
            // reference is returned.
            auto start =
                std::find_if(path.begin(), path.end(), [&](const Step& on) { return on.owner == reference.owned; });
            // Only the root Step has a null via. start is at least the root, so every Step from
            // start + 1 on has one.
            for (auto on = start + 1; on < path.end(); ++on)
                if (on->via->fresh)
                    return on->via;
            return &reference;
        }
    }
    return nullptr;
}

void DocumentOwnership::Settle(const std::vector<unsigned int>& owners, bool keep)
{
    for (unsigned int owner : owners) {
        // Read already created each owner's entry, so this finds it.
        std::vector<Reference>& references = m_Owned[owner];
        if (keep) {
            for (Reference& reference : references)
                reference.fresh = false;
            continue;
        }
        references.erase(std::remove_if(references.begin(), references.end(),
                                        [](const Reference& reference) { return reference.fresh; }),
                         references.end());
        // Owners that are left without references are removed from the map.
        if (references.empty())
            m_Owned.erase(owner);
    }
}

} // namespace ns_zarn
