// VeltaneJsoncppEntity: a loaded JSON document.
#pragma once

#include "Resource.h"

#include <json/value.h>

#include <memory>

namespace ns_zarn {

// A loaded JSON document. The entity owns its document alone and is not copied.
class VeltaneJsoncppEntity : public ResourceEntity {
public:
    VeltaneJsoncppEntity() : m_Document(std::make_unique<Json::Value>()) {}
    VeltaneJsoncppEntity(const VeltaneJsoncppEntity&) = delete;
    VeltaneJsoncppEntity& operator=(const VeltaneJsoncppEntity&) = delete;

    std::string GetEntityType() override { return "VeltaneJsoncppEntity"; }
    Json::Value* GetEntityPtr() { return m_Document.get(); }

private:
    std::unique_ptr<Json::Value> m_Document;
};

} // namespace ns_zarn
