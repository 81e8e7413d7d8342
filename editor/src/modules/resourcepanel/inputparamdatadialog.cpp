// The model conversion parameter dialog: sections are added one by one, OK emits them with the switches.
#include "inputparamdatadialog.h"

#include "ui_inputparamdatadialog.h"

namespace ns_zarn {

namespace {
// The section kinds in the order of the type combo box's items.
const int SECTION_TYPE_OF_INDEX[] = {2, 0, 1};

// Each switch combo box reads as true only at its second item (index 1); any other index,
// including -1 for an empty box, reads as false.
bool isTrueChosen(const QComboBox* combo)
{
    return combo->currentIndex() == 1;
}
} // namespace

// OK stays disabled until a first animation section is added, and the parameter controls are
// disabled, so the getters always read their form defaults.
InputParamDataDialog::InputParamDataDialog(QWidget* parent) : QDialog(parent), m_pUi(new Ui::InputParamDataDialog)
{
    m_pUi->setupUi(this);
    m_pUi->OKBtn->setEnabled(false);
    m_pUi->CancelBtn->setEnabled(true);
    qRegisterMetaType<paramnode_s>("paramnode_s");
    const QList<QWidget*> parameterControls = {
        m_pUi->AnimtoBindCombo, m_pUi->BuildEdgeCombo,    m_pUi->BuildSkelCombo,   m_pUi->BuildSubmeshCombo,
        m_pUi->SharedGeoCombo,  m_pUi->UnclassifiedCombo, m_pUi->bindFrameLineEdit};
    for (QWidget* control : parameterControls)
        control->setEnabled(false);
}

InputParamDataDialog::~InputParamDataDialog() = default;

int InputParamDataDialog::getBindFrame() const
{
    return m_pUi->bindFrameLineEdit->text().toInt();
}

bool InputParamDataDialog::getSharedGeo() const
{
    return isTrueChosen(m_pUi->SharedGeoCombo);
}

bool InputParamDataDialog::getBuildEdge() const
{
    return isTrueChosen(m_pUi->BuildEdgeCombo);
}

bool InputParamDataDialog::getAnimtoBind() const
{
    return isTrueChosen(m_pUi->AnimtoBindCombo);
}

bool InputParamDataDialog::getBuildSubmesh() const
{
    return isTrueChosen(m_pUi->BuildSubmeshCombo);
}

bool InputParamDataDialog::getBuildSkel() const
{
    return isTrueChosen(m_pUi->BuildSkelCombo);
}

bool InputParamDataDialog::getUnclassified() const
{
    return isTrueChosen(m_pUi->UnclassifiedCombo);
}

void InputParamDataDialog::on_addAnimSectionBtn_clicked()
{
    m_pUi->OKBtn->setEnabled(true);
    AnimSection section;
    section.name = m_pUi->nameLineEdit->text().toStdString();
    section.start = m_pUi->startKeyLineEdit->text().toInt();
    section.end = m_pUi->endKeyLineEdit->text().toInt();
    const int index = m_pUi->AniTypeCombo->currentIndex();
    // The combo index is mapped to a section kind: index 0 gives 2, index 1 gives 0 and index 2
    // gives 1; an index outside 0 to 2, such as -1 for no item, also gives 2.
    section.type = index >= 0 && index < 3 ? SECTION_TYPE_OF_INDEX[index] : 2;
    // Sections are only ever appended, so each OK emits every section added since the dialog was
    // built, not just the last one.
    m_param.sections.push_back(section);
    // The entry fields go back to their starting values, ready for the next section.
    m_pUi->nameLineEdit->setText(QStringLiteral("name"));
    m_pUi->startKeyLineEdit->setText(QStringLiteral("0"));
    m_pUi->endKeyLineEdit->setText(QStringLiteral("0"));
    m_pUi->AniTypeCombo->setCurrentIndex(0);
}

void InputParamDataDialog::on_OKBtn_clicked()
{
    // The switches are read at OK time, so the emitted value pairs their current state with all
    // the accumulated sections.
    m_param.bindFrame = getBindFrame();
    m_param.sharedGeo = getSharedGeo();
    m_param.buildEdge = getBuildEdge();
    m_param.animToBind = getAnimtoBind();
    m_param.buildSubmesh = getBuildSubmesh();
    m_param.buildSkel = getBuildSkel();
    m_param.unclassified = getUnclassified();
    QVariant dataVar = QVariant::fromValue(m_param);
    Q_EMIT sendDecodeFileConvertParamData(dataVar);
    close();
}

void InputParamDataDialog::on_CancelBtn_clicked()
{
    close();
}

} // namespace ns_zarn
