// DocumentRecords: taking each record of an object document by its "id", and naming those moved or left out.
#include "DocumentRecords.h"

#include "GuardedJson.h"
#include "LogLineBudget.h"
#include "ObjectDocumentKeys.h"
#include "ObjectEngineLog.h"
#include "ObjectEngineTypes.h"
#include "ObjectJsonValue.h"
#include "VeltaneObjectManager.h"

#include <json/writer.h>

#include <cstddef>

namespace ns_zarn {

namespace {

bool IsObjectId(unsigned int id)
{
    return id >= VeltaneObjectManager::OBJECT_PARTY_ID_GAP && id != NULL_OBJECT_ID;
}

// Whether key is ObjectJson::IdName(id), read without writing the name: digits without
// a leading zero.
bool IsNameOf(const std::string& key, unsigned int id)
{
    unsigned int named = 0;
    return ObjectJson::ParseIdName(key, named) && named == id && (key[0] != '0' || key.size() == 1);
}

// Whether key is the name of an object's record: the decimal name of an object id.
bool NamesAnObject(const std::string& key)
{
    unsigned int id = 0;
    return ObjectJson::ParseIdName(key, id) && IsObjectId(id) && IsNameOf(key, id);
}

// A record's key as a message shows it: quoted, its control characters escaped, and
// cut short when long.
std::string ShownKey(const std::string& key)
{
    constexpr size_t SHOWN_BYTES = 40;
    if (key.size() <= SHOWN_BYTES)
        return Json::valueToQuotedString(key.c_str());
    size_t end = SHOWN_BYTES;
    // Not inside a character of several bytes.
    while (end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0) == 0x80)
        --end;
    return Json::valueToQuotedString((key.substr(0, end) + "...").c_str());
}

// Why the record is no object's record; empty when it is one, with its id.
std::string Unusable(const Json::Value& record, unsigned int& id)
{
    if (!record.isObject())
        return "it is no JSON object";
    const Json::Value& held = GuardedJson::Find(record, ObjectDocumentKeys::ID);
    if (held.isNull())
        return "it has no \"id\"";
    if (!ObjectJson::Read(held, id))
        return "its \"id\" is no number an object id can be";
    if (!IsObjectId(id))
        return "its \"id\" " + std::to_string(id) + " is no object's id";
    unsigned int read = 0;
    if (!ObjectJson::Read(GuardedJson::Find(record, ObjectDocumentKeys::CLASS), read))
        return "its \"class\" is no class id";
    const Json::Value& setting = GuardedJson::Find(record, ObjectDocumentKeys::SETTING);
    if (!setting.isNull() && !ObjectJson::Read(setting, read))
        return "its \"setting\" is no setting id";
    return std::string();
}

// The log lines of one document's records moved or left out: the first few name their
// record; one line at the end counts the rest, so that a document of many such
// records does not fill the log.
class RecordNotes {
public:
    explicit RecordNotes(const std::string& shownName) : m_Document(shownName) {}
    RecordNotes(const RecordNotes&) = delete;
    RecordNotes& operator=(const RecordNotes&) = delete;
    ~RecordNotes()
    {
        if (m_Unnamed > 0)
            VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER,
                                "Document [%s]: %zu more records were moved under their id or left out, as those "
                                "above",
                                m_Document.c_str(), m_Unnamed);
    }

    void Moved(const std::string& key, unsigned int id)
    {
        if (Named())
            VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER,
                                "Document [%s]: record %s holds object %u and is read as that object's; a save writes "
                                "it under \"%u\"",
                                m_Document.c_str(), ShownKey(key).c_str(), id, id);
    }

    // kept: whether the record stays in the document as it is.
    void LeftOut(const std::string& key, const std::string& why, bool kept)
    {
        if (Named())
            VELTANE_LOG_WARNING(OBJECT_ENGINE_LOGGER, "Document [%s]: record %s is left out: %s; %s",
                                m_Document.c_str(), ShownKey(key).c_str(), why.c_str(),
                                kept ? "it stays in the document as it is"
                                     : "a save leaves it out, as its name is that of an object's record");
    }

