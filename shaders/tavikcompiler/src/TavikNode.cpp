// TavikNode: a node's source and its parse cached per language.
#include "TavikNode.h"

#include "TavikParser.h"

namespace ns_zarn {

TavikNode::~TavikNode()
{
    delete m_Program;
}

bool TavikNode::NeedCompile(const std::string& key) const
{
    return !m_Program || m_CompileKey != key;
}

void TavikNode::Compile(TavikParser& parser, const std::string& key)
{
    delete m_Program;
    m_Program = new TavikProgram();
    m_CompileKey = key;
    parser.Parse(m_Content, *m_Program);
}

} // namespace ns_zarn
