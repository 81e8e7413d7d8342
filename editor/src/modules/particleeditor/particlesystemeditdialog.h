// The particle system edit dialog: basic parameters, emitters and affectors of one particle template, edited live.
#pragma once

#include "utilsmodule/spinboxvalue.h"

#include <QDialog>
#include <QMap>
#include <QString>

#include <initializer_list>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QWidget;

namespace Ui {
class ParticleSystemEditDialog;
}

namespace ns_zarn {

class ParticleParameterEmitterWidget;

// Edits one particle template resource while its preview (the form's
// ParticleSystemPreviewWidget) shows it. The dialog reads parameters through the
// preview's getters and sends every change as text on the bus (MessageHandler), whose
// particle signals the preview applies before the emission returns. Tabs: 0 basic
// parameters, 1 affectors (one per type), 2 and up one page per emitter, named after
// it. Values are OGRE particle-script attribute texts; decimals are written and read
// with "." whatever the user's locale. Nothing is sent while a system loads. GUI
// thread only.
class ParticleSystemEditDialog : public QDialog {
    Q_OBJECT

public:
    // Item data roles of the combo boxes.
    static constexpr int EMITTER_TYPE_ROLE = 1257;
    static constexpr int AFFECTOR_TYPE_ROLE = 1258;
    static constexpr int MATERIAL_ROLE = 1259;
    static constexpr int BILLBOARD_TYPE_ROLE = 1260;
    static constexpr int BILLBOARD_ORIGIN_ROLE = 1261;
    static constexpr int BILLBOARD_ROTATION_ROLE = 1262;

    explicit ParticleSystemEditDialog(QWidget* parent);
    ~ParticleSystemEditDialog() override;

    // Loads the template into the preview and the pages; the same id again changes
    // nothing. The name becomes the window title.
    void setCurrentParticleSystem(const QString& name, unsigned int resID);
    unsigned int currentParticleResourceID() const { return m_nCurrentParticleResID; }

private Q_SLOTS:
    void on_pAddAffectorBtn_clicked();
    void on_pSaveBtn_clicked();
    void on_pAddEmitterBtn_clicked();

    void on_pMaterialComboBox_currentIndexChanged(int index);
    void on_pCullEachComboBox_currentIndexChanged(const QString& arg1);
    void on_pAccurateFaceComboBox_currentIndexChanged(const QString& arg1);
    void on_pNonvisibleUpdateSpinBox_valueChanged(const QString& arg1);
    void on_pSortedComboBox_currentIndexChanged(const QString& arg1);
    void on_pParticleWidthSpinBox_valueChanged(const QString& arg1);
    void on_pLocalSpaceComboBox_currentIndexChanged(const QString& arg1);
    void on_pParticleHeightSpinBox_valueChanged(const QString& arg1);
    void on_pPointRenderComboBox_currentIndexChanged(const QString& arg1);
    void on_pIterationIntervalSpinBox_valueChanged(const QString& arg1);
    void on_pBillboardTypeComboBox_currentIndexChanged(int index);
    void on_pBillboardOriginComboBox_currentIndexChanged(int index);
    void on_pBillBoardRotateComboBox_currentIndexChanged(int index);
    void on_pCommonDirect_X_valueChanged(const QString& arg1);
    void on_pCommonDirect_Y_valueChanged(const QString& arg1);
    void on_pCommonDirect_Z_valueChanged(const QString& arg1);
    void on_pCommonUpVector_X_valueChanged(const QString& arg1);
    void on_pCommonUpVector_Y_valueChanged(const QString& arg1);
    void on_pCommonUpVector_Z_valueChanged(const QString& arg1);

