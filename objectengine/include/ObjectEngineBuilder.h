// ObjectEngineBuilder: builds the object world from a project's documents.
#pragma once

#include "ObjectDocumentProblem.h"

#include <string>
#include <vector>

namespace ns_zarn {

class ObjectPropertyInfo;

// Builds the object world from a project's documents. The facade calls one
// Initialize, CreateObjectPropertyInfo, BuildWorld, any number of Save, then
// Uninitialize and DestoryPropertyInfo. This base builds and saves nothing.
class ObjectEngineBuilder {
public:
    ObjectEngineBuilder() = default;
    ObjectEngineBuilder(const ObjectEngineBuilder&) = delete;
    ObjectEngineBuilder& operator=(const ObjectEngineBuilder&) = delete;
    virtual ~ObjectEngineBuilder() = default;

    virtual void Initialize(unsigned int) {}
    virtual void Initialize(const std::string&) {}
    virtual void UninitializePath() {}
    virtual void BuildWorld() {}
    virtual ObjectPropertyInfo* CreateObjectPropertyInfo() { return nullptr; }
    virtual void DestoryPropertyInfo(ObjectPropertyInfo*) {}
    virtual void Uninitialize() {}
    // False when a document that should have been written was not (each reason
    // is logged and kept for GetSaveProblems); true when everything was written or
    // there is nothing to write.
    [[nodiscard]] virtual bool Save() { return true; }
    // The documents Initialize could not load: they take no part in the session.
    virtual std::vector<ObjectDocumentProblem> GetLoadProblems() const { return {}; }
    // The documents the last Save did not write.
    virtual std::vector<ObjectDocumentProblem> GetSaveProblems() const { return {}; }
};

} // namespace ns_zarn
