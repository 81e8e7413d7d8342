// The graphics root of the view the helpers work in.
#include "worldeditorcontext.h"

#include "worldeditor.h"

namespace ns_zarn {

GraphicsRoot* WorldEditorContext::graphicsRoot() const
{
    return m_pView->graphicsRoot();
}

} // namespace ns_zarn
