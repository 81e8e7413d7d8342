// MaterialResourceSerializer: material resources as JSON documents, brought up to date before they are written.
#pragma once

#include "JsonResourceSerializer.h"

namespace ns_zarn {

// Reads and writes "material" resources as JsonResource documents. Before a dump
// looks at the document, the material shown from the resource writes its changed
// settings into it (its setters only mark the document out of date); a material
// that did not change leaves the document, and so the file, as they are.
class MaterialResourceSerializer : public JsonResourceSerializer {
public:
    MaterialResourceSerializer();

protected:
    bool IsWrittenAlreadyImpl(Resource* resource, const std::string& file) override;
};

} // namespace ns_zarn
