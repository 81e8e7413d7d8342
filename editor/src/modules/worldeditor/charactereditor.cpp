// The character preview of the character import dialog.
#include "charactereditor.h"

#include "Character.h"
#include "GraphicsRoot.h"
#include "worldeditorlog.h"

namespace ns_zarn {

// Shows characters in this preview's own render window through the graphics root and remembers one
// character resource id: the last one made or given, or GRAPHICS_NONE_ID. The name overload of
// addCharacter makes the resource, then shows it through the id overload, which stores that id
// again. getCurrentPictureID photographs the stored resource, and removeCharacter clears the id
// after removing the object. The constructor sets up the preview window at once.
CharacterEditor::CharacterEditor(QWidget* parent) : AbstractEditor(parent), m_nCharacterResourceID(GRAPHICS_NONE_ID)
{
    initEditor();
}

QUuid CharacterEditor::editorUuid() const
{
    return QUuid(QStringLiteral("CharacterEditor"));
}

void CharacterEditor::initEditor()
{
    initPreviewWindow();
}

unsigned int CharacterEditor::addCharacter(const QString& name)
{
    m_nCharacterResourceID = graphicsRoot()->CreateCharacterResource(name.toStdString());
    const unsigned int objectId = addCharacter(m_nCharacterResourceID);
    qCDebug(lcWorldEditor) << "add character resource id and editor id is" << m_nCharacterResourceID << objectId;
    return objectId;
}

unsigned int CharacterEditor::addCharacter(unsigned int resourceId)
{
    m_nCharacterResourceID = resourceId;
    // The character is shown with the scene-entity visibility mask, in this view's render window
    // only.
    return graphicsRoot()->AddCharacter(resourceId, VISIABLE_MASK_SCENE_ENTITY, renderWindowId());
}

unsigned int CharacterEditor::currentCharacterResourceID() const
{
    return m_nCharacterResourceID;
}

Character* CharacterEditor::getCharacterObject(unsigned int objectId) const
{
    return dynamic_cast<Character*>(graphicsRoot()->GetGraphicsObject(objectId));
}

unsigned int CharacterEditor::getCurrentPictureID()
{
    return graphicsRoot()->TakePicture(m_nCharacterResourceID);
}

bool CharacterEditor::loadCharacterResource(unsigned int resourceId)
{
    return graphicsRoot()->LoadResource(resourceId);
}

void CharacterEditor::removeCharacter(unsigned int objectId)
{
    graphicsRoot()->RemoveObject(objectId);
    m_nCharacterResourceID = GRAPHICS_NONE_ID;
}

void CharacterEditor::updateCharacter()
{
    update();
}

} // namespace ns_zarn
