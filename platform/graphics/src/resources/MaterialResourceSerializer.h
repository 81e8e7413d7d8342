// MaterialResourceSerializer: material resources as JSON documents, brought up to date before they are written.
#pragma once

#include "JsonResourceSerializer.h"

namespace ns_zarn {

// Reads and writes "material" resources as JsonResource documents. Before a file is
// written, the material shown from the resource writes its changed settings into
// the document (its setters only mark the document out of date).
class MaterialResourceSerializer : public JsonResourceSerializer {
public:
    MaterialResourceSerializer();

protected:
    bool DumpResourceImpl(const std::string& typeName, VeltaneDataStream& stream, ResourceEntity* entity) override;
};

} // namespace ns_zarn
