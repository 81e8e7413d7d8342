// JsonResource: a loaded resource kept as a JSON document.
#pragma once

#include "Resource.h"

#include <json/value.h>

#include <string>

namespace ns_zarn {

// A loaded resource kept as a JSON document: materials, particle-system
// templates, 2D effects, characters and terrains. The library's own classes read
// and write the documents.
//
// The document remembers the file it was last written to. Whoever takes it to
// change it (the non-const GetDocument) makes it differ from that file, so the next
// save writes it; a save of an unchanged document writes nothing.
class JsonResource : public ResourceEntity {
public:
    explicit JsonResource(const std::string& typeName) : m_TypeName(typeName) {}
    std::string GetEntityType() override { return m_TypeName; }
    Json::Value& GetDocument()
    {
        m_WrittenTo.clear();
        return m_Document;
    }
    const Json::Value& GetDocument() const { return m_Document; }

    // The document was written whole to that file (a resource's relative path).
    void SetWrittenTo(const std::string& file) { m_WrittenTo = file; }
    // Whether that file holds the document as it is.
    bool IsWrittenTo(const std::string& file) const { return !m_WrittenTo.empty() && m_WrittenTo == file; }

private:
    std::string m_TypeName;
    Json::Value m_Document{Json::objectValue};
    // Empty while the document may differ from every file.
    std::string m_WrittenTo;
};

} // namespace ns_zarn