    // Affector pages (particleaffectorpages.cpp).
    void on_pColor_R_valueChanged(const QString& arg1);
    void on_pColor_G_valueChanged(const QString& arg1);
    void on_pColor_B_valueChanged(const QString& arg1);
    void on_pColor_Alpha_valueChanged(const QString& arg1);
    void on_pStateChange_valueChanged(const QString& arg1);
    void on_pColor_R1_valueChanged(const QString& arg1);
    void on_pColor_G1_valueChanged(const QString& arg1);
    void on_pColor_B1_valueChanged(const QString& arg1);
    void on_pColor_Alpha1_valueChanged(const QString& arg1);
    void on_pColor_R2_valueChanged(const QString& arg1);
    void on_pColor_G2_valueChanged(const QString& arg1);
    void on_pColor_B2_valueChanged(const QString& arg1);
    void on_pColor_Alpha2_valueChanged(const QString& arg1);
    void colourInterpolator0Changed();
    void colourInterpolator1Changed();
    void colourInterpolator2Changed();
    void colourInterpolator3Changed();
    void colourInterpolator4Changed();
    void colourInterpolator5Changed();
    void on_pTime0_valueChanged(const QString& arg1);
    void on_pTime1_valueChanged(const QString& arg1);
    void on_pTime2_valueChanged(const QString& arg1);
    void on_pTime3_valueChanged(const QString& arg1);
    void on_pTime4_valueChanged(const QString& arg1);
    void on_pTime5_valueChanged(const QString& arg1);
    void planePointValueChanged();
    void planeNormalValueChanged();
    void on_pBounceSpinBox_valueChanged(const QString& arg1);
    void on_pRandomness_valueChanged(const QString& arg1);
    void on_pScope_valueChanged(const QString& arg1);
    void on_pKeepVelocityComboBox_currentIndexChanged(const QString& arg1);
    void on_pForceApplicationComboBox_currentIndexChanged(const QString& arg1);
    void forceVectorValueChanged();
    void on_pRotateSpeedRangeStart_valueChanged(const QString& arg1);
    void on_pRotateSpeedRangeEnd_valueChanged(const QString& arg1);
    void on_pRotateRangeStart_valueChanged(const QString& arg1);
    void on_pRotateRangeEnd_valueChanged(const QString& arg1);
    void on_pRateSpinBox_valueChanged(const QString& arg1);

    void on_pCurParticleAffectorComboBox_currentIndexChanged(int index);
    void on_pColourImageBtn_clicked();
    void deleteEmitterByName(const QString& sEmitterName);
    void on_pDeleteAffectorBtn_clicked();
    void on_pTextureAddBtn_clicked();
    void on_pQuotaSpinBox_valueChanged(int arg1);

private:
    using AffectorLoader = void (ParticleSystemEditDialog::*)(const QString&);

    void loadBasicParameterData();
    void loadEmitterPages();
    void loadEmitterData(unsigned int emitterID, ParticleParameterEmitterWidget* page);
    // A new emitter page appended to the tab widget and filled.
    void appendEmitterPage(unsigned int emitterID, const QString& type, const QString& name);
    void fillEmitterPage(ParticleParameterEmitterWidget* page, unsigned int emitterID, const QString& type,
                         const QString& name);
    // Empties the preview before another system loads; the load fills the pages and
    // lists again.
    void clearLoadedSystem();
    void fillAffectorList();
    void showAffectorPage(const QString& type);
    void showToolTipAt(QWidget* target, const QString& text);

    void loadColourFaderData(const QString& type);
    void loadColourFader2Data(const QString& type);
    void loadColourInterpolatorData(const QString& type);
    void loadDeflectionPlaneData(const QString& type);
    void loadDirectionData(const QString& type);
    void loadLinearForceData(const QString& type);
    void loadRotatorData(const QString& type);
    void loadScalerData(const QString& type);
    void loadColourImage(const QString& type);
    void fillAffectorLoaders();

    // Reading from the preview.
    QString basicParameter(const char* name) const;
    QString affectorParameter(const QString& type, const char* name) const;
    // Boxes filled while a system loads send nothing, not even to the dialog's slots.
    SpinChange boxChange() const;
    // Bus sends, dropped while a system loads.
    void sendBasic(const char* name, const QString& value);
    void sendAffector(const char* type, const char* name, const QString& value);
    void sendColourStop(int stop);

    std::unique_ptr<Ui::ParticleSystemEditDialog> m_pUi;
    unsigned int m_nCurrentParticleResID;
    QMap<QString, AffectorLoader> m_affectorLoaderMap;
    bool m_bLoadParticleStatus = false;
    // Emitter pages of the previous system, hidden and kept for the next load: a
    // page is a large form, and every value of a reused one is filled anew.
    QList<ParticleParameterEmitterWidget*> m_lstSparePages;
};

// Value texts of particle parameters: numbers joined by single blanks, read back with
// "." as the decimal separator; a missing or unreadable part reads as 0.
namespace particletext {
QString joinFields(std::initializer_list<const QDoubleSpinBox*> fields);
void showFields(const QString& text, std::initializer_list<QDoubleSpinBox*> fields,
                SpinChange change = SpinChange::Signalled);
// Selects the item whose data under the role equals the value; none (-1) when no item does.
void selectByData(QComboBox& combo, int role, const QString& value);
} // namespace particletext

} // namespace ns_zarn
