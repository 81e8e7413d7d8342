// Guarded reads and writes of the design records in the object engine, and the resource tree they hold.
#pragma once

#include "ObjectEngineTypes.h"

#include <QString>

#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

class IObject;

namespace designrecord {

// The record of an id; null when the engine is not running or the id names none.
IObject* findRecord(unsigned int id);
// A number held as unsigned, int or decimal text; all bits set when the record lacks it.
unsigned int readNumber(const IObject& record, ENUM_OBJECT_PROPERTY property);
// The number a record holds; all bits set when there is no such record.
unsigned int readNumber(unsigned int id, ENUM_OBJECT_PROPERTY property);
// The text of a string property; empty when the record lacks it.
QString readText(const IObject& record, ENUM_OBJECT_PROPERTY property);
// The text as an item or a label shows it: cut to the shown length (boundedText), the
// value itself untouched. Empty when the record lacks it.
QString readShownText(const IObject& record, ENUM_OBJECT_PROPERTY property);
// Whether a shown text stands for the property's value: an item that shows a cut
// name and is reported changed has not been renamed.
bool showsText(const IObject& record, ENUM_OBJECT_PROPERTY property, const QString& shown);
// Writes a number in the property's declared type (unsigned, int or text).
void writeNumber(IObject& record, ENUM_OBJECT_PROPERTY property, unsigned int value);
void writeText(IObject& record, ENUM_OBJECT_PROPERTY property, const QString& text);
// The records whose parent link (5201) is the id, in the engine's order.
std::vector<unsigned int> childRecords(unsigned int parentId);
// Makes the engine index the parent links, unless it does already (it keeps an index
// up to date as records change).
void indexParentLinks();
// The resource root group: property 12 of the project root record named by the project settings.
unsigned int resourceRootId();
// Writes the object documents; false when the engine is not running or a document
// could not be written (the designer is then told which files and why). While a
// SaveBatch lives the write waits for the batch's end and true is returned.
[[nodiscard]] bool saveRecords();
// saveRecords after a change that stays in the editor whatever the write gives: a
// failure has been told to the designer and is logged with the change ("the new
// tab"), which a later save writes.
void saveChange(const char* change);

// Reads texts that many records share (icon paths): each distinct text is converted
// once and the copies handed out share its data.
class SharedTexts {
public:
    // The text of a string property; empty when the record lacks it.
    QString text(const IObject& record, ENUM_OBJECT_PROPERTY property);
    void clear();

private:
    std::string m_Read;
    std::unordered_map<std::string, QString> m_Texts;
};

// Gathers the saves of a batch of filings (an import of many files) into one write
// of the object documents at its end, when any was asked for. Batches may nest.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

// Switches the undo recording off for its lifetime and back on after, when it was
// on before: a pause inside another leaves it off. (Each switch visits every record.)
class RecordingPause {
public:
    RecordingPause();
    ~RecordingPause();
    RecordingPause(const RecordingPause&) = delete;
    RecordingPause& operator=(const RecordingPause&) = delete;

private:
    bool m_bResume = false;
};

} // namespace designrecord
} // namespace ns_zarn
