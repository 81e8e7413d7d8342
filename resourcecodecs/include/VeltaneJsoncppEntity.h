// VeltaneJsoncppEntity: a loaded JSON document.
#pragma once

#include "Resource.h"

#include <json/value.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace ns_zarn {

// A loaded JSON document. The entity owns its document alone and is not copied.
// Every call of GetEntityPtr counts as a change of the document: code that keeps
// places inside it (the object mirror does) drops them when GetChangeCount moves.
// Take the pointer afresh for each change rather than keeping it.
class VeltaneJsoncppEntity : public ResourceEntity {
public:
    VeltaneJsoncppEntity() : m_Document(std::make_unique<Json::Value>()) {}
    VeltaneJsoncppEntity(const VeltaneJsoncppEntity&) = delete;
    VeltaneJsoncppEntity& operator=(const VeltaneJsoncppEntity&) = delete;

    std::string GetEntityType() override { return "VeltaneJsoncppEntity"; }
    Json::Value* GetEntityPtr()
    {
        m_ChangeCount.fetch_add(1, std::memory_order_relaxed);
        return m_Document.get();
    }
    uint64_t GetChangeCount() const { return m_ChangeCount.load(std::memory_order_relaxed); }

private:
    std::unique_ptr<Json::Value> m_Document;
    std::atomic<uint64_t> m_ChangeCount{0};
};

} // namespace ns_zarn
