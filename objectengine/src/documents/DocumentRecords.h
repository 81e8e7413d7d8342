// Which records of the object documents the builders take: each object once, by the record's "id".
#pragma once

#include <json/value.h>

#include <string>
#include <utility>
#include <vector>

namespace ns_zarn {

// Whether the record is one the builders take, and its object's id: its "id" reads as
// an id an object may have and it is keyed by that id's decimal name, as Choose leaves
// every record it takes. Every reader of a chosen document (the owner circle proof,
// the object creation, the property filling) takes exactly these records.
bool TakenRecordId(const std::string& key, const Json::Value& record, unsigned int& id);

// The records of the object documents a builder takes, one document after the other.
// A record is taken by its "id"; its member name plays no part. A save keys each
// record by the decimal name of its object's id, and the JSON mirror finds records
// so: a record taken under another name is moved under its own id's name.
class DocumentRecords {
public:
    // Leaves in the document the records taken, each under its object id's name, and
    // names in the log once each record that is moved there or left out: one whose
    // "id" is missing, does not read or is no object's id (a class's, the null id),
    // whose class or setting does not read, or whose id a record before it (of this
    // document or one chosen earlier) holds. Of two records with one id, the one keyed
    // by its id's name is taken, else the first in name order. A record left out stays
    // in the document as it is, unless its name is that of an object's record, which
    // it would stand in for: such a record is dropped.
    void Choose(Json::Value& document, const std::string& shownName);

private:
    // The document chosen earlier that holds the record named key, or null.
    const std::string* ChosenEarlier(const std::string& key) const;
    // Moves and leaves out records as Choose says, for a document with a record not
    // taken as it stands.
    void Sort(Json::Value& document, const std::string& shownName) const;

    // The documents chosen so far, with their names; a document refused afterwards
    // is emptied, and then holds none of its ids.
    std::vector<std::pair<const Json::Value*, std::string>> m_Chosen;
};

} // namespace ns_zarn
