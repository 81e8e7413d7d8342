// The terrain paint page of the outdoor tools: paint action, brush, the five layer slots and the twelve spare textures.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class OutdoorMaterialEditWidget;
}

namespace ns_zarn {

// Slot k (0 to 4) shows terrain layer k; its tooltip is the texture name it holds (a
// file name). Spare n (0 to 11) has a picture path kept in the project settings under
// "MATERIAL_PHOTO_n", by default "<program folder>/Model/outdoorterrain_n.png", and is
// disabled while its texture is in a slot. Pressing a spare with a slot checked puts
// its texture into the slot and tells the world editor. Brush size and speed (1 to
// 100) are kept in the project settings; while the loading flag is up the slider
// handlers announce and store nothing. Without an open project the defaults show and
// nothing is stored.
class OutdoorMaterialEditWidget : public QWidget {
    Q_OBJECT

public:
    explicit OutdoorMaterialEditWidget(QWidget* parent = nullptr);
    ~OutdoorMaterialEditWidget() override;

    void connectMessage();
    void clearInfoLabel();
    void readMaterialBrush();
    void setMaterialTerrainDefaultShow(bool bLoadTerrain);
    void setMaterialListItem(const QString& sItem, int nRow);
    void updateMaterialListItem(const QString& sItem, int nRow);
    void setProjectSettingTerrainMaterialInfo();

private Q_SLOTS:
    void materialActionButtonSelected(int nButton);
    void setCurrentBrushTexture(int nBtnID);
    void selectedMaterialButtonGroupClicked(int index);
    void brushStyleChanged(int nStyle);
    void brushShapeChanged(int nShape);
    void on_pSizeSlider_valueChanged(int value);
    void on_pSpeedSlider_valueChanged(int value);

private:
    QString spareStoredPath(int nSpare) const;
    QString spareTextureName(int nSpare) const;
    // The spare whose texture name is sName, null when none has it.
    QAbstractButton* spareNamed(const QString& sName) const;
    // The slot of layer nRow, null (with a debug line) for a row without one.
    QAbstractButton* slotOfRow(int nRow) const;
    // The layer picture's file: in the model folder, else in "texture/<suffix>/"; empty when neither is there.
    QString layerPicture(const QString& sItem) const;
    void clearSlots();

    std::unique_ptr<Ui::OutdoorMaterialEditWidget> m_Form;
    QButtonGroup* m_pActionGroup;
    QButtonGroup* m_pSpareGroup;
    QButtonGroup* m_pSlotGroup;
    bool m_bLoading = false;
    QString m_ModelFolder;
};

} // namespace ns_zarn
