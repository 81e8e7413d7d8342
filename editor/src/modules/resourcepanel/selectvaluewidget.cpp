// The value cell of a material property row and its picker.
#include "selectvaluewidget.h"

#include "resourcemanager/materialmanagerdialog.h"
#include "resourcepanellog.h"
#include "utilsmodule/programfolder.h"
#include "utilsmodule/shownpicture.h"
#include "utilsmodule/userdialogs.h"
#include "valueselectlabel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>

namespace ns_zarn {

// Only the picker kinds get a value label, and it starts hidden until the check box is ticked; a
// NO_PICKER row leaves m_pValueLabel null, and every later use of the label checks for that.
SelectValueWidget::SelectValueWidget(int type, bool withLineEdit, QWidget* parent) : QWidget(parent), m_nValueType(type)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    m_pCheckBox = new QCheckBox(this);
    layout->addWidget(m_pCheckBox);
    if (type != NO_PICKER) {
        m_pValueLabel = new ValueSelectLabel(type, this);
        m_pValueLabel->hide();
        layout->addWidget(m_pValueLabel);
        // A left press on the label reaches valueSelectWidgetVisible below, which opens this row's
        // picker.
        connect(m_pValueLabel, &ValueSelectLabel::valueSelectWidgetVisible, this,
                &SelectValueWidget::valueSelectWidgetVisible);
    }
    if (withLineEdit) {
        m_pLineEdit = new QLineEdit(this);
        layout->addWidget(m_pLineEdit);
    }
    // The check box is connected last, after the label and the number field exist, because
    // checkStateChange shows and hides both of them.
    connect(m_pCheckBox, &QCheckBox::stateChanged, this, &SelectValueWidget::checkStateChange);
}

bool SelectValueWidget::isChecked() const
{
    return m_pCheckBox->isChecked();
}

void SelectValueWidget::toggleChecked()
{
    m_pCheckBox->toggle();
}

QString SelectValueWidget::lineEditText() const
{
    // Without a number field the text is an empty QString rather than a null dereference.
    return m_pLineEdit != nullptr ? m_pLineEdit->text() : QString();
}

void SelectValueWidget::setLineEditText(const QString& text)
{
    if (m_pLineEdit != nullptr)
        m_pLineEdit->setText(text);
}

void SelectValueWidget::checkStateChange(int checkState)
{
    const bool checked = checkState == Qt::Checked;
    // Only the colour and image kinds react here; a NO_PICKER row has no label to show or hide.
    if (m_pValueLabel != nullptr && (m_nValueType == COLOUR || m_nValueType == MATERIAL_IMAGE)) {
        m_pValueLabel->setVisible(checked);
        if (!checked) {
            // Unchecking clears the shown picture and the image name, but m_color is kept, so
            // rechecking a colour row brings back its last colour.
            showPicture(QString());
            m_sImageName.clear();
        }
    }
    if (m_pLineEdit != nullptr)
        m_pLineEdit->setVisible(checked);
    qCDebug(lcResourcePanel) << "ColorValueWidget::checkStateChange" << checked << checkState;
}

void SelectValueWidget::setValue(bool checked, const QColor& color)
{
    // QCheckBox emits stateChanged only when the state really changes, so checkStateChange runs
    // only when checked differs from the current state.
    m_pCheckBox->setChecked(checked);
    m_color = color;
    qCDebug(lcResourcePanel) << "ColorValueWidget::setValue" << checked << color;
}

void SelectValueWidget::setMaterialImage(const QString& name)
{
    // The name is stored even when it is empty; an empty name leaves whatever picture is shown as
    // it is.
    m_sImageName = name;
    if (name.isEmpty())
        return;
    // The folder comes from the part of the name after its last dot, so "a.b.png" is looked for
    // under texture/png/.
    showPicture(ProgramFolder::filePath(QStringLiteral("texture/%1/").arg(QFileInfo(name).suffix()) + name));
}

void SelectValueWidget::showPicture(const QString& path)
{
    if (m_pValueLabel == nullptr)
        return;
    QLabel* label = m_pValueLabel;
    // The picture is read at the label's current size and stretched to fill it
    // (IgnoreAspectRatio); the callback puts it on the label as a pixmap.
    ShownPicture::show(label, QStringLiteral("picture"), path, label->size(), Qt::IgnoreAspectRatio,
                       [label](const QImage& picture) { label->setPixmap(QPixmap::fromImage(picture)); });
}

void SelectValueWidget::valueSelectWidgetVisible()
{
    if (m_nValueType == COLOUR) {
        // The colour dialog opens on the row's current colour.
        const QColor chosen = UserDialogs::current().getColor(m_color, nullptr, QString());
        // A cancelled dialog answers an invalid colour: the row keeps its colour.
        if (chosen.isValid())
            m_color = chosen;
    } else if (m_nValueType == MATERIAL_IMAGE) {
        MaterialManagerDialog* library = MaterialManagerDialog::getInstance();
        // The shared library dialog is switched to normal-mapping images each time before it is
        // shown.
        library->changeMaterialType(MaterialManagerDialog::NormalMapping);
        // Any answer but Accepted leaves the image name and the picture unchanged.
        if (UserDialogs::current().execDialog(*library) != QDialog::Accepted)
            return;
        m_sImageName = library->selectMaterialIamgeName();
        showPicture(library->selImageAbsolutePathName());
    }
}

} // namespace ns_zarn
