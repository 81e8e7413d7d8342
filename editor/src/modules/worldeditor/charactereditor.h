// The 3D view of the character import dialog: makes or loads a character, shows it and takes its picture.
#pragma once

#include "abstracteditor.h"

namespace ns_zarn {

class Character;

// A preview view with a render window of its own. The import dialog calls its
// operations directly; the view keeps only the id of the last character resource it
// made or was given. It draws a new character only when the dialog asks for it
// (updateCharacter or AbstractEditor::update).
class CharacterEditor : public AbstractEditor {
    Q_OBJECT

public:
    explicit CharacterEditor(QWidget* parent);

    QUuid editorUuid() const override;
    void initEditor() override;

    // Makes a character resource of that name and shows a character of it; answers
    // the graphics object id.
    unsigned int addCharacter(const QString& name);
    // Shows a character of an existing resource; answers the graphics object id.
    unsigned int addCharacter(unsigned int resourceId);
    unsigned int currentCharacterResourceID() const;
    // The character of that graphics object id; null for any other object.
    Character* getCharacterObject(unsigned int objectId) const;
    // Takes a picture of the current character resource; answers the photo's id.
    unsigned int getCurrentPictureID();
    bool loadCharacterResource(unsigned int resourceId);
    // Removes that object from the view; the view then has no current resource.
    void removeCharacter(unsigned int objectId);
    void updateCharacter();

private:
    unsigned int m_nCharacterResourceID;
};

} // namespace ns_zarn
