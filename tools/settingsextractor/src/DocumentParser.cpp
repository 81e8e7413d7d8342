// Parsing a settings document the way the format expects.
#include "DocumentParser.h"

#include <exception>

namespace ns_zarn {

bool ParseDocument(const std::string& text, Json::Value& root, std::string& errors)
{
    // The classic reader is deprecated upstream but is the one whose default
    // features (comments allowed, any root) this document format relies on.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::Reader reader;
#pragma GCC diagnostic pop
    try {
        if (reader.parse(text.data(), text.data() + text.size(), root, false))
            return true;
        errors = reader.getFormattedErrorMessages();
    } catch (const std::exception& failure) {
        // The reader throws when nesting exceeds its stack limit.
        errors = std::string(failure.what()) + "\n";
    }
    return false;
}

} // namespace ns_zarn