private:
    static constexpr int NAMED_RECORDS = 20;

    bool Named()
    {
        if (m_Budget.Take() == LogLineBudget::TURN::WRITE)
            return true;
        ++m_Unnamed;
        return false;
    }

    const std::string& m_Document;
    LogLineBudget m_Budget{NAMED_RECORDS};
    size_t m_Unnamed = 0;
};

} // namespace

bool TakenRecordId(const std::string& key, const Json::Value& record, unsigned int& id)
{
    unsigned int held = NULL_OBJECT_ID;
    if (!record.isObject() || !ObjectJson::Read(GuardedJson::Find(record, ObjectDocumentKeys::ID), held) ||
        !IsObjectId(held) || !IsNameOf(key, held))
        return false;
    id = held;
    return true;
}

const std::string* DocumentRecords::ChosenEarlier(const std::string& key) const
{
    for (const auto& [document, shownName] : m_Chosen)
        if (GuardedJson::FindExisting(*document, key))
            return &shownName;
    return nullptr;
}

void DocumentRecords::Choose(Json::Value& document, const std::string& shownName)
{
    if (!document.isObject())
        return;
    // A document as a save writes it is taken as it stands.
    for (auto record = document.begin(); record != document.end(); ++record) {
        const std::string key = record.name();
        unsigned int id = NULL_OBJECT_ID;
        if (!Unusable(*record, id).empty() || !IsNameOf(key, id) || ChosenEarlier(key)) {
            Sort(document, shownName);
            break;
        }
    }
    m_Chosen.emplace_back(&document, shownName);
}

void DocumentRecords::Sort(Json::Value& document, const std::string& shownName) const
{
    RecordNotes notes(shownName);
    Json::Value chosen(Json::objectValue);
    Json::Value kept(Json::objectValue);
    auto leaveOut = [&](const std::string& key, Json::Value& record, const std::string& why) {
        const bool keep = !NamesAnObject(key);
        notes.LeftOut(key, why, keep);
        if (keep)
            kept[key] = std::move(record);
    };
    // The records keyed by their id's name first: of two records with one id, that one
    // is what a save wrote.
    struct ELSEWHERE {
        std::string key;
        unsigned int id;
        Json::Value* record;
    };
    std::vector<ELSEWHERE> elsewhere;
    for (auto record = document.begin(); record != document.end(); ++record) {
        const std::string key = record.name();
        unsigned int id = NULL_OBJECT_ID;
        const std::string why = Unusable(*record, id);
        if (!why.empty()) {
            leaveOut(key, *record, why);
        } else if (!IsNameOf(key, id)) {
            elsewhere.push_back({key, id, &*record});
        } else if (const std::string* earlier = ChosenEarlier(key)) {
            leaveOut(key, *record, "object " + key + " is read from document [" + *earlier + "]");
        } else {
            chosen[key] = std::move(*record);
        }
    }
    for (ELSEWHERE& record : elsewhere) {
        const std::string name = ObjectJson::IdName(record.id);
        if (const std::string* earlier = ChosenEarlier(name)) {
            leaveOut(record.key, *record.record, "object " + name + " is read from document [" + *earlier + "]");
        } else if (GuardedJson::FindExisting(chosen, name)) {
            leaveOut(record.key, *record.record, "object " + name + " is read from another record");
        } else {
            chosen[name] = std::move(*record.record);
            notes.Moved(record.key, record.id);
        }
    }
    // The records kept name no object, so none of them meets a record taken.
    for (auto record = kept.begin(); record != kept.end(); ++record)
        chosen[record.name()] = std::move(*record);
    // The document's own comments stay.
    document.swapPayload(chosen);
}

} // namespace ns_zarn
