// The sky and light page of the outdoor tools: outer and inner sky boxes, their rotation, custom sky boxes and
// the environment light.
#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QSlider;

namespace Ui {
class OutdoorLightSkyBoxWidget;
}

namespace ns_zarn {

class SkyBoxSettingsDialog;

// Keeps no scene data: every change goes to the world editor on the bus, and a
// loaded scene's values come back on the bus. Custom sky boxes live in the project
// settings, in the arrays "Project/Outdoor/SkyBox/Material/OuterSkyBoxComboBox" and
// ".../InnerSkyBoxComboBox" (element k is combo entry k + 4 outer, k + 1 inner).
//
// An outer custom sky box is pending (the world editor does not know it) until it is
// first selected, when its six faces are handed over; from then on a selection only
// names it. An entry without six faces stays pending and is never handed over.
//
// While the change-reporting flag is clear (inside setSkyBoxUiValue and
// onCloseProject) the handlers move the controls but send nothing.
class OutdoorLightSkyBoxWidget : public QWidget {
    Q_OBJECT

public:
    // Item data roles of the sky box entries.
    enum SkyBoxRole {
        SkyBoxFacesRole = Qt::UserRole + 1000,   // QStringList: right, left, top, bottom, front, back
        SkyBoxPendingRole = Qt::UserRole + 1001, // bool, outer list: not yet handed over
        SkyBoxFolderRole = Qt::UserRole + 1002,  // QString: the folder of the face pictures
        SkyBoxNameRole = Qt::UserRole + 1003,    // QString: the name the world editor knows
    };
    // The untranslated direction word of a direction entry.
    static constexpr int DirectionRole = Qt::UserRole + 1;

    explicit OutdoorLightSkyBoxWidget(QWidget* parent = nullptr);
    ~OutdoorLightSkyBoxWidget() override;

    void connectMessage();
    // The page has no information line of its own.
    void clearInfoLabel() {}

public Q_SLOTS:
    // Shows a scene's stored sky box without sending it back.
    void setSkyBoxUiValue(const QString& sSkyBoxName, float fSkyHeight, bool bEanbleRotate, float fOuterRotateRate,
                          float fInnerRotateRate, const QString& sSecondName);
    // Shows a scene's stored environment light (each channel 0 to 1) without sending it back.
    void setLoadedEnvironmentLight(float fRed, float fGreen, float fBlue);
    // Whether the list the last add button adds to has an entry shown as name.
    bool checkSkyBoxExist(const QString& name);

private Q_SLOTS:
    void readConfiguration();
    void onCloseProject();
    void environmentLightColorValueChanged(int);

    void on_pOuterSkyBoxComboBox_currentIndexChanged(int index);
    void on_pInnerSkyBoxComboBox_currentIndexChanged(int index);
    void on_pOuterSkyBoxHeightSlider_valueChanged(int value);
    void on_pOuterSkyBoxHeightSpinBox_valueChanged(int value);
    void on_pOuterSkyBoxRotationGrpBox_clicked(bool checked);
    void on_pOuterSkyBoxSpeedSlider_valueChanged(int value);
    void on_pOuterSkyBoxDirComboBox_currentIndexChanged(int index);
    void on_pInnerSkyBoxSpeedSlider_valueChanged(int value);
    void on_pInnerSkyBoxDirComboBox_currentIndexChanged(int index);
    void on_pAddOuterSkeyBoxBtn_clicked();
    void on_pAddInnerSkyBoxBtn_clicked();
    void on_pEditOuterSkyBoxBtn_clicked();
    void on_pEditInnerSkyBoxBtn_clicked();

private:
    bool addSkyBoxToComboBox(QComboBox* comboBox);
    bool editSkyBox(QComboBox* comboBox);
    SkyBoxSettingsDialog& settingsDialog();

    void readSkyBoxArray(QComboBox* comboBox, bool outer);
    // The settings array of a list: its prefix ends in the list's object name.
    static QString settingsArray(const QComboBox* comboBox);
    // Writes the keys into the element of the combo entry at index; nothing without an
    // open project.
    void storeSkyBoxElement(QComboBox* comboBox, int index, const QVariantMap& values);
    // Writes the list's last entry (name, faces, folder) and the further keys as a new
    // element at the array's end; nothing without an open project.
    void appendSkyBoxElement(QComboBox* comboBox, QVariantMap values);
    // Hands the current inner entry to the world editor (or removes the inner sky box).
    void selectInnerSkyBox();
    // Tells the designer, at the list, that its sky box lacks some of its six pictures
    // and is not shown.
    void reportIncompleteSkyBox(QComboBox* comboBox, const QString& name, int faces);

    float outerSpeedFromControls() const;
    float innerSpeedFromControls() const;
    bool innerSkyBoxCurrent() const;
    void emitRotation(bool rotate, float outerSpeed, float innerSpeed);

    std::unique_ptr<Ui::OutdoorLightSkyBoxWidget> m_Form;
    SkyBoxSettingsDialog* m_pSettingsDialog = nullptr;
    QComboBox* m_pTargetList = nullptr;
    bool m_bReportChanges = true;
    bool m_bSettingsRead = false;
    bool m_bLoadingColour = false;
};

} // namespace ns_zarn
