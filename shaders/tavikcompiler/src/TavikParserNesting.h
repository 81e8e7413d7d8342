#pragma once

#include "TavikParser.h"

namespace ns_zarn {

// Counts one level of grammar nesting for as long as it lives. A level beyond
// MAX_NESTING_DEPTH is refused with an error line and the rest of the line skipped.
class TavikParser::NestingScope {
public:
    explicit NestingScope(TavikParser& parser) : owner(parser) { ++owner.nestingDepth; }
    ~NestingScope() { --owner.nestingDepth; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

    bool Allowed()
    {
        if (owner.nestingDepth <= MAX_NESTING_DEPTH)
            return true;
        owner.ReportError("nesting too deep:");
        owner.SkipLine();
        return false;
    }

private:
    TavikParser& owner;
};

} // namespace ns_zarn
