// Reads and writes of the design records.
#include "designrecords.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "projectmanager/projectmanager.h"
#include "projectmanager/projectsaving.h"
#include "resourcemanagerlog.h"
#include "utilsmodule/boundedtext.h"
#include "utilsmodule/searchindex.h"

#include <QSettings>

namespace ns_zarn::designrecord {
namespace {

// Returns the engine only once it is initialized. An engine that is not yet initialized is treated
// by every caller like a missing one.
VeltaneObjectEngine* runningEngine()
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    return engine != nullptr && engine->IsInitialized() ? engine : nullptr;
}

// GUI thread only, as the object engine is.
int g_SaveBatchDepth = 0;
// Set when saveRecords is called inside a batch. The outermost SaveBatch's destructor clears the
// flag and writes once.
bool g_SaveWaiting = false;

} // namespace

IObject* findRecord(unsigned int id)
{
    VeltaneObjectEngine* engine = runningEngine();
    // design::NONE is never looked up in the engine.
    if (engine == nullptr || id == design::NONE)
        return nullptr;
    return engine->GetIObjectPtr(id);
}

unsigned int readNumber(const IObject& record, ENUM_OBJECT_PROPERTY property)
{
    if (!record.HaveProperty(property))
        return design::NONE;
    const VeltaneObjectProperty& value = record[property];
    // Text is parsed as a decimal unsigned number: "42" gives 42, while "abc" or "-1" gives NONE.
    if (value.IsString()) {
        bool ok = false;
        const unsigned int number = QString::fromStdString(value.AsString()).toUInt(&ok);
        return ok ? number : design::NONE;
    }
    if (value.IsInt32())
        return static_cast<unsigned int>(value.AsInt32());
    // Any other type is read as unsigned.
    return value.AsUint32();
}

unsigned int readNumber(unsigned int id, ENUM_OBJECT_PROPERTY property)
{
    const IObject* record = findRecord(id);
    return record == nullptr ? design::NONE : readNumber(*record, property);
}

QString readText(const IObject& record, ENUM_OBJECT_PROPERTY property)
{
    return record.HaveProperty(property) ? QString::fromStdString(record[property].AsString()) : QString();
}

QString readShownText(const IObject& record, ENUM_OBJECT_PROPERTY property)
{
    return record.HaveProperty(property) ? boundedText(record[property].AsString()) : QString();
}

bool showsText(const IObject& record, ENUM_OBJECT_PROPERTY property, const QString& shown)
{
    // The property's value is cut the same way before the comparison, so a cut text that an item
    // shows matches the full name it stands for.
    return record.HaveProperty(property) && shown == readShownText(record, property);
}

void writeNumber(IObject& record, ENUM_OBJECT_PROPERTY property, unsigned int value)
{
    const VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    // The property's declared type picks the form. For example, 7 is written as the text "7", as
    // the int 7, or as the unsigned 7.
    switch (engine->GetPropertyType(property)) {
    case PROPERTY_TYPE_STRING:
        record.SetProperty(property, QString::number(value).toStdString());
        break;
    case PROPERTY_TYPE_INT:
        // Values above INT_MAX become negative here; readNumber casts them back, so the number
        // survives a write and a read, NONE included.
        record.SetProperty(property, static_cast<int>(value));
        break;
    default:
        record.SetProperty(property, value);
        break;
    }
}

void writeText(IObject& record, ENUM_OBJECT_PROPERTY property, const QString& text)
{
    record.SetProperty(property, text.toStdString());
}

std::vector<unsigned int> childRecords(unsigned int parentId)
{
    std::vector<unsigned int> ids;
    // When no engine is running, the list is empty.
    if (const VeltaneObjectEngine* engine = runningEngine())
        engine->Search(design::RESOURCE_NODE_PARENT, parentId, ids);
    return ids;
}

void indexParentLinks()
{
    VeltaneObjectEngine* engine = runningEngine();
    if (engine == nullptr)
        return;
    ensureSearchIndex(*engine, design::RESOURCE_NODE_PARENT);
}

unsigned int resourceRootId()
{
    const QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings();
    if (settings == nullptr)
        return design::NONE;
    bool ok = false;
    // The settings hold the id of the project root record. A missing or non-numeric key gives
    // NONE, as does a root record that lacks ROOT_RESOURCE_TREE.
    const unsigned int rootId = settings->value(design::PROJECT_ROOT_KEY).toUInt(&ok);
    return ok ? readNumber(rootId, design::ROOT_RESOURCE_TREE) : design::NONE;
}

bool saveRecords()
{
    // Inside a batch the save is only marked as waiting. True is returned because the write is
    // postponed, not failed.
    if (g_SaveBatchDepth > 0) {
        g_SaveWaiting = true;
        return true;
    }
    if (runningEngine() == nullptr) {
        qCDebug(lcResourceManager) << Q_FUNC_INFO << "no project is open: nothing is saved";
        return false;
    }
    return ProjectSaving::saveDocuments();
}

void saveChange(const char* change)
{
    if (!saveRecords())
        qCWarning(lcResourceManager) << change << "is kept in the editor for a later save";
}

// m_Read is reused as a read buffer across calls. A text seen before returns the stored QString,
// whose copies share one converted buffer.
QString SharedTexts::text(const IObject& record, ENUM_OBJECT_PROPERTY property)
{
    if (!record.HaveProperty(property))
        return QString();
    m_Read.clear();
    record[property].AsString(m_Read);
    auto known = m_Texts.find(m_Read);
    if (known == m_Texts.end())
        known = m_Texts.emplace(m_Read, QString::fromStdString(m_Read)).first;
    return known->second;
}

void SharedTexts::clear()
{
    // Only the converted texts are dropped; m_Read stays as the buffer.
    m_Texts.clear();
}

SaveBatch::SaveBatch()
{
    ++g_SaveBatchDepth;
}

SaveBatch::~SaveBatch()
{
    // Only the outermost batch writes, and only when a save was asked for. For example, depth 2 to
    // 1 returns, while 1 to 0 with a waiting save writes.
    if (--g_SaveBatchDepth > 0 || !g_SaveWaiting)
        return;
    // The flag is cleared first. Depth is now 0, so saveChange writes at once instead of marking
    // the save as waiting again.
    g_SaveWaiting = false;
    saveChange("the batch of filings");
}

RecordingPause::RecordingPause()
{
    VeltaneObjectEngine* engine = runningEngine();
    // Resumes only when recording was on. A nested pause finds recording off, keeps m_bResume
    // false and leaves it off at its end.
    m_bResume = engine != nullptr && engine->IsDataRecording();
    if (m_bResume)
        engine->DisableDataRecording();
}

RecordingPause::~RecordingPause()
{
    // When the engine has gone away by then, nothing is switched back on.
    if (VeltaneObjectEngine* engine = runningEngine(); engine != nullptr && m_bResume)
        engine->EnableDataRecording();
}

} // namespace ns_zarn::designrecord
