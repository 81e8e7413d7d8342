// Stands in for the database editor window until that window joins this branch.
#pragma once

#include <QWidget>

namespace ns_zarn {

enum ENUM_DATABASE_EDITOR_TYPE {
    DATABASE_EDITOR = 0,
    TRIGGER_EDITOR = 1,
    BATTLE_EDITOR = 2,
    SCENE_EDITOR = 3,
    NPC_EDITOR = 4,
};

// An empty window that records the page asked for.
class DataBaseEditor : public QWidget {
    Q_OBJECT

public:
    explicit DataBaseEditor(QWidget* parent) : QWidget(parent) {}
    void setEditorType(ENUM_DATABASE_EDITOR_TYPE type) { m_EditorType = type; }
    ENUM_DATABASE_EDITOR_TYPE editorType() const { return m_EditorType; }

public Q_SLOTS:
    void setParameter(unsigned int, unsigned int = 0) {}

private:
    ENUM_DATABASE_EDITOR_TYPE m_EditorType = DATABASE_EDITOR;
};

} // namespace ns_zarn
