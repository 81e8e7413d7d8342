// The environment editors.
#include "environmenteditors.h"

namespace ns_zarn {

// Only passes the parent on; both setter flags start true from their initialisers.
EnvironmentGeneralEditor::EnvironmentGeneralEditor(QWidget* parent) : WorldEditor(parent) {}

QUuid MediumEnvironmentEditor::editorUuid() const
{
    return QUuid(QStringLiteral("mediumenvironmenteditor"));
}

} // namespace ns_zarn
