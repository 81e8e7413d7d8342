// The character import dialog: a character's components and their FBX parts, its clips and their key-frame ranges.
#pragma once

#include "DesignRecordIds.h"

#include <QDialog>
#include <QString>

namespace Ui {
class RoleImportEditor;
}

namespace ns_zarn {

class AbstractRoleImportSettingsWidget;
class AnimationSettingsWidget;
class AnimationSettingsWidgetManager;
class Character;
class CharacterEditor;
class PartImportSettingsWidget;
class PartImportSettingsWidgetManager;

// Creates a character from imported FBX parts, or edits a stored one. The character
// itself lives in the graphics library (shown in the dialog's preview); the dialog
// keeps rows that mirror its components and clips and turns the rows' requests into
// calls on it. A new character is announced on the bus with confirmImportCharacter.
class RoleImportEditor : public QDialog {
    Q_OBJECT

public:
    enum RoleImportEditorMode { CreateCharacter = 0, EditCharacter = 1 };
    Q_ENUM(RoleImportEditorMode)

    explicit RoleImportEditor(QWidget* parent);
    ~RoleImportEditor() override;

    void setMode(RoleImportEditorMode mode) { m_eMode = mode; }
    RoleImportEditorMode mode() const { return m_eMode; }
    // Create mode: an empty dialog; edit mode: the character named by that resource node.
    void showRoleImportEditor(unsigned int objectId);
    void reset();
    // Loads the stored character of that name into the rows (edit mode).
    void setCharacter(const QString& name);
    Q_INVOKABLE bool checkComponentNameExist(const QString& name);

    CharacterEditor* preview() const;
    Character* character() const { return m_pCharacter; }
    unsigned int characterObjectId() const { return m_nCharacterObjectID; }
    PartImportSettingsWidgetManager* partManager() const { return m_pPartManager; }
    AnimationSettingsWidgetManager* animationManager() const { return m_pAnimationManager; }
    bool isPreviewTimerRunning() const { return m_nPreviewTimerID != -1; }
    QString previewedAnimation() const { return m_sPreviewAnimationName; }

Q_SIGNALS:
    void posotionChanged();
    void aboutTobeClosed();
    void aboutTobeShow();
    void animationFrameValueChanged(uint nHighValue);

public Q_SLOTS:
    void componentPartSelectChanged(const QString& componentName, quint32 photoGroupId, const QString& partName);
    void addPartResourceToCurrentComponent(const QString& componentName, quint32 photoGroupId, const QString& partName);
    void preveiwAnimation(const QString& name, quint32 low, quint32 high);
    void stopAnimation(const QString& name = QString());
    void changeCurrentAnimationName(const QString& oldName, const QString& newName);
    void lowFrameValueSelected(int value);
    void highFrameValueSelected(int value);

private Q_SLOTS:
    void on_pRoleNameEdit_returnPressed();
    void on_pAddPartImportBtn_clicked();
    void on_pDelPartImportBtn_clicked();
    void on_pAnimationAddBtn_clicked();
    void on_pAnimationDelBtn_clicked();
    void on_pConfirmImportBtn_clicked();

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void endPreview();
    void showToolTipAt(QWidget* widget, const QString& text);
    // Writes the character's resource; a file that could not be written is said.
    void saveCharacter();
    void insertPartRow(AbstractRoleImportSettingsWidget* row);
    void insertAnimationRow(AbstractRoleImportSettingsWidget* row);
    void takeOutPartRow(AbstractRoleImportSettingsWidget* row);
    void takeOutAnimationRow(AbstractRoleImportSettingsWidget* row);
    void clearRows();
    // The component of that name, made when absent (the main one when made for the first row).
    void ensureComponent(const QString& componentName);
    // Fills a part from the model group of its photo group.
    void fillPart(const QString& componentName, const QString& partName, quint32 photoGroupId);
    PartImportSettingsWidget* currentPartRow() const;
    AnimationSettingsWidget* animationRowAt(int index) const;
    void setMaxFrameCount();
    bool isAnimWidgetExisted(const QString& clip) const;
    void addNewAnimWdgs();
    void deleteUnexistedAnimWdgs();
    void addPartToPartComboBox(const QString& componentName, PartImportSettingsWidget* row);
    // The largest allowed high frame of a clip with that many key frames.
    static unsigned int lastKeyframe(unsigned int keyframes);
    // The first "<source>_N" that is no clip yet.
    QString unusedCloneName(const QString& source) const;

    Ui::RoleImportEditor* ui;
    AnimationSettingsWidgetManager* m_pAnimationManager;
    PartImportSettingsWidgetManager* m_pPartManager;
    Character* m_pCharacter = nullptr;
    unsigned int m_nCharacterObjectID = design::NONE;
    int m_nPreviewTimerID = -1;
    RoleImportEditorMode m_eMode = CreateCharacter;
    QString m_sPreviewAnimationName;
    // The name accepted for the character; confirm announces this one.
    QString m_sCharacterName;
};

} // namespace ns_zarn
