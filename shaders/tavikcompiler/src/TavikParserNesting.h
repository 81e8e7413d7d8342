// TavikParser::NestingScope: limits how deep the grammar nests.
#pragma once

#include "TavikParser.h"

namespace ns_zarn {

// Counts one level of grammar nesting for as long as it lives. A level beyond
// MAX_NESTING_DEPTH is refused with an error line and the rest of the line skipped.
class TavikParser::NestingScope {
public:
    explicit NestingScope(TavikParser& parser) : m_Owner(parser) { ++m_Owner.m_NestingDepth; }
    ~NestingScope() { --m_Owner.m_NestingDepth; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

    bool Allowed()
    {
        if (m_Owner.m_NestingDepth <= MAX_NESTING_DEPTH)
            return true;
        m_Owner.ReportError("nesting too deep:");
        m_Owner.SkipLine();
        return false;
    }

private:
    TavikParser& m_Owner;
};

} // namespace ns_zarn
