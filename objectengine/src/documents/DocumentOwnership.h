// The owning references of the object documents a builder takes, to refuse a document that would close a circle of
// owners.
#pragma once

#include "ObjectDocumentProblem.h"

#include <json/value.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

// The owning references of the object documents a builder takes, one document
// after the other. The engine refuses to let an object own itself or one of its
// owners, and a document is taken whole or not at all: a document whose records
// would close such a circle (alone or with the documents taken before) is refused.
// The records are those the builders take (TakenRecordId, of a document
// DocumentRecords chose). Needs the engine's metadata and property info.
class DocumentOwnership {
public:
    // Takes the owning references of the document's records when they close no circle
    // of owners. Otherwise takes none of them, logs the refusal, adds it to problems
    // under shownName with the record and the property that closes the circle, and
    // empties the document, as nothing of it is used; false then.
    bool Take(Json::Value& document, const std::string& shownName, std::vector<ObjectDocumentProblem>& problems);

private:
    // One object id in an owning property of a record.
    struct Reference {
        unsigned int owner;
        unsigned int owned;
        std::string record;
        std::string property;
        bool fresh; // of the document being taken
    };

    // Adds the owning references of the document's records as fresh ones; gives
    // the owners in the order read.
    std::vector<unsigned int> Read(const Json::Value& document);
    // A fresh reference that closes a circle of owners, reached from the owners
    // given; null when there is none.
    const Reference* FindCircle(const std::vector<unsigned int>& owners) const;
    // Drops the fresh references, or keeps them as taken.
    void Settle(const std::vector<unsigned int>& owners, bool keep);

    std::unordered_map<unsigned int, std::vector<Reference>> m_Owned; // by owner
};

} // namespace ns_zarn
