// The particle system wizard: names a new particle template, optionally copied from an existing one.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class CreateParticleSystemWizardDialg;
}

namespace ns_zarn {

// Lists the project's particle templates when it is made. On Confirm it has the
// graphics library make the template resource, then announces it on the bus
// (addParticleResourceComplete), hands it to the editor (createParticleSystemComplete,
// whose receiver runs the edit dialog to its end) and asks the preview to save the
// edited system into it (saveCurrentParticleTemplate). Confirm and Cancel leave the
// wizard as it started, ready for the next run. GUI thread only.
class CreateParticleSystemWizardDialg : public QDialog {
    Q_OBJECT

public:
    // Item data role of a template's resource id in the template list.
    static constexpr int TEMPLATE_ID_ROLE = 1256;

    explicit CreateParticleSystemWizardDialg(QWidget* parent);
    ~CreateParticleSystemWizardDialg() override;

Q_SIGNALS:
    void createParticleSystemComplete(const QString& sParticleName, quint32 nParticleSystemResID);

private Q_SLOTS:
    void on_pConfirmBtn_clicked();
    void on_pCancelBtn_clicked();
    void on_pTemplateUsedCheckBox_clicked(bool checked);

private:
    void fillTemplateList();
    void resetWizard();
    // Tells the input error at the name field and selects the name for a new one.
    void reportNameError(const QString& text);

    std::unique_ptr<Ui::CreateParticleSystemWizardDialg> m_pUi;
};

} // namespace ns_zarn
