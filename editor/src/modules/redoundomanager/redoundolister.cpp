// Package ends of the undo history, handed to the sphere manager.
#include "redoundolister.h"

#include "dataspheremanager.h"

namespace ns_zarn {

void RedoUndoLister::SingleUndoComplete()
{
    DataSphereManager::getInstance()->operationComplete();
}

void RedoUndoLister::SingleRedoComplete()
{
    DataSphereManager::getInstance()->operationComplete();
}

} // namespace ns_zarn
