// The main window's shared database editor window.
#include "veltanesandboxwidget.h"

#include "databaseeditor/databaseeditor.h"

namespace ns_zarn {

// Creates the window on first use and returns the same one on every later call, so the three entry
// points share one window. It has no parent, so it is a separate top-level window owned by
// m_DataBaseEditor.
DataBaseEditor& VeltaneSandBoxWidget::dataBaseEditor()
{
    if (!m_DataBaseEditor)
        m_DataBaseEditor = std::make_unique<DataBaseEditor>(nullptr);
    return *m_DataBaseEditor;
}

void VeltaneSandBoxWidget::on_actionDatabase_triggered()
{
    DataBaseEditor& window = dataBaseEditor();
    window.setEditorType(DATABASE_EDITOR);
    window.show();
}

// The type is set before the ids, and the shared window keeps the last type and ids until another
// entry point replaces them.
void VeltaneSandBoxWidget::showTriggerDataBaseEditor(unsigned int nSceneId, unsigned int nTriggerId)
{
    DataBaseEditor& window = dataBaseEditor();
    window.setEditorType(TRIGGER_EDITOR);
    window.setParameter(nSceneId, nTriggerId);
    window.show();
}

void VeltaneSandBoxWidget::showNpcDataBaseEditor(unsigned int nSceneId, unsigned int nCharacterId)
{
    DataBaseEditor& window = dataBaseEditor();
    window.setEditorType(NPC_EDITOR);
    window.setParameter(nSceneId, nCharacterId);
    window.show();
}

} // namespace ns_zarn
