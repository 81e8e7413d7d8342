// TextEntity: a loaded text file.
#pragma once

#include "Resource.h"

#include <string>

namespace ns_zarn {

// A loaded text file: its bytes as read, without any conversion.
class TextEntity : public ResourceEntity {
public:
    std::string GetEntityType() override { return "TextEntity"; }
    std::string* GetEntityPtr() { return &m_Text; }

private:
    std::string m_Text;
};

} // namespace ns_zarn
