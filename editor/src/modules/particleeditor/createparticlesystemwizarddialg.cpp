// The particle system wizard: the template list, the checks of the name and the creation of the template resource.
#include "createparticlesystemwizarddialg.h"

#include "GraphicsRoot.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "messagehandler/messagehandler.h"
#include "particleeditorlog.h"
#include "ui_createparticlesystemwizarddialg.h"
#include "utilsmodule/editorengine.h"
#include "utilsmodule/userdialogs.h"

#include <vector>

namespace ns_zarn {

// The template list is filled once here, from the resources present when the dialog is built;
// later particle resources do not appear in it.
CreateParticleSystemWizardDialg::CreateParticleSystemWizardDialg(QWidget* parent)
    : QDialog(parent), m_pUi(std::make_unique<Ui::CreateParticleSystemWizardDialg>())
{
    m_pUi->setupUi(this);
    fillTemplateList();
}

CreateParticleSystemWizardDialg::~CreateParticleSystemWizardDialg() = default;

// The group whose id is the type id holds every resource of the type.
void CreateParticleSystemWizardDialg::fillTemplateList()
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (resources == nullptr)
        return;
    std::vector<uint32_t> ids;
    // Each particle resource becomes an item whose resource id is stored under TEMPLATE_ID_ROLE.
    // Ids that GetResource cannot resolve are skipped, so an item's index is not its position in
    // ids.
    resources->GetResourcesOfGroup(resources->GetResourceTypeId("particle"), false, ids);
    QComboBox* list = m_pUi->pTemplateComboBox;
    for (const uint32_t id : ids) {
        Resource* resource = resources->GetResource(id);
        if (resource == nullptr)
            continue;
        // The new item is appended at count(), so setItemData tags the item just inserted.
        const int index = list->count();
        list->insertItem(index, QString::fromStdString(resource->GetName()), QVariant());
        list->setItemData(index, id, TEMPLATE_ID_ROLE);
    }
}

void CreateParticleSystemWizardDialg::on_pTemplateUsedCheckBox_clicked(bool checked)
{
    m_pUi->pTemplateComboBox->setEnabled(checked);
}

void CreateParticleSystemWizardDialg::reportNameError(const QString& text)
{
    QLineEdit* name = m_pUi->pParticleSystemNameLineEdit;
    // The tooltip appears at the name field, and the text is focused and selected so the designer
    // can type over it.
    UserDialogs::current().showToolTip(name->mapToGlobal(name->pos()), text, this);
    name->setFocus(Qt::OtherFocusReason);
    name->selectAll();
}

void CreateParticleSystemWizardDialg::on_pConfirmBtn_clicked()
{
    // Trimming makes a name of only spaces count as empty.
    const QString name = m_pUi->pParticleSystemNameLineEdit->text().trimmed();
    if (name.isEmpty()) {
        reportNameError(tr("The parctilce system name can not empty."));
        return;
    }
    GraphicsRoot* root = EditorEngine::current()->graphicsRoot();
    const uint32_t none = ResourceManager::GetSingletonPtr()->InvalidResourceId();
    uint32_t templateId = none;
    // Without an item there is no template (id 0 would be the resource script).
    QComboBox* list = m_pUi->pTemplateComboBox;
    // The combo's choice is read only while the box is checked, so a disabled combo never supplies
    // a template. With no items, currentIndex is -1 and no template is used.
    if (m_pUi->pTemplateUsedCheckBox->isChecked() && list->currentIndex() >= 0) {
        const uint32_t chosen = list->currentData(TEMPLATE_ID_ROLE).toUInt();
        // Nothing is made from a template the designer chose but that is not there.
        if (!root->LoadResource(chosen)) {
            qCWarning(lcParticleEditor) << "the particle template" << chosen << list->currentText() << "did not load";
            UserDialogs::current().showToolTip(
                list->mapToGlobal(list->pos()),
                tr("The template %1 could not be loaded: choose another one, or none.").arg(list->currentText()), this);
            return;
        }
        templateId = chosen;
    }
    qCDebug(lcParticleEditor) << "the create particle system name is" << name << templateId;
    // An invalid id from the creation call is reported as a taken name.
    const uint32_t id = root->CreateParticleSystemTemplateResource(name.toStdString(), templateId);
    if (id == none) {
        reportNameError(tr("The particle system is already exist, please input another one."));
        return;
    }
    // After accept, the bus announces the new resource before the preview is asked to save it.
    // Because bus receivers run before an emit returns, every list already holds the resource when
    // the save request goes out.
    accept();
    Q_EMIT MessageHandler::getInstance()->addParticleResourceComplete(name, id);
    Q_EMIT createParticleSystemComplete(name, id);
    Q_EMIT MessageHandler::getInstance()->saveCurrentParticleTemplate(id);
    // Clearing afterwards lets a reopened dialog start blank.
    resetWizard();
}

void CreateParticleSystemWizardDialg::on_pCancelBtn_clicked()
{
    resetWizard();
    reject();
}

void CreateParticleSystemWizardDialg::resetWizard()
{
    m_pUi->pParticleSystemNameLineEdit->clear();
    m_pUi->pTemplateComboBox->setCurrentIndex(0);
    m_pUi->pTemplateUsedCheckBox->setChecked(false);
    // Disabling the combo keeps it in step with the unchecked box.
    m_pUi->pTemplateComboBox->setEnabled(false);
}

} // namespace ns_zarn
