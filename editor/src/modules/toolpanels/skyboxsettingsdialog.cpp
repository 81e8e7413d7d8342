// The dialog that names a custom sky box and chooses its six face pictures, or changes the pictures of one.
#include "skyboxsettingsdialog.h"

#include "toolpanelslog.h"
#include "ui_skyboxsettingsdialog.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/shownpicture.h"
#include "utilsmodule/userdialogs.h"

#include <array>

namespace ns_zarn {

namespace {
// The member pointer into the generated form lets one table reach the same button of whichever
// form instance it is applied to; logText prefixes that face's debug line.
struct FaceButton {
    MaterialEditToolButton* Ui::SkyBoxSettingsDialog::*button;
    const char* logText;
};

// In the face order of the page's lists: right, left, top, bottom, front, back.
const std::array<FaceButton, 6> FACES = {{
    {&Ui::SkyBoxSettingsDialog::pRightImgSetBtn, "the right img is:"},
    {&Ui::SkyBoxSettingsDialog::pLeftImgSetBtn, "the left img is:"},
    {&Ui::SkyBoxSettingsDialog::pTopImgSetBtn, "the top img is:"},
    {&Ui::SkyBoxSettingsDialog::pBottomImgSetBtn, "the bottom img is:"},
    {&Ui::SkyBoxSettingsDialog::pFrontImgSetBtn, "the front img is:"},
    {&Ui::SkyBoxSettingsDialog::pBackImgSetBtn, "the back img is:"},
}};
} // namespace

SkyBoxSettingsDialog::SkyBoxSettingsDialog(QWidget* parent)
    : QDialog(parent), m_Form(std::make_unique<Ui::SkyBoxSettingsDialog>())
{
    m_Form->setupUi(this);
    for (const FaceButton& face : FACES)
        (m_Form.get()->*face.button)->setMaterialType(MaterialEditToolButton::SkyBox);
}

SkyBoxSettingsDialog::~SkyBoxSettingsDialog() = default;

void SkyBoxSettingsDialog::setSkyBoxWidget(QObject* skyBoxWidget)
{
    m_pSkyBoxWidget = skyBoxWidget;
}

void SkyBoxSettingsDialog::setModeAndModeValue(SkyBoxSettingsMode mode, const QString& name, const QStringList& faces,
                                               const QString& folder)
{
    // The mode is stored first because on_pOKBtn_clicked reads it to decide whether the name is
    // checked.
    m_Mode = mode;
    // Resetting before either mode leaves no name or picture from an earlier run; in CREATE the
    // six buttons stay empty, so OK refuses until each one is chosen.
    resetDialog();
    if (mode == CREATE) {
        m_Form->pSkyBoxNameEdit->setReadOnly(false);
        m_Form->pSkyBoxNameEdit->setFocus();
        return;
    }
    m_Form->pSkyBoxNameEdit->setReadOnly(true);
    m_Form->pSkyBoxNameEdit->setText(name);
    for (int i = 0; i < int(FACES.size()); ++i) {
        // faces.value(i) returns an empty string past the end of the list, so a list shorter than
        // six gives paths made of the folder alone.
        const QString path = QStringLiteral("%1/%2").arg(folder, faces.value(i));
        MaterialEditToolButton* button = m_Form.get()->*FACES[i].button;
        // The button keeps the relative path, from which getSkyBoxSettings later reads the names
        // and the folder; the icon is drawn from the full path that ProgramFolder::filePath
        // builds.
        button->setMaterialImagePath(path);
        ShownPicture::showAsIcon(button, ProgramFolder::filePath(path));
        qCDebug(lcToolPanels) << FACES[i].logText << path;
    }
}

void SkyBoxSettingsDialog::getSkyBoxSettings(QString& name, QString& top, QString& bottom, QString& left,
                                             QString& right, QString& front, QString& back, QString& folder) const
{
    // The name is trimmed here just as it is for the check on OK, so what is checked is what is
    // returned.
    name = m_Form->pSkyBoxNameEdit->text().trimmed();
    top = m_Form->pTopImgSetBtn->materialImageName();
    bottom = m_Form->pBottomImgSetBtn->materialImageName();
    left = m_Form->pLeftImgSetBtn->materialImageName();
    right = m_Form->pRightImgSetBtn->materialImageName();
    front = m_Form->pFrontImgSetBtn->materialImageName();
    back = m_Form->pBackImgSetBtn->materialImageName();
    // The folder is read from the top button only.
    folder = m_Form->pTopImgSetBtn->materialImageFolder();
}

void SkyBoxSettingsDialog::resetDialog()
{
    m_Form->pSkyBoxNameEdit->clear();
    // The pictures are forgotten with their icons: a new sky box must not be accepted
    // on pictures the designer can no longer see.
    for (const FaceButton& face : FACES) {
        MaterialEditToolButton* button = m_Form.get()->*face.button;
        button->setMaterialImagePath(QString());
        ShownPicture::showAsIcon(button, QString());
    }
}

bool SkyBoxSettingsDialog::nameIsAcceptable(const QString& name)
{
    qCDebug(lcToolPanels) << "the skybox name is:" << name;
    QLineEdit* nameEdit = m_Form->pSkyBoxNameEdit;
    if (name.isEmpty()) {
        UserDialogs::current().showToolTip(nameEdit->mapToGlobal(QPoint(0, 0)),
                                           tr("The skybox name is can not empty, please input the name."), this);
        nameEdit->setFocus();
        return false;
    }
    // The call is invoked by name with a direct connection, so the answer comes back before the
    // next line. With no page set, taken stays false and any non-empty name passes.
    bool taken = false;
    if (m_pSkyBoxWidget != nullptr)
        QMetaObject::invokeMethod(m_pSkyBoxWidget, "checkSkyBoxExist", Qt::DirectConnection, Q_RETURN_ARG(bool, taken),
                                  Q_ARG(QString, name));
    if (taken) {
        UserDialogs::current().information(this, tr("Redefined"),
                                           tr("This name is defined already, please change another."));
        nameEdit->setFocus();
        // The taken name is selected so that typing replaces it.
        nameEdit->selectAll();
        return false;
    }
    return true;
}

void SkyBoxSettingsDialog::on_pOKBtn_clicked()
{
    // In EDIT the read-only name is not checked; in both modes all six faces need a picture.
    if (m_Mode == CREATE && !nameIsAcceptable(m_Form->pSkyBoxNameEdit->text().trimmed()))
        return;
    const MaterialEditToolButton* checked[] = {m_Form->pTopImgSetBtn,   m_Form->pBottomImgSetBtn,
                                               m_Form->pLeftImgSetBtn,  m_Form->pRightImgSetBtn,
                                               m_Form->pFrontImgSetBtn, m_Form->pBackImgSetBtn};
    for (const MaterialEditToolButton* button : checked) {
        if (button->materialImageName().isEmpty()) {
            QGroupBox* faces = m_Form->pMatImgSettingsGrpBox;
            // The first empty face shows a tooltip over the faces' group box, and the dialog stays
            // open.
            UserDialogs::current().showToolTip(faces->mapToGlobal(QPoint(0, 0)),
                                               tr("The skybox image must not be empty."), this);
            return;
        }
    }
    // The dialog accepts only after every check has passed; the caller then reads the results with
    // getSkyBoxSettings.
    accept();
}

void SkyBoxSettingsDialog::on_pCancelBtn_clicked()
{
    // Cancelling clears the name and pictures before rejecting, so nothing from this run is left
    // in the dialog.
    resetDialog();
    reject();
}

} // namespace ns_zarn
