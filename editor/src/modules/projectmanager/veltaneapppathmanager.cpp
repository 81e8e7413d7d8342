// The remembered project folder.
#include "veltaneapppathmanager.h"

namespace ns_zarn {

QString VeltaneAppPathManager::getPath(int kind) const
{
    return kind == GAME_PROJECT_ROOT_PATH ? m_GameProjectRootPath : QString();
}

} // namespace ns_zarn
