// The animation clip rows of the character import dialog: a clip's name, its key-frame range and its preview button.
#pragma once

#include "abstractroleimportsettingswidget.h"

namespace Ui {
class AnimationSettingsWidget;
}

namespace ns_zarn {

// One clip: its name, low and high key frame, and a Preview button that reads Stop
// while the clip plays. The row checks what is typed and asks through its signals;
// the button's object name ("Preview" or "Stop") is the preview state.
class AnimationSettingsWidget : public AbstractRoleImportSettingsWidget {
    Q_OBJECT

public:
    explicit AnimationSettingsWidget(QWidget* parent = nullptr);
    ~AnimationSettingsWidget() override;

    QString animationName() const;
    void setMaxFrameValue(unsigned int value) { m_nMaxFrameValue = value; }
    unsigned int maxFrameValue() const { return m_nMaxFrameValue; }
    // Ends a running preview.
    void stopPreview();
    void resetSettings() override;

    // The clip name the row stands for: the last one the dialog accepted or set.
    QString storedAnimationName() const { return m_sAnimationName; }
    void setStoredAnimationName(const QString& name) { m_sAnimationName = name; }
    // Shows the name and stores it; the main clip's row (index 0) keeps it read-only.
    void showAnimationName(const QString& name);
    void setLowFrameText(unsigned int value);
    void setHighFrameText(unsigned int value);
    void setFieldsEditable(bool editable);
    // The name field as typed, white space simplified.
    QString simplifiedNameText() const;
    void getSettings(QString& name, unsigned int& low, unsigned int& high) const;
    bool isPreviewing() const;
    void togglePreviewButton();
    // A refused rename: the old name is shown again with the reason.
    void refuseRename(const QString& oldName);

Q_SIGNALS:
    void previewAnimation(QString sAnimationName, uint nLowFrameValue, uint nHighFrameValue);
    void stopAnimation(QString sAnimationName);
    void lowFrameValueChanged(int nLowFrameValue);
    void highFrameValueChanged(int nHighFrameValue);
    void animationNameChanged(QString sOldName, QString sNewAnimationName);

private Q_SLOTS:
    void on_pPreviewBtn_toggled(bool checked);
    void on_pAnimationNameEdit_returnPressed();
    void on_pFrameLowValueEdit_returnPressed();
    void on_pFrameHighValueEdit_returnPressed();

private:
    void refusePreview(QWidget* at, const QString& text);
    void setPreviewCaption(bool playing);

    Ui::AnimationSettingsWidget* ui;
    QString m_sAnimationName;
    unsigned int m_nMaxFrameValue = 0;
};

// Hands out clip rows, passes their requests on and keeps the rename exchange with
// the dialog. The first row (index 0) is the main clip: pending renames skip it.
class AnimationSettingsWidgetManager : public AbstractSettingsWidgetManager {
    Q_OBJECT

public:
    explicit AnimationSettingsWidgetManager(QObject* parent = nullptr);

    AbstractRoleImportSettingsWidget* getSettingsWidget() override;
    // Announces every clip row after the first whose typed name differs from its own.
    void applyChanges() override;

    QString animationName(int index) const;
    void setAnimationEditable(int index, bool editable);
    void togglePreview(const QString& name);
    void animationSettings(QString& name, unsigned int& low, unsigned int& high, int index) const;
    // The dialog's answer to the last announced rename.
    void animationRenamed(bool accepted, const QString& oldName);
    void setAnimationSettings(int index, unsigned int low, unsigned int high, const QString& name);
    void setCurrentAnimationName(const QString& name);
    void setCurrentLowFrameValue(unsigned int value);
    void setCurrentHighFrameValue(unsigned int value);

Q_SIGNALS:
    void previewAnimation(QString sAnimationName, uint nLowFrameValue, uint nHighFrameValue);
    void stopAnimation(QString sAnimationName);
    void lowFrameValueChanged(int nLowFrameValue);
    void highFrameValueChanged(int nHighFrameValue);
    void currentAnimationNameChanged(QString sOldName, QString sNewNames);

private Q_SLOTS:
    void onSettingsWidgetSelectChanged(ns_zarn::AbstractRoleImportSettingsWidget* current,
                                       ns_zarn::AbstractRoleImportSettingsWidget* previous = nullptr);
    void onAnimationRename(QString sOldName, QString sNewNames);

private:
    AnimationSettingsWidget* rowAt(int index) const;
    AnimationSettingsWidget* currentRow() const;

    int m_nRenamingIndex = -1;
};

} // namespace ns_zarn
