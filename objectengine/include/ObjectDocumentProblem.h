// A document the object engine could not load or write, and why.
#pragma once

#include <string>

namespace ns_zarn {

// A document the object engine could not load or write, and why, in words for the
// designer.
struct ObjectDocumentProblem {
    // Path mode: the document's file as the engine reached it; resource mode:
    // "resource <id>".
    std::string document;
    std::string reason;
};

} // namespace ns_zarn
