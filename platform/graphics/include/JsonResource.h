// JsonResource: a loaded resource kept as a JSON document.
#pragma once

#include "Resource.h"

#include <json/value.h>

#include <string>

namespace ns_zarn {

// A loaded resource kept as a JSON document: materials, particle-system
// templates, 2D effects, characters and terrains. The library's own classes read
// and write the documents.
class JsonResource : public ResourceEntity {
public:
    explicit JsonResource(const std::string& typeName) : m_TypeName(typeName) {}
    std::string GetEntityType() override { return m_TypeName; }
    Json::Value& GetDocument() { return m_Document; }
    const Json::Value& GetDocument() const { return m_Document; }

private:
    std::string m_TypeName;
    Json::Value m_Document{Json::objectValue};
};

} // namespace ns_zarn
