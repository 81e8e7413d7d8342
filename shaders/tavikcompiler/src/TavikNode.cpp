#include "TavikNode.h"

#include "TavikParser.h"

namespace ns_zarn {

TavikNode::~TavikNode()
{
    delete program;
}

bool TavikNode::NeedCompile(const std::string& key) const
{
    return !program || compileKey != key;
}

void TavikNode::Compile(TavikParser& parser, const std::string& key)
{
    delete program;
    program = new TavikProgram();
    compileKey = key;
    parser.Parse(content, *program);
}

} // namespace ns_zarn
